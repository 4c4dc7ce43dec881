#pragma once

#include "core/map/tile_pos.h"

#include <limits>

// Questions about what stands on a tile. A position may be off the map, where nothing stands; it is not wrapped.
// Owners are player slots, -1 for nobody. The `viewer` is the player who asks, -1 for one who knows everything: others
// take a unit of hidden nationality for a barbarian and, with `visibleOnly`, overlook the units they cannot see.

namespace rules {

class City;
class GameState;
class GameTile;

City* cityAt(const GameState& state, core::TilePos pos);
int cityOwnerAt(const GameState& state, core::TilePos pos);
int colonyOwnerAt(const GameState& state, core::TilePos pos);

/// The owner of the city, else of the colony, else of the barbarian camp that the viewer knows of.
int siteOwnerAt(const GameState& state, core::TilePos pos, int viewer);
/// The owner of the site, else of the first unit.
int occupantAt(const GameState& state, core::TilePos pos, int viewer, bool visibleOnly);
// The same for a tile that the caller holds already.
int siteOwnerAt(const GameState& state, const GameTile& tile, int viewer);
int occupantAt(const GameState& state, const GameTile& tile, int viewer, bool visibleOnly);
/// The owner of the first unit.
int unitOwnerAt(const GameState& state, core::TilePos pos, int viewer, bool visibleOnly);
/// The owner of the first unit that can attack or defend.
int combatUnitOwnerAt(const GameState& state, core::TilePos pos, int viewer, bool visibleOnly);
/// The owner of the first unit that can attack, defend or bombard, or is a nuclear weapon.
int tileUnitOwner(const GameState& state, core::TilePos pos, int viewer, bool visibleOnly);

/// The percentage that terrain, and a river on the side facing `attacker`, add to a defender at `pos`, which must be on
/// the map. An attacker off the map, such as `core::kNoTile`, gives the terrain's bonus alone.
int terrainDefenceBonus(const GameState& state, core::TilePos attacker, core::TilePos pos);
/// The percentage that a city or a fortress adds to a defender.
int tileDefenceValue(const GameState& state, core::TilePos pos);

/// Which cities `nearestCity` considers; -1 and null ask for nothing.
struct CityFilter {
    int owner = -1;
    int continent = -1; ///< A landmass that the city stands on, or a body of water that it borders.
    int exceptOwner = -1;
    int visibleTo = -1; ///< A player who must have explored the city's tile.
    const City* exceptCity = nullptr;
};

struct NearestCity {
    City* city = nullptr;
    // Both are the largest int when there is no city.
    int distance = std::numeric_limits<int>::max();
    int stepDistance = std::numeric_limits<int>::max();
};

/// Of equally near cities, the one with the lowest id.
NearestCity nearestCity(const GameState& state, core::TilePos pos, const CityFilter& filter = {});

} // namespace rules
