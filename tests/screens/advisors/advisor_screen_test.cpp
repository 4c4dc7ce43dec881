/*
 * Drives the advisor screens through a running program, with keys, clicks and mouse moves at fixed
 * places, and checks the pages, the game state and the drawn pixels. The tests start an early or a
 * late game, change what they need in it, open a page with its function key and act on it. Two
 * spies can take the place of the city screens and record what they are asked for. The window's
 * name is waited for before its widget is used.
 */
#include "screens/advisors/advisor_screen.h"

#include "engine/engine.h"
#include "interface/style/fonts.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/advisors/culture_page.h"
#include "screens/advisors/domestic_page.h"
#include "screens/advisors/tovrin_page.h"
#include "screens/advisors/wonders_screen.h"
#include "tests/app/support/program_rig.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using interface::Advisor;
using platform::MouseButton;
using testing::HasSubstr;

/// Notes which city is opened, and whether the advisors had given way.
struct CityScreenSpy final : interface::CityScreens {
    explicit CityScreenSpy(test::ProgramRig& rig) : rig(rig) {}

    void openCity(rules::City& city) override
    {
        opened = city.id;
        // Looked up during the call itself, because the advisors may be back by the time a test
        // can check.
        advisorsWereShown = rig.driver.find("ADVISORS") != nullptr;
    }

    test::ProgramRig& rig;
    int opened = -1;
    bool advisorsWereShown = false;
};

/// Notes which improvements' large icons are asked for.
struct IconSpy final : interface::CityScreens {
    const engine::Sprite* improvementIcon(int improvement, bool large) override
    {
        // Requests for small icons are let through unrecorded; the tests ask only about the large
        // picture.
        if (large)
            asked.push_back(improvement);
        return nullptr;
    }

    std::vector<int> asked;
};

class AdvisorScreenTest : public testing::Test, public test::ProgramRig {
protected:
    // Waits until the window is there before casting it. The cast to a reference throws if another
    // kind of widget bears that name.
    AdvisorScreen& open(Key key)
    {
        driver.press(key);
        return dynamic_cast<AdvisorScreen&>(driver.waitFor("ADVISORS"));
    }

    /// Founds cities on free land until the player has so many.
    void growTo(int count)
    {
        // The number of cities is tested again at every tile, so founding stops as soon as `count`
        // is reached.
        for (const rules::GameTile& tile : game().world.tiles()) {
            if (player().cities().size() < count && !tile.isWater() && tile.owner() == 0 && !tile.hasUnits())
                player().createCity(tile.pos());
        }
        // A fatal assertion ends only this helper; the calling test goes on, though it is marked
        // as failed.
        ASSERT_EQ(player().cities().size(), count);
    }

    rules::City& city(int id) { return *game().cities.objectAt(id); }
    // Counts rows as they stand on the screen, so after scrolling the same row belongs to another
    // city.
    static Point nameInRow(int row) { return DomesticLayout::kNames[row].centre(); }
    // An empty text stands for no hint at all, so tests can compare without looking for the widget
    // first.
    std::string hint() { return engine().desktop().hint() ? engine().desktop().hint()->text() : ""; }
};

TEST_F(AdvisorScreenTest, TabsAndKeysTurnThePagesAndALaterFunctionKeyOpensItsOwnScreen)
{
    startEarlyGame();
    const AdvisorScreen& screen = open(Key::F1);
    driver.moveTo({68, 305});
    EXPECT_EQ(hint(), "Trade Advisor");
    driver.click({68, 305});
    EXPECT_TRUE(driver.find("TRADE_ADVISOR"));
    driver.click({4, 304});
    EXPECT_EQ(screen.currentPage(), AdvisorPageId::Domestic);

    driver.press(Key::F7);
    driver.waitFor("WONDERS");
    // The hidden screen can still be asked, since turning to the wonders does not destroy it.
    EXPECT_FALSE(screen.isShown());
    driver.press(Key::F5);
    driver.waitFor("CULTURE_ADVISOR");
    EXPECT_FALSE(driver.find("WONDERS"));

    driver.click(ExitButton::kPlace + Point{36, 24});
    // Closing is waited for, not expected at once; only then must no modal window be left.
    EXPECT_TRUE(driver.waitUntil([&] { return !screen.isShown(); }));
    EXPECT_EQ(engine().desktop().modalDepth(), 0U);
}

TEST_F(AdvisorScreenTest, AdviceMovesOnAtAClickAndAfterFiveSeconds)
{
    startEarlyGame();
    // A reference to the slot, which follows later changes, while `first` keeps a copy of the
    // opening words. The comparisons below need one of each.
    const std::string& text = open(Key::F2).advice().slotText(Advisor::Trade);
    const std::string first = text;
    driver.click({811, 117});
    // The two waits lie on either side of five seconds: 4500 is too short for new advice, and 1000
    // more is enough.
    driver.pass(4500);
    EXPECT_EQ(text, first);
    driver.pass(1000);
    EXPECT_NE(text, first);
    driver.click({1002, 239});
    EXPECT_EQ(text, first);
}

TEST_F(AdvisorScreenTest, AdviceTakesItsMoodFromTheScriptAndIsCutToLength)
{
    startEarlyGame();
    AdvisorAdvice advice(context());
    advice.give(Advisor::Trade);
    EXPECT_THAT(advice.slotText(Advisor::Trade), testing::StartsWith("Our warehouses"));
    EXPECT_EQ(advice.mood(), static_cast<int>(ai::AdviceMood::Sad));

    // Two substitutions of 200 characters and the space between them make 401, well beyond the 255
    // that are kept.
    engine().substitutions().setSubstitutionText(0, std::string(200, 'x'));
    advice.setTextFrom(Advisor::Trade, "$A0 $A0");
    EXPECT_EQ(advice.slotText(Advisor::Trade).size(), 255U);
}

TEST_F(AdvisorScreenTest, EveryAdviceOfALateGameIsWordedInFull)
{
    startLateGame();
    AdvisorAdvice advice(context());
    // A dollar sign left in the text would mean a substitution that was not filled in, and a very
    // short text one that is missing.
    const auto isWorded = testing::AllOf(testing::SizeIs(testing::Gt(20U)), testing::Not(HasSubstr("$")));
    // A call shows one piece of advice per advisor, so several rounds reach more of the wordings.
    for (int round = 0; round < 12; ++round) {
        for (int advisor = 0; advisor < kAdvisorCount; ++advisor) {
            advice.give(static_cast<Advisor>(advisor));
            EXPECT_THAT(advice.slotText(static_cast<Advisor>(advisor)), isWorded);
        }
        advice.giveDiplomatic(*game().livingNations().without(player().id).begin());
        EXPECT_THAT(advice.diplomaticText(), isWorded);
    }
}

TEST_F(AdvisorScreenTest, RatesFollowTheButtonsTheTrackAndADraggedMarker)
{
    startEarlyGame();
    // With the cap at 10 a single rate may take everything, so the cap does not limit the steps
    // below.
    game().scenario.governments[player().governmentId].rateCap = 10;
    growTo(1);
    open(Key::F1);
    driver.click({740, 98});
    EXPECT_EQ(player().scienceRate, 10);
    driver.click({741, 132});
    driver.pass(200);
    EXPECT_EQ(player().luxuryRate, 1);
    // Tax is already at 0 after science took all 10, so the point for luxury has to come from
    // science.
    EXPECT_EQ(player().scienceRate, 9);

    driver.moveTo({598, 145});
    driver.buttonDown();
    driver.moveTo({740, 145});
    EXPECT_EQ(player().luxuryRate, 9);
    // Moves below the track with the button still down. Coming back to the track at its left must
    // not take up the drag again, or luxury would fall from 9.
    driver.moveTo({740, 170});
    driver.moveTo({600, 145});
    EXPECT_EQ(player().luxuryRate, 9) << "leaving the track ends the drag";
}

TEST_F(AdvisorScreenTest, TheGovernmentBoxStartsARevolution)
{
    startLateGame();
    const AdvisorScreen& screen = open(Key::F1);
    driver.click(DomesticLayout::kGovernmentBox.centre());
    // Answers the question that the click brings up; the revolution starts behind the advisors,
    // which stay open.
    answer("CONFIRMREVOLUTION", 0);
    EXPECT_TRUE(player().isInAnarchy());
    EXPECT_TRUE(screen.isShown());
}

TEST_F(AdvisorScreenTest, TheTableSortsScrollsSpeaksOfAndOpensItsCities)
{
    startEarlyGame();
    growTo(10);
    // The context owns the spy from here on. The reference stays good as long as nothing else is
    // put in its place.
    auto& spy = dynamic_cast<CityScreenSpy&>(*(context().screens().city = std::make_unique<CityScreenSpy>(*this)));
    const std::vector<int> byId = cityIdsOf(player());
    // Makes this city the largest, so that sorting by citizens brings it from the middle to the
    // top.
    city(byId[4]).addCitizens(2);

    AdvisorScreen& screen = open(Key::F1);
    // A reference to the page's own list, so it shows the new order after the click without being
    // fetched again.
    const std::vector<int>& listed = screen.page<DomesticAdvisorScreen>(AdvisorPageId::Domestic).cityIds();
    driver.click({700, 260});
    EXPECT_EQ(listed.front(), byId[4]);

    driver.turnWheel(-1);
    driver.press(Key::Down);
    driver.press(Key::Down);
    driver.moveTo(nameInRow(7));
    // Row 7 shows entry 9, so the table now starts at entry 2. With ten cities that puts the last
    // one in the last of eight rows, and scrolling goes no further.
    EXPECT_THAT(screen.advice().slotText(Advisor::Domestic), HasSubstr(city(listed[9]).name));

    driver.click(nameInRow(7));
    EXPECT_EQ(spy.opened, listed[9]);
    EXPECT_FALSE(spy.advisorsWereShown);
    // The advisors were gone while the city was being opened, and they are the modal window again
    // after it.
    EXPECT_EQ(engine().desktop().modalWidget(), &screen);
    driver.press(Key::Escape);
    EXPECT_EQ(engine().desktop().modalDepth(), 0U);
}

TEST_F(AdvisorScreenTest, ARightClickShowsThatCitysCultureHoweverFarDownItIs)
{
    startEarlyGame();
    growTo(12);
    const AdvisorScreen& screen = open(Key::F1);
    for (int step = 0; step < 4; ++step)
        driver.press(Key::Down);
    driver.click(nameInRow(6), MouseButton::Right);
    ASSERT_EQ(screen.currentPage(), AdvisorPageId::Culture);
    const auto& culture = screen.page<CultureAdvisorScreen>(AdvisorPageId::Culture);
    // Four steps down and row 6 make entry 10, a city that was out of sight when the page opened.
    EXPECT_EQ(culture.selectedCity()->id, cityIdsOf(player())[10]);
}

TEST_F(AdvisorScreenTest, TheTradePageSaysWhatStandsInTheWayAndScrollsToEveryNation)
{
    startEarlyGame();
    const core::PlayerSet others = game().livingNations().without(player().id);
    int last = -1;
    // Contact puts the nations on the trade page. The loop also leaves the last one in `last`,
    // which is the one to be reached by scrolling.
    for (const int other : others) {
        player().relationFlags[other].set(rules::RelationFlag::Contact);
        last = other;
    }
    player().atWar[last] = true;
    open(Key::F2);
    driver.moveTo(TradeLayout::kPartners[1].centre());
    EXPECT_EQ(hint(), "") << "there is no capital to name";

    // One step per nation is at least enough to reach the end of the list.
    for (int step = 0; step < others.count(); ++step)
        driver.turnWheel(-1);
    // Finds the last nation's box after scrolling: with five other nations it is box 5, with
    // twelve it is box 7, the last one in view.
    driver.moveTo(TradeLayout::kPartners[std::min(others.count(), 7)].centre() + Point{1, 0});
    EXPECT_EQ(hint(), "We are at war with the " + game().leader(last).nationNoun().text + "!");
}

TEST_F(AdvisorScreenTest, TheLeadersPageScrollsOnlyBeyondEightRivals)
{
    startEarlyGame();
    AdvisorScreen& screen = open(Key::F1);
    const core::PlayerSet living = game().game.livingPlayers;
    // Sets bits 0 to 10, eleven in all, whatever nations the game really has. That is just enough
    // for the page to scroll by one place.
    game().game.livingPlayers = core::PlayerSet::fromBits(0x7FF);
    screen.selectPage(AdvisorPageId::Tovrin);
    const auto& page = screen.page<TovrinAdvisorScreen>(AdvisorPageId::Tovrin);
    // Left at the start and a second Right at the end must change nothing; Numpad4 works as Left
    // does.
    for (const auto& [key, first] : {std::pair{Key::Left, 0}, {Key::Right, 1}, {Key::Right, 1}, {Key::Numpad4, 0}}) {
        screen.onCommandKey(0, key);
        EXPECT_EQ(page.first(), first);
    }
    // The real set goes back before the test ends, so that what runs afterwards does not meet the
    // pretended nations.
    game().game.livingPlayers = living;
}

TEST_F(AdvisorScreenTest, AWonderWithoutAPictureShowsNoneInsideItsBlackFrame)
{
    // Leaves a list of icons without an entry for a wonder. It is written before the game starts,
    // so the game finds it in place.
    userFolder.write("Text/PediaIcons.txt", "#ICON_NOTHING\n");
    startLateGame();
    // Without an entry in the window the checks on the picture would have nothing to look at.
    ASSERT_FALSE(knownWonders(player()).empty());
    auto& spy = dynamic_cast<IconSpy&>(*(context().screens().city = std::make_unique<IconSpy>()));
    driver.press(Key::F7);
    const engine::Canvas& canvas = dynamic_cast<engine::ImageWidget&>(driver.waitFor("WONDERS")).canvas();
    EXPECT_THAT(spy.asked, testing::IsEmpty());

    // Four lines around the picture, each without its end point: the top one reaches a pixel left of the others
    // and the bottom one stops two short of the right one.
    const Point box{104, 100};
    const auto isBlack = [&](int x, int y) { return canvas.getPixel(box + Point{x, y}) == 0; };
    // These offsets lie on the lines and at their ends; with the box at {104, 100}, {26, 48} is
    // the canvas point {130, 148}.
    for (const auto& [x, y] : {std::pair{26, 48},
                               {27, 48},
                               {155, 48},
                               {27, 175},
                               {26, 176},
                               {153, 176},
                               {155, 175},
                               {27, 100},
                               {155, 100},
                               {90, 48},
                               {90, 176}})
        EXPECT_TRUE(isBlack(x, y)) << x << "," << y;
    // These points lie just outside. The bottom line's last black pixel is at 153, so 154 and 155
    // are free, although the right line comes down to 175 at 155.
    for (const auto& [x, y] : {std::pair{25, 48}, {156, 48}, {154, 176}, {155, 176}, {26, 100}, {156, 100}})
        EXPECT_FALSE(isBlack(x, y)) << x << "," << y;
    driver.press(Key::Escape);
}

TEST_F(AdvisorScreenTest, AWondersNameStandsAtTheBoxsLeftEdge)
{
    startLateGame();
    const std::vector<WonderEntry> entries = knownWonders(player());
    ASSERT_FALSE(entries.empty());
    driver.press(Key::F7);
    const engine::Canvas& canvas = dynamic_cast<engine::ImageWidget&>(driver.waitFor("WONDERS")).canvas();

    const Point at{104, 100 + 24};
    // Draws the same name alone on a blank canvas of the same size, to learn which pixels the
    // letters cover. Equal sizes let both canvases be read with the same coordinates.
    engine::Canvas alone(engine());
    ASSERT_EQ(alone.create(canvas.size()), engine::Status::Ok);
    // Must differ from black, because a pixel of 0 on this canvas is taken as part of a letter.
    const engine::Colour blank = engine::Colour::raw(0x1234);
    alone.clear(blank);
    alone.setTextColours(engine::Colour::raw(0));
    alone.withFont(context().fonts().getFont(16, engine::FontStyle::Bold))
        ->drawText(game().scenario.buildings[entries.front().wonder].name, at);
    int drawn = 0;
    for (int y = at.y; y < at.y + 30; ++y) {
        for (int x = at.x; x < at.x + 370; ++x) {
            // The glyphs' edges are blended with what lies under them; their cores are black, or all but.
            if (alone.getPixel({x, y}) != 0)
                continue;
            ++drawn;
            const std::uint32_t pixel = canvas.getPixel({x, y});
            // Splits the pixel into three channels of five bits and allows up to 3 of 31 in each:
            // 0x0C63 has 3 in all of them and passes. Name and window must agree pixel by pixel,
            // so a name drawn further right would fail.
            ASSERT_TRUE((pixel & 31) < 4 && (pixel >> 5 & 31) < 4 && (pixel >> 10 & 31) < 4) << x << "," << y;
        }
    }
    // Without a single black pixel the loop would have compared nothing and passed.
    EXPECT_GT(drawn, 0);
    driver.press(Key::Escape);
}

} // namespace
} // namespace screens
