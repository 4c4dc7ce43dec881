/*
 * Times Dijkstra runs over one fixed tile graph. The session and the graph are statics built on
 * the first call and reused by later ones, and the result buffers are allocated before the loop,
 * so neither world generation nor graph building enters the measured time.
 */
#include "bench/sweep.h"

#include "bench/games.h"
#include "rules/game/game_state.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <algorithm>
#include <chrono>

namespace bench {
namespace {

using TileGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, int>>;

TileGraph graphOf(const rules::GameState& state)
{
    const rules::World& world = state.world;
    TileGraph graph(world.tiles().size());
    for (const core::TilePos from : world.positions())
        for (const core::TilePos to : world.neighbours(from)) {
            // The weight belongs to the tile entered, so the two directions between a pair of
            // tiles can cost differently and the graph has to be directed. A cost of 0 becomes 1,
            // and a negative one cannot reach Boost's Dijkstra, which throws on negative edges.
            const int cost = state.scenario.terrain(world.tileAt(to).terrain()).movementCost;
            boost::add_edge(world.indexOf(from), world.indexOf(to), std::max(cost, 1), graph);
        }
    return graph;
}

} // namespace

void sweepTiles(benchmark::State& state)
{
    static GameSession world(recipeFor(kLargeWorld, 1));
    static const TileGraph graph = graphOf(world.state());
    const auto source = static_cast<TileGraph::vertex_descriptor>(boost::num_vertices(graph) / 2);
    std::vector<TileGraph::vertex_descriptor> predecessors(boost::num_vertices(graph));
    std::vector<int> distances(boost::num_vertices(graph));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        boost::dijkstra_shortest_paths(graph, source,
                                       boost::predecessor_map(predecessors.data()).distance_map(distances.data()));
        benchmark::DoNotOptimize(distances.data());
        // This manual time is what Google Benchmark reports only when the benchmark is registered
        // with `UseManualTime`.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["tiles"] = static_cast<double>(boost::num_vertices(graph));
}

} // namespace bench
