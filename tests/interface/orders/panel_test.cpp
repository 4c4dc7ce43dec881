/*
 * Checks the control panel beside the map: the action buttons of the selected unit, the screen
 * buttons, the mini map, the end-of-turn button, the summary and unit boxes, and the lines about
 * the nation. Clicks go to widgets found by id or to fixed points on a screen of 1024 by 768.
 * Where a test changes the game directly, it calls `redrawControlPanel` before it looks for
 * buttons. Tests of automatic redrawing do the opposite: they keep the pixels, force a redraw and
 * expect no difference.
 */
#include "interface/map/main_screen.h"
#include "interface/map/mini_map_layer.h"
#include "interface/panel/control_panel.h"
#include "interface/panel/panel_facts.h"
#include "interface/panel/unit_actions.h"
#include "interface/popups/popups.h"
#include "interface/ports/audio.h"
#include "interface/style/fonts.h"
#include "rules/game/date_text.h"
#include "tests/interface/orders/orders_test.h"

namespace interface {
namespace {

using core::OrderFlag;
using testing::ElementsAre;

class Panel : public OrdersTest {
protected:
    static constexpr base::Point kEndTurnButton{750, 644};

    /// Null unless it is visible.
    engine::Button* button(int id) const
    {
        // Action buttons have their slot number as id and screen buttons have fixed ids, so one
        // search serves both.
        for (engine::Widget* child : screen->panel().children()) {
            auto* found = dynamic_cast<engine::Button*>(child);
            if (found && found->id() == id && found->isVisible())
                return found;
        }
        return nullptr;
    }

    // The order must be among the actions offered to the selected unit, and its button visible,
    // because the result is used without a check. The position of the action in the slots is the
    // id of the button.
    engine::Button& buttonFor(OrderFlag order) const
    {
        const ActionSlots slots = layoutActionButtons(*selectedUnit(context));
        return *button(static_cast<int>(std::ranges::find(slots, UnitAction::of(order)) - slots.begin()));
    }

    void push(const engine::Widget& widget)
    {
        driver.click(widget);
        // Gives the button time to finish its press before the test looks at the effect.
        driver.pass(500);
    }
};

TEST_F(Panel, ActionsAreCentredInTheirRows)
{
    // Six actions are allowed but only five are offered. They fill slots 5 to 7 and slots 20 and
    // 21, and the comparison of the whole array also demands that the other slots stay empty.
    typeNamed("Worker").orders = {OrderFlag::Wait, OrderFlag::GoTo, OrderFlag::BuildRoad, OrderFlag::BuildRailroad};
    typeNamed("Worker").airMissions = {core::AirMission::Recon, core::AirMission::Rebase};
    ActionSlots expected;
    expected[5] = UnitAction{16};
    expected[6] = UnitAction{28};
    expected[7] = UnitAction{30};
    expected[20] = UnitAction{1};
    expected[21] = UnitAction{4};
    EXPECT_EQ(layoutActionButtons(add("Worker", kField)), expected);
}

TEST_F(Panel, AnActionButtonExplainsItselfAndActsInEitherPlacement)
{
    const Unit& first = select("Worker", kField);
    // Read before the order is given, as the hint tells how long the job would take.
    const int turns = first.jobTurnsLeft(core::Job::Road);
    EXPECT_EQ(buttonFor(OrderFlag::BuildRoad).hintText(), "R: Build a road (" + std::to_string(turns) + " turns)");
    EXPECT_EQ(buttonFor(OrderFlag::Fortify).windowRect().bottom, 768 - 15);
    push(buttonFor(OrderFlag::BuildRoad));
    EXPECT_EQ(first.order, UnitOrder::Road);

    // The first worker is busy now, so a fresh one is needed for the other placement.
    const Unit& second = select("Worker", kField);
    // Backspace moves the buttons from the foot of the screen to its right edge, 15 pixels in from
    // the border. The underscore typed below brings the rows back.
    driver.press(Key::Backspace);
    EXPECT_EQ(buttonFor(OrderFlag::Fortify).windowRect().right, 1024 - 15);
    push(buttonFor(OrderFlag::Fortify));
    EXPECT_EQ(second.order, UnitOrder::Fortified);
    driver.type("_");
    EXPECT_EQ(screen->panel().placement(), ActionPlacement::Rows);
}

TEST_F(Panel, ScreenButtonsComeAsTheGameOpensUp)
{
    constexpr int kDiplomacy = 29;
    constexpr int kHistograph = 32;
    constexpr int kSpaceship = 33;
    constexpr int kAdvisors = 36;
    // Turn 9 is the last on which these buttons are missing; on turn 10, with a contact and the
    // technologies, they appear.
    game().game.turn = 9;
    screen->redrawControlPanel();
    for (int id = kDiplomacy; id <= kSpaceship; ++id)
        EXPECT_EQ(button(id), nullptr) << id;

    game().game.turn = 10;
    player().makeContact(kRival);
    learnEverything();
    screen->redrawControlPanel();
    for (const int id : {kDiplomacy, kHistograph, kSpaceship, kAdvisors})
        push(*button(id));
    EXPECT_THAT(opened, ElementsAre("diplomacy -1", "histograph", "spaceship", "advisors"));
}

TEST_F(Panel, ScreenButtonsAnswerInTheMiddleOfACommandAndTheOthersDoNot)
{
    constexpr int kDiplomacy = 29;
    constexpr int kAdvisors = 36;
    game().game.turn = 10;
    player().makeContact(kRival);
    const Unit& worker = select("Worker", kField);
    // The buttons are looked up while the turn is still listening, and clicked when it no longer
    // is.
    const engine::Button& road = buttonFor(OrderFlag::BuildRoad);
    const engine::Button& diplomacy = *button(kDiplomacy);
    const engine::Button& advisors = *button(kAdvisors);
    // Opening the city now shows a message that is waited for, which holds the command open. It
    // also replaces the recorder, so no "city Home" gets into `opened`.
    prompter.onCityScreen = [this](rules::City&) { screen->showMapMessage(kHome, "BLITZLIMIT", /*wait=*/true); };
    driver.doubleClick(at(kHome));
    ASSERT_FALSE(orders().turn.isListening());

    for (const engine::Button* each : {&road, &diplomacy, &advisors})
        driver.click(*each);
    // The picture of the mini map starts at {26, 649} on the screen, and the tile's pixel is
    // counted from there.
    const base::Point south = base::Point{26, 649} + *screen->miniMap().tileToPixel({40, 40});
    driver.click(south);
    // The view moves even in the middle of the command.
    EXPECT_LE(game().world.distance(view().centre(), {40, 40}), 1);
    // Long enough for the message to go away and the command to end. Only then could a click that
    // had been put off take effect, and the two checks below show that none did.
    driver.pass(1500);
    ASSERT_TRUE(orders().turn.isListening());
    EXPECT_THAT(opened, ElementsAre("advisors"));
    EXPECT_EQ(worker.order, UnitOrder::None);
}

TEST_F(Panel, AScreenButtonOnceShownStaysUntilThePanelIsPutAway)
{
    constexpr int kMissions = 30;
    player().mole[kRival] = true;
    screen->redrawControlPanel();
    ASSERT_NE(button(kMissions), nullptr);
    // The reason for the button is gone, but a redraw alone does not take it away.
    player().mole[kRival] = false;
    screen->redrawControlPanel();
    EXPECT_NE(button(kMissions), nullptr);

    // The first press puts the panel away and the second brings it back, now without the button.
    driver.press(Key::Delete);
    driver.press(Key::Delete);
    EXPECT_EQ(button(kMissions), nullptr);
}

TEST_F(Panel, TheMiniMapMovesTheViewUnlessThePanelIsPutAway)
{
    const base::Point south = base::Point{26, 649} + *screen->miniMap().tileToPixel({40, 40});
    driver.click(south);
    EXPECT_LE(game().world.distance(view().centre(), {40, 40}), 1);

    driver.press(Key::Delete);
    EXPECT_EQ(button(34), nullptr);
    // Looked up after the view has moved, since the same point on the screen lies over another
    // tile then.
    const TilePos underIt = *view().screenToTile(south);
    driver.click(south);
    // Tiles of neighbouring rows are shifted by one in x, so halves are compared: 40 and 41 both
    // give 20.
    EXPECT_EQ(view().centre().x / 2, underIt.x / 2);
}

TEST_F(Panel, TheMiniMapsLowestRowDoesNotMoveTheView)
{
    // The picture ends 11 pixels above the screen's foot, and presses count from 12 above it.
    constexpr base::Point kPicture{26, 649};
    constexpr int kLowestRow = 768 - 12;
    const MiniMapLayer& miniMap = screen->miniMap();
    int column = 0;
    // Looks for the first column of that row that belongs to a tile, so that the missing reaction
    // cannot be put down to a click beside the map. Row 756 of the screen is row 756 - 649 = 107
    // of the picture.
    while (!miniMap.pixelToTile({column, kLowestRow - kPicture.y}))
        ++column;
    const TilePos before = view().centre();
    driver.click({kPicture.x + column, kLowestRow});
    EXPECT_EQ(view().centre(), before);

    driver.click({kPicture.x + column, kLowestRow - 1});
    EXPECT_NE(view().centre(), before);
}

TEST_F(Panel, TheEndOfTurnButtonCallsThreeTimesAndWorksOnlyWithoutAUnit)
{
    // Counts one kind of sound in a variable of the test, through a reference.
    struct Listener : Audio {
        explicit Listener(int& counter) : calls(counter) {}
        void playSound(rules::Sound sound) override { calls += sound == rules::Sound::SelectOption ? 1 : 0; }
        int& calls;
    };
    int calls = 0;
    context.setAudio(std::make_unique<Listener>(calls));
    select("Warrior", kField);
    // While a unit is selected the button does not end the turn.
    driver.click(kEndTurnButton);
    EXPECT_FALSE(isTurnOver());

    // The space bar finishes the warrior's turn, and the button starts calling.
    driver.type(" ");
    driver.pass(8000);
    // Checked after eight seconds of driver time and before the click, so that the click cannot
    // add to the count.
    EXPECT_EQ(calls, 3);
    driver.click(kEndTurnButton);
    EXPECT_TRUE(isTurnOver());
    // Replaces the listener before the counter it refers to goes out of scope.
    context.setAudio(std::make_unique<Audio>());
}

TEST_F(Panel, AClickInTheSummaryBoxOpensTheReportOnce)
{
    constexpr base::Point kInTheBox{920, 100};
    int reports = 0;
    driver.run([&] { context.popups().showSummaryPopup("BLITZLIMIT", "BADCITYNAME", {}, [&](int) { ++reports; }); });
    driver.press(Key::Enter);
    // The popup took over the driver, so a turn has to be started again before the box can be
    // clicked.
    startTurn();
    driver.click(kInTheBox);
    answer("BADCITYNAME", 0);
    // The first click was taken by the box and did not reach the map beneath it.
    EXPECT_EQ(view().centre(), kHome);

    driver.pass(1000);
    // The box is used up, so the same point now belongs to the map: the view moves and the report
    // is not opened again.
    driver.click(kInTheBox);
    EXPECT_NE(view().centre(), kHome);
    EXPECT_EQ(reports, 1);
}

TEST_F(Panel, TheUnitBoxKeepsUpWithAUnitThatFights)
{
    // The right end of a line of a fighting unit's box, where its right-aligned text ends: k = 2 is the
    // statistics and k = 3 the place.
    const auto lineEnd = [&](int k) {
        const int height = context.fonts().small().capHeight();
        const int top = 630 + 27 + k * (height + 6) - (k == 2 ? 7 : 10);
        std::vector<std::uint32_t> pixels;
        for (int y = top - 1; y <= top + height; ++y) {
            for (int x = 757 + 150; x < 757 + 230; ++x)
                pixels.push_back(screen->panel().canvas().getPixel({x, y}));
        }
        return pixels;
    };
    constexpr TilePos kForest{24, 30};
    constexpr TilePos kOstia{26, 30};
    constexpr TilePos kCamp{24, 34};
    tile(kForest).setTerrainType(core::TerrainType::Forest);
    // At war from the start, so that no step is held up by a question.
    player().declareWar(kRival);
    game().leader(kRival).createCity(kOstia, -1, -1, "Ostia");
    const auto weakling = [&](TilePos pos) {
        Unit& unit = add("Warrior", pos, kRival);
        // One hit point is left, so the first hit that lands decides the fight.
        unit.damage = unit.getMaxHitPoints() - 1;
    };
    weakling(kForest);
    // Two defenders, so that one still holds the camp after the other has fallen.
    weakling(kCamp);
    weakling(kCamp);
    // Moves to spare, so that the unit stays selected after its step.
    typeNamed("Horseman").moves = 9;

    struct Case {
        TilePos target;
        int line;
        bool advances;
    };
    // It beats the last defender of the forest and advances; it walks on into the empty city and takes it; it beats
    // one of two defenders and stays, with a move less.
    for (const auto [target, line, advances] : {Case{kForest, 3, true}, Case{kOstia, 3, true}, Case{kCamp, 2, false}}) {
        // The rider starts one step west of its target. For the city that is the forest tile,
        // which the case before has cleared, so the order of the cases matters.
        const TilePos from = target - core::tileSpiral[core::kEast];
        const Unit& rider = select("Horseman", from);
        const auto before = lineEnd(line);
        driver.press(Key::Right);
        ASSERT_EQ(rider.pos, advances ? target : from);
        ASSERT_EQ(selectedUnit(context), &rider);
        // Taken before the forced redraw. If it equals the picture after it, the panel had already
        // brought itself up to date, and the comparison with `before` shows that there was
        // something to update.
        const auto shown = lineEnd(line);
        screen->redrawControlPanel();
        EXPECT_NE(lineEnd(line), before) << target.y;
        EXPECT_EQ(shown, lineEnd(line)) << target.y;
        // Done for the turn, so that the next one is woken while the turn waits to be ended.
        driver.type(" ");
    }
}

TEST_F(Panel, UnloadingEmptiesTheCargoRow)
{
    // The upper half of the box, where the cargo row stands.
    const auto cargoRow = [&] {
        std::vector<std::uint32_t> pixels;
        for (int y = 768 - 276; y < 630; ++y) {
            for (int x = 1024 - 294; x < 1024; ++x)
                pixels.push_back(screen->panel().canvas().getPixel({x, y}));
        }
        return pixels;
    };
    Unit& ship = add("Galley", kHome);
    Unit& passenger = add("Warrior", kHome);
    passenger.loadInto(ship);
    orders().selection.selectUnit(&ship);
    // The picture with cargo, kept to prove later that the row did change.
    const auto loaded = cargoRow();
    prompter.answer = 1; // Everybody gets off.
    driver.type("l");
    ASSERT_EQ(passenger.carrier(), nullptr);
    // As in the test above, what is on the screen is kept before the redraw and must match it
    // afterwards.
    const auto shown = cargoRow();
    screen->redrawControlPanel();
    EXPECT_NE(cargoRow(), loaded);
    EXPECT_EQ(shown, cargoRow());
}

TEST_F(Panel, TheNationsLines)
{
    // The rates appear in the order tax, science, luxury, which gives 3.6.1.
    player().taxRate = 3;
    player().scienceRate = 6;
    player().luxuryRate = 1;
    EXPECT_THAT(nationLine(player()), testing::EndsWith(" " + player().government().name + " (3.6.1)"));
    player().setGold(42);
    EXPECT_THAT(treasuryLine(context, player()), testing::HasSubstr("   42 gold (+"));

    // Without a research project the whole line is empty.
    player().researching = -1;
    EXPECT_EQ(researchLine(context, player()), "");
    player().mobilized = 1;
    player().setResearch(0);
    EXPECT_THAT(researchLine(context, player()),
                testing::StartsWith("Mobilized -- " + game().scenario.techs[0].name + " ("));
    // The player is still mobilized, but the golden age takes the place in front of the
    // technology.
    player().startGoldenAge();
    EXPECT_THAT(researchLine(context, player()), testing::StartsWith("Golden Age -- "));
}

TEST_F(Panel, WithoutAHumanPlayerOnlyTheDateIsShown)
{
    EXPECT_EQ(playerLines(context, player()).size(), 3U);
    // The same call gave three lines a moment ago; with no human player only the date is left.
    game().game.humanPlayers = {};
    EXPECT_THAT(playerLines(context, player()), ElementsAre(rules::yearText(context.host(), game().game.date)));
}

} // namespace
} // namespace interface
