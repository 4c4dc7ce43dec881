/*
 * Plays the city screen as a user would: a whole program runs, the driver sends clicks and keys,
 * and the tests compare the rules' state or the pixels afterwards. The screen is opened through
 * call, which lets the test go on while the screen is up; callsHaveEnded tells that it has closed.
 * Widgets are found by name, and waitFor is used for those that a click or key has just opened.
 * Points inside a widget go through localToScreen before they are clicked.
 */
#include "engine/engine.h"
#include "engine/widgets/desktop.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/overlays.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_messages.h"
#include "interface/map/map_view.h"
#include "interface/ports/screens.h"
#include "interface/settings/settings.h"
#include "rules/game/game_state.h"
#include "rules/unit/tile_units.h"
#include "screens/city/build_orders.h"
#include "screens/city/citizens.h"
#include "screens/city/city_layout.h"
#include "screens/common/owner_draw_list.h"
#include "tests/screens/city/city_rig.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using namespace city_layout;
using engine::Key;
using platform::MouseButton;
using rules::City;

// The default desktop has the size of the screen's picture, 1024 by 768, so the rectangles of
// city_layout and literal points serve directly as desktop coordinates.
class CityScreenPlay : public testing::Test, public test::ProgramRig {
protected:
    explicit CityScreenPlay(base::Size desktop = {1024, 768}) : ProgramRig(desktop) {}

    interface::MapView& view() { return context().mainScreen().view(); }

    void open(City& city)
    {
        call([&] { city.refreshScreen(); });
        driver.waitFor("city screen");
    }

    City& openFirstCity()
    {
        startEarlyGame();
        City& city = test::foundCapital(*this);
        city.governorFlags = {};
        open(city);
        return city;
    }

    // The tile is found by its number around the city and must lie on the map, since the result is
    // dereferenced at once.
    void clickTile(const City& city, int workIndex)
    {
        driver.click(view().tileCentre(*game().world.neighbour(city.pos(), workIndex)));
    }

    // Rows are 40 high and the click goes to the middle: row 2 is hit at 100. The row has to be in
    // view, as nothing is scrolled.
    void clickBuild(int row) { driver.click(driver.waitFor("production list").localToScreen({60, 40 * row + 20})); }

    std::vector<engine::Colour> shownIn(const Rect& area) const
    {
        std::vector<engine::Colour> colours;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                colours.push_back(driver.colourAt({x, y}));
        }
        return colours;
    }

    /// In one of the governor's selectors.
    void pick(std::string_view selector, int choice)
    {
        const Rect field = driver.waitFor(selector).clientOnScreen();
        // The first click opens the list under the field. Its rows are 20 high, so choice 1 is hit
        // 27 below the field's edge.
        driver.click({field.right - 12, field.centre().y});
        const Point row{field.left + 20, field.bottom + 20 * choice + 7};
        driver.moveTo(row);
        driver.click(row);
    }
};

class WideCityScreenPlay : public CityScreenPlay {
protected:
    WideCityScreenPlay() : CityScreenPlay({1920, 1080}) { presetSettings("KeepRes=1\n"); }
};

TEST_F(CityScreenPlay, ClicksMoveWorkersAndCloseOutsideTheWorkArea)
{
    City& city = openFirstCity();
    const rules::Citizen& citizen = *city.citizens.objectAt(0);
    // Gives an index from 1 to 8 other than the present one: 3 gives 4, and 8 wraps to 1.
    const int other = citizen.workIndex % 8 + 1;
    clickTile(city, other);
    EXPECT_EQ(citizen.workIndex, other);
    // The second click falls on the tile now being worked and turns its worker into a specialist.
    clickTile(city, other);
    ASSERT_TRUE(citizen.isSpecialist());

    // In the row, a specialist takes up the next trade that the city allows, and says what it is now.
    const std::vector<int> trades = city.specialistChoices(citizen);
    // The list has to be in ascending order for this search. Past the last trade the choice wraps
    // to the first: among 1 and 3, a citizen of type 3 becomes 1. With no trades the type stays as
    // it is.
    const auto next = std::ranges::upper_bound(trades, citizen.type);
    const int expected = trades.empty() ? citizen.type : next == trades.end() ? trades.front() : *next;
    const Rect row = citizenRow(city.size);
    driver.click(row.topLeft() + Point{citizenSlot(city, citizen) * citizenSpacing(city.size, row.width()) + 20, 25});
    EXPECT_EQ(citizen.type, expected);
    ASSERT_TRUE(engine().desktop().hint());
    EXPECT_EQ(engine().desktop().hint()->text(), citizen.description);

    driver.click({30, 200});
    EXPECT_TRUE(callsHaveEnded());
    EXPECT_EQ(view().centre(), city.pos());
}

TEST_F(CityScreenPlay, ProductionIsChangedQueuedAndCopied)
{
    City& city = openFirstCity();
    const std::vector<rules::Build> builds = offeredBuilds(city);
    driver.click(kProductionButton.centre());
    clickBuild(1);
    EXPECT_EQ(city.getProduction(), builds[1]);

    driver.backend().keyDown(Key::Shift);
    // Row 2 is queued twice, so it has to be a build that may repeat; a second copy of an
    // improvement would be refused and leave only two entries.
    for (const int row : {2, 2, 0})
        clickBuild(row);
    driver.backend().keyUp(Key::Shift);
    ASSERT_EQ(city.queueCount, 3);
    EXPECT_EQ(city.buildQueue()[2], builds[0]);

    // Capital Q stores the queue, Shift with Delete empties it, and small q brings the stored
    // entries back. Delete alone changes nothing here, because the free row holds no entry.
    driver.type("Q");
    driver.press(Key::Delete);
    EXPECT_EQ(city.queueCount, 3) << "the free row is selected";
    driver.press(engine::withShift(Key::Delete));
    EXPECT_EQ(city.queueCount, 0);
    driver.type("q");
    EXPECT_EQ(city.queueCount, 3);
}

TEST_F(CityScreenPlay, HoldingShiftOffersEvenWhatIsQueued)
{
    City& city = openFirstCity();
    const std::vector<rules::Build> builds = offeredBuilds(city);
    const auto improvement = std::ranges::find_if(builds, &rules::Build::isImprovement);
    ASSERT_NE(improvement, builds.end());
    const int row = static_cast<int>(improvement - builds.begin());
    driver.click(kProductionButton.centre());
    const auto& queue = dynamic_cast<const OwnerDrawList&>(driver.waitFor("build queue"));
    const auto& offers = dynamic_cast<const OwnerDrawList&>(driver.waitFor("production list"));
    ASSERT_EQ(queue.itemCount(), 1) << "only the free row";
    EXPECT_TRUE(queue.model().items[0].text.starts_with("2.  "));

    driver.backend().keyDown(Key::Shift);
    clickBuild(row);
    // Shift is still down, so the queued improvement stays bright; once the key is up and a moment
    // has passed, the same row is dimmed.
    EXPECT_FALSE(offers.isDimmed(row));
    driver.backend().keyUp(Key::Shift);
    driver.pass(100);
    ASSERT_EQ(city.queueCount, 1);
    EXPECT_EQ(queue.itemCount(), 2);
    EXPECT_TRUE(offers.isDimmed(row));

    // Chosen without Shift, a queued improvement does not become the build.
    const rules::Build build = city.getProduction();
    clickBuild(row);
    EXPECT_EQ(city.getProduction(), build);
}

TEST_F(CityScreenPlay, ARightClickBelowTheImprovementsOffersNothing)
{
    openFirstCity();
    const engine::Widget& improvements = driver.waitFor("improvements");
    // Rows are 32 high: this is the middle of the fifth, below what a new capital has, and 16 is
    // the middle of the first.
    driver.click(improvements.localToScreen({60, 32 * 4 + 16}), MouseButton::Right);
    EXPECT_FALSE(driver.find("improvement menu"));
    driver.click(improvements.localToScreen({60, 16}), MouseButton::Right);
    EXPECT_TRUE(driver.find("improvement menu"));
}

TEST_F(CityScreenPlay, AFunctionKeyClosesTheScreenAndReachesTheMap)
{
    openFirstCity();
    driver.press(Key::F3);
    driver.waitFor("MILITARY_ADVISOR");
    EXPECT_FALSE(driver.find("city screen"));
}

TEST_F(CityScreenPlay, HurriesDraftsAndSells)
{
    startLateGame();
    City& city = *player().capital();
    // Gold, order, extra citizens and an unfinished build are set by hand, so the three actions do
    // not hang on how the late game happens to stand.
    player().setGold(9000);
    city.flags.clear(rules::CityFlag::Disorder);
    city.addCitizens(10);
    city.setProduction(offeredBuilds(city).front(), /*ask=*/false);
    city.setStoredShields(1);
    open(city);

    driver.type("h");
    answer("HURRY_GOLD", 0);
    EXPECT_EQ(city.shieldsStored, city.productionCost());

    const int size = city.size;
    driver.click(kDraftButton.centre());
    EXPECT_EQ(city.size, size - 1);

    // Read after the hurrying, which has spent gold, so that the sale alone is measured. The click
    // lands in the second row of improvements.
    const int gold = player().gold;
    driver.click(driver.waitFor("improvements").localToScreen({60, 48}), MouseButton::Right);
    driver.click(driver.waitFor("improvement menu").localToScreen({20, 8}));
    answer("IMPROVEMENT_SCRAP", 0);
    EXPECT_GT(player().gold, gold);
}

TEST_F(CityScreenPlay, TheGarrisonScrollsNoFurtherThanItsLastUnit)
{
    City& city = openFirstCity();
    for (int count = 0; count < 20; ++count)
        player().createUnit(core::indexOfName(game().scenario.unitTypes, "Warrior"), city.pos());
    call([&] { context().screens().city->redrawCity(); });
    // The middle of the fourteenth place, 32 pixels each. Thirty notches are more than the units
    // need, so if scrolling ran past the end this place would be empty and no unit menu would
    // open.
    const Point lastPlace{kGarrison.left + 13 * 32 + 16, 745};
    driver.moveTo(lastPlace);
    for (int notch = 0; notch < 30; ++notch)
        driver.turnWheel(-1);

    const rules::Unit& last = *rules::unitsAt(game(), city.pos()).snapshot().back();
    driver.click(lastPlace, MouseButton::Right);
    auto& menu = dynamic_cast<engine::Menu&>(driver.waitFor("unit menu"));
    driver.click(menu.localToScreen(menu.rowRect(menu.itemCount() - 2).centre()));
    EXPECT_EQ(last.order, rules::UnitOrder::Fortified);
}

TEST_F(CityScreenPlay, IconsAreCutAgainForOtherRules)
{
    startEarlyGame();
    std::vector<core::Building>& buildings = game().scenario.buildings;
    // A copy, since pop_back destroys the original. The index stays that of the last building,
    // which lies just past the end of the shortened list.
    const core::Building last = buildings.back();
    const int index = game().scenario.buildingCount() - 1;
    buildings.pop_back();
    EXPECT_EQ(context().screens().city->improvementIcon(index, /*large=*/false), nullptr);
    buildings.push_back(last);
    // The rules have to be announced after the list is whole again; this is what makes the icons
    // be cut anew.
    context().announceRules();
    EXPECT_NE(context().screens().city->improvementIcon(index, /*large=*/false), nullptr);
}

TEST_F(CityScreenPlay, TheMapShowsThroughRightUpToTheCitizensRow)
{
    const City& city = openFirstCity();
    const auto& screen = dynamic_cast<const engine::ImageWidget&>(*driver.find("city screen"));
    // Just before the first face, level with the faces: nothing of the screen's own lies over the map there.
    const Rect row = citizenRow(city.size);
    const Rect beside{row.left - 10, row.top + 10, row.left - 1, row.bottom - 10};
    // Counts the pixels that differ from the colour key, the value that lets the map through. A
    // single one means that the screen has drawn there.
    int covered = 0;
    for (int y = beside.top; y < beside.bottom; ++y) {
        for (int x = beside.left; x < beside.right; ++x)
            covered +=
                engine::Colour::raw(*reinterpret_cast<const engine::Pixel16*>(screen.canvas().pixelAddress({x, y}))) ==
                        screen.canvas().colourKey()
                    ? 0
                    : 1;
    }
    EXPECT_EQ(covered, 0);
}

TEST_F(CityScreenPlay, MapMessagesReadOverTheYieldsUntilTheyGo)
{
    const City& city = openFirstCity();
    interface::MapMessages& messages = context().mainScreen().messages();
    const auto& screen = dynamic_cast<const engine::ImageWidget&>(*driver.find("city screen"));
    const Rect yields = view().tileBox(city.pos());
    // Counts the see-through pixels; it is taken before, during and after the message, so no
    // picture has to be stored.
    const auto clearIn = [&](const Rect& area) {
        int clear = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                clear += engine::Colour::raw(*reinterpret_cast<const engine::Pixel16*>(
                             screen.canvas().pixelAddress({x, y}))) == screen.canvas().colourKey();
        }
        return clear;
    };
    const int clearBefore = clearIn(yields);

    // Its box lies across the yields of the city's own tile.
    call([&] { messages.add({.pos = city.pos() + core::TilePos{1, 1}, .text = "Riots! All work has stopped."}); });
    driver.pass(200);
    const Rect box = messages.layout(messages.shown().front()).intersected(yields);
    // An empty overlap would make the next comparison 0 against 0 and prove nothing.
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(clearIn(box), box.width() * box.height()) << "the map's message shows through";

    driver.pass(messages.shown().front().duration + 500);
    ASSERT_TRUE(messages.shown().empty());
    EXPECT_EQ(clearIn(yields), clearBefore) << "the yields are back";
}

TEST_F(WideCityScreenPlay, TheMapRoundThePictureShowsAsTheMainScreenHasIt)
{
    startLateGame();
    open(*player().capital());
    // The 1024 x 768 picture is centred: (448, 156) to (1472, 924).
    const Rect picture{448, 156, 1472, 924};
    // Right and bottom edges are exclusive: x 1472 and y 924 are the first outside the picture,
    // while on the left the nearest outside is 447.
    for (const Point outside : {Point{3, 3}, Point{1900, 540}, Point{960, 1070}, Point{picture.left - 1, 400},
                                Point{picture.right, 400}, Point{960, picture.bottom}}) {
        const engine::Colour map = engine::Colour::raw(
            *reinterpret_cast<const engine::Pixel16*>(context().mainScreen().canvas().pixelAddress(outside)));
        EXPECT_EQ(driver.colourAt(outside), map) << outside.x << "," << outside.y;
    }
}

TEST_F(CityScreenPlay, AForeignCityOnlyCloses)
{
    startLateGame();
    City* foreign = nullptr;
    // Keeps the last city that is not the local player's; the late game must have one, as the
    // pointer is dereferenced below.
    for (City& city : game().cities)
        foreign = city.isLocal() ? foreign : &city;
    // Set before opening, to see that the same zoom is there after closing.
    view().setZoomedOut(true);
    open(*foreign);
    // The same button, point and key act on the player's own city; here all three leave the screen
    // as it is.
    driver.click(kProductionButton.centre());
    driver.click({30, 200});
    driver.type("g");
    EXPECT_FALSE(driver.find("production list") || driver.find("governor") || callsHaveEnded());
    driver.press(Key::Escape);
    EXPECT_TRUE(callsHaveEnded());
    EXPECT_TRUE(view().isZoomedOut());
}

TEST_F(CityScreenPlay, TheGovernorsOrdersReachTheirScopes)
{
    using core::GovernorFlag;
    startLateGame();
    City& capital = *player().capital();
    for (City& city : player().cities())
        city.setGovernorSettings({});
    open(capital);

    driver.click(kProductionButton.centre());
    ASSERT_TRUE(driver.find("production list"));
    driver.type("g");
    EXPECT_FALSE(driver.find("production list")) << "the governor stands alone over the city";
    pick("Favour food", 1);
    // This point cancels: the choice of food just made is lost, whereas Escape further down keeps
    // the choices.
    driver.click(driver.waitFor("governor").localToScreen({658, 600}));
    EXPECT_FALSE(capital.has(GovernorFlag::EmphasizeFood)) << "cancelled";

    driver.type("g");
    for (const std::string_view duty : {"Favour food", "Favour shields", "Favour commerce"})
        pick(duty, 1);
    // Food's scope is untouched and stays with this city; scope 1 reaches all the player's cities,
    // scope 2 those on the capital's continent.
    pick("Favour shields scope", 1);
    pick("Favour commerce scope", 2);
    driver.click(driver.waitFor("governor").localToScreen({110, 50}));
    pick("Artillery", 2);
    // With the default box clicked, the artillery choice is found in the settings record checked
    // below.
    driver.click(driver.waitFor("governor default"));
    driver.press(Key::Escape);

    for (const City& city : player().cities()) {
        EXPECT_EQ(city.has(GovernorFlag::EmphasizeFood), &city == &capital);
        EXPECT_TRUE(city.has(GovernorFlag::EmphasizeShields));
        EXPECT_EQ(city.has(GovernorFlag::EmphasizeTrade), city.continent() == capital.continent());
    }
    EXPECT_TRUE(context().settings().record.governor.buildOften.has(core::BuildPreference::Artillery));
    EXPECT_TRUE(driver.find("city screen"));
}

TEST_F(CityScreenPlay, TheGovernorShowsItsCheckBoxWholeAndFramesTheSelectorWhoseListIsOpen)
{
    const City& city = openFirstCity();
    driver.type("g");
    const Point box = driver.waitFor("governor default").clientOnScreen().topLeft();
    const auto lightness = [&](Point at) {
        const engine::Pixel16 pixel = driver.colourAt(box + at).lowWord();
        // Adds the three five-bit channels, so the result runs from 0 for black to 93 for white.
        return (pixel >> 10 & 31) + (pixel >> 5 & 31) + (pixel & 31);
    };
    EXPECT_LT(lightness({7, 13}), lightness({7, 8}) - 10) << "its dark lower rim shows under the light inside";

    const Rect field = driver.waitFor("Favour food").clientOnScreen();
    const Rect above{field.left - 7, field.top - 7, field.right + 7, field.top};
    const std::vector<engine::Colour> closed = shownIn(above);
    // Beside the list that opens under the field: the list has no frame of its own, nor anything round it.
    const Rect beside{field.right, field.bottom + 12, field.right + 5, field.bottom + 60};
    const std::vector<engine::Colour> bare = shownIn(beside);

    // Opened by hand rather than with pick, because the pixels are compared between opening the
    // list and choosing. The click 27 below the field is pick's own arithmetic for choice 1.
    driver.click({field.right - 12, field.centre().y});
    EXPECT_NE(shownIn(above), closed) << "framed while open";
    EXPECT_EQ(shownIn(beside), bare) << "the open list lies on the page as it is";
    const Point yes{field.left + 20, field.bottom + 27};
    driver.moveTo(yes);
    driver.click(yes);
    EXPECT_EQ(shownIn(above), closed) << "the frame goes with the list";
    driver.press(Key::Escape);
    EXPECT_TRUE(city.has(core::GovernorFlag::EmphasizeFood));
}

} // namespace
} // namespace screens
