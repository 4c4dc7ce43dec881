/*
 * Checks how a computer nation feels about the others and what it does about it. Past deeds,
 * pacts, governments and wars add up to relationValue, where positive numbers mean dislike. Bands,
 * grievances, credit and votes follow from such feelings, and the war functions weigh them with
 * strength, distance and troops. Because one counter can tell in many places, the tests set single
 * counters and keep the rest still.
 */
#include "ai/diplomacy/war_decision.h"
#include "tests/ai/player/computer_player_game.h"

namespace ai {
namespace {

using rules::Pact;
using rules::RelationBand;
using rules::RelationFlag;
using rules::RelationRecord;

using Attitude = ComputerPlayerGame;

TEST_F(Attitude, EachMemoryHasItsWeightAndSomeALimit)
{
    // Two samples describe each counter: 1 gives the weight, and 200 is meant to run into a limit.
    // At 4 apiece 200 declared wars would be 800 but stop at 40. One point of recent deal value is
    // too little to show.
    struct Case {
        rules::RelationCounter counter;
        int ofOne;
        int ofTwoHundred;
    };
    const Case cases[] = {
        {&RelationRecord::declaredWar, 4, 40},
        {&RelationRecord::brokenDeals, 4, 8},
        {&RelationRecord::militaryRetract, 8, 16},
        {&RelationRecord::passageViolation, 2, 4},
        {&RelationRecord::diplomaticIncident, 4, 40},
        {&RelationRecord::actOfAggression, 1, 10},
        {&RelationRecord::demandedTribute, 2, 40},
        {&RelationRecord::gaveTribute, -1, -40},
        {&RelationRecord::refusedTribute, 1, 40},
        {&RelationRecord::recentDealValue, 0, -10},
        {&RelationRecord::madeDeal, -1, -1},
        {&RelationRecord::nuclearAttackAgainstUs, 32, 40},
        {&RelationRecord::nuclearAttackAgainstFriends, 16, 40},
        {&RelationRecord::aggression, 1, 10},
        {&RelationRecord::aggressionThisTurn, 1, 10},
        {&RelationRecord::refusedConversion, -1, -10},
        {&RelationRecord::razedCity, 16, 40},
        {&RelationRecord::killedForeignCitizenSlave, 1, 40},
        {&RelationRecord::toldUsToGetOut, 1, 40},
    };
    for (const auto& [counter, ofOne, ofTwoHundred] : cases) {
        // Cleared in each round, or the counter of the previous case would still be in the sum.
        grudge(kThird) = {};
        grudge(kThird).*counter = 1;
        EXPECT_EQ(rival().relationValue(kThird, false), ofOne);
        grudge(kThird).*counter = 200;
        EXPECT_EQ(rival().relationValue(kThird, false), ofTwoHundred);
    }
}

// The flag decides whether strength matters: true gives the full sum, here -34 at the second step,
// and false halves it to -17 because the human nation is the stronger one.
TEST_F(Attitude, TiesAddUpAndCountHalfTowardAStrongerNation)
{
    rival().embassy[kHuman] = true;
    rival().pacts[kHuman] = {Pact::MutualProtection, Pact::RightOfPassage};
    raceOf(kRival).favouriteGovernment = rival().governmentId;
    raceOf(kRival).cultureGroup = raceOf(kHuman).cultureGroup;
    player(kHuman).culture.accumulated = 1;
    EXPECT_EQ(rival().relationValue(kHuman, true), -2 - 10 - 5 - 5 - 1 - 1);

    startWar(kRival, kThird);
    startWar(kHuman, kThird);
    rival().allies[kThird].add(kHuman);
    player(kThird).relations[kHuman].aggression = 9;
    EXPECT_EQ(rival().relationValue(kHuman, true), -24 - 2 - (3 + 5));
    EXPECT_EQ(rival().relationValue(kHuman, false), -17);

    // War replaces the whole sum by 0, so pacts and the common enemy stop counting.
    startWar(kRival, kHuman);
    EXPECT_EQ(rival().relationValue(kHuman, true), 0) << "nobody likes an enemy";
}

// The sum is 29 at peace and 25 at war, so war exchanges some terms for others instead of simply
// adding to them.
TEST_F(Attitude, PlotsSlavesAndAHatedGovernmentOffend)
{
    raceOf(kRival).aggression = 2;
    raceOf(kRival).shunnedGovernment = player(kThird).governmentId = state.scenario.transitionGovernment;
    player(kThird).allies[kRival].add(kHuman);
    player(kThird).embargoPartners[kRival].add(kHuman);
    rival().relationFlags[kThird].set(RelationFlag::TrespassedThisTurn);
    // The rival's own unit carries the third nation's nationality, which makes it the slave.
    addUnit(kRival, newUnitType(0, 0), kCentre).nationality = player(kThird).raceId;
    EXPECT_EQ(rival().relationValue(kThird, false), 2 + 5 + 10 + 10 + 1 + 1);
    startWar(kRival, kThird);
    EXPECT_EQ(rival().relationValue(kThird, false), 2 + 5 + 10 + 2 + 5 + 1);
}

TEST_F(Attitude, TheMildBandsIncludeTheirEnds)
{
    using enum RelationBand;
    for (const auto& [value, band] :
         {std::pair{-5, Gracious}, {-4, Polite}, {0, Neutral}, {4, Annoyed}, {5, Furious}}) {
        // Tribute given counts -1 and tribute refused +1, so the difference is the value wanted.
        // Starting from 5 keeps the second counter from going below 0 at -5.
        grudge(kThird).gaveTribute = 5;
        grudge(kThird).refusedTribute = 5 + value;
        EXPECT_EQ(rival().relationBand(kThird, false), band) << value;
    }
}

TEST_F(Attitude, AngerMustOutweighThePlaceInPower)
{
    // The rival is second, and draws below the other's place: 3 for the third nation.
    arrangeDraws({{3, 1}});
    EXPECT_FALSE(rival().grievance(kThird));
    arrangeDraws({{3, 2}});
    EXPECT_TRUE(rival().grievance(kThird));

    // The human nation leads in power, and a draw below 1 can give nothing but 0, so none has to
    // be arranged.
    grudge(kHuman).razedCity = 1;
    EXPECT_TRUE(rival().grievance(kHuman)) << "fury counts once for each nation";
    regime().warWeariness = core::WarWeariness::High;
    EXPECT_FALSE(rival().grievance(kHuman));
}

// A debit has to leave something over: 10 - 10 is refused and changes nothing, 10 - 7 leaves 3. A
// balance of 50 in the nation's favour passes but is not saved up.
TEST_F(Attitude, CreditIsNeverQuiteUsedUpNorGivenInFury)
{
    rival().credit[kHuman] = 10;
    EXPECT_FALSE(rival().consumeCredit(kHuman, -10));
    EXPECT_TRUE(rival().consumeCredit(kHuman, -7));
    EXPECT_TRUE(rival().consumeCredit(kHuman, 50));
    EXPECT_EQ(rival().credit[kHuman], 3);
    grudge(kHuman).razedCity = 1;
    EXPECT_FALSE(rival().consumeCredit(kHuman, -1));
}

TEST_F(Attitude, VotesGoToOneselfElseToTheBestLikedElseToNobody)
{
    const core::PlayerSet others = state.livingNations().without(kRival);
    EXPECT_EQ(rival().castVote(others), 0);
    // With 5 against 4 the full sums must be compared: halved for its strength, the human nation
    // would come second.
    grudge(kHuman).gaveTribute = 5;
    grudge(kThird).gaveTribute = 4;
    EXPECT_EQ(rival().castVote(others), kHuman);
    EXPECT_EQ(rival().castVote(state.livingNations()), kRival);
    EXPECT_TRUE(player(kHuman).hasMajoritySupport());
    EXPECT_FALSE(player(kThird).hasMajoritySupport());
}

// Before the war the answer is yes. Once it is on, the aggression that each side remembers turns
// it: with 2 on the other side, 4 lets the war end and 5 keeps it going.
TEST_F(Attitude, AnEnemyTalksOnlyOnceItsWarGoalIsMetOrForgotten)
{
    rival().warGoal[kHuman] = 3;
    EXPECT_TRUE(warIsWorthContinuing(rival(), kHuman));
    startWar(kRival, kHuman);
    player(kHuman).relations[kRival].aggression = 2;
    grudge(kHuman).aggression = 4;
    EXPECT_FALSE(warIsWorthContinuing(rival(), kHuman));
    grudge(kHuman).aggression = 5;
    EXPECT_TRUE(warIsWorthContinuing(rival(), kHuman));
}

using WarDecision = ComputerPlayerGame;

// The neighbour is worth 2 + 16 + 2 + 4 = 24 and the human nation 12 / 2 = 6, so the short
// distance outweighs a strength of 3 against 1.
TEST_F(WarDecision, AStrongUnguardedNeighbourTemptsMost)
{
    addCity(kRival, kCentre);
    addCity(kThird, kNearby);
    // Twice its strength, 64 over the distance, the neutral attitude, no troops.
    EXPECT_EQ(warTargetValue(rival(), kThird), 2 * 1 + 64 / 4 + 2 + 4);
    EXPECT_EQ(warTargetValue(rival(), kHuman), (2 * 3 + 2 + 4) / 2) << "shares no continent";

    // The human nation is now chosen with 6 against 24, so an open war goal excludes a target
    // instead of lowering its worth.
    rival().warGoal[kThird] = 1;
    EXPECT_EQ(chooseWarTarget(rival()), kHuman) << "the peace with the other is too fresh";
    rival().warGoal[kThird] = 0;
    EXPECT_EQ(chooseWarTarget(rival()), kThird);
    // Choosing marks the target and stops short of war.
    EXPECT_TRUE(rival().relationFlags[kThird].has(RelationFlag::WarTarget));
    EXPECT_FALSE(rival().isAtWarWith(kThird));

    // The pact is set on both sides. It takes the attitude term from 2 to 0 and halves the sum
    // twice: 22 / 2 / 2 = 5.
    rival().pacts[kThird] = player(kThird).pacts[kRival] = Pact::MutualProtection;
    EXPECT_EQ(warTargetValue(rival(), kThird), (2 + 16 + 0 + 4) / 2 / 2);
}

// Draws are scripted in the order in which considerWar takes them, so a doubt that is added,
// dropped or moved breaks the script. The case without a capital comes first because the city
// added later cannot be taken back.
TEST_F(WarDecision, EveryMisgivingIsADrawThatMustGiveZero)
{
    const auto consider = [&] { considerWar(rival()); };
    arrangeDraws({{2, 0}, {24, 0}});
    EXPECT_EQ(drawsOf(consider), 2) << "no capital";

    // Room to grow; too few troops, three times over; an empty treasury.
    addCity(kRival, kCentre);
    // Six doubts are passed; the seventh, over the treasury, gives 1, and there is no war.
    arrangeDraws({{2, 0}, {24, 0}, {4, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 1}});
    EXPECT_EQ(drawsOf(consider), 7);
    EXPECT_EQ(rival().countEnemies(true), 0);

    // With 17 gold the treasury raises no doubt, which leaves six scripted draws. The two for the
    // candidates are left to chance, as the test asks for one war and not against whom.
    rival().setGold(17);
    arrangeDraws({{2, 0}, {24, 0}, {4, 0}, {2, 0}, {2, 0}, {2, 0}});
    EXPECT_EQ(drawsOf(consider), 6 + 2) << "and one for each candidate";
    EXPECT_EQ(rival().countEnemies(true), 1);
}

} // namespace
} // namespace ai
