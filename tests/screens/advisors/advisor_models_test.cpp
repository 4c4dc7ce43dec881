// What the domestic, trade and culture pages and the wonders' window work out without a screen.
#include "screens/advisors/city_order.h"
#include "screens/advisors/culture_page.h"
#include "screens/advisors/rates.h"
#include "screens/advisors/trade_ledger.h"
#include "screens/advisors/wonders_screen.h"
#include "screens/common/drawing.h"
#include "tests/rules/support/tiny_game.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using testing::ElementsAre;
using testing::Field;

using AdvisorModels = rules::TinyGame;

// The three rates add up to 10, and each case starts again from science 6, luxury 2, tax 2. Luxury
// +4 takes the 2 points of tax and then 2 of science. Science +4 gets only 1 because the cap is 7.
// Luxury -5 stops at 0 and gives its 2 points to tax.
TEST_F(AdvisorModels, ARateRisesAtTheCostOfTaxThenOfTheOtherRateUpToTheCap)
{
    struct Case {
        Rate rate;
        int delta;
        std::array<int, 3> scienceLuxuryTax;
    };
    rules::Leader& nation = player(kHuman);
    state.scenario.governments[nation.governmentId].rateCap = 7;
    for (const Case& each : {Case{Rate::Luxury, 1, {6, 3, 1}},
                             {Rate::Luxury, 4, {4, 6, 0}},
                             {Rate::Science, 4, {7, 2, 1}},
                             {Rate::Luxury, -5, {6, 0, 4}}}) {
        nation.scienceRate = 6;
        nation.luxuryRate = nation.taxRate = 2;
        changeRate(nation, each.rate, each.delta);
        EXPECT_EQ((std::array{nation.scienceRate, nation.luxuryRate, nation.taxRate}), each.scienceLuxuryTax);
    }
}

// Cities a and c have two citizens and b has one. The first choice puts the largest on top and the
// second turns the order round, but c stays ahead of a both times. The second list is therefore
// not the first one reversed, which would be b, a, c.
TEST_F(AdvisorModels, CitiesSortEitherWayWithTheLaterOfEqualsFirst)
{
    const int a = addCity(kHuman, {10, 10}, 2).id;
    const int b = addCity(kHuman, {20, 20}, 1).id;
    const int c = addCity(kHuman, {10, 30}, 2).id;
    CityOrder order;
    EXPECT_THAT(order.sortCities(player(kHuman)), ElementsAre(a, b, c));
    EXPECT_TRUE(order.choose(CityColumn::Citizens));
    EXPECT_THAT(order.sortCities(player(kHuman)), ElementsAre(c, a, b));
    EXPECT_FALSE(order.choose(CityColumn::Citizens));
    EXPECT_THAT(order.sortCities(player(kHuman)), ElementsAre(b, c, a));
}

TEST_F(AdvisorModels, TheLedgerShowsEachSourceNearItsCityAndWhoIsCutOff)
{
    const int iron = good("Iron");
    // Without a required tech the iron cannot be missing from the ledger for want of knowledge.
    state.scenario.goods[iron].requiredTech = core::kNone;
    const int capital = addCity(kHuman, kCentre).id;
    const int outpost = addCity(kHuman, {10, 30}).id;
    for (const core::TilePos pos : {core::TilePos{21, 21}, {19, 19}}) {
        tile(pos).setResource(iron);
        tile(pos).setFlags(core::TileFlag::Road);
    }
    player(kHuman).makeContact(kRival);
    // Comes after the roads, the iron and the contact are in place, so that the ledger below is
    // built on a network that includes them.
    state.network.updateResources();

    const TradeLedger ledger(player(kHuman));
    const auto ironNearCapital = AllOf(Field(&TradedGood::good, iron), Field(&TradedGood::nearCity, capital));
    // Two sources near the same city stay two entries and are not merged into one.
    EXPECT_THAT(ledger.ownGoods, ElementsAre(ironNearCapital, ironNearCapital));
    EXPECT_THAT(ledger.connectedCities, ElementsAre(capital));
    EXPECT_THAT(ledger.unconnectedCities, ElementsAre(Field(&GoodsHolder::id, outpost)));
    EXPECT_TRUE(ledger.partners.empty());
    // The rival has been met but no route leads to it. The third nation has not been met and so is
    // not listed at all.
    EXPECT_THAT(ledger.unreachableNations, ElementsAre(kRival));
}

TEST_F(AdvisorModels, WorkOnAWonderIsKnownOnlyOfNationsThatHaveBeenMet)
{
    const auto& buildings = state.scenario.buildings;
    const int wonder = static_cast<int>(std::ranges::find_if(buildings, &core::Building::isWonder) - buildings.begin());
    rules::City& builder = addCity(kRival, kCentre);
    rules::City& holder = addCity(kThird, {30, 30});
    holder.setImprovement(wonder, true);
    builder.setProduction(rules::Build::improvement(wonder), false);

    const WonderEntry finished{wonder, holder.id, true};
    // The third nation has not been met either, yet its finished wonder is listed. Only the
    // rival's unfinished work waits for contact, and it then stands before the finished entry.
    EXPECT_THAT(knownWonders(player(kHuman)), ElementsAre(finished));
    player(kHuman).makeContact(kRival);
    EXPECT_THAT(knownWonders(player(kHuman)), ElementsAre(WonderEntry{wonder, builder.id, false}, finished));
}

// The widths fit a full bar of 69 pixels with fractions dropped: 345 of 1000 gives 23.8, hence 23.
// At 10 the goal becomes 100, so the bar falls back to 6. The last case has a goal of
// 10,000,000,000, which does not fit in 32 bits.
TEST(AdvisorMeasures, TheCultureBarFillsTowardTheNextPowerOfTen)
{
    for (const auto& [culture, width] : {std::pair{0, 0}, {9, 62}, {10, 6}, {345, 23}, {2'000'000'000, 13}})
        EXPECT_EQ(cultureBarWidth(culture), width) << culture;
}

// Thirty icons 36 wide at a step of 20 take 29 * 20 + 36 = 616 of the 635 pixels; a step of 21
// would need 645. With a thousand icons the step stops at 1 and does not reach 0.
TEST(AdvisorMeasures, IconsCloseUpOnlyWhenTheyMust)
{
    for (const auto& [count, step] : {std::pair{2, 36}, {17, 36}, {30, 20}, {1000, 1}})
        EXPECT_EQ(iconStep(count, 635, 36), step) << count;
}

} // namespace
} // namespace screens
