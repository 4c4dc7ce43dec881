#include "screens/advisors/science_page.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/advisors/advisor_screen.h"
#include "tests/app/support/program_rig.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using engine::Key;
using testing::ElementsAre;

class SciencePageTest : public testing::Test, public test::ProgramRig {
protected:
    ScienceAdvisorScreen& page() { return dynamic_cast<ScienceAdvisorScreen&>(driver.waitFor("SCIENCE_ADVISOR")); }

    /// Of the era shown, the first that the player could research now.
    int researchable(const rules::Leader& who)
    {
        for (int tech = 0; tech < game().scenario.techCount(); ++tech) {
            if (who.canResearch(tech) && game().scenario.techs[tech].era == page().shownEra())
                return tech;
        }
        return -1;
    }

    std::vector<int> path() const
    {
        const auto entries = const_cast<SciencePageTest*>(this)->player().m_research.entries();
        return {entries.begin(), entries.end()};
    }
};

TEST_F(SciencePageTest, AClickSetsTheGoalAndShiftAddsToItBeforeThePageLetsThePlayerGo)
{
    startEarlyGame();
    player().m_research.clear();
    driver.press(Key::F6);
    const int first = researchable(player());
    ASSERT_GE(first, 0);
    driver.click(page().boxRect(first).centre());
    EXPECT_THAT(path(), ElementsAre(first));

    int second = -1;
    for (int tech = first + 1; second < 0 && tech < game().scenario.techCount(); ++tech) {
        if (player().canResearch(tech) && game().scenario.techs[tech].era == 0)
            second = tech;
    }
    ASSERT_GE(second, 0);
    driver.backend().keyDown(Key::Shift);
    driver.click(page().boxRect(second).centre());
    driver.backend().keyUp(Key::Shift);
    EXPECT_THAT(path(), ElementsAre(first, second));

    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return !driver.find("ADVISORS"); }));
    EXPECT_EQ(player().m_iResearch, first);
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
    driver.press(Key::Escape);
    waitForPopup("TECH_MUST_SELECT_FOR_STEALING");
    driver.press(Key::Enter);
    driver.click(page().boxRect(loot).centre());
    answer("TECH_THEFT_CONFIRMATION");
    EXPECT_TRUE(driver.waitUntil([&] { return callsHaveEnded(); }));
    EXPECT_TRUE(player().hasTech(loot));

    for (int tech = 0; tech < game().scenario.techCount(); ++tech) {
        if (victim.hasTech(tech))
            player().grantTech(tech);
    }
    // Now the victim knows nothing more that the thief could take.
    call([&] { context().screens().advisors->stealTechnology(player(), *target); });
    page();
    driver.press(Key::Escape);
    EXPECT_TRUE(driver.waitUntil([&] { return callsHaveEnded(); }));
}

} // namespace
} // namespace screens
