/*
 * Follows a player's form of government through a turn: the length of anarchy, the choice offered
 * after it, revolt from war weariness, the ruler's title and the golden age. The tests alter the
 * scenario's tables or the player's counters, run turnUpkeep as often as needed, and look at the
 * state it leaves.
 */
#include "tests/rules/support/tiny_game.h"

namespace rules {
namespace {

class Government : public TinyGame {
protected:
    // Replaces all rule options with the one that puts traits in force, so a test that needs
    // others must add them afterwards.
    void giveTraits(base::Flags<core::Trait> traits)
    {
        state.game.ruleOptions = RuleOption::RaceAbilities;
        state.scenario.races[human.raceId].traitFlags = traits;
    }

    Leader& human = player(kHuman);
};

TEST_F(Government, AnarchyLastsLongerInALargeEmpireAndShorterForAHardComputerPlayer)
{
    const struct {
        int slot, cities, difficulty, turns;
    } cases[] = {{kHuman, 0, 5, 4},   {kHuman, 500, 5, 7}, {kRival, 500, 2, 7},
                 {kRival, 500, 3, 4}, {kRival, 500, 4, 3}, {kRival, 0, 5, 2}};
    for (const auto& [slot, cities, difficulty, turns] : cases) {
        // Only the counter is raised; no cities are made.
        player(slot).cityCount = cities;
        state.game.difficulty = difficulty;
        // Arranged anew for each case, since a call uses up draws. 2 + 1 and one more turn make 4,
        // and the 500 cities lengthen that to 7.
        arrangeDraws({{3, 2}, {3, 1}});
        EXPECT_EQ(anarchyLength(player(slot)), turns);
    }

    giveTraits(core::Trait::Religious);
    const std::uint32_t seed = state.game.seed;
    EXPECT_EQ(anarchyLength(human), 1);
    // An unchanged seed proves that a religious nation's single turn is settled without a draw.
    EXPECT_EQ(state.game.seed, seed);
}

TEST_F(Government, AfterAnarchyTheChoiceIsOfferedEachTurnUntilItIsMade)
{
    const int monarchy = government("Monarchy");
    human.grantTech(state.scenario.governments[monarchy].requiredTech);
    // 1 + 0 and one more turn give the 2 turns checked below.
    arrangeDraws({{3, 1}, {3, 0}});
    human.startRevolution();
    ASSERT_EQ(human.anarchyTurns, 2);

    human.turnUpkeep();
    EXPECT_EQ(ports.count("CHANGE_GOVERNMENT"), 0);
    human.turnUpkeep();
    EXPECT_THAT(ports.shown.back().lines, testing::ElementsAre("Chiefdom", "Monarchy"));
    // No answer was arranged, so the anarchy goes on and the next upkeep asks again.
    EXPECT_TRUE(human.isInAnarchy());

    // The answer is the government's index in the scenario, not its place in the list shown.
    ports.answers["CHANGE_GOVERNMENT"] = monarchy;
    human.turnUpkeep();
    EXPECT_EQ(human.governmentId, monarchy);
}

TEST_F(Government, WarWearinessAbove80TopplesASensitiveGovernment)
{
    state.scenario.governments[human.governmentId].warWeariness = core::WarWeariness::High;
    human.declareWar(kRival);
    human.warWearinessAgainst[kRival] = 80;
    human.turnUpkeep();
    EXPECT_FALSE(human.isInAnarchy());
    // At 80 the government still stood; 81 is the first value that topples it.
    human.warWearinessAgainst[kRival] = 81;
    human.turnUpkeep();
    EXPECT_TRUE(human.isInAnarchy());
}

TEST_F(Government, RulerTitlesFallBackToTheMasculineAndThenToTheLeadersOwn)
{
    core::Government& regime = state.scenario.governments[human.governmentId];
    regime.rulerTitleCount = 1;
    // The masculine title comes first, the feminine second.
    regime.rulerTitles = {"King", "Queen"};
    state.scenario.races[human.raceId].leaderGender = core::Gender::Feminine;
    EXPECT_EQ(human.rulerTitle().text, "Queen");
    regime.rulerTitles[1].clear();
    EXPECT_EQ(human.rulerTitle().text, "King");
    // With a count of zero the titles are ignored, although "King" is still stored.
    regime.rulerTitleCount = 0;
    EXPECT_EQ(human.rulerTitle().text, human.race().leaderTitle);
}

TEST_F(Government, TheOneGoldenAgeComesWhenWondersMatchEveryTrait)
{
    using core::CharacterFlag;
    giveTraits({core::Trait::Militaristic, core::Trait::Religious});
    const int first = improvement("Colossus");
    const int second = improvement("Pharos");
    // Each wonder matches one of the two traits, so neither is enough alone.
    state.scenario.buildings[first].characterFlags = {CharacterFlag::Wonder, CharacterFlag::Religious};
    state.scenario.buildings[second].characterFlags = {CharacterFlag::Wonder, CharacterFlag::Militaristic};
    City& city = addCity(kHuman, kCentre);
    state.game.turn = 30;

    city.setImprovement(first, true);
    EXPECT_FALSE(human.isInGoldenAge());
    city.setImprovement(second, true);
    // Begun on turn 30, it lasts 20 turns.
    EXPECT_EQ(human.goldenAgeEnd, 50);

    // Runs the upkeep on turns 49, 50 and 51, across the end. Although both wonders still stand,
    // the check afterwards starts no second golden age, and the end is announced once.
    for (state.game.turn = 49; state.game.turn < 52; ++state.game.turn)
        human.turnUpkeep();
    human.checkGoldenAge();
    EXPECT_FALSE(human.isInGoldenAge());
    EXPECT_EQ(ports.count("SUMMARY_END_GOLDEN_AGE"), 1);
}

} // namespace
} // namespace rules
