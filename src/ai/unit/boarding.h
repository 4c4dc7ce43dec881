#pragma once

#include "ai/unit/common.h"

// How a land unit finds a ship, an aircraft or an army to ride in.

namespace ai {

/// A sound ship on a coastal tile that has use for the unit: for settlers, for their guards, or for a war.
Unit* findTransportAt(const Unit& unit, TilePos pos);
/// The fullest sound aircraft on the tile that takes the unit.
Unit* findAirTransportAt(const Unit& unit, TilePos pos);
/// The owner's cities on the unit's continent where `findTransportAt` finds one.
Tiles portsWithTransport(const Unit& unit);

/// Boards a ship in the city where it stands.
bool boardShipInPort(Unit& unit);
bool stepTowardShip(Unit& unit, int maxTurns = kOutOfReach);
/// Joins the fullest army on its tile that wants it.
bool joinArmyHere(Unit& unit);
bool stepTowardArmy(Unit& unit);

} // namespace ai
