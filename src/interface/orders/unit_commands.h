#pragma once

#include "core/scenario/unit_type.h"
#include "interface/orders/targets.h"

/// What the player tells a unit to do, whether by key, button, menu or click.
namespace interface {

class Context;

/// For null, the selected unit. False when the unit may not do that now; true also when there is no unit, or the
/// player thinks better of it.
bool performUnitAction(Context& context, core::OrderFlag action, rules::Unit* unit = nullptr);

// For the selected unit; nothing happens without one.

/// One step, which may be an attack. A map message says why not, where the reason is not plain to see.
void moveSelectedUnit(Context& context, int direction);
/// Interception starts at once; the other missions ask for their target.
void beginAirMission(Context& context, core::AirMission mission);
/// `RoadTo`, `RailroadTo` or `ColonyTo`, if the unit can start on it.
void startRouteMode(Context& context, PointerMode mode);
/// Carries out a pointer mode's command on a tile that it has accepted.
void clickInMode(Context& context, PointerMode mode, core::TilePos target);

void automateWorker(rules::Unit& unit, bool keepsImprovements);
/// Offers to upgrade every unit of that type which the local player could upgrade now.
void upgradeAll(Context& context, int unitType);

} // namespace interface
