/*
 * Tests the units on a tile against a filter, or adds up the places left in its carriers. Both
 * filter queries hand each unit to `passes`, so they agree for the same filter. Nothing is kept
 * between calls.
 */
#include "rules/world/unit_counts.h"

#include "rules/unit/tile_units.h"

namespace rules {
namespace {

bool hasRole(const Unit& unit, UnitRole role)
{
    switch (role) {
    case UnitRole::Any: return true;
    case UnitRole::Combat: return unit.isCombatant();
    case UnitRole::Attacker: return unit.getAttackStrength() > 0;
    case UnitRole::Defender: return unit.getDefenceStrength() > 0;
    case UnitRole::Bombarder: return unit.unitType().bombardStrength > 0;
    case UnitRole::HealthyDefender: return unit.getDefenceStrength() > 0 && unit.hitPointsLeft() > 1;
    case UnitRole::AmphibiousAttacker:
        return unit.hasAbility(core::Ability::Amphibious) && unit.getAttackStrength() > 0 && unit.hasAttackLeft();
    case UnitRole::NotEscorting: return unit.escortTarget == -1;
    case UnitRole::Working: return isJobOrder(unit.order);
    }
    // Reached only for a value that none of the cases names; such a role matches no unit.
    return false;
}

bool isVisible(const Unit& unit, int viewer)
{
    // The test for -1 comes first, so `isVisibleTo` is never asked about a viewer that is no
    // player.
    return viewer == -1 || unit.isVisibleTo(viewer);
}

bool passes(const Unit& unit, const UnitFilter& filter)
{
    // An empty set asks for nothing and passes; otherwise one shared flag is enough, not all of
    // them.
    const auto isMet = [](auto wanted, auto present) { return wanted.none() || present.hasAny(wanted); };
    const core::UnitType& type = unit.unitType();
    return (!filter.unitClass || type.unitClass == *filter.unitClass) && (!filter.type || unit.type == *filter.type) &&
           (!filter.order || unit.order == *filter.order) &&
           (filter.container == -1 || unit.container == filter.container) &&
           isMet(filter.strategy, type.aiStrategies) && isMet(filter.ability, type.abilities) &&
           isMet(filter.orders, type.orders) && isMet(filter.airMissions, type.airMissions) &&
           hasRole(unit, filter.role) && isVisible(unit, filter.visibleTo);
}

} // namespace

int countUnitsOnTile(const GameState& state, core::TilePos pos, const UnitFilter& filter)
{
    return unitsAt(state, pos).count([&](const Unit& unit) { return passes(unit, filter); });
}

bool hasUnitOnTile(const GameState& state, core::TilePos pos, const UnitFilter& filter)
{
    return unitsAt(state, pos).any([&](const Unit& unit) { return passes(unit, filter); });
}

int freeTransportPlaces(const GameState& state, core::TilePos pos, int visibleTo)
{
    int places = 0;
    for (const Unit& unit : unitsAt(state, pos)) {
        // A carried unit takes one place and its own capacity is not added. A carrier with
        // capacity 4 and three units aboard gives 4 - 3 = 1.
        if (isVisible(unit, visibleTo))
            places += unit.container != -1 ? -1 : unit.transportCapacity();
    }
    return places;
}

} // namespace rules
