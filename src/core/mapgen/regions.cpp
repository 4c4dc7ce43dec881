// Regions: patches of a few land tiles, all flat or all hilly, that will share one terrain.

#include "core/map/map.h"
#include "core/mapgen/map_random.h"
#include "core/mapgen/stages.h"

#include <optional>

namespace core {
namespace {

constexpr std::uint32_t kRegionOrderSeed = 54321;
constexpr std::uint32_t kSeedPerRegion = 29;
constexpr int kWalks = 16;
constexpr int kMovesPerWalk = 3;
constexpr int kMinRegionSize = 4;
constexpr int kEdgeCount = kEdgeDirections.size();

/// The making of one region.
class RegionGrowth {
public:
    RegionGrowth(const Map& map, TileRegions& regions, TilePos start, int region)
        : m_map(map), m_regions(regions), m_start(start), m_startTile(map.tileAt(start)), m_region(region),
          m_random(map.generatorSeed + region * kSeedPerRegion, 4)
    {}

    /// False when the region stayed so small that its neighbours took all of it.
    bool growRegion()
    {
        for (int walks = 0; walks < kWalks && walk(); ++walks) {
        }
        for (int before = 0; m_size < kMinRegionSize && m_size != before;) {
            before = m_size;
            dissolve();
        }
        return m_size > 0;
    }

private:
    int& regionAt(TilePos pos) { return m_regions[m_map.indexOf(pos)]; }

    /// The tile at a spiral index from `pos`, if that lies on the region's continent.
    std::optional<TilePos> onContinent(TilePos pos, int index) const
    {
        const std::optional<TilePos> near = m_map.neighbour(pos, index);
        return near && m_map.tileAt(*near).continentId() == m_startTile.continentId() ? near : std::nullopt;
    }

    /// Strolls from the start and takes the first free tile. False when hemmed in.
    bool walk()
    {
        TilePos pos = m_start;
        for (int moves = 0; moves < kMovesPerWalk; ++moves) {
            if (regionAt(pos) == kNoRegion) {
                regionAt(pos) = m_region;
                ++m_size;
                break;
            }
            const std::optional<TilePos> next = randomStep(pos);
            if (!next)
                return false;
            pos = *next;
        }
        return true;
    }

    std::optional<TilePos> randomStep(TilePos pos)
    {
        const int first = m_random.below(kEdgeCount);
        for (int turn = 0; turn < kEdgeCount; ++turn) {
            const std::optional<TilePos> next = onContinent(pos, kEdgeDirections[(first + turn) % kEdgeCount]);
            if (next && m_map.tileAt(*next).isHillsOrMountains() == m_startTile.isHillsOrMountains() &&
                (regionAt(*next) == kNoRegion || regionAt(*next) == m_region))
                return next;
        }
        return std::nullopt;
    }

    /// Gives the region's tiles away, from the outside in.
    void dissolve()
    {
        for (int index = spiralCount[2]; index >= 0; --index) {
            const std::optional<TilePos> pos = onContinent(m_start, index);
            if (!pos || regionAt(*pos) != m_region)
                continue;
            if (const int heir = heirOf(*pos); heir != kNoRegion) {
                regionAt(*pos) = heir;
                --m_size;
            }
        }
    }

    /// The first other region that borders the tile twice, else the last that borders it at all.
    int heirOf(TilePos pos)
    {
        std::vector<int> others;
        for (const int direction : kEdgeDirections) {
            const std::optional<TilePos> near = onContinent(pos, direction);
            if (near && regionAt(*near) != kNoRegion && regionAt(*near) != m_region)
                others.push_back(regionAt(*near));
        }
        for (const int other : others) {
            if (std::count(others.begin(), others.end(), other) > 1)
                return other;
        }
        return others.empty() ? kNoRegion : others.back();
    }

    const Map& m_map;
    TileRegions& m_regions;
    TilePos m_start;
    const Tile& m_startTile;
    int m_region;
    MapRandom m_random;
    int m_size = 0;
};

} // namespace

void makeRegions(const Map& map, TileRegions& regions)
{
    std::vector<int> regionCounts(map.continents.size());
    for (const TilePos pos : MapRandom(map.generatorSeed + kRegionOrderSeed).shuffledTiles(map)) {
        const Tile& tile = map.tileAt(pos);
        if (tile.isWater() || regions[map.indexOf(pos)] != kNoRegion)
            continue;
        int& count = regionCounts[tile.continentId()];
        if (RegionGrowth(map, regions, pos, count).growRegion())
            ++count;
    }
}

} // namespace core
