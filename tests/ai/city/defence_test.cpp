/*
 * Checks what a computer city builds, hurries and drafts when enemies are near and when they are
 * not. The fixture's city belongs to the rival, who is at war with the third nation only; the
 * tests place units around it and then run manageBuild or reviewProductionForWar. Threat comes
 * from where enemy units stand, so a test without any counts as peace despite the war.
 */
#include "ai/city/garrison.h"
#include "tests/ai/city/computer_city_game.h"

namespace ai {
namespace {

using core::Strategy;
using rules::Build;
using rules::City;

class CityDefence : public ComputerCityGame {
protected:
    // The members below are made before this body runs, so the unit types and the city already
    // exist when the war starts.
    CityDefence()
    {
        general().shieldValueInGold = 1;
        general().citizenValueInShields = 40;
        player(kRival).setGold(1000);
        startWar(kRival, kThird);
    }

    /// What the city builds after its turn's care, having been at work on a temple.
    Build buildAfterCare(int stored = 0)
    {
        city.setProduction(Build::improvement(temple), false);
        city.shieldsStored = stored;
        city.manageBuild();
        return city.getProduction();
    }

    const int temple = newImprovement();
    const int archer = newUnitType(2, 1, Strategy::Offence);
    const int spearman = newUnitType(1, 2, Strategy::Defence);
    City& city = addCity(kRival, kCentre, 3);
};

TEST_F(CityDefence, TheBestTypesAreTheCheapestOfTheStrongest)
{
    // All types cost the same at first, which leaves the choice to strength and order. The second
    // flag of bestDefensiveUnitType also lets in types not meant for defence, and then the latest
    // of equals wins instead of the first. The first flag demands the draft ability: the warrior
    // alone has it, but is an offensive type, so it is found only with both flags.
    const int laterArcher = newUnitType(2, 2, Strategy::Offence);
    const int laterSpearman = newUnitType(1, 2, Strategy::Defence);
    const int warrior = newUnitType(1, 1, Strategy::Offence);
    typeOf(warrior).abilities = core::Ability::Draft;
    EXPECT_EQ(city.bestOffensiveUnitType(), archer);
    EXPECT_EQ(city.bestDefensiveUnitType(false, false), spearman);
    EXPECT_EQ(city.bestDefensiveUnitType(false, true), laterSpearman);
    EXPECT_EQ(city.bestDefensiveUnitType(true, false), -1);
    EXPECT_EQ(city.bestDefensiveUnitType(true, true), warrior);
    EXPECT_EQ(chooseCheapestMilitaryUnit(city), Build::unit(spearman));

    // Now cost decides between equals: the later archer matches the archer in attack and the
    // spearmen in defence, and is cheaper than both.
    typeOf(laterArcher).cost = 3;
    typeOf(warrior).cost = 1;
    EXPECT_EQ(city.bestOffensiveUnitType(), laterArcher);
    EXPECT_EQ(city.bestDefensiveUnitType(false, true), laterArcher);
    EXPECT_EQ(chooseCheapestMilitaryUnit(city), Build::unit(warrior));
}

TEST_F(CityDefence, ACityKeepsTwoDefendersAndPrefersModernOnes)
{
    const int pikeman = newUnitType(1, 3, Strategy::Defence);
    addUnit(kThird, archer, workTile(city, 1).pos());
    addUnit(kRival, spearman, kCentre);
    EXPECT_FALSE(city.isSecure());
    addUnit(kRival, spearman, kCentre);
    EXPECT_TRUE(city.isSecure());
    // Being secure does not end the wish for defenders: a third spearman would still be welcome.
    EXPECT_TRUE(city.wantsDefender(spearman));

    // Weaker units do not count against a better type. With two spearmen and two pikemen another
    // pikeman is wanted but no spearman; the third pikeman ends that too.
    addUnits(2, kRival, pikeman, kCentre);
    EXPECT_FALSE(city.wantsDefender(spearman));
    EXPECT_TRUE(city.wantsDefender(pikeman));
    addUnit(kRival, pikeman, kCentre);
    EXPECT_FALSE(city.wantsDefender(pikeman));
}

TEST_F(CityDefence, OnlyEnemyNationsAlarmACityAndAGuardedOneLooksLessFar)
{
    // Barbarians and a nation at peace stand close by without raising an alarm.
    addUnit(core::kBarbarians, archer, {24, 20});
    addUnit(kHuman, archer, {16, 20});
    EXPECT_EQ(buildAfterCare(), Build::improvement(temple));
    // This enemy is twice as far off as the one at {20, 24} in the next test. It alarms the empty
    // city, but no longer once a spearman is inside.
    addUnit(kThird, archer, {20, 28});
    EXPECT_EQ(buildAfterCare(), Build::unit(spearman));
    addUnit(kRival, spearman, kCentre);
    EXPECT_EQ(buildAfterCare(), Build::improvement(temple));
}

TEST_F(CityDefence, UnderThreatItBuildsDefendersAttackersAndOneDefenderMore)
{
    addUnit(kThird, archer, {20, 24});
    addUnit(kRival, spearman, kCentre);
    EXPECT_EQ(buildAfterCare(), Build::unit(spearman));
    // The dearer temple holds 80 shields, more than the switch to a spearman may waste, so the
    // city stays with it despite the threat.
    building(temple).cost = 20;
    EXPECT_EQ(buildAfterCare(80), Build::improvement(temple)) << "too many shields would be lost";
    addUnit(kRival, spearman, kCentre);
    EXPECT_EQ(buildAfterCare(), Build::unit(archer));
    // The archers stand outside the city and count all the same. With two defenders and three
    // attackers, one more defender is due, and after that the temple again.
    addUnits(3, kRival, archer, {10, 20});
    EXPECT_EQ(buildAfterCare(), Build::unit(spearman));
    addUnit(kRival, spearman, kCentre);
    EXPECT_EQ(buildAfterCare(), Build::improvement(temple));
}

TEST_F(CityDefence, AGuardedCityDoesNotSpendLivesToSaveThreeTurns)
{
    regime().hurrying = core::Hurrying::ForcedLabour;
    addUnit(kThird, archer, {20, 24});
    addUnits(2, kRival, spearman, kCentre);
    // The turns saved depend on this rate. The unit needs 40 shields: from 28 the missing 12 take
    // three turns, from 27 the missing 13 take four, and only then is a citizen given up.
    ASSERT_EQ(city.shieldsPerTurn, 4);
    buildAfterCare(28);
    EXPECT_EQ(city.size, 3);
    buildAfterCare(27);
    EXPECT_EQ(city.size, 2);
}

TEST_F(CityDefence, AThreatenedCityDraftsUpToFourDefenders)
{
    regime().draftLimit = 9;
    teach(kRival, core::TechFlag::Conscription);
    typeOf(spearman).abilities = core::Ability::Draft;
    // Twelve citizens and a limit of 9 leave room for more drafts than are made. Each takes one
    // citizen, so stopping at four leaves 8.
    city.addCitizens(9);
    addUnit(kThird, archer, {20, 24});
    city.manageBuild();
    EXPECT_EQ(countInCity(city, Strategy::Defence), 4);
    EXPECT_EQ(city.size, 8);
}

TEST_F(CityDefence, InPeaceItHurriesItsFirstCulture)
{
    regime().hurrying = core::Hurrying::PaidLabour;
    // Without culture the temple is not worth paying for. With it, 8 missing shields are still
    // left to the city's own work, while 30 missing ones are bought and fill the store to 40.
    buildAfterCare(10);
    EXPECT_EQ(city.shieldsStored, 10);
    building(temple).culture = 2;
    buildAfterCare(32);
    EXPECT_EQ(city.shieldsStored, 32);
    buildAfterCare(10);
    EXPECT_EQ(city.shieldsStored, 40);
}

TEST_F(CityDefence, WarChangesTheBuildButForWondersAndSpendsDownToAReserve)
{
    regime().hurrying = core::Hurrying::PaidLabour;
    const Build wonder = Build::improvement(newWonder());
    city.setProduction(wonder, false);
    city.reviewProductionForWar();
    EXPECT_EQ(city.getProduction(), wonder);

    // Either way the temple gives way to a unit. One gold decides whether the 10 missing shields
    // are bought: with 16 the store stays at 30, with 17 it reaches 40.
    for (const auto& [gold, stored] : {std::pair{16, 30}, {17, 40}}) {
        city.setProduction(Build::improvement(temple), false);
        city.shieldsStored = 30;
        player(kRival).setGold(gold);
        city.reviewProductionForWar();
        EXPECT_TRUE(city.getProduction().isUnit());
        EXPECT_EQ(city.shieldsStored, stored);
    }
}

} // namespace
} // namespace ai
