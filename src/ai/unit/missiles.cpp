// Cruise missiles and nuclear weapons wait until a target is worth them.
#include "ai/unit/actions.h"
#include "ai/unit/roles.h"
#include "ai/unit/target_values.h"
#include "rules/unit/tile_units.h"

namespace ai {

void aiCruiseMissile(Unit& unit)
{
    const auto valueOf = [&](TilePos pos) { return missileTargetValue(unit, pos); };
    if (!fireAt(unit, bestTargetWithin(unit, unit.unitType().bombardRange, valueOf)))
        hold(unit);
}

void aiTacticalNuke(Unit& unit)
{
    const Retaliation retaliation(unit.leader());
    // Only cities draw this weapon: a tile without one is worth 0, whatever else stands on it.
    const auto valueOf = [&](TilePos pos) {
        const City* city = cityAt(unit.state(), pos);
        return city ? nuclearTargetValue(unit, *city, true, retaliation) : 0;
    };
    const auto takesIt = [&](const Unit& ship) {
        return ship.hasStrategy(Strategy::NavalMissileTransport) && ship.canLoadInto(unit);
    };
    // Firing comes first; a ship on the same tile is looked for only when no shot was made, and
    // the unit holds when both fail.
    if (!fireAt(unit, bestTargetWithin(unit, unit.unitType().bombardRange, valueOf)) &&
        !board(unit, unitsAt(unit.state(), unit.pos).find(takesIt)))
        hold(unit);
}

void aiIcbm(Unit& unit)
{
    const Retaliation retaliation(unit.leader());
    MostValued<TilePos> best;
    // Every city in the game is weighed, whoever owns it and however far away, and all share the
    // one Retaliation built above.
    for (const City& city : unit.state().cities)
        best.offer(city.pos(), nuclearTargetValue(unit, city, true, retaliation));
    if (!fireAt(unit, best.item))
        hold(unit);
}

} // namespace ai
