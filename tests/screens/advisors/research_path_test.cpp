/*
 * Tests the rules behind choosing what to research, without a page: building a path to a goal,
 * deciding whether the player may leave, starting the path's head, and stealing a technology. The
 * tests share a small tree of four technologies that neither nation knows at first, so the
 * expected order follows from the prerequisites set in the fixture. The path lives in the leader's
 * research queue and is changed by the functions under test, then read back as a plain list.
 */
#include "screens/advisors/research_path.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "tests/rules/support/tiny_game.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using testing::ElementsAre;

/// Literature needs Writing and Law Codes, which both need the Alphabet; the Alphabet needs nothing.
class ResearchPath : public rules::TinyGame {
protected:
    ResearchPath()
    {
        // Overwrites the scenario's own prerequisites and era, and takes the technology from both
        // nations, so that what a starting nation knows cannot shorten a path.
        const auto needs = [&](int tech, std::array<int, 4> prerequisites) {
            state.scenario.techs[tech].prerequisites = prerequisites;
            state.scenario.techs[tech].era = 0;
            state.game.techKnownBy[tech].set(kHuman, false);
            state.game.techKnownBy[tech].set(kRival, false);
        };
        needs(alphabet, {-1, -1, -1, -1});
        needs(writing, {alphabet, -1, -1, -1});
        needs(laws, {alphabet, -1, -1, -1});
        // The -1 between the two entries is deliberate cover for a gap: an unused place must not
        // end the list.
        needs(literature, {writing, -1, laws, -1});
    }

    std::vector<int> path() const
    {
        const auto entries = human.research.entries();
        return {entries.begin(), entries.end()};
    }

    rules::Leader& human = player(kHuman);
    rules::Leader& rival = player(kRival);
    const int alphabet = tech("Alphabet");
    const int writing = tech("Writing");
    const int laws = tech("Law Codes");
    const int literature = tech("Literature");
};

TEST_F(ResearchPath, AGoalBringsItsMissingPrerequisitesFirstAndShiftAddsOnlyWhatIsMissing)
{
    // The Alphabet is reached through both Writing and Law Codes but may appear once, before
    // either of them.
    setResearchGoal(human, literature, false);
    EXPECT_THAT(path(), ElementsAre(alphabet, writing, laws, literature));

    human.grantTech(alphabet);
    setResearchGoal(human, laws, false);
    EXPECT_THAT(path(), ElementsAre(laws)) << "a plain click replaces the path";
    // Law Codes is already queued and the Alphabet is known, so Writing and Literature are what is
    // appended.
    setResearchGoal(human, literature, true);
    EXPECT_THAT(path(), ElementsAre(laws, writing, literature));
    setResearchGoal(human, alphabet, true);
    EXPECT_THAT(path(), ElementsAre(laws, writing, literature)) << "a known technology adds nothing";
}

TEST_F(ResearchPath, APrerequisiteOutsideTheRulesOrInACircleIsPassedOver)
{
    // Writing and Literature now need each other, and 999 and -7 are no technologies. The Alphabet
    // stands last, so it is found only if the bad entries are skipped and not taken as the end.
    state.scenario.techs[writing].prerequisites = {literature, 999, -7, alphabet};
    setResearchGoal(human, literature, false);
    EXPECT_THAT(path(), ElementsAre(alphabet, writing, laws, literature));
}

TEST_F(ResearchPath, LeavingNeedsAPathUnlessThereIsNoScienceAndStartsItsHead)
{
    rules::City& city = addCity(kHuman, kCentre);
    human.research.clear();
    city.science = 3;
    EXPECT_FALSE(mayLeaveResearch(human));
    city.science = 0;
    EXPECT_TRUE(mayLeaveResearch(human));

    city.science = 3;
    human.setResearch(alphabet);
    human.researchPoints = 5;
    setResearchGoal(human, literature, false);
    // The head of the path becomes known while it is still queued. Settling must drop it, start
    // Writing and reset the 5 points gathered before.
    human.grantTech(alphabet);
    ASSERT_TRUE(mayLeaveResearch(human));
    settleResearchPath(human);
    EXPECT_THAT(path(), ElementsAre(writing, laws, literature));
    EXPECT_EQ(human.researching, writing);
    EXPECT_EQ(human.researchPoints, 0);
}

TEST_F(ResearchPath, AThiefTakesOnlyWhatTheVictimKnowsAndItCouldResearch)
{
    rival.grantTech(alphabet);
    rival.grantTech(writing);
    EXPECT_TRUE(canSteal(human, rival, alphabet));
    EXPECT_FALSE(canSteal(human, rival, writing)) << "the thief lacks its prerequisite";
    EXPECT_FALSE(canSteal(human, rival, laws)) << "the victim does not know it";

    human.setResearch(alphabet);
    stealTech(human, rival, alphabet);
    EXPECT_TRUE(human.hasTech(alphabet));
    EXPECT_EQ(human.libraryNationA, rival.nationNoun().text);
    // Having the Alphabet opens the way to Writing, so a theft can make the next one possible.
    EXPECT_TRUE(canStealAny(human, rival));
    stealTech(human, rival, writing);
    EXPECT_FALSE(canStealAny(human, rival)) << "the spy has nothing left to take, and may go home";
}

} // namespace
} // namespace screens
