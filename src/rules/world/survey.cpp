// What is worked out once from the lie of the land: chokepoints and lines of sight.

#include "rules/world/world.h"

namespace rules {
namespace {

using core::TerrainType;
using core::TilePos;

/// A chokepoint has more than this many tiles on either side.
constexpr int kMinSideSize = 25;

/// The separate stretches of foreign ground (another continent, or beyond the map) that the tile's edges touch.
int countGaps(const World& world, TilePos pos)
{
    const auto isForeign = [&](int direction) {
        const TilePos near = pos + core::tileSpiral[direction];
        return !world.inBounds(near) || world.tileAt(near).continentId() != world.tileAt(pos).continentId();
    };
    int gaps = 0;
    for (const int edge : core::kEdgeDirections) {
        const int corner = core::nextDirection(edge);
        if (isForeign(edge) && !(isForeign(corner) && isForeign(core::nextDirection(corner))))
            ++gaps;
    }
    return gaps;
}

/// Measures the parts into which a continent falls without one of its tiles.
class SideMeasure {
public:
    explicit SideMeasure(const World& world) : m_world(world), m_visitedBy(world.tileCount(), -1) {}

    bool splitsContinent(TilePos pos)
    {
        m_test = m_world.indexOf(pos);
        m_visitedBy[m_test] = m_test;
        const int continent = m_world.tileAt(pos).continentId();
        return m_world.neighbours(pos).any([&](TilePos near) {
            if (m_world.tileAt(near).continentId() != continent)
                return false;
            const int size = fillFrom(near);
            return size > kMinSideSize && size < m_world.continent(continent).size - kMinSideSize;
        });
    }

private:
    int fillFrom(TilePos start)
    {
        const core::Map& map = m_world;
        const bool isLand = map.tileAt(start).isLand();
        m_reached.assign(1, start);
        m_visitedBy[map.indexOf(start)] = m_test;
        for (std::size_t next = 0; next < m_reached.size(); ++next) {
            for (const auto [direction, near] : map.neighbours(m_reached[next]).indexed()) {
                int& visitedBy = m_visitedBy[map.indexOf(near)];
                if (visitedBy != m_test && (isLand || core::isEdgeDirection(direction)) &&
                    map.tileAt(near).isLand() == isLand) {
                    visitedBy = m_test;
                    m_reached.push_back(near);
                }
            }
        }
        return static_cast<int>(m_reached.size());
    }

    const World& m_world;
    std::vector<int> m_visitedBy; ///< For each tile, the index of the last tested tile whose fills reached it.
    std::vector<TilePos> m_reached;
    int m_test = -1;
};

/// For each tile of ring 2, the one or two neighbours that lie between it and the centre; 0 is none.
constexpr std::array<std::array<int, 2>, core::kSightArea - core::kNeighbourhood> spiralBetween = {{
    {8, 1},
    {1, 0},
    {1, 2},
    {2, 3},
    {3, 0},
    {3, 4},
    {4, 5},
    {5, 0},
    {5, 6},
    {6, 7},
    {7, 0},
    {7, 8},
    {8, 0},
    {2, 0},
    {4, 0},
    {6, 0},
}};

/// Whether a line of sight from or to `high` passes over `between`.
bool risesAbove(TerrainType high, TerrainType between)
{
    if (between == TerrainType::Mountains)
        return false;
    const bool isOpen =
        between != TerrainType::Hills && between != TerrainType::Forest && between != TerrainType::Jungle;
    return high == TerrainType::Mountains || (high == TerrainType::Hills && isOpen);
}

bool seesIntoSecondRing(const World& world, TilePos pos, core::SpiralEntry target)
{
    for (const int direction : spiralBetween[target.index - core::kNeighbourhood]) {
        const std::optional<TilePos> near = direction != 0 ? world.neighbour(pos, direction) : std::nullopt;
        if (!near)
            continue;
        const TerrainType between = world.tileAt(*near).terrain();
        if (core::isWater(between) || risesAbove(world.tileAt(pos).terrain(), between) ||
            risesAbove(world.tileAt(target.pos).terrain(), between))
            return true;
    }
    return false;
}

} // namespace

void World::markChokepoints()
{
    SideMeasure sides(*this);
    for (GameTile& tile : tiles()) {
        if (countGaps(*this, tile.pos()) > 1 && sides.splitsContinent(tile.pos()))
            tile.setFlags(core::TileFlag::Chokepoint);
    }
}

void World::computeSightMask(TilePos pos)
{
    std::uint32_t mask = 0;
    for (const core::SpiralEntry target : spiral(pos, core::kSightArea).indexed()) {
        if (target.index < core::kNeighbourhood || seesIntoSecondRing(*this, pos, target))
            mask |= 1U << target.index;
    }
    tileAt(pos).sightMask = mask;
}

void World::computeSightMasks()
{
    for (const TilePos pos : positions())
        computeSightMask(pos);
}

} // namespace rules
