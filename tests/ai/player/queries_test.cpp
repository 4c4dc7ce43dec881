/*
 * Places cities, units and wars on a small map and checks the counts that a computer player can
 * ask for. The tests build their state through the fixture's helpers and pass a leader to free
 * functions, which read that state. Where a test asks twice around one change, that change alone
 * accounts for the new answer.
 */
#include "ai/player/queries.h"
#include "tests/rules/support/city_game.h"

#include <algorithm>

namespace ai {
namespace {

using core::Ability;
using core::Strategy;
using rules::UnitOrder;

using PlayerQueries = rules::CityGame;

TEST_F(PlayerQueries, BombersThreatenOnlyInWarAndWithinRange)
{
    const int bomber = newUnitType(0, 1);
    typeOf(bomber).unitClass = core::UnitClass::Air;
    typeOf(bomber).bombardStrength = 8;
    typeOf(bomber).operationalRange = 3;
    addUnit(kThird, bomber, {26, 20});
    addUnit(kThird, bomber, {28, 20});
    addUnit(kHuman, bomber, {14, 20});
    startWar(kRival, kThird);
    EXPECT_EQ(countBomberThreats(player(kRival)), 0);
    // War alone gives 0, because a threat needs a city in range. Of the two enemy bombers, one
    // step apart, just the nearer counts.
    addCity(kRival, kCentre);
    EXPECT_EQ(countBomberThreats(player(kRival)), 1);
}

TEST_F(PlayerQueries, OnlyAHumansNuclearWeaponsAreFeared)
{
    const int icbm = newUnitType(0, 0);
    typeOf(icbm).abilities = {Ability::NuclearWeapon, Ability::Icbm};
    addCity(kHuman, kCentre).setProduction(rules::Build::unit(icbm), false);
    addUnit(kHuman, icbm, kCentre);
    addUnit(kThird, icbm, kNearby);
    EXPECT_EQ(largestHumanNuclearForce(player(kRival), true), 2);
    // The finished weapon drops out as well, so the argument does more than leave out production.
    EXPECT_EQ(largestHumanNuclearForce(player(kRival), false), 0);
    EXPECT_EQ(largestHumanNuclearForce(player(kHuman), true), 0);
}

TEST_F(PlayerQueries, UnitsAreCountedByStrategyEscortAndErrand)
{
    const rules::Leader& rival = player(kRival);
    const int land = tile(kCentre).continentId();
    const int gun = newUnitType(0, 0, Strategy::Artillery);
    rules::Unit& first = addUnit(kRival, gun, kCentre);
    rules::Unit& second = addUnit(kRival, gun, kCentre);
    // Targeting `first` makes `second` its escort, which leaves one unescorted.
    second.setTarget(first.id);
    EXPECT_EQ(countUnitsWithStrategyOn(rival, Strategy::Artillery, land), 2);
    EXPECT_EQ(countUnitsWithStrategyOn(rival, Strategy::Artillery, state.world.landmassCount), 0);
    EXPECT_EQ(countUnescortedWithStrategyOn(rival, Strategy::Artillery, land), 1);

    addCity(kThird, kNearby);
    first.order = UnitOrder::BuildRoadTo;
    second.order = UnitOrder::BuildColony;
    first.gotoPos = second.gotoPos = kNearby;
    // The list has an entry per unit, so a shared goal appears twice.
    EXPECT_EQ(std::ranges::count(tilesTargeted(rival), kNearby), 2);
    EXPECT_EQ(countUnitsTargetingCitiesOf(rival, kThird, land), 1);
    EXPECT_EQ(countUnitsWithOrder(rival, UnitOrder::BuildColony, land), 1);
    // Position counts here, not the goal: the unit still stands on `kCentre`.
    EXPECT_EQ(countUnitsWithOrderAt(rival, UnitOrder::BuildColony, kNearby), 0);
}

} // namespace
} // namespace ai
