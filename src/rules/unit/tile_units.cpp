/*
 * Keeps the chain of units on a tile, together with the counts and sight that depend on it.
 * Linking puts a unit in front of the old head, while unlinking closes the gap it leaves. Both
 * change the chain and the counts together, so neither should be bypassed.
 */
#include "rules/unit/tile_units.h"

namespace rules {

std::vector<Unit*> TileUnits::snapshot() const
{
    std::vector<Unit*> units;
    for (Unit& unit : *this)
        units.push_back(&unit);
    return units;
}

void TileUnits::link(Unit& unit, GameTile& tile)
{
    unit.m_nextOnTile = unit.state().units.objectAt(tile.unitChainHead());
    tile.setUnitChainHead(unit.id);
    unit.state().world.countUnitNear(tile.pos(), unit.owner, +1);
    unit.state().world.countUnitOn(tile, unit.owner, +1);
    unit.countInSight(tile.pos());
}

void TileUnits::unlink(Unit& unit, GameTile& tile)
{
    unit.countOutOfSight();
    unit.state().world.countUnitNear(tile.pos(), unit.owner, -1);
    unit.state().world.countUnitOn(tile, unit.owner, -1);
    Unit* const next = unit.m_nextOnTile;
    unit.m_nextOnTile = nullptr;
    if (tile.unitChainHead() == unit.id) {
        tile.setUnitChainHead(next ? next->id : -1);
        return;
    }
    // The chain runs one way only, so a unit behind the head must search for its predecessor.
    const auto precedes = [&](const Unit& other) { return other.m_nextOnTile == &unit; };
    if (Unit* previous = unitsAt(unit.state(), tile).find(precedes))
        previous->m_nextOnTile = next;
}

} // namespace rules
