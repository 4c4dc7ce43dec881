/*
 * Exercises deals from signing to cancellation: payments, treaties, cities, units, embargoes and
 * traded goods. Most tests sign through conclude, which calls registerDeal on both nations with
 * the two lists swapped, then compare what each side holds. Cancelling starts from one side only,
 * so the tests also look at the partner's records, and the fixture checks the invariants of the
 * whole state after each test.
 */
#include "tests/rules/diplomacy/diplomacy_game.h"

namespace rules {
namespace {

using Deals = DiplomacyGame;

TEST_F(Deals, OnlyWhatLastsIsRecordedAndBothSidesKeepInStep)
{
    state.game.turn = 7;
    human.setGold(10);
    rival.setGold(0);
    // The human has 10 and promises 30: the payer stops at 0 instead of going into debt, while the
    // receiver still gets 30. The deal counts as one although neither item lasts.
    conclude(kHuman, {DealItem::gold(Payment::LumpSum, 30)}, kRival, {DealItem::technology(0)});
    EXPECT_EQ(human.countDealsWith(kRival), 1);
    EXPECT_EQ(human.gold, 0);
    EXPECT_EQ(rival.gold, 30) << "a lump arrives in full";
    EXPECT_TRUE(human.hasTech(0));

    const DealItem rent = DealItem::gold(Payment::PerTurn, 4);
    conclude(kHuman, {DealItem::map(MapKind::Territory)}, kRival, {DealItem::communications(kThird), rent});
    ASSERT_EQ(human.countDealsWith(kRival), 2);
    // A nation's record holds what that nation gives, and only the items that run on. The map and
    // the contact are handed over at signing, so the human's list is empty and the rival's keeps
    // just the rent.
    EXPECT_TRUE(human.agreements[kRival][1].items.empty());
    EXPECT_EQ(rival.agreements[kHuman][1].items, IntList{rent});
    EXPECT_EQ(human.paymentsReceived(), 4);
    EXPECT_TRUE(human.hasContact(kThird));
    EXPECT_TRUE(rival.hasExplored(humanCapital.pos()));
    EXPECT_FALSE(rival.hasExplored({6, 6}));

    // A deal runs for 20 turns. Signed in turn 7, it is still binding in turn 26 and has run out
    // in turn 27, so cancelling it then is not held against the rival as a broken deal.
    state.game.turn = 26;
    EXPECT_TRUE(rival.findOngoingDealItem(kHuman, rent));
    state.game.turn = 27;
    EXPECT_FALSE(rival.findOngoingDealItem(kHuman, rent));
    rival.cancelDealContaining(kHuman, rent, true);
    EXPECT_EQ(human.paymentsReceived(), 0);
    EXPECT_EQ(human.relations[kRival].brokenDeals, 0);
    EXPECT_EQ(human.countDealsWith(kRival), 1);
}

TEST_F(Deals, EndingADealThatHoldsThePeaceIsWar)
{
    const DealItem peace = DealItem::treaty(Treaty::Peace);
    const DealItem tribute = DealItem::gold(Payment::PerTurn, 4);
    human.declareWar(kRival);
    conclude(kHuman, {peace, tribute}, kRival, {peace});
    // The tribute shares its deal with the peace, so dropping the one item ends the whole deal,
    // and the war comes back with it.
    human.cancelDealContaining(kRival, tribute, true);
    EXPECT_TRUE(human.isAtWarWith(kRival));
    EXPECT_EQ(human.paymentsMade(), 0);

    // Here the declaration ends the other deals from within the walk over them.
    conclude(kHuman, {tribute}, kThird, {});
    human.cancelAllDeals(kThird, false);
    EXPECT_TRUE(human.isAtWarWith(kThird));
    EXPECT_EQ(human.paymentsMade(), 0);
}

TEST_F(Deals, ADealSurvivesItsGiverLeavingTheGameHalfWayThrough)
{
    // With its last stand taken and its units gone, the rival lives on through its one city.
    // Giving that city away removes it from the game before the treaty, next in the list, is
    // reached, and nothing of the deal may remain with the human.
    rival.status.set(PlayerStatus::LastStandTaken);
    for (Unit& unit : rival.units())
        unit.remove();
    conclude(kHuman, {DealItem::gold(Payment::PerTurn, 2)}, kRival,
             {DealItem::city(rivalCapital.id), DealItem::treaty(Treaty::RightOfPassage)});
    EXPECT_FALSE(rival.isAlive());
    EXPECT_FALSE(human.hasPact(kRival, Pact::RightOfPassage));
    EXPECT_EQ(human.paymentPerTurn[kRival], 0);
    EXPECT_TRUE(human.agreements[kRival].empty());
}

TEST_F(Deals, ATradedUnitArrivesInTheCapitalWithItsNationality)
{
    const Unit& worker = addUnit(kRival, "Worker", {30, 10});
    human.applyDealItem(kRival, DealItem::unit(worker.id));
    // The trade removes the original unit and the human gets another in its capital, which still
    // counts as foreign. The old reference stays readable, but no longer stands for a unit in
    // play.
    EXPECT_TRUE(worker.isRemoved());
    EXPECT_EQ(human.countForeignUnits(), 1);
    EXPECT_TRUE(tile(humanCapital.pos()).hasUnits());
}

TEST_F(Deals, TheTargetOfAnEmbargoIsToldOnceAsItBeginsAndEnds)
{
    agree(kRival, kThird, DealItem::embargo(kHuman));
    // Both partners register the embargo, yet its target must hear of it once and not once for
    // each signature.
    EXPECT_EQ(ports.count("TRADEEMBARGO"), 1);
    rival.cancelDealContaining(kThird, DealItem::embargo(kHuman), false);
    EXPECT_EQ(ports.count("TRADEEMBARGOENDS"), 1);
    EXPECT_TRUE(third.embargoPartners[kHuman].none());
}

TEST_F(Deals, TreatiesNeedAnEmbassyAndATechnologyOnEitherSide)
{
    using enum core::TechFlag;
    // The order of the results is protection, passage, alliance, embargo; the expected lists below
    // rely on it.
    const auto permissions = [&] {
        return std::array{human.canSignMutualProtection(kRival, false), human.canAgreeRightOfPassage(kRival),
                          human.canFormAllianceAgainst(kRival, kThird, false),
                          human.canAgreeEmbargo(kRival, kThird, false)};
    };
    state.scenario.techs[0].flags = {MutualProtection, RightOfPassage, MilitaryAlliances, TradeEmbargoes};
    human.embassy[kRival] = true;
    EXPECT_THAT(permissions(), testing::Each(false));
    rival.grantTech(0);
    // The human's embassy and the rival's technology are enough together. The alliance still waits
    // for a war against the third nation.
    EXPECT_THAT(permissions(), testing::ElementsAre(true, true, false, true));
    rival.declareWar(kThird);
    EXPECT_THAT(permissions(), testing::Each(true));

    agree(kHuman, kThird, DealItem::treaty(Treaty::MutualProtection));
    agree(kHuman, kRival, DealItem::treaty(Treaty::RightOfPassage));
    // Passage is refused because it is already agreed, and the alliance because the human now
    // protects its target.
    EXPECT_THAT(permissions(), testing::ElementsAre(true, false, false, true));
    human.embassy[kRival] = false;
    EXPECT_THAT(permissions(), testing::Each(false));
}

/// The rival has one source of silk, and a road to the human's capital.
class GoodsTrade : public DiplomacyGame {
protected:
    GoodsTrade()
    {
        // Neighbours along a row are 2 apart in x, so the road starts beside the human's capital
        // at 10.
        for (int x = 12; x < kCentre.x; x += 2)
            tile({x, 20}).setFlags(core::TileFlag::Road);
        tile({18, 20}).setResource(silk);
        human.makeContact(kRival);
        // Comes last, so that the supply takes in the road and the silk placed above.
        state.network.updateResources();
    }

    const int silk = good("Silk");
};

TEST_F(GoodsTrade, AnOnlySourceIsLostWhileItIsGiven)
{
    ASSERT_TRUE(rival.hasOwnGood(silk));
    EXPECT_FALSE(rival.canGiveGood(kHuman, silk, {.fromSpareOnly = true}));

    conclude(kRival, {DealItem::luxuryGood(silk)}, kHuman, {});
    EXPECT_TRUE(human.hasGood(silk) && human.receivesGoodFrom(kRival));
    EXPECT_FALSE(rival.hasGood(silk) || rival.receivesGoodFrom(kHuman));
    EXPECT_EQ(rival.countGoodClients(silk), 1);
    EXPECT_EQ(human.countGoodSources(silk), 1);

    // War ends the deal: the human loses the silk and is told so, and the rival has its own source
    // back.
    rival.declareWar(kHuman);
    EXPECT_EQ(ports.count("LOSTGOOD"), 1);
    EXPECT_FALSE(human.hasGood(silk));
    EXPECT_TRUE(rival.hasOwnGood(silk));
}

TEST_F(GoodsTrade, ASpareSourceGoesFirstAndComesBack)
{
    rival.goodSupply[silk] = 2;
    EXPECT_TRUE(rival.giveGood(kHuman, silk));
    // The human already receives silk, so a second gift is refused and the supply stays at 1.
    EXPECT_FALSE(rival.giveGood(kHuman, silk));
    EXPECT_TRUE(rival.hasOwnGood(silk));
    EXPECT_EQ(rival.goodSupply[silk], 1);
    EXPECT_TRUE(rival.takeBackGood(kHuman, silk));
    EXPECT_EQ(rival.goodSupply[silk], 2);
}

TEST_F(GoodsTrade, TradeNeedsARouteNoEmbargoAndAReceiverWhoKnowsTheGood)
{
    rival.makeContact(kThird);
    EXPECT_FALSE(third.canReceiveGood(kRival, silk, {}));
    // Leaving out the route check alone turns the answer, so the missing road is the only
    // obstacle.
    EXPECT_TRUE(third.canReceiveGood(kRival, silk, {.needRoute = false}));

    state.scenario.goods[silk].requiredTech = 0;
    EXPECT_FALSE(human.canReceiveGood(kRival, silk, {}));
    human.grantTech(0);
    EXPECT_TRUE(human.canReceiveGood(kRival, silk, {}));
    agree(kHuman, kThird, DealItem::embargo(kRival));
    EXPECT_FALSE(human.canReceiveGood(kRival, silk, {}));
}

} // namespace
} // namespace rules
