/*
 * Drives a computer player's upkeep and checks what it remembers, what it complains about and
 * which talks it opens with the human. Random draws are arranged beforehand as pairs of range and
 * outcome, so a test fixes both the decisions and the order in which they are drawn. Talks end up
 * in `ports.meetings`, where the tests read the topic, the items and the number of approaches. The
 * cooldown on contact links the turns: while it runs, a player stays silent even when the draws
 * favour talking.
 */
#include "ai/diplomacy/trespass.h"
#include "tests/ai/player/computer_player_game.h"

namespace ai {
namespace {

using rules::DealItem;
using rules::RelationFlag;
using rules::TalkCode;
using testing::ElementsAre;

using Upkeep = ComputerPlayerGame;

TEST_F(Upkeep, MemoriesFadeByDrawsInTheirOrder)
{
    rules::RelationRecord& record = player(kHuman).relations[kRival];
    record = {.declaredWar = 2, .actOfAggression = 2, .recentDealValue = 5, .aggression = 2, .aggressionThisTurn = 7};
    // A draw of 0 lets a memory fade and a draw of 1 keeps it, which is why `actOfAggression`
    // stays at 2. The deal value falls from 5 to 4 and this turn's aggression is cleared whatever
    // is drawn.
    arrangeDraws({{64, 0}, {4, 1}, {2, 0}});
    EXPECT_EQ(drawsOf([&] { player(kHuman).aiUpkeep(); }), 3);
    EXPECT_EQ(record.declaredWar, 1);
    EXPECT_EQ(record.actOfAggression, 2);
    EXPECT_EQ(record.recentDealValue, 4);
    EXPECT_EQ(record.aggression, 1);
    EXPECT_EQ(record.aggressionThisTurn, 0);
    EXPECT_EQ(drawsOf([&] { player(core::kBarbarians).aiUpkeep(); }), 0);
}

TEST_F(Upkeep, CreditGrowsOnlyTowardAStrongerNeighbourAndUpToALimit)
{
    connectCapitals(kRival, kHuman);
    addCity(kThird, {12, 12});
    rival().credit[kHuman] = rival().credit[kThird] = 9;
    rival().warGoal[kThird] = 5;
    rival().aiUpkeep();
    rival().aiUpkeep();
    // Two upkeeps take 9 to 10, where the limit holds it. Toward `kThird` the credit goes from 9
    // to 2, which fits halving with the remainder dropped: 9, 4, 2. The war goal loses one a turn.
    EXPECT_EQ(rival().credit[kHuman], 10);
    EXPECT_EQ(rival().credit[kThird], 2);
    EXPECT_EQ(rival().warGoal[kThird], 3);
}

// A rival city with wide borders and two tiles inside them, one nearer to the city than the other.
// The members are initialised before the constructor's body runs, so `city` exists when its
// borders are widened.
class Trespass : public ComputerPlayerGame {
protected:
    Trespass()
    {
        widenBorders(city);
        // Keeps ordinary approaches away for the length of a test, so that the recorded meetings
        // are complaints about trespass.
        rival().contactCooldown[kHuman] = 100;
    }

    static constexpr core::TilePos kAtTheGates{22, 20};
    static constexpr core::TilePos kInTheFields{23, 21};

    rules::City& city = addCity(kRival, kCentre);
    const int soldier = newUnitType(1, 1);
    const int civilian = newUnitType(0, 0);
};

TEST_F(Trespass, ArmsAndNearnessWeighAndOnlyAHumansCount)
{
    const int corsair = newUnitType(1, 1);
    typeOf(corsair).abilities = core::Ability::HiddenNationality;
    for (const int type : {soldier, civilian, corsair}) {
        addUnit(kHuman, type, kAtTheGates);
        addUnit(kHuman, type, kInTheFields);
    }
    addUnit(kThird, soldier, {18, 20});
    tallyTrespass(rival());
    // Six human units stand inside the borders but four weights are summed, 396 in all: the
    // corsairs hide their nationality and add nothing. An armed unit weighs more than a civilian
    // on the same tile, and the nearer tile more than the farther.
    EXPECT_EQ(rival().trespass[kHuman], 256 + 8 + 128 + 4);
    EXPECT_EQ(rival().trespass[kThird], 0);

    rival().pacts[kHuman] = rules::Pact::RightOfPassage;
    tallyTrespass(rival());
    // The tally starts afresh at each call; otherwise this would be 396 + 198 rather than 198.
    EXPECT_EQ(rival().trespass[kHuman], 396 / 2);
    EXPECT_FALSE(rival().relationFlags[kHuman].has(RelationFlag::TrespassedThisTurn));
}

TEST_F(Trespass, OneWarningComesFirstAndThenAnUltimatum)
{
    addUnit(kHuman, soldier, kInTheFields);
    // The numbers are the meetings held after each upkeep: silence, the warning, silence again,
    // then the ultimatum. The assertion stops the test on a mismatch, so the indexing below stays
    // in bounds.
    for (const std::size_t meetings : {0, 1, 1, 2}) {
        rival().aiUpkeep();
        ASSERT_EQ(ports.meetings.size(), meetings);
    }
    EXPECT_EQ(ports.meetings[0].talkCode, TalkCode::BorderWarning);
    EXPECT_EQ(ports.meetings[0].talkArgument, city.id);
    EXPECT_EQ(ports.meetings[1].talkCode, TalkCode::BorderUltimatum);
    EXPECT_EQ(player(kHuman).relations[kRival].toldUsToGetOut, 1);
}

TEST_F(Trespass, AnEmbassyComplainsSoonerAndNamesTheCityThatSoldiersAreNear)
{
    rules::City& other = addCity(kRival, {12, 12});
    widenBorders(other);
    addUnit(kHuman, civilian, kAtTheGates);
    // A civilian can be complained about but does not count as troops.
    EXPECT_FALSE(hasForeignTroopPresence(rival(), kHuman));
    rival().embassy[kHuman] = true;
    for (int turn = 0; turn < 4; ++turn)
        rival().aiUpkeep();
    EXPECT_TRUE(ports.meetings.empty());
    rival().aiUpkeep();
    EXPECT_EQ(ports.meetings.size(), 1U);

    addUnit(kHuman, soldier, {15, 13});
    // Called directly, without the turns of waiting that upkeep imposes. The soldier stands by the
    // second city, so the complaint names that one.
    complainAboutTrespass(rival(), kHuman);
    EXPECT_EQ(ports.meetings.back().talkArgument, other.id);
    EXPECT_TRUE(hasForeignTroopPresence(rival(), kHuman));
}

/// Each upkeep here begins with no thought of war, no deal with the third nation, and a mind to talk to the human.
using Approaches = ComputerPlayerGame;

TEST_F(Approaches, AGreetingBringsATradeWithoutADrawOrElseWaitsForTheHuman)
{
    rival().greetPlayer(kHuman, true);
    // With nothing to trade, `true` yields no meeting, while `false` opens a plain first contact.
    EXPECT_TRUE(ports.meetings.empty());
    rival().greetPlayer(kHuman, false);
    EXPECT_EQ(ports.meetings.at(0).talkCode, TalkCode::FirstContact);

    const int tech = newTech(kRival, 100);
    player(kHuman).setGold(500);
    EXPECT_EQ(drawsOf([&] { rival().greetPlayer(kHuman, true); }), 0);
    const rules::Meeting& meeting = ports.meetings.at(1);
    EXPECT_EQ(meeting.talkCode, TalkCode::FirstDeal);
    EXPECT_EQ(meeting.other, kRival);
    EXPECT_TRUE(meeting.confirmed);
    // Items are listed from the human's side: theirs is what the rival gives, ours the 110 gold
    // that the human pays.
    EXPECT_THAT(meeting.theirItems, ElementsAre(DealItem::technology(tech)));
    EXPECT_THAT(meeting.ourItems, ElementsAre(lump(110)));
}

TEST_F(Approaches, TributeIsDemandedAndThenTheHumanIsLeftAlone)
{
    player(kHuman).setGold(10);
    for (int turn = 0; turn < 2; ++turn) {
        // The first three pairs are the opening shared by these tests, and the fourth decides on
        // tribute: 0 demands it, 1 moves on to a trade. The same draws are arranged for both
        // turns, so it is the cooldown that prevents a second demand.
        arrangeDraws({{2, 1}, {4, 1}, {8, 0}, {2, 0}, {1, 0}, {2, 0}});
        rival().aiUpkeep();
    }
    ASSERT_EQ(ports.meetings.size(), 1U);
    EXPECT_EQ(ports.meetings[0].talkCode, TalkCode::DemandTribute);
    EXPECT_TRUE(ports.meetings[0].confirmed);
    EXPECT_THAT(ports.meetings[0].ourItems, ElementsAre(lump(10)));
    EXPECT_EQ(rival().contactCooldown[kHuman], 29);
}

TEST_F(Approaches, ATradeThatLosesItsDrawGivesWayToATreaty)
{
    newTech(kRival, 100);
    player(kHuman).setGold(500);
    // No tribute; a trade, at no markup, which is made.
    arrangeDraws({{2, 1}, {4, 1}, {8, 0}, {2, 1}, {2, 1}, {4, 0}, {4, 0}});
    rival().aiUpkeep();
    EXPECT_EQ(ports.meetings.at(0).talkCode, TalkCode::TechTrade);
    EXPECT_FALSE(ports.meetings.at(0).confirmed);

    // The trade is dropped; a pact takes four draws to price and check, and then its own.
    allowTreaties(kRival, kHuman);
    // Without this the cooldown from the first talk would keep the rival silent.
    rival().contactCooldown[kHuman] = 0;
    arrangeDraws({{2, 1}, {4, 1}, {8, 0}, {2, 1}, {2, 1}, {1, 0}, {4, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {3, 0}});
    rival().aiUpkeep();
    EXPECT_EQ(ports.meetings.at(1).talkCode, TalkCode::MutualProtection);
}

TEST_F(Approaches, PeaceIsProposedOnceTheWarGoalHasRunOutAndMayBeMadeOnTheSpot)
{
    rival().declareWar(kHuman);
    rival().warGoal[kHuman] = 2;
    ports.duringMeeting = [&] { concludeDeal(kHuman, kRival, {kPeace}, {kPeace}); };
    for (const bool stillAtWar : {true, false}) {
        arrangeDraws({{2, 1}, {4, 1}, {8, 0}});
        rival().aiUpkeep();
        // Had a meeting taken place in the first turn, the callback would have made peace at once.
        // Being still at war therefore shows that the war goal had not yet run out.
        EXPECT_EQ(rival().isAtWarWith(kHuman), stillAtWar);
    }
    ASSERT_EQ(ports.meetings.size(), 1U);
    EXPECT_EQ(ports.meetings[0].talkCode, TalkCode::PeaceTreaty);
}

} // namespace
} // namespace ai
