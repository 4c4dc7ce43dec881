// What a city's improvements and garrison do for its defence.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/unit_counts.h"

#include <algorithm>

namespace rules {

namespace {

using Strength = int core::Building::*;

int highestInForce(const City& city, Strength strength)
{
    int highest = 0;
    for (const int i : city.improvementsInForce())
        highest = std::max(highest, city.state.scenario.buildings[i].*strength);
    return highest;
}

int sumInForce(const City& city, Strength strength)
{
    int sum = 0;
    for (const int i : city.improvementsInForce())
        sum += city.state.scenario.buildings[i].*strength;
    return sum;
}

/// A city outgrows its walls.
int wallStrength(const City& city, Strength strength)
{
    if (city.isLargerThanTown())
        return 0;
    const int walls = highestInForce(city, strength);
    return walls == 0 ? 0 : walls * (1 + city.owner().countWondersWithEffect(core::WonderFlag::DoublesCityDefences));
}

} // namespace

int City::bombardDefence() const
{
    return wallStrength(*this, &core::Building::bombardDefence);
}

int City::defenceBonus() const
{
    return wallStrength(*this, &core::Building::defenceBonus);
}

int City::navalBombardDefence() const
{
    return highestInForce(*this, &core::Building::navalBombardDefence);
}

int City::airPower() const
{
    return sumInForce(*this, &core::Building::airPower);
}

int City::navalPower() const
{
    return sumInForce(*this, &core::Building::navalPower);
}

int City::countGarrison() const
{
    return countUnitsOnTile(state, pos(), {.role = UnitRole::Combat, .unitClass = core::UnitClass::Land});
}

int City::desiredDefenders() const
{
    return isCapital() && owner().cityCount >= 3 ? 3 : 2;
}

} // namespace rules
