/*
 * Tests what computer nations do with agreements among themselves and with a human. Summit lets
 * one nation approach another and checks the swaps, pacts, alliances and peace that result; Review
 * sets the turn and has the rival go through its running deals, which are kept, dropped or put
 * back on the table as a meeting. Chance is scripted with arrangeDraws, whose pairs are the bound
 * of a draw and its result. drawsOf counts the draws taken, so zero shows that a matter was
 * dismissed before chance came in.
 */
#include "tests/ai/player/computer_player_game.h"

namespace ai {
namespace {

using rules::DealItem;
using rules::IntList;
using rules::Pact;
using rules::TalkCode;
using testing::ElementsAre;

class Summit : public ComputerPlayerGame {
protected:
    void meet() { rival().considerAlliancesAndEmbargoes(kThird); }
    rules::Leader& third() { return player(kThird); }
};

// The technologies are 100 - 90 = 10 apart in worth, so 9 gold is too little to even it out; with
// 15 the rival pays 10 and keeps 5.
TEST_F(Summit, TechnologiesAreSwappedWhenGoldOrAMapEvensItOut)
{
    const int dear = newTech(kThird, 100);
    const int cheap = newTech(kRival, 90);
    rival().setGold(9);
    meet();
    EXPECT_FALSE(rival().hasTech(dear));
    EXPECT_FALSE(third().hasTech(cheap));

    rival().setGold(15);
    meet();
    EXPECT_TRUE(rival().hasTech(dear));
    EXPECT_TRUE(third().hasTech(cheap));
    EXPECT_EQ(rival().gold, 5);
    EXPECT_EQ(third().gold, 10);
    EXPECT_EQ(grudge(kThird).madeDeal, 1);

    meet();
    EXPECT_EQ(rival().futureTechs + third().futureTechs, 0) << "no technology is not a future one";
    EXPECT_EQ(grudge(kThird).madeDeal, 1);
}

TEST_F(Summit, APauperPaysWithItsWorldMap)
{
    const int tech = newTech(kRival, 5);
    // It is enough that the rival knows map trading. The map goes one way: the rival has nothing
    // left to learn from the third nation, which would still gain from the rival's.
    teach(kRival, core::TechFlag::MapTrading);
    meet();
    EXPECT_TRUE(third().hasTech(tech));
    EXPECT_EQ(rival().mapValueFrom(kThird, false), 0);
    EXPECT_GT(third().mapValueFrom(kRival, false), 0);
}

TEST_F(Summit, EachShowsTheOtherWhatItHasSeenOfItsTerritory)
{
    teach(kRival, core::TechFlag::MapTrading);
    rules::GameTile& mine = tile({10, 20});
    rules::GameTile& farm = tile({12, 20});
    for (rules::GameTile* land : {&mine, &farm}) {
        land->setOwner(kThird);
        land->explored = core::PlayerSet::fromBits(0);
        land->explored.add(kThird);
        land->explored.add(kRival);
        // The rival's memory is taken while the land is bare, so the mine set after the loop makes
        // it out of date.
        land->rememberOverlays(kRival);
    }
    mine.setFlags(core::TileFlag::Mine);
    ASSERT_NE(mine.overlays(kRival), mine.overlays());
    meet();
    EXPECT_EQ(mine.overlays(kRival), mine.overlays()) << "a change to a tile that it had explored";

    farm.explored.remove(kRival);
    meet();
    EXPECT_TRUE(farm.isExploredBy(kRival)) << "a tile that it had not explored";
}

// The first luxury stays where it is until the rival has a spare one too. The next is then given
// with nothing in return: three goods have changed hands in two deals, and the last lists no items
// for the rival.
TEST_F(Summit, AGoodIsGivenForNothingOnlyInReturnForAnEarlierOne)
{
    connectCapitals(kRival, kThird);
    const int first = giveSpareLuxury(kThird);
    meet();
    EXPECT_FALSE(rival().hasGood(first));

    const int returned = giveSpareLuxury(kRival);
    meet();
    EXPECT_TRUE(rival().hasGood(first));
    EXPECT_TRUE(third().hasGood(returned));

    const int second = giveSpareLuxury(kThird);
    meet();
    EXPECT_TRUE(rival().hasGood(second));
    ASSERT_EQ(rival().countDealsWith(kThird), 2);
    EXPECT_THAT(rival().agreements[kThird].back().items, ElementsAre());
}

TEST_F(Summit, TheOneThatGainsMoreBuysAPactUnlessItIsFurious)
{
    allowTreaties(kRival, kThird);
    third().setGold(25);
    // One razed city makes the third nation furious, and it turns away before a single draw.
    third().relations[kRival].razedCity = 1;
    EXPECT_EQ(drawsOf([&] { third().considerAlliancesAndEmbargoes(kRival); }), 0);

    third().relations[kRival].razedCity = 0;
    // The same draws are used twice, so the outcome depends on who opens the talks. The pacts are
    // worth 40 to the third nation and 20 to the rival; the third nation therefore has to make the
    // move, and pays the difference of 20 out of its 25.
    arrangeDraws({{4, 1}, {16, 0}});
    meet();
    EXPECT_EQ(rival().countDealsWith(kThird), 0);
    arrangeDraws({{4, 1}, {16, 0}});
    third().considerAlliancesAndEmbargoes(kRival);
    EXPECT_THAT(rival().agreements[kThird].at(0).items, ElementsAre(kPassage, kProtection));
    EXPECT_EQ(rival().gold, 40 - 20);
}

// The alliance is worth (2 + 8) * 20 = 200 to the rival, which is at war, and 6 / 2 / 2 * 20 = 20
// to the third nation. The rival pays the 180 between them.
TEST_F(Summit, AnAllyIsBoughtAndJoinsTheWar)
{
    allowTreaties(kRival, kThird);
    startWar(kRival, kHuman);
    rival().setGold(1000);
    arrangeDraws({{4, 1}, {16, 1}, {2, 1}, {2, 0}});
    meet();
    EXPECT_TRUE(third().isAtWarWith(kHuman));
    EXPECT_EQ(third().gold, (2 * 1 + 8) * 20 - (2 * 2 + 2) / 2 / 2 * 20);
}

TEST_F(Summit, PeaceWaitsForBothWarGoalsAndADraw)
{
    rival().declareWar(kThird);
    // The rival's goal alone is met here. While the third nation's is still open, peace does not
    // even get as far as a draw.
    rival().warGoal[kThird] = 0;
    EXPECT_EQ(drawsOf([&] { meet(); }), 0);

    // Each wants cities, has one enemy and bears the war; neither is winning.
    constexpr int kOdds = 2 * (1 + 1 + 2) + 1;
    third().warGoal[kRival] = 0;
    third().setGold(15);
    // The draw below 9 has to give 0; a 1 lets the war go on with both goals met.
    arrangeDraws({{kOdds, 1}});
    meet();
    EXPECT_TRUE(rival().isAtWarWith(kThird));
    arrangeDraws({{kOdds, 0}});
    meet();
    EXPECT_FALSE(rival().isAtWarWith(kThird));
    EXPECT_EQ(rival().gold, 15) << "the weaker owes 20, and pays what it has";
    EXPECT_EQ(rival().countDealsWith(kThird), 1);
}

class Review : public ComputerPlayerGame {
protected:
    // The turn is set outright, so deals reach their term without the turns between being played.
    void reviewAt(int turn)
    {
        state.game.turn = turn;
        rival().reviewAgreements();
    }
};

TEST_F(Review, ComputerPlayersDropWhatHasServedItsPurposeAfterItsTerm)
{
    startWar(kRival, kHuman);
    startWar(kThird, kHuman);
    // Four separate deals, so that one can end without the others. At turn 20 they all stand, and
    // at 21 the alliance goes.
    for (const DealItem& item : {DealItem::alliance(kHuman), DealItem::embargo(kHuman), kProtection, kPassage})
        concludeDeal(kRival, kThird, {item}, {item});
    reviewAt(20);
    EXPECT_EQ(rival().countDealsWith(kThird), 4);
    reviewAt(21);
    EXPECT_EQ(rival().countDealsWith(kThird), 3);
    EXPECT_EQ(player(kThird).countAlliancesWith(kRival), 0);

    // Peace itself ends the embargo and the protection pact, with no further review; the right of
    // passage stays.
    rival().makePeace(kHuman);
    EXPECT_EQ(rival().pacts[kThird], Pact::RightOfPassage);
    EXPECT_EQ(rival().countDealsWith(kThird), 1);
}

// A lump of 0 leaves the rival nothing to deliver, so the deal is one-sided. It ends at turn 20, a
// turn before the mutual ones above, and without a meeting.
TEST_F(Review, AOneSidedDealWithAHumanLapsesOnTheDay)
{
    concludeDeal(kRival, kHuman, {lump(0)}, {perTurn(3)});
    reviewAt(19);
    EXPECT_EQ(rival().paymentsReceived(), 3);
    reviewAt(20);
    EXPECT_EQ(rival().paymentsReceived(), 0);
    EXPECT_TRUE(ports.meetings.empty());
}

// The even swap of passage is left alone. Of the two bad deals the earlier is cancelled and
// brought up at once, while the one at 9 a turn runs on. In a meeting theirItems are what the
// rival gives, as the human sees it.
TEST_F(Review, BadDealsWithAHumanComeBackToTheTableOneATurn)
{
    concludeDeal(kRival, kHuman, {kPassage}, {kPassage});
    for (const int gold : {8, 9})
        concludeDeal(kRival, kHuman, {perTurn(gold)}, {kPassage});
    reviewAt(21);
    ASSERT_EQ(ports.meetings.size(), 1U);
    EXPECT_EQ(ports.meetings[0].talkCode, TalkCode::Renegotiate);
    EXPECT_THAT(ports.meetings[0].theirItems, ElementsAre(perTurn(8)));
    EXPECT_THAT(ports.meetings[0].ourItems, ElementsAre(kPassage));
    EXPECT_EQ(rival().paymentsMade(), 9);
    EXPECT_EQ(rival().countDealsWith(kHuman), 2);
}

TEST_F(Review, APeaceWithTermsIsOfferedAgainWithoutThem)
{
    // This peace without terms keeps the nations out of war when the one with 5 a turn is
    // cancelled, so new talks can be held without fighting.
    concludeDeal(kRival, kHuman, {kPeace}, {kPeace});
    concludeDeal(kRival, kHuman, {kPeace, perTurn(5)}, {kPeace});
    reviewAt(21);
    EXPECT_FALSE(rival().isAtWarWith(kHuman));
    EXPECT_EQ(rival().paymentsMade(), 0);
    EXPECT_EQ(rival().countDealsWith(kHuman), 1);
    ASSERT_EQ(ports.meetings.size(), 1U);
    EXPECT_EQ(ports.meetings[0].talkCode, TalkCode::RenegotiatePeace);
    EXPECT_TRUE(ports.meetings[0].peaceAtStake);
    EXPECT_THAT(ports.meetings[0].theirItems, ElementsAre(kPeace));
}

// The peace is one-sided and lapses at turn 20. The war that follows wipes out the passage deal
// too, though that is mutual and not yet due, so the review cannot count on the rest of the deals
// after ending one.
TEST_F(Review, ADealThatEndsInWarTakesTheLaterOnesWithIt)
{
    concludeDeal(kRival, kHuman, {kPeace}, {});
    concludeDeal(kRival, kHuman, {kPassage}, {kPassage});
    reviewAt(20);
    EXPECT_TRUE(rival().isAtWarWith(kHuman));
    EXPECT_EQ(rival().countDealsWith(kHuman), 0);
}

} // namespace
} // namespace ai
