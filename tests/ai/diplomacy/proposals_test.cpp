/*
 * Checks which deals a computer nation puts to another player, and at what price. Each test shapes
 * the treasury, income, knowledge or grudges of the rival and the human, calls a proposing
 * function and compares the two sides of the optional result; `give` and `receive` are seen from
 * the proposer. State carries over from step to step within a test, so most expectations depend on
 * the lines before them. Many come in pairs on either side of a limit, where one changed value
 * makes the deal appear or vanish.
 */
#include "ai/diplomacy/proposals.h"
#include "tests/ai/player/computer_player_game.h"

namespace ai {
namespace {

using rules::DealItem;
using rules::IntList;
using rules::MapKind;

class Proposals : public ComputerPlayerGame {
protected:
    // ASSERT_TRUE leaves only this helper when there is no proposal. That keeps the lines below
    // from reading an empty optional, while the calling test goes on to its next step.
    static void expectDeal(const std::optional<Proposal>& proposal, const IntList& give, const IntList& receive)
    {
        ASSERT_TRUE(proposal);
        EXPECT_EQ(proposal->give, give);
        EXPECT_EQ(proposal->receive, receive);
    }

    // Each call defines a further technology, so a call whose result is dropped still matters: it
    // adds a rival candidate to the choice.
    DealItem techOf(int knower, int value) { return DealItem::technology(newTech(knower, value)); }

    // Clears all flags in both directions, as each player keeps its own record of the other.
    // Contact goes with them.
    void forgetEachOther(int a, int b) { player(a).relationFlags[b] = player(b).relationFlags[a] = {}; }
};

TEST_F(Proposals, TheCheapestTechnologyIsOfferedForTheClosestOneAndARoundSum)
{
    const DealItem underWay = techOf(kRival, 50);
    player(kHuman).researching = underWay.value;
    player(kHuman).setGold(1000);
    // The human has no technology to give in return, so the whole value of 50 is asked in gold.
    expectDeal(proposeTechTrade(rival(), kHuman, {}), {underWay}, {lump(50)});

    // The technology under way, at 50, is now passed over although it costs less. Of the other
    // two, 100 is chosen before 101.
    const DealItem offered = techOf(kRival, 100);
    techOf(kRival, 101);
    // 73 is closer to 100 than 60 is. The gap of 27 is rounded up to 30 if the human can pay that;
    // with 28 in hand all 28 are asked, and 26 does not cover the gap, so there is no deal.
    const DealItem asked = techOf(kHuman, 73);
    techOf(kHuman, 60);
    expectDeal(proposeTechTrade(rival(), kHuman, {}), {offered}, {asked, lump(30)});
    player(kHuman).setGold(28);
    expectDeal(proposeTechTrade(rival(), kHuman, {}), {offered}, {asked, lump(28)});
    player(kHuman).setGold(26);
    EXPECT_FALSE(proposeTechTrade(rival(), kHuman, {}));
}

TEST_F(Proposals, ALuxuryGoesForALuxuryAndPaymentsForTheRest)
{
    connectCapitals(kRival, kHuman);
    const DealItem ours = DealItem::luxuryGood(giveSpareLuxury(kRival));
    EXPECT_FALSE(proposeLuxuryTrade(rival(), kHuman, {}));
    const DealItem theirs = DealItem::luxuryGood(giveSpareLuxury(kHuman));
    // Overrides the count of 10 that giveSpareLuxury() set, which makes the rival's luxury scarce
    // and leaves the human's plentiful.
    state.world.setGoodTileCount(ours.value, 1);
    setIncome(kHuman, 5);
    // Scarce, it is worth 60 against 20; the human must have more than the difference in hand.
    player(kHuman).setGold(40);
    EXPECT_FALSE(proposeLuxuryTrade(rival(), kHuman, {}));
    player(kHuman).setGold(41);
    expectDeal(proposeLuxuryTrade(rival(), kHuman, {}), {ours}, {theirs, perTurn(3)});
}

TEST_F(Proposals, MapsAndContactsAreSwappedOnceSomebodyKnowsHow)
{
    connectCapitals(kRival, kHuman);
    // The rival still knows both nations, so it has an introduction to sell.
    forgetEachOther(kHuman, kThird);
    player(kHuman).setGold(1000);
    EXPECT_FALSE(proposeMapExchange(rival(), kHuman, {}));
    EXPECT_FALSE(proposeContactExchange(rival(), kHuman, {}));

    // Only the human learns these, which shows that it is enough for one of the partners to know
    // how.
    teach(kHuman, core::TechFlag::MapTrading);
    teach(kHuman, core::TechFlag::CommunicationTrading);
    const DealItem map = DealItem::map(MapKind::Territory);
    expectDeal(proposeTerritoryMapExchange(rival(), kHuman, {}), {map}, {map});
    const std::optional<Proposal> introduction = proposeContactExchange(rival(), kHuman, {});
    expectDeal(introduction, {DealItem::communications(kThird)}, {lump(20 / 2)});
    EXPECT_EQ(introduction->thirdParty, kThird);

    player(kHuman).shareMap(kRival, false);
    EXPECT_FALSE(proposeMapExchange(rival(), kHuman, {})) << "nothing left to learn";
}

TEST_F(Proposals, AQuarterOfAFullTreasuryIsLentToTheTrustworthy)
{
    setIncome(kHuman, 10);
    rival().setGold(99);
    EXPECT_FALSE(proposeLoan(rival(), kHuman, {}));
    // A quarter of 400 is lent against 6 a turn, out of the human's income of 10. At 99 gold there
    // was no offer at all.
    rival().setGold(400);
    expectDeal(proposeLoan(rival(), kHuman, {}), {lump(100)}, {perTurn(6)});
    // The broken deal stands in the third nation's record, not in the rival's, so a bad name with
    // others also rules out a loan.
    player(kThird).relations[kHuman].brokenDeals = 1;
    EXPECT_FALSE(proposeLoan(rival(), kHuman, {}));
}

TEST_F(Proposals, TributeIsWhateverSmallThingThereIsToTake)
{
    EXPECT_FALSE(buildTributeDemand(rival(), kHuman));
    // A treasury of 3 is taken whole, while 510 yields 15 and 50'000 yields 100.
    for (const auto& [treasury, demanded] : {std::pair{3, 3}, {510, 15}, {50'000, 100}}) {
        player(kHuman).setGold(treasury);
        expectDeal(buildTributeDemand(rival(), kHuman), {}, {lump(demanded)});
    }
    // The human still has 50'000 gold from the last pass of the loop, yet the demand turns to the
    // map and the small technology and leaves the gold alone.
    const DealItem tech = techOf(kHuman, 2);
    teach(kRival, core::TechFlag::MapTrading);
    expectDeal(buildTributeDemand(rival(), kHuman), {}, {DealItem::map(MapKind::World), tech});
}

TEST_F(Proposals, APactBringsPassageWithItAndTheWeakerPartnerPays)
{
    EXPECT_FALSE(buildProtectionPact(rival(), kHuman, {}));
    allowTreaties(kRival, kHuman);
    expectDeal(buildProtectionPact(rival(), kHuman, {}), {kPassage, kProtection}, {kPassage, kProtection});
    expectDeal(proposeRightOfPassage(rival(), kHuman, {}), {kPassage}, {kPassage});

    // Makes the rival the stronger of the two. The human has no income set yet, so it cannot pay
    // for the pact, and free passage is no longer proposed either.
    std::swap(rival().powerRank, player(kHuman).powerRank);
    EXPECT_FALSE(proposeRightOfPassage(rival(), kHuman, {}));
    EXPECT_FALSE(buildProtectionPact(rival(), kHuman, {}));
    setIncome(kHuman, 5);
    // A violated right of passage removes only passage from the pact, on both sides. The retreat
    // demanded further down ends the pact itself.
    grudge(kHuman).passageViolation = 1;
    expectDeal(buildProtectionPact(rival(), kHuman, {}), {kProtection}, {kProtection, perTurn(2)});
    grudge(kHuman).militaryRetract = 1;
    EXPECT_FALSE(buildProtectionPact(rival(), kHuman, {}));
}

TEST_F(Proposals, AlliesAndEmbargoesAreSoughtAgainstAnEnemyThatTheOtherKnows)
{
    allowTreaties(kRival, kHuman);
    addCity(kThird, kCentre);
    giveSpareLuxury(kHuman);
    EXPECT_FALSE(buildAlliance(rival(), kHuman, {}));
    // The alliance and the embargo both name the third nation, so nothing is proposed until the
    // rival is at war with it.
    startWar(kRival, kThird);
    const IntList alliance = {kPassage, DealItem::alliance(kThird)};
    expectDeal(buildAlliance(rival(), kHuman, {}), alliance, alliance);
    expectDeal(buildEmbargo(rival(), kHuman, {}), {DealItem::embargo(kThird)}, {DealItem::embargo(kThird)});
    forgetEachOther(kHuman, kThird);
    EXPECT_FALSE(buildAlliance(rival(), kHuman, {}));
}

TEST_F(Proposals, TheSideThatNeedsPeaceMorePaysForIt)
{
    EXPECT_FALSE(proposePeaceTreaty(rival(), kHuman, true));
    connectCapitals(kRival, kHuman);
    startWar(kRival, kHuman);
    player(kHuman).relations[kRival].aggression = 3;
    setIncome(kHuman, 0);
    // Peace is worth 160 to the human and 60 to the rival.
    player(kHuman).setGold(37);
    // The flag decides here: with true, 37 gold brings no proposal, while with false the rival
    // settles for 30 of it.
    EXPECT_FALSE(proposePeaceTreaty(rival(), kHuman, true));
    expectDeal(proposePeaceTreaty(rival(), kHuman, false), {kPeace}, {kPeace, lump(30)});
    EXPECT_FALSE(proposePeaceTreaty(player(kHuman), kRival, false));

    // A worker can be handed over as a unit of this type. Together with the technology it adds
    // enough to the gold for the call with true to succeed.
    general().capturedUnit = newUnitType(0, 0);
    const DealItem worker = DealItem::unit(addUnit(kHuman, general().capturedUnit, kNearby).id);
    const DealItem tech = techOf(kHuman, 15);
    expectDeal(proposePeaceTreaty(rival(), kHuman, true), {kPeace}, {kPeace, worker, tech, lump(25)});
}

TEST_F(Proposals, SurrenderCostsACityOrElseEverything)
{
    connectCapitals(kRival, kHuman);
    startWar(kRival, kHuman);
    const DealItem tech = techOf(kHuman, 15);
    player(kHuman).setGold(77);
    expectDeal(proposeSurrenderTerms(rival(), kHuman), {kPeace}, {kPeace, tech, lump(77)});

    // The human's capital did not count as a city to cede, so all its other goods were asked. Now
    // the nearer of two further cities is enough, until the rival's target on that continent
    // points to the other one.
    const rules::City& near = addCity(kHuman, {12, 20});
    const rules::City& far = addCity(kHuman, {10, 30});
    expectDeal(proposeSurrenderTerms(rival(), kHuman), {kPeace}, {kPeace, DealItem::city(near.id)});
    rival().continentTarget[far.continent()] = far.id;
    expectDeal(proposeSurrenderTerms(rival(), kHuman), {kPeace}, {kPeace, DealItem::city(far.id)});
    rival().warGoal[kHuman] = 1;
    EXPECT_FALSE(proposeSurrenderTerms(rival(), kHuman));
}

} // namespace
} // namespace ai
