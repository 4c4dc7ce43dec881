#pragma once

#include "bench/row.h"

namespace bench {

/// The yardstick of the game's own work: one run of Boost.Graph's Dijkstra from the middle of a large world, over a
/// graph of all its tiles built beforehand. Each tile links to its eight neighbours, and a step costs the movement
/// cost of the terrain it enters. Times itself, so it can stand beside measurements that are timed by hand.
void sweepTiles(benchmark::State& state);

} // namespace bench
