#pragma once

#include "ai/unit/common.h"
#include "ai/unit/surroundings.h"

#include <span>

// The orders that work the land, and the journey. Each call is one step or one turn's work; the order ends when its
// goal is reached or out of reach.

namespace ai {

/// A worker drops its work when armed enemies are within so many tiles.
inline constexpr int kWorkerAlarmRange = 3;

/// A turn's work on its own tile, which completes the job once all who work on it have done enough.
void doTerrainJob(Unit& unit, Job job);

// These three make for `gotoPos`.
void goToTarget(Unit& unit);
void buildRoadTo(Unit& unit);
void buildColonyAt(Unit& unit);

// These two serve the city of `aiTarget`.
/// Leads water from the nearest source to the city.
void irrigateForCity(Unit& unit);
void improveCityTiles(Unit& unit);

/// Joins resources and cities to the road network.
void autoWork(Unit& unit);
void clearForests(Unit& unit);
void clearJungles(Unit& unit);
void clearPollution(Unit& unit);

// What the workers' role shares with these orders.

/// Whether water must be led to the city before its land can be irrigated, and the city has room to grow from that.
bool lacksWater(const City& city);
/// Whether the worker may undo finished work.
bool mayReplaceWorks(const Unit& unit);
/// The tile of the city that most needs the worker.
std::optional<TilePos> tileToImprove(const Unit& unit, const City& city);
bool isBeingWorked(const GameState& state, TilePos pos);

/// A tile that some workers already stand on, and how many.
struct CrowdedTile {
    TilePos pos;
    int workers = 0;
};
/// Whether the unit has a path to the tile that costs at least `leastCost`.
bool hasPathCosting(Unit& unit, TilePos goal, PathFlags flags, int leastCost);
/// Of the crowded tiles, the one with the least path cost, plus 1, times its workers; the first of equals.
std::optional<TilePos> leastCrowdedOf(Unit& unit, std::span<const CrowdedTile> tiles, PathFlags flags, int leastCost);

/// Of the tiles listed by index that are `wanted`, the one with the least path cost times the workers already there;
/// so the first without any that has a path, however far. A path must cost `leastCost`.
template <typename Predicate>
std::optional<TilePos> leastCrowded(Unit& unit, std::span<const int> tiles, Predicate wanted, PathFlags flags,
                                    int leastCost)
{
    // A tile without workers weighs nothing, so the first of them with a path wins and the tiles after it need not be
    // looked at. The crowded ones weigh at least 1, and need no search unless none without workers has a path.
    const GameState& state = unit.state();
    std::vector<CrowdedTile> crowded;
    for (const int index : tiles) {
        const GameTile& tile = state.world.tileAtIndex(index);
        if (!wanted(tile))
            continue;
        if (const int workers = countWithStrategy(state, tile.pos(), Strategy::Terraform); workers > 0)
            crowded.push_back({tile.pos(), workers});
        else if (hasPathCosting(unit, tile.pos(), flags, leastCost))
            return tile.pos();
    }
    return leastCrowdedOf(unit, crowded, flags, leastCost);
}

/// The indexes, ascending, of the tiles that are the player's territory, or none where the continent is -1; those of
/// them on the continent are those that a worker looks at when it looks for work on its owner's land there.
inline std::span<const int> territoryToSearch(const GameState& state, int player, int continent)
{
    return continent == -1 ? std::span<const int>{} : state.world.territoryTiles(player);
}

} // namespace ai
