/*
 * Drives the gold rules of a player: unit support, rate limits, interest and the yearly upkeep.
 * The fixture overwrites the default government's support numbers, so the expected sums can be
 * worked out by hand. The tests then ask for a forecast or make a payment, and read the treasury,
 * the unit count and the messages that the ports recorded.
 */
#include "tests/rules/support/tiny_game.h"

namespace rules {
namespace {

class Finances : public TinyGame {
protected:
    Finances()
    {
        // One town gives 1 + 2 * 1 = 3 free units, and a unit beyond them costs 3 gold.
        regime.freeUnits = 1;
        regime.freeUnitsPerTown = 2;
        regime.costPerUnit = 3;
        regime.requiresMaintenance = true;
    }

    /// With its two starting units, and a town that supports three.
    City& addTownAndWarriors(int owner, int warriors)
    {
        // The two starting units count as well, so with one town the units to be paid for are
        // warriors - 1.
        for (int i = 0; i < warriors; ++i)
            addUnit(owner, "Warrior", {10, 10});
        return addCity(owner, kCentre);
    }

    // Bound before the constructor's body runs, which writes through it into the scenario that the
    // rules read.
    core::Government& regime = state.scenario.governments[state.scenario.defaultGovernment];
    const int gov = state.scenario.defaultGovernment;
    Leader& human = player(kHuman);
};

TEST_F(Finances, UnitsBeyondTheAllowanceCostSupportButForeignOnesDoNot)
{
    for (int i = 0; i < 4; ++i)
        addUnit(kHuman, "Warrior", {10, 10});
    // Six units stand here, yet the bill is zero until the first city exists.
    EXPECT_EQ(human.unitSupportGold(gov), 0) << "nothing is due without a city";

    addCity(kHuman, kCentre);
    EXPECT_EQ(human.unitSupportGold(gov), 3 * (6 - 3));
    EXPECT_EQ(human.freeSupportLeft(gov), 0);

    // A seventh unit of another nationality leaves the bill at 9.
    addUnit(kHuman, "Worker", {10, 10}).nationality = player(kRival).raceId;
    EXPECT_EQ(human.unitSupportGold(gov), 9);

    regime.freeUnits = core::Government::kAllUnitsFree;
    EXPECT_EQ(human.unitSupportGold(gov), 0);
}

TEST_F(Finances, ComputerPlayersKeepMoreUnitsOnTheHarderLevels)
{
    addCity(kRival, kCentre);
    addCity(kHuman, {10, 10});
    // The first element names std::pair so that the list's type can be deduced. The rival's extra
    // comes on top of the regime's 3, for example 3 + 10 = 13 on difficulty 4.
    for (const auto& [difficulty, extra] : {std::pair{2, 0}, {3, 5}, {4, 10}, {5, 20}}) {
        state.game.difficulty = difficulty;
        EXPECT_EQ(player(kRival).freeUnitAllowance(gov), 3 + extra);
        EXPECT_EQ(human.freeUnitAllowance(gov), 3);
    }
}

TEST_F(Finances, AShortfallCostsOneUnitExceptOnTheEasiestLevel)
{
    // Seven units, four beyond the allowance, so 12 gold is due.
    addTownAndWarriors(kHuman, 5);
    // On level 0 the 3 gold are taken and the rest is forgiven.
    human.level = 0;
    human.setGold(3);
    human.payUnitSupport();
    EXPECT_EQ(human.unitCount, 7);
    EXPECT_EQ(human.gold, 0);

    // Nothing can be paid now, but one unit goes and not four.
    human.level = 1;
    human.payUnitSupport();
    EXPECT_EQ(human.unitCount, 6);
    EXPECT_EQ(ports.count("NOSUPPORT"), 1);

    // Six units cost 3 * 3 = 9, and a treasury that just covers the bill is no shortfall.
    human.setGold(9);
    human.payUnitSupport();
    EXPECT_EQ(human.unitCount, 6) << "exactly enough";
}

TEST_F(Finances, RatesAreCutToTheCapAndFilledUpTaxFirst)
{
    const struct {
        int cap;
        // The rates add up to 10 afterwards. In the first case luxury drops from 7 to 5, and the
        // missing 3 parts raise tax from 1 to 3. In the last, tax and science reach the cap of 4
        // and luxury gets the remaining 2.
        std::array<int, 3> before, after; // luxury, science, tax
    } cases[] = {{5, {7, 2, 1}, {5, 2, 3}}, {5, {0, 0, 10}, {0, 5, 5}}, {4, {0, 0, 0}, {2, 4, 4}}};
    for (const auto& [cap, before, after] : cases) {
        regime.rateCap = cap;
        std::tie(human.luxuryRate, human.scienceRate, human.taxRate) = std::tuple_cat(before);
        human.fitRatesToCap();
        EXPECT_EQ((std::array{human.luxuryRate, human.scienceRate, human.taxRate}), after);
    }
}

TEST_F(Finances, InterestIsATwentiethUpToFifty)
{
    addCity(kHuman, kCentre).setImprovement(improvement("Stock Exchange"), true);
    // 219 / 20 is 10.95, which is rounded down.
    human.setGold(219);
    EXPECT_EQ(human.interest(), 10);
    human.setGold(std::numeric_limits<int>::max());
    EXPECT_EQ(human.interest(), 50);
    // The treasury stops at the largest int instead of overflowing.
    human.addGold(50);
    EXPECT_EQ(human.gold, std::numeric_limits<int>::max());
}

TEST_F(Finances, TheUpkeepMovesTheTreasuryByTheForecast)
{
    // Four units, one beyond the allowance, make the 3 gold at the end of the forecast.
    City& city = addTownAndWarriors(kHuman, 2);
    city.commerce = 12;
    city.tax = 7;
    city.science = 4;
    city.luxury = 1;
    city.corruption = 5;
    city.specialistTax = 2;
    city.upkeep = 4;
    human.paymentPerTurn[kRival] = 10;
    player(kThird).paymentPerTurn[kHuman] = 6;
    // An empty treasury does not keep the third player's 6 gold out of the forecast.
    player(kThird).setGold(0);
    human.setGold(100);

    // 15 in and 17 out give -2, hence 98 after the upkeep. Corruption is not deducted again from
    // the tax.
    EXPECT_EQ(human.goldPerTurn(), 7 + 2 + 6 - 10 - 4 - 3);
    human.turnUpkeep();
    EXPECT_EQ(human.gold, 98);
    EXPECT_EQ(ports.count("SUMMARY_LOW_TREASURY"), 0);

    human.setGold(12);
    human.turnUpkeep();
    EXPECT_EQ(ports.count("SUMMARY_LOW_TREASURY"), 1);
}

TEST_F(Finances, UnpaidMaintenanceSellsAnImprovement)
{
    const int barracks = improvement("Barracks");
    state.scenario.buildings[barracks].maintenance = 50;
    City& city = addCity(kRival, kCentre);
    city.setImprovement(barracks, true);
    player(kRival).level = 1;
    player(kRival).setGold(0);

    // Leaves open in which of up to five upkeeps the sale comes.
    for (int turn = 0; turn < 5 && city.improvements.test(barracks); ++turn)
        player(kRival).turnUpkeep();
    EXPECT_FALSE(city.improvements.test(barracks));
}

TEST_F(Finances, AHumansBuildTrendsFadeAndStolenPlansGoStale)
{
    human.unitTrend[0] = human.improvementTrend[0] = 5;
    human.unitTrend[1] = human.improvementTrend[1] = -5;
    human.makeContact(kRival);
    human.relationFlags[kRival].set(RelationFlag::SeesAllUnits);
    human.moleCaught[kRival] = human.moleCaught[kThird] = true;
    // Each pair is a range and the number to be drawn from it.
    arrangeDraws({{8, 1}, {3, 0}});

    human.turnUpkeep();

    EXPECT_THAT(std::span(human.unitTrend).first(2), testing::ElementsAre(4, -4));
    // With these draws the second improvement trend stays at -5, while the other three move one
    // step towards zero.
    EXPECT_THAT(std::span(human.improvementTrend).first(2), testing::ElementsAre(4, -5));
    EXPECT_FALSE(human.relationFlags[kRival].has(RelationFlag::SeesAllUnits));
    EXPECT_FALSE(human.moleCaught[kRival]);
    EXPECT_TRUE(human.moleCaught[kThird]) << "no contact";
}

} // namespace
} // namespace rules
