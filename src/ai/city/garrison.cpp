/*
 * Counts the units that stand on a city's tile and picks unit types for the city to build. The
 * best attacker and the best defender come from one shared scan, which ranks the buildable types
 * by strength and then by cost, while the cheapest military unit is chosen by cost alone. The
 * counts and the picks meet where the city is asked whether it wants one more defender: the best
 * type that it can build sets the standard for the garrison. No result is kept between calls.
 */
#include "ai/city/garrison.h"

#include "ai/city/computer_city.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/world/unit_counts.h"

namespace ai {

using core::Strategy;
using rules::City;

namespace {

/// A unit that costs this many shields is never picked.
constexpr int kUnaffordable = 9999;

/// Of the buildable types that `qualify`, the cheapest among those of the greatest `strength`; -1 for none.
/// Between equal costs the earlier type stays, unless the later one `winsTies`.
template <typename Qualify, typename WinsTies>
int cheapestOfStrongest(const City& city, int core::UnitType::*strength, Qualify qualify, WinsTies winsTies)
{
    const core::RuleSet& rules = city.state.scenario;
    int best = -1;
    int topStrength = 0;
    int lowestCost = kUnaffordable;
    for (int i = 0; i < rules.unitTypeCount(); ++i) {
        const core::UnitType& type = rules.unitTypes[i];
        // An equal strength passes this test, so that the cost can decide between the two types
        // below.
        if (!qualify(type) || type.*strength < topStrength || !city.canBuildUnit(i, true))
            continue;
        // A stronger type throws out the earlier pick together with its cost. After attack 4 for
        // 40 shields, attack 6 for 80 still takes over.
        if (type.*strength > topStrength) {
            best = -1;
            topStrength = type.*strength;
            lowestCost = kUnaffordable;
        }
        if (const int cost = city.owner().unitCost(i); cost < lowestCost || (cost == lowestCost && winsTies(type))) {
            best = i;
            lowestCost = cost;
        }
    }
    return best;
}

/// The defenders in the city that escort nobody and are at least that strong.
int countFreeDefenders(const City& city, int defence)
{
    return unitsAt(city.state, city.pos()).count([&](const rules::Unit& unit) {
        return unit.hasStrategy(Strategy::Defence) && unit.escortTarget == -1 && unit.getDefenceStrength() >= defence;
    });
}

} // namespace

int countInCity(const City& city, Strategy strategy)
{
    return countUnitsOnTile(city.state, city.pos(), {.strategy = strategy});
}

int countLandDefenders(const City& city)
{
    return countUnitsOnTile(city.state, city.pos(),
                            {.role = rules::UnitRole::Defender, .unitClass = core::UnitClass::Land});
}

rules::Build chooseCheapestMilitaryUnit(const City& city)
{
    const core::RuleSet& rules = city.state.scenario;
    rules::Build cheapest = rules::Build::nothing();
    int lowestCost = kUnaffordable;
    // Defenders are scanned first and the comparison is strict, so an attacker of the same cost
    // does not displace one.
    for (const Strategy strategy : {Strategy::Defence, Strategy::Offence}) {
        for (int i = 0; i < rules.unitTypeCount(); ++i) {
            if (!rules.unitTypes[i].has(strategy) || !city.canBuildUnit(i, true))
                continue;
            if (const int cost = city.owner().unitCost(i); cost < lowestCost) {
                cheapest = rules::Build::unit(i);
                lowestCost = cost;
            }
        }
    }
    return cheapest;
}

int ComputerCity::bestOffensiveUnitType() const
{
    return cheapestOfStrongest(
        *this, &core::UnitType::attack, [](const core::UnitType& type) { return type.has(Strategy::Offence); },
        [](const core::UnitType&) { return false; });
}

int ComputerCity::bestDefensiveUnitType(bool draftableOnly, bool allowOffensive) const
{
    const auto qualifies = [&](const core::UnitType& type) {
        return (type.has(Strategy::Defence) || (allowOffensive && type.has(Strategy::Offence))) &&
               (!draftableOnly || type.has(core::Ability::Draft));
    };
    const auto winsTies = [&](const core::UnitType& type) { return allowOffensive && type.has(Strategy::Defence); };
    return cheapestOfStrongest(*this, &core::UnitType::defence, qualifies, winsTies);
}

bool ComputerCity::wantsDefender(int unitType) const
{
    // Having just the desired number still counts as short: with 2 desired, a third defender is
    // wanted.
    if (countFreeDefenders(*this, 0) <= desiredDefenders())
        return true;
    const int best = bestDefensiveUnitType(false, false);
    // Without a buildable defensive type there is no standard to hold the unit against, so any
    // type is accepted.
    if (best == -1)
        return true;
    // The number suffices, but some defenders may be outdated. With a standard of 3, those of
    // strength 1 or 2 are not counted, and a type of defence 3 stays welcome until more than the
    // desired number reach it.
    const int standard = state.scenario.unitTypes[best].defence;
    return state.scenario.unitTypes[unitType].defence >= standard &&
           countFreeDefenders(*this, standard) <= desiredDefenders();
}

bool ComputerCity::isSecure() const
{
    using rules::Foreigners;
    return countLandDefenders(*this) >= 2 ||
           !owner().isForeignNear(pos(), {Foreigners::MilitaryOnly, Foreigners::AtWarOnly}, core::kNeighbourhood);
}

} // namespace ai
