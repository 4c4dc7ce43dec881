/*
 * Fixes the prices that nations put on deal items and the verdicts built on them. Single values
 * come from strength, wars, memories and explored tiles; evaluateDeal adds up both sides, marks up
 * what the judge gives and grades the balance; balanceDeal works backwards from there to what
 * would close a gap. Strength is worth 20 a point, with 3 for the human nation, 2 for the rival
 * and 1 for the third. Divisions are on integers, so the order of the terms in an expected value
 * matters.
 */
#include "ai/diplomacy/item_values.h"
#include "ai/diplomacy/proposals.h"
#include "tests/ai/player/computer_player_game.h"

#include <limits>

namespace ai {
namespace {

using rules::DealItem;
using rules::DealResponse;
using rules::IntList;
using rules::MapKind;
using testing::ElementsAre;

using ItemValues = ComputerPlayerGame;

// Without byRelation the price is untouched. The neutral markup is 4 percent; a dislike of 20 adds
// another 4, and a liking of 20, which is 40 - 20, takes off 2, so dislike weighs twice as much.
TEST_F(ItemValues, TheMarkupGrowsWithDifficultyTemperAndDislike)
{
    const auto price = [&](rules::DealPricing pricing) {
        return applyDiplomaticFactor(rival(), kThird, 1000, pricing);
    };
    EXPECT_EQ(price({}), 1000);
    EXPECT_EQ(price({.byRelation = true}), 1040);
    grudge(kThird).refusedTribute = 20;
    EXPECT_EQ(price({.byRelation = true}), 1080);
    grudge(kThird).gaveTribute = 40;
    EXPECT_EQ(price({.byRelation = true}), 1020);
    // The draw of 3 adds 3 percent before the markup goes on; 1030 * 102 / 100 is 1050, rounded
    // down.
    arrangeDraws({{4, 3}});
    EXPECT_EQ(price({.randomize = true, .byRelation = true}), 1030 * 102 / 100);
}

// At peace the protection pact is worth 3 * 20 = 60 and the alliance 8 / 2 / 2 * 20 = 40. War with
// the third nation doubles the pact and lifts the alliance against that nation to 14 * 20 = 280.
TEST_F(ItemValues, TreatiesAreWorthThePartnersStrength)
{
    connectCapitals(kRival, kHuman);
    EXPECT_EQ(protectionPactValue(rival(), kHuman), 3 * 20);
    EXPECT_EQ(rightOfPassageValue(rival(), kHuman), (3 + 10 / 4) * 20);
    EXPECT_EQ(allianceValue(rival(), kHuman, kThird), (2 * 3 + 2) / 2 / 2 * 20);

    startWar(kRival, kThird);
    EXPECT_EQ(protectionPactValue(rival(), kHuman), 3 * 2 * 20);
    EXPECT_EQ(allianceValue(rival(), kHuman, kThird), (2 * 3 + 8) * 20);
    startWar(kHuman, kThird);
    EXPECT_EQ(rightOfPassageValue(rival(), kHuman), 0) << "free between comrades";
}

// Two retracts that the third nation remembers multiply the human's price by 5. A single one
// against the rival itself lifts the factor to 3 * 8 = 24.
TEST_F(ItemValues, AHumanPaysForItsNameAndMostToItsVictim)
{
    EXPECT_EQ(protectionPactValue(player(kHuman), kRival), 40);
    player(kThird).relations[kHuman].militaryRetract = 2;
    EXPECT_EQ(protectionPactValue(player(kHuman), kRival), 40 * 5);
    grudge(kHuman).militaryRetract = 1;
    EXPECT_EQ(protectionPactValue(player(kHuman), kRival), 40 * 3 * 8);
    EXPECT_EQ(drawsOf([&] { protectionPactValue(rival(), kHuman); }), 0);
}

TEST_F(ItemValues, PeaceIsDearerWithTheEnemyAtAnOpenGate)
{
    const rules::City& city = addCity(kRival, kCentre);
    startWar(kRival, kThird);
    grudge(kThird).aggression = 2;
    EXPECT_EQ(peaceValue(rival(), kThird), (1 + 4 + 2) * 20);

    // From here on the third nation aims at the undefended city. A soldier two rings off makes (7
    // + 1) * 3 / 2 = 12, or 240 gold; a second one right beside the city makes 9 * 2 = 18, or 360.
    player(kThird).continentTarget[city.continent()] = city.id;
    const int soldier = newUnitType(1, 1);
    addUnit(kThird, soldier, {24, 20});
    EXPECT_EQ(peaceValue(rival(), kThird), (7 + 1) * 3 / 2 * 20);
    addUnit(kThird, soldier, {22, 20});
    EXPECT_EQ(peaceValue(rival(), kThird), (7 + 2) * 2 * 20);
    // A garrison, together with an ally against the enemy, turns the doubling into a halving: 9 /
    // 2 is 4, so 80 gold.
    addUnit(kRival, soldier, kCentre);
    rival().allies[kThird].add(kHuman);
    EXPECT_EQ(peaceValue(rival(), kThird), (7 + 2) / 2 * 20);
}

TEST_F(ItemValues, GoodsAreWorthTheirUsesAndTheirScarcity)
{
    rules::City& city = addCity(kRival, kCentre);
    city.setImprovement(newImprovement(core::ImprovementFlag::IncreasesLuxuryTrade), true);
    const int owned = giveSpareLuxury(kRival);
    const int wanted = giveSpareLuxury(kThird);
    EXPECT_EQ(luxuryGoodValue(rival(), owned, true), 0);
    EXPECT_EQ(luxuryGoodValue(rival(), wanted, true), 20);
    // Three more goods give the rival four of its own, so the wanted one becomes the fifth.
    for (int more = 0; more < 3; ++more)
        giveSpareLuxury(kRival);
    EXPECT_EQ(luxuryGoodValue(rival(), wanted, true), 40) << "the fifth makes three happy at a market";

    const int iron = good("Iron");
    // A strategic good that nothing requires is worth 0, however scarce it is.
    state.world.setGoodTileCount(iron, 1);
    EXPECT_EQ(strategicGoodValue(rival(), iron, true), 0);
    // One unit type and one improvement that need iron give the 2. The other term is scarcity,
    // with a single iron tile on the map: 6 * 20 = 120.
    typeOf(newUnitType(1, 1)).requiredGoods[1] = iron;
    building(newImprovement()).requiredGoods[0] = iron;
    EXPECT_EQ(strategicGoodValue(rival(), iron, true), (2 + 2 * (3 - 1)) * 20);
    std::vector<core::WorkerJob>& jobs = state.scenario.workerJobs;
    // The added entry lies past kJobCount, so the count of uses has to stop there and not at the
    // size of the list. The same need in the first job brings 120 to 140.
    jobs.resize(core::kJobCount + 1);
    jobs.back().requiredGoods[0] = iron;
    EXPECT_EQ(strategicGoodValue(rival(), iron, true), (2 + 2 * (3 - 1)) * 20) << "no job beyond the ninth is done";
    jobs.front().requiredGoods[1] = iron;
    EXPECT_EQ(strategicGoodValue(rival(), iron, true), (3 + 2 * (3 - 1)) * 20);

    // An embargo on a nation that the human is not fighting is worth nothing; war makes it 10.
    EXPECT_EQ(embargoValue(player(kHuman), kThird, kRival), 0);
    startWar(kHuman, kRival);
    EXPECT_EQ(embargoValue(player(kHuman), kThird, kRival), 40 / 4);
}

TEST_F(ItemValues, AMapIsWorthWhatOnlyItsOwnerKnows)
{
    for (rules::GameTile& each : state.world.tiles())
        each.explored = {};
    EXPECT_EQ(rival().mapValueFrom(kHuman, false), 0);
    // This tile counts a single point, and 16 points make one gold, so a map that shows something
    // new is worth at least 1.
    tile({0, 0}).explored.add(kHuman);
    EXPECT_EQ(rival().mapValueFrom(kHuman, false), 1);
    // Eight tiles in each row: 16 points where the human alone knows the tile, 4 where the rival
    // is the one nation that does not, and 2 where the rival knows the tile but not the mine. With
    // the 1 from before that is 177 / 16 = 11.
    for (int x = 10; x < 26; x += 2) {
        tile({x, 20}).explored.add(kHuman);
        tile({x, 22}).explored = state.livingNations().without(kRival);
        tile({x, 24}).explored = state.livingNations();
        tile({x, 24}).setFlags(core::TileFlag::Mine);
        tile({x, 24}).rememberOverlays(kHuman);
    }
    EXPECT_EQ(rival().mapValueFrom(kHuman, false), (1 + 8 * 16 + 8 * 4 + 8 * 2) / 16);
    tile({10, 20}).setOwner(kHuman);
    EXPECT_EQ(rival().mapValueFrom(kHuman, true), 1);

    const DealItem world = DealItem::map(MapKind::World);
    const DealItem territory = DealItem::map(MapKind::Territory);
    // The world map takes in the territory, so the pair is worth the 11 of the world map alone, in
    // whichever order the two are listed.
    EXPECT_EQ(rival().evaluateDeal({world, territory}, {}, kHuman, {}).balance, 11);
    EXPECT_EQ(rival().evaluateDeal({territory, world}, {}, kHuman, {}).balance, 11);
}

class DealEvaluation : public ComputerPlayerGame {
protected:
    // The offer is what the human gives and the demand what the rival gives, so a positive balance
    // is in the rival's favour.
    rules::DealVerdict judge(const IntList& offer, const IntList& demand, rules::DealPricing pricing = {})
    {
        return rival().evaluateDeal(offer, demand, kHuman, pricing);
    }

    // Worth 200 before any markup. The test library builds a new fixture per test, so the secret
    // is unsold at the start of each.
    const DealItem secret = DealItem::technology(newTech(kRival, 200));
};

// With 4 percent on top the secret costs 208. More than seven eighths of that, 182, is close, and
// more than half, 104, is half way; the bounds themselves fall into the lower grade.
TEST_F(DealEvaluation, TheAnswerSaysHowCloseTheOfferIs)
{
    using enum DealResponse;
    const std::pair<int, DealResponse> cases[] = {{208, Accepted}, {207, Close},   {183, Close},
                                                  {182, HalfWay},  {105, HalfWay}, {104, FarOff}};
    for (const auto& [gold, response] : cases) {
        const rules::DealVerdict verdict = judge({lump(gold)}, {secret}, {.byRelation = true});
        EXPECT_EQ(verdict.response, response) << gold;
        EXPECT_EQ(verdict.balance, gold - 208);
    }
}

TEST_F(DealEvaluation, WhatCannotBeDeliveredIsRefusedUnlessItIsInForce)
{
    // The luxury belongs to the third nation, so the rival cannot hand it over at any price.
    const DealItem luxury = DealItem::luxuryGood(giveSpareLuxury(kThird));
    player(kHuman).setGold(19);
    setIncome(kHuman, 4);
    EXPECT_TRUE(judge({perTurn(4)}, {}).accepted());
    const std::pair<IntList, IntList> impossible[] = {{{perTurn(5)}, {}},
                                                      {{lump(500)}, {lump(1)}},
                                                      {{perTurn(4)}, {perTurn(0)}},
                                                      {{lump(500)}, {luxury}},
                                                      {{kPassage, lump(500)}, {kPassage}},
                                                      {{DealItem::alliance(kThird)}, {}},
                                                      {{DealItem::embargo(kThird)}, {}}};
    for (const auto& [offer, demand] : impossible)
        EXPECT_EQ(judge(offer, demand).response, DealResponse::Refused) << testing::PrintToString(offer);
    // A deal in force is judged by its worth and not by whether it could be concluded now: 50 a
    // turn is far above the income of 4, and it still passes.
    EXPECT_TRUE(judge({perTurn(50)}, {luxury}, {.inForce = true}).accepted());
}

TEST_F(DealEvaluation, HugeSumsDoNotWrapAround)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    // Gold by the turn counts 18 times its amount, so this sum would leave the range of int. It
    // must be refused and not come out as a small or negative value.
    EXPECT_EQ(judge({perTurn(kMost / 10 + 1)}, {secret}).response, DealResponse::Refused);
    // The demand goes past the range of int before the markup is even applied; the balance stops
    // at -kMost.
    const rules::DealVerdict verdict = judge({}, {lump(kMost), secret}, {.byRelation = true});
    EXPECT_EQ(verdict.response, DealResponse::FarOff);
    EXPECT_EQ(verdict.balance, -kMost);
}

// Twelve a turn is worth 12 * 18 = 216, enough for the secret at 200. One broken deal, though
// remembered by another nation, triples the secret to 600, and the verdict names that nation as
// the culprit.
TEST_F(DealEvaluation, OneWhoBreaksDealsGetsNothingOnCredit)
{
    setIncome(kHuman, 100);
    EXPECT_TRUE(judge({perTurn(12)}, {secret}).accepted());
    player(kThird).relations[kHuman].brokenDeals = 1;
    const rules::DealVerdict verdict = judge({perTurn(12)}, {secret});
    EXPECT_EQ(verdict.response, DealResponse::BrokenDeals);
    EXPECT_EQ(verdict.culprit, kThird);
    EXPECT_EQ(verdict.balance, 12 * 18 - 3 * 200);
    EXPECT_EQ(verdict.ongoingBalance, 12 * 18);
    // Gold paid at once escapes the distrust: 200 buys the secret at its plain price.
    EXPECT_TRUE(judge({lump(200)}, {secret}).accepted());
}

// Both grievances are on record, and the treaty under discussion decides which one is named. The
// culprit is the rival because the memory is its own.
TEST_F(DealEvaluation, AFarOffTreatyIsMetWithTheMatchingGrievance)
{
    allowTreaties(kRival, kHuman);
    grudge(kHuman).militaryRetract = grudge(kHuman).passageViolation = 1;
    EXPECT_EQ(judge({kProtection}, {kProtection}).response, DealResponse::MilitaryRetracts);
    EXPECT_EQ(judge({kPassage}, {kPassage}).response, DealResponse::PassageViolations);
    EXPECT_EQ(judge({kPassage}, {kPassage}).culprit, kRival);
}

TEST_F(DealEvaluation, ACityIsForSaleOnlyForAFortuneOrForPeace)
{
    // Two citizens, who count twice to their own nation; both nations want more cities.
    const DealItem city = DealItem::city(addCity(kRival, kCentre, 2).id);
    constexpr int kWorth = 2 * 150 + 4 * 150;
    // At peace the city costs 50 times its worth of 900, which is 45000. One gold less is refused
    // outright and does not count as close.
    EXPECT_EQ(judge({lump(50 * kWorth - 1)}, {city}).response, DealResponse::Refused);
    EXPECT_TRUE(judge({lump(50 * kWorth)}, {city}).accepted());

    startWar(kRival, kHuman);
    // The city and the gold cancel out at 900 each. What is left is the peace, worth 60 to the
    // rival and 40 to the human, and byRelation must not change that.
    const rules::DealVerdict verdict = judge({kPeace, lump(kWorth)}, {kPeace, city}, {.byRelation = true});
    EXPECT_TRUE(verdict.accepted());
    EXPECT_EQ(verdict.balance, 60 - 40) << "no markup on a peace";
}

TEST_F(DealEvaluation, AskedWhatItWantsTheJudgeNamesATenthMoreThanIsMissing)
{
    const DealItem small = DealItem::technology(newTech(kHuman, 30));
    const DealItem large = DealItem::technology(newTech(kHuman, 50));
    newTech(kHuman, 20);
    player(kHuman).setGold(100);
    IntList offer;
    // Technologies of 50, 30 and 20 and 100 gold come to 200, short of the 220 asked for. The
    // failed attempt leaves the offer empty, so the next call can start from the same list.
    EXPECT_FALSE(balanceDeal(rival(), offer, {secret}, kHuman, {}, true));
    EXPECT_THAT(offer, ElementsAre());

    // The 40 left of 220 take 45 by the turn, which is rounded up to 50 and spread over 20 turns.
    setIncome(kHuman, 10);
    ASSERT_TRUE(balanceDeal(rival(), offer, {secret}, kHuman, {}, true));
    // The dearer technology goes in first, and the one worth 20 is left out. The 50 over 20 turns
    // make 2.5, rounded up to 3 a turn.
    EXPECT_THAT(offer, ElementsAre(large, small, perTurn(3), lump(100)));
    EXPECT_TRUE(judge(offer, {secret}).accepted());

    // The same goods and income no longer do, because the last 40 would have to come by the turn.
    offer = {};
    grudge(kHuman).brokenDeals = 1;
    EXPECT_FALSE(balanceDeal(rival(), offer, {secret}, kHuman, {}, true)) << "it takes no promises";
}

TEST_F(DealEvaluation, AskedWhatItWouldGiveTheJudgeKeepsItsMarkupAndATenth)
{
    const IntList gift = {DealItem::technology(newTech(kHuman, 300))};
    // One more than the 261 that may be asked, so this technology is passed over for the one worth
    // 200. The 61 left over are rounded down to 60 gold.
    newTech(kRival, 262);
    rival().setGold(1000);
    // 289 is the most that stays within 300 once marked up; less a tenth it is 261.
    IntList demand;
    ASSERT_TRUE(balanceDeal(player(kHuman), demand, gift, kRival, {.byRelation = true}, false));
    EXPECT_THAT(demand, ElementsAre(secret, lump(60)));
    EXPECT_TRUE(judge(gift, demand, {.byRelation = true}).accepted());

    // What is already in the demand counts: the secret is worth twice the 100 offered, so there is
    // no room for more and the call fails.
    demand = {secret};
    EXPECT_FALSE(balanceDeal(player(kHuman), demand, {lump(100)}, kRival, {.byRelation = true}, false));
    demand = {};
    // Success with an empty list means that the gift stands and nothing is asked for it, so a
    // caller has to look at the list as well as the result.
    EXPECT_TRUE(balanceDeal(player(kHuman), demand, {lump(100)}, kRival, {}, false));
    EXPECT_THAT(demand, ElementsAre()) << "no gold for gold";
}

} // namespace
} // namespace ai
