#pragma once

#include "ai/unit/common.h"

#include <span>
#include <utility>

// What a unit finds on the map around it, and what its owner plans there. A continent may be a body of water, or -1
// for that of a ship in an inland city.

namespace ai {

/// Continents of fewer tiles count for less in a war.
inline constexpr int kSmallContinent = 21;

/// The length of the spiral that covers a range, as far as the spiral goes.
constexpr int spiralWithin(int range)
{
    return core::spiralCount[std::clamp(range, 0, core::kMaxRing)];
}

/// That of its tile, whereas `Unit::continent` is a ship's body of water.
inline int continentUnder(const Unit& unit)
{
    return unit.tile().continentId();
}

// Tiles

/// The tiles at those indices that are `wanted`, in the order given.
template <typename Predicate>
Tiles tilesAmong(const GameState& state, std::span<const int> indices, Predicate wanted)
{
    Tiles found;
    for (const int index : indices) {
        if (const GameTile& tile = state.world.tileAtIndex(index); wanted(tile))
            found.push_back(tile.pos());
    }
    return found;
}

/// The tiles of the continent that are `wanted`, in index order.
template <typename Predicate>
Tiles tilesOn(const GameState& state, int continent, Predicate wanted)
{
    return tilesAmong(state, state.world.continentTiles(continent), std::move(wanted));
}

/// The chokepoints of the continent that are `wanted`, in index order: those that `tilesOn` would find among them.
template <typename Predicate>
Tiles chokepointsOn(const GameState& state, int continent, Predicate wanted)
{
    return tilesAmong(state, state.world.chokepointTiles(continent), std::move(wanted));
}

/// The tiles of the continent within a range of `centre`, that one aside, in spiral order.
Tiles tilesAround(const GameState& state, TilePos centre, int range, int continent);

/// A luxury or a strategic resource on the map.
struct Deposit {
    TilePos pos;
    int good = core::kNone;
    bool isStrategic = false;
};

std::optional<Deposit> depositAt(const GameState& state, TilePos pos, int viewer);
/// In index order.
std::vector<Deposit> depositsOn(const GameState& state, int continent, int viewer);

inline bool isOnTradeNetwork(const GameTile& tile, int player)
{
    return tile.tradeNetworkId(player) != -1;
}

/// Also true of two tiles that are both off the player's networks.
inline bool shareRoadNetwork(const Leader& player, TilePos a, TilePos b)
{
    const rules::World& world = player.state.world;
    return world.tileAt(a).tradeNetworkId(player.id) == world.tileAt(b).tradeNetworkId(player.id);
}

/// A colony that the player's roads reach, and which is therefore worth a guard.
inline bool isLinkedColony(const GameTile& tile, int player)
{
    return tile.hasColony() && isOnTradeNetwork(tile, player);
}

/// A chokepoint that is not in the territory of a player whom the unit must leave in peace. Inline, since units ask it
/// of every chokepoint of their continent.
inline bool isChokepointOpenTo(const Unit& unit, const GameTile& tile)
{
    return tile.isChokepoint() &&
           (tile.owner() == 0 || tile.owner() == unit.owner || unit.mayAttackPlayer(tile.owner(), false));
}
/// The owner's cities that lie on the ship's body of water, by continent and then by id.
std::vector<const City*> portsOf(const Unit& ship);

// Units on a tile

int countWithStrategy(const GameState& state, TilePos pos, Strategy strategy);
/// Those of them that escort nobody.
int countGarrison(const GameState& state, TilePos pos, Strategy strategy, int viewer = -1);
/// The garrisons of defenders and of attackers together.
int countTroops(const GameState& state, TilePos pos);
/// Who could guard the tile in the unit's place: defenders and, unless it is one itself, attackers.
int countGuardsLike(const Unit& unit, TilePos pos);
/// Whether that count is above 0; the attackers are counted only where no defender is.
bool hasGuardsLike(const Unit& unit, TilePos pos);
int countLandDefenders(const GameState& state, TilePos pos, int viewer = -1);
/// Whether that count is above 0.
bool hasLandDefender(const GameState& state, TilePos pos, int viewer = -1);
int countAboard(const Unit& carrier, Strategy strategy);
/// Whether the unit stands in a city that cannot spare it: one larger than a town keeps one of its kind.
bool isKeptByCity(const Unit& unit, Strategy strategy);

// Friends and foes

/// Those of whom `Unit::mayAttackPlayer` holds.
core::PlayerSet attackablePlayers(const Unit& unit, bool includeTargets);
/// At war with the player, or about to be.
bool isEnemyOrTarget(const Leader& player, int other);
/// Whether armed barbarians or enemies are within range. Without a nationality, any foreigner is an enemy.
bool isThreatened(const Unit& unit, int range);

// The owner's plans

base::Flags<ContinentPlan> planFor(const Leader& player, int continent);
/// Whether the player is invaded there, or attacks a city there.
bool isFightingOn(const Leader& player, int continent);
/// The city that the player means to attack there, if any.
City* targetCityOn(const Leader& player, int continent);
/// All of those, in the order of their continents.
std::vector<const City*> targetCities(const Leader& player);

/// How far a player has explored a continent.
enum class Explored : std::uint32_t { Shores = 0x1, Seas = 0x2, Oceans = 0x4 };

base::Flags<Explored> explorationOf(const Leader& player, int continent);

} // namespace ai
