#pragma once

#include "ai/unit/common.h"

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
/// Path cost times the workers already there; so the first tile without any, however far. A path must cost `leastCost`.
std::optional<TilePos> leastCrowded(Unit& unit, const Tiles& tiles, PathFlags flags, int leastCost);

} // namespace ai
