#pragma once

#include "base/random.h"
#include "core/map/map_grid.h"
#include "core/map/shuffle.h"

#include <cstdint>
#include <vector>

namespace core {

/// A stream of draws for one stage, region or tile of the map generator. Each has its own, seeded from the map's seed,
/// so that a world depends on nothing but its seed and its settings.
class MapRandom {
public:
    /// Neighbouring seeds begin alike, so the first `warmUp` draws are thrown away.
    explicit MapRandom(std::uint32_t seed, int warmUp = 0) : m_seed(seed) { discard(warmUp); }

    int below(int n) { return base::RandomGenerator::nextBelow(m_seed, n); }
    bool oneIn(int n) { return below(n) == 0; }
    bool percentChance(int percent) { return below(100) < percent; }

    void discard(int draws)
    {
        for (int i = 0; i < draws; ++i)
            base::RandomGenerator::nextFraction(m_seed);
    }
    void addToSeed(std::uint32_t addition) { m_seed += addition; }

    /// Every tile's position, in a random order.
    std::vector<TilePos> shuffledTiles(const MapGrid& grid)
    {
        std::vector<TilePos> tiles;
        for (const int index : shuffledIndexes(grid.width * grid.height / 2, [this](int n) { return below(n); }))
            tiles.push_back(grid.positionOf(index));
        return tiles;
    }

private:
    std::uint32_t m_seed;
};

} // namespace core
