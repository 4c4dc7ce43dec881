#pragma once

// The roles. Each call decides and performs one action of a unit that has no order.

namespace rules {
class Unit;
}

namespace ai {

/// Every unit of the barbarians, whatever its type's strategy.
void aiBarbarian(rules::Unit& unit);

// On land

void aiOffense(rules::Unit& unit);
void aiDefense(rules::Unit& unit);
void aiArtillery(rules::Unit& unit);
void aiExploreRole(rules::Unit& unit);
void aiArmy(rules::Unit& unit);
void aiTerraform(rules::Unit& unit);
void aiSettle(rules::Unit& unit);
void aiLeader(rules::Unit& unit);

// At sea

void aiNavalPower(rules::Unit& unit);
void aiNavalTransport(rules::Unit& unit);
void aiNavalCarrier(rules::Unit& unit);
void aiNavalMissileTransport(rules::Unit& unit);
/// An armed ship without cargo acts as a warship while its owner neither has nor builds one. False when it does not.
bool standInForWarship(rules::Unit& unit);

// In the air

void aiAirBombard(rules::Unit& unit);
void aiAirDefense(rules::Unit& unit);
void aiAirTransport(rules::Unit& unit);
void aiCruiseMissile(rules::Unit& unit);
void aiTacticalNuke(rules::Unit& unit);
void aiIcbm(rules::Unit& unit);

} // namespace ai
