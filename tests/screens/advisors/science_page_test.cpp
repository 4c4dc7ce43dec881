/*
 * Plays through the science advisor with keys and clicks, both as the player's own page and as the
 * page on which a spy chooses what to steal. Ordinary visits open it with F6 and compare the
 * research queue before and after; thefts go through the advisors' stealTechnology, which stays
 * open until a choice is made or nothing can be taken. Other tests read the canvas for the
 * crossed-out icons and the frame, or measure how a name is cut. Technologies are searched for in
 * the scenario by what the players know.
 */
#include "screens/advisors/science_page.h"

#include "interface/style/fonts.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/advisors/advisor_screen.h"
#include "screens/advisors/research_path.h"
#include "screens/common/drawing.h"
#include "tests/app/support/program_rig.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace screens {
namespace {

using engine::Key;
using testing::ElementsAre;

class SciencePageTest : public testing::Test, public test::ProgramRig {
protected:
    // Waits for the page and looks it up anew at each use, so no reference is kept across a key
    // press that may change screens.
    ScienceAdvisorScreen& page() { return dynamic_cast<ScienceAdvisorScreen&>(driver.waitFor("SCIENCE_ADVISOR")); }

    /// The first of the era that the player could research now; -1 for none.
    int researchableIn(int era)
    {
        for (int tech = 0; tech < game().scenario.techCount(); ++tech) {
            if (player().canResearch(tech) && game().scenario.techs[tech].era == era)
                return tech;
        }
        return -1;
    }

    std::vector<int> path()
    {
        const auto entries = player().research.entries();
        return {entries.begin(), entries.end()};
    }
};

TEST_F(SciencePageTest, AClickSetsTheGoalAndShiftAddsToItBeforeThePageLetsThePlayerGo)
{
    startEarlyGame();
    player().research.clear();
    driver.press(Key::F6);
    const int first = researchableIn(page().shownEra());
    ASSERT_GE(first, 0);
    driver.click(page().boxRect(first).centre());
    EXPECT_THAT(path(), ElementsAre(first));

    int second = -1;
    // Starts behind the first pick, so the two differ and the order of the queue shows which was
    // added later.
    for (int tech = first + 1; second < 0 && tech < game().scenario.techCount(); ++tech) {
        if (player().canResearch(tech) && game().scenario.techs[tech].era == 0)
            second = tech;
    }
    ASSERT_GE(second, 0);
    // Shift has to be held down during the click and released after it, otherwise the later key
    // presses would carry it too.
    driver.backend().keyDown(Key::Shift);
    driver.click(page().boxRect(second).centre());
    driver.backend().keyUp(Key::Shift);
    EXPECT_THAT(path(), ElementsAre(first, second));

    // Leaving is possible because the path is not empty, and it makes the path's head the current
    // research.
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !driver.find("ADVISORS"); }));
    EXPECT_EQ(player().researching, first);
}

TEST_F(SciencePageTest, AKnownTechnologyIsExplainedAndOneOfALaterEraIgnored)
{
    startEarlyGame();
    // A goal is set beforehand so that an unwanted change, even one that clears the queue, would
    // be noticed.
    setResearchGoal(player(), researchableIn(0), false);
    const std::vector<int> before = path();
    driver.press(Key::F6);
    int known = 0;
    // There is no upper bound: the player must start with a known technology of era 0.
    while (!player().hasTech(known) || game().scenario.techs[known].era != 0)
        ++known;
    driver.click(page().boxRect(known).centre());
    answer("TECH_ALREADY_LEARNED");
    EXPECT_EQ(path(), before);

    driver.press(Key::Right);
    ASSERT_EQ(page().shownEra(), 1);
    int later = 0;
    while (game().scenario.techs[later].era != 1)
        ++later;
    driver.click(page().boxRect(later).centre());
    EXPECT_EQ(path(), before);
}

TEST_F(SciencePageTest, WhatATechnologyMakesObsoleteIsCrossedOutByTwoRedLinesFromCornerToCorner)
{
    startEarlyGame();
    const core::RuleSet& rules = game().scenario;
    int tech = -1;
    // Ends at the first building that some technology makes obsolete; a negative value means that
    // none does.
    for (int building = 0; building < rules.buildingCount() && tech < 0; ++building)
        tech = rules.buildings[building].obsoleteBy;
    ASSERT_GE(tech, 0);
    driver.press(Key::F6);
    while (page().shownEra() < rules.techs[tech].era)
        driver.press(Key::Right);
    ASSERT_EQ(page().shownEra(), rules.techs[tech].era);

    // The slots are laid out from the box's corner; the crossed one is the last thing that the box shows.
    const base::Point corner = page().boxRect(tech).topLeft();
    // In 5-5-5 colours this is full red with no green or blue.
    const auto red = [&](base::Point at) { return static_cast<std::uint16_t>(page().canvas().getPixel(at)) == 0x7C00; };
    int crossed = 0;
    for (int slot = 0; slot < 6; ++slot) {
        // The number of columns depends on the box, so both layouts are tried. With 3 columns slot
        // 4 is in column 1 of row 1, with 4 columns in column 0 of row 1.
        for (const int columns : {3, 4}) {
            const base::Point at =
                corner + science::kFirstSlotOffset +
                base::Point{(slot % columns) * science::kIconSize + slot, (slot / columns) * science::kIconSize};
            // Offsets run from 0, so the opposite corner is one less than the icon's size.
            const int last = science::kIconSize - 1;
            // Two lines of one pixel: the pixels beside the top corners are the icon's own.
            if (red(at) && red(at + base::Point{last, last}) && red(at + base::Point{last, 0}) &&
                red(at + base::Point{0, last}) && red(at + base::Point{16, 16}) && !red(at + base::Point{1, 0}) &&
                !red(at + base::Point{last - 1, 0}))
                ++crossed;
        }
    }
    // Slots 0 to 2 have the same place in both layouts, so one crossed icon can be counted twice
    // and an exact number would be wrong.
    EXPECT_GE(crossed, 1);
}

TEST_F(SciencePageTest, ABoxKeepsTheLongestBeginningOfANameThatLeavesTenPixelsFreeThenDots)
{
    startEarlyGame();
    const engine::Font& font = context().fonts().getFont(10);
    // A box text width of 88 less the ten free pixels gives 78.
    constexpr int kNarrowRoom = 88 - 10;
    EXPECT_EQ(cutText(font, "Pottery", kNarrowRoom), "Pottery");

    // The dots are not counted against the room: they may reach into the ten pixels kept free.
    const std::string name = "Theory of Universal Gravitation";
    ASSERT_GT(font.textWidth(name), kNarrowRoom);
    const std::string cut = cutText(font, name, kNarrowRoom);
    ASSERT_TRUE(cut.ends_with("..."));
    const std::string kept = cut.substr(0, cut.size() - 3);
    EXPECT_TRUE(name.starts_with(kept));
    EXPECT_LE(font.textWidth(kept), kNarrowRoom);
    // One more letter would no longer fit, which proves that the cut is the longest possible and
    // not merely short enough.
    EXPECT_GT(font.textWidth(name.substr(0, kept.size() + 1)), kNarrowRoom);
}

TEST_F(SciencePageTest, AThiefPointingAtWhatTheVictimCouldResearchHearsTheAdviceOnItAndSeesTheWholeBoxFramed)
{
    startEarlyGame();
    rules::Leader& victim = game().leader(2);
    rules::City* target = nullptr;
    for (const rules::GameTile& tile : game().world.tiles()) {
        if (!target && !tile.isWater() && tile.owner() == 0 && !tile.hasUnits())
            target = victim.createCity(tile.pos());
    }
    ASSERT_TRUE(target);
    const int loot = researchableIn(0);
    // Gives the victim something that the thief could research, so the page has a valid choice to
    // end the theft with.
    victim.grantTech(loot);
    // Looks in the player's own era, and after the loot was granted, since that grant changes what
    // the victim could research.
    const int open = [&] {
        for (int tech = 0; tech < game().scenario.techCount(); ++tech) {
            if (victim.canResearch(tech) && game().scenario.techs[tech].era == player().era)
                return tech;
        }
        return -1;
    }();
    ASSERT_GE(open, 0);

    // The theft runs as a call that ends when the page closes, while the test goes on to supply
    // the input.
    call([&] { context().screens().advisors->stealTechnology(player(), *target); });
    driver.moveTo(page().boxRect(open).centre());
    driver.pass(100);
    AdvisorAdvice& advice = dynamic_cast<AdvisorScreen&>(driver.waitFor("ADVISORS")).advice();
    EXPECT_EQ(advice.slotText(interface::Advisor::Science),
              advice.sectionText(fmt::format("SCIENCEADVICETECH{}", open)));
    // The frame, and a second one inside it, go round the box's picture, which is 189 wide whatever its band; a
    // narrower box takes clicks on less.
    const base::Rect clicks = page().boxRect(open);
    // If the click area were as wide as the picture, the points at 187 and 188 below would not
    // show that the frame goes beyond it.
    ASSERT_LT(clicks.width(), 189);
    const auto framed = [&](base::Point at) {
        return static_cast<std::uint16_t>(page().canvas().getPixel(clicks.topLeft() + at)) == 0x5960;
    };
    // The outer frame is probed at x 0 and 188 of the 189 columns, the inner one a pixel further
    // in at 1 and 187.
    EXPECT_TRUE(framed({0, 0}) && framed({188, 0}) && framed({1, 1}) && framed({187, 1}));
    driver.click(page().boxRect(loot).centre());
    answer("TECH_THEFT_CONFIRMATION");
    EXPECT_TRUE(driver.waitUntil([&] { return callsHaveEnded(); }));
}

TEST_F(SciencePageTest, AThiefPicksATechnologyOfTheVictimOrLeavesWhenThereIsNone)
{
    startEarlyGame();
    rules::Leader& victim = game().leader(2);
    rules::City* target = nullptr;
    for (const rules::GameTile& tile : game().world.tiles()) {
        if (!target && !tile.isWater() && tile.owner() == 0 && !tile.hasUnits())
            target = victim.createCity(tile.pos());
    }
    ASSERT_TRUE(target);
    const int loot = [&] {
        for (int tech = 0; tech < game().scenario.techCount(); ++tech) {
            if (player().canResearch(tech))
                return tech;
        }
        return -1;
    }();
    victim.grantTech(loot);

    call([&] { context().screens().advisors->stealTechnology(player(), *target); });
    // The victim still has something to take, so Escape brings up the demand to choose instead of
    // closing the page.
    driver.press(Key::Escape);
    waitForPopup("TECH_MUST_SELECT_FOR_STEALING");
    driver.press(Key::Enter);
    // A function key that could not close the page is not kept for later.
    driver.press(Key::F7);
    waitForPopup("TECH_MUST_SELECT_FOR_STEALING");
    driver.press(Key::Enter);
    driver.click(page().boxRect(loot).centre());
    answer("TECH_THEFT_CONFIRMATION");
    EXPECT_TRUE(driver.waitUntil([&] { return callsHaveEnded(); }));
    EXPECT_TRUE(player().hasTech(loot));
    // Gives a remembered F7 the time to open its screen, so that its absence afterwards means
    // something.
    driver.pass(200);
    EXPECT_FALSE(driver.find("WONDERS"));

    // Hands over what the victim knows, which leaves nothing to steal.
    for (int tech = 0; tech < game().scenario.techCount(); ++tech) {
        if (victim.hasTech(tech))
            player().grantTech(tech);
    }
    // Now the victim knows nothing more that the thief could take.
    call([&] { context().screens().advisors->stealTechnology(player(), *target); });
    // Called for its waiting alone: the page must be up before Escape is pressed, and this time
    // Escape ends the call at once.
    page();
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return callsHaveEnded(); }));
}

} // namespace
} // namespace screens
