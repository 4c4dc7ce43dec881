#include "rules/game/victory.h"

#include "tests/rules/support/tiny_game.h"

namespace rules {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Victory : public TinyGame {
protected:
    using Outcome = std::pair<GameResult, int>;
    static constexpr Outcome kUndecided{GameResult::Undecided, -1};

    Victory() { state.game.ruleOptions = kDefaultRuleOptions.without(RuleOption::RaceAbilities); }

    Outcome check()
    {
        checkVictory(state);
        return {state.game.result, state.game.winner};
    }

    void completeSpaceship(int slot)
    {
        std::ranges::copy(state.scenario.rules.spaceshipPartCounts, player(slot).spaceshipParts.begin());
    }

    void giveVotingWonder(int slot)
    {
        const auto& buildings = state.scenario.buildings;
        const auto wonder = std::ranges::find_if(
            buildings, [](const core::Building& b) { return b.has(core::WonderFlag::AllowsDiplomaticVictory); });
        addCity(slot, kCentre).setImprovement(static_cast<int>(wonder - buildings.begin()), true);
    }
};

TEST_F(Victory, ConquestComesBeforeTheSpaceRace)
{
    completeSpaceship(kRival);
    state.game.livingPlayers.remove(kHuman);
    state.game.livingPlayers.remove(kThird);
    EXPECT_EQ(check(), Outcome(GameResult::Conquest, kRival));
    EXPECT_EQ(ports.count("END_GAME_LOSS"), 1);
}

TEST_F(Victory, ASpaceshipWinsOnlyWhenCompleteAndAllowed)
{
    completeSpaceship(kThird);
    --player(kThird).spaceshipParts.back();
    EXPECT_EQ(check(), kUndecided);
    completeSpaceship(kThird);
    state.game.ruleOptions.clear(RuleOption::SpaceRaceVictory);
    EXPECT_EQ(check(), kUndecided);
    state.game.ruleOptions.set(RuleOption::SpaceRaceVictory);
    EXPECT_EQ(check(), Outcome(GameResult::SpaceRace, kThird));
}

TEST_F(Victory, DominationNeedsMoreThanTwoThirdsOfLandAndPeople)
{
    addCity(kRival, kCentre);
    const int counted = static_cast<int>(std::ranges::count_if(state.world.tiles(), countsAsTerritory));
    const auto own = [&](int tiles) {
        for (GameTile& each : state.world.tiles())
            each.setOwner(countsAsTerritory(each) && tiles-- > 0 ? kRival : 0);
    };
    own(counted * 2 / 3);
    EXPECT_EQ(check(), kUndecided);
    own(counted * 2 / 3 + 1);
    EXPECT_EQ(check(), Outcome(GameResult::Domination, kRival));
}

TEST_F(Victory, ACityOf20000CultureWinsWithABonusForTheYearsLeft)
{
    City& city = addCity(kHuman, kCentre);
    state.game.date = 2000;
    city.cultureByPlayer[kHuman] = 19'999;
    EXPECT_EQ(check(), kUndecided);

    city.cultureByPlayer[kHuman] = 20'000;
    ports.answers["GAMEOVERMAN"] = 0;
    EXPECT_TRUE(checkVictory(state));
    EXPECT_EQ(state.game.result, GameResult::Cultural);
    EXPECT_EQ(player(kHuman).averageScore, 50 * (state.game.difficulty + 1));
    EXPECT_EQ(ports.count("END_GAME_WIN"), 1);
    EXPECT_TRUE(ports.quitGame && ports.backToTitle);
}

TEST_F(Victory, ANationsCultureMustBeTwiceEveryOthers)
{
    player(kRival).culture.accumulated = 100'000;
    player(kThird).culture.accumulated = 50'001;
    EXPECT_EQ(check(), kUndecided);
    player(kThird).culture.accumulated = 50'000;
    EXPECT_EQ(check(), Outcome(GameResult::Cultural, kRival));
}

TEST_F(Victory, AFailedVoteIsNotHeldAgainFor16Turns)
{
    giveVotingWonder(kRival);
    passive(kRival).callsVote = true;
    passive(kRival).vote = kRival;
    ports.answers["DIPLOVICTORYVOTE"] = kThird; // not a candidate

    EXPECT_EQ(check(), kUndecided);
    EXPECT_EQ(ports.shown.back().key, "NODIPLOVICTORY");
    EXPECT_THAT(ports.shown.end()[-2].lines, ElementsAre(HasSubstr("L187"), HasSubstr("L188"), HasSubstr("L187")));

    ports.answers["DIPLOVICTORYVOTE"] = kRival;
    for (int turn = 0; turn < 16; ++turn)
        EXPECT_EQ(check(), kUndecided);
    EXPECT_EQ(check(), Outcome(GameResult::Diplomatic, kRival));
}

TEST_F(Victory, AtTheEndDateTheBestAverageWinsAndPlayMayGoOn)
{
    player(kRival).averageScore = 7;
    player(kThird).averageScore = 7;
    state.game.date = 2030;
    EXPECT_EQ(check(), kUndecided);
    EXPECT_EQ(ports.count("RETIREWARNING"), 1);

    state.game.date = 2050;
    ports.answers["GAMEOVERMAN"] = 1;
    EXPECT_EQ(check(), Outcome(GameResult::TimeLimit, kRival));
    completeSpaceship(kHuman);
    EXPECT_EQ(check(), Outcome(GameResult::TimeLimit, kRival));
    EXPECT_FALSE(ports.quitGame);

    abandonGame(state, GameResult::NoVictory, bestAveragedPlayer(state));
    EXPECT_EQ(state.game.winner, kThird);
    EXPECT_EQ(ports.count("closing sequence"), 1);
}

} // namespace
} // namespace rules
