#include "core/mapgen/river_growth.h"

#include "base/math.h"
#include "core/map/map.h"
#include "core/mapgen/map_random.h"

#include <algorithm>

namespace core {
namespace {

constexpr int kMaxDepth = 20;
constexpr int kMinSourceDepth = 4;
constexpr int kMinForkSpacing = 2;
constexpr int kImpossible = -1;
constexpr int kWaterScore = -10;
constexpr std::uint32_t kSeedPerCorner = 42;
constexpr std::uint32_t kSeedPerTile = 666;

/// How far a river has come, and how it has wound.
struct Course {
    int depth = 0;
    int sinceFork = 0;
    int turn = 0;     ///< Right turns less left turns.
    int straight = 0; ///< Edges since the last turn.
};

enum class Turn { Left = -1, Straight = 0, Right = 1 };

struct Branch {
    Turn turn;
    int score;
};
using Branches = std::array<Branch, 3>;

Heading turned(Heading heading, int quarters)
{
    return static_cast<Heading>((base::toInt(heading) + quarters + 4) % 4);
}

int directionOf(Heading heading)
{
    return kEdgeDirections[base::toInt(heading)];
}

TilePos advance(TilePos point, Heading heading, int steps = 1)
{
    const TilePos step = tileSpiral[directionOf(heading)];
    return {point.x + steps * step.x, point.y + steps * step.y};
}

TilePos halve(TilePos point)
{
    return {point.x / 2, point.y / 2};
}

TilePos cornerAhead(RiverEdge edge)
{
    return advance(edge.middle, edge.heading);
}

RiverEdge continuation(RiverEdge edge, Turn turn)
{
    const Heading heading = turned(edge.heading, base::toInt(turn));
    return {advance(cornerAhead(edge), heading), heading};
}

/// The headings from an edge's middle to its two banks.
std::array<Heading, 2> banksOf(RiverEdge edge)
{
    return {turned(edge.heading, -1), turned(edge.heading, 1)};
}

/// A river seeks lowland near the sea and high ground further up.
int attraction(TerrainType terrain, int depth)
{
    const auto byDepth = [depth](int lower, int middle, int upper) {
        return depth < 4 ? lower : depth < 8 ? middle : upper;
    };
    switch (terrain) {
    case TerrainType::Desert: return byDepth(2, 0, -1);
    case TerrainType::Plains:
    case TerrainType::Forest:
    case TerrainType::Jungle: return byDepth(4, 2, -1);
    case TerrainType::Grassland: return byDepth(5, 2, -1);
    case TerrainType::Hills: return byDepth(-3, 5, 5);
    case TerrainType::Mountains: return byDepth(-3, 10, 15);
    default: return byDepth(0, 0, -1);
    }
}

class RiverGrowth {
public:
    explicit RiverGrowth(Map& map) : m_map(map) {}

    /// Lays the edge and grows on beyond it. False when no source was reached, and the edge was taken back.
    bool growRiver(RiverEdge edge, Course course)
    {
        if (course.depth > kMaxDepth) {
            raiseSource(advance(edge.middle, edge.heading, -1));
            return true;
        }
        changeBanks(edge, &Tile::addRiverFlags);
        const Branches branches = rankBranches(edge, course);
        const bool isDeadEnd = branches.front().score < 0;
        if (isDeadEnd && course.depth >= kMinSourceDepth && course.sinceFork >= kMinForkSpacing) {
            raiseSource(cornerAhead(edge));
            return true;
        }
        if (!isDeadEnd && branchRiver(edge, course, branches))
            return true;
        changeBanks(edge, &Tile::clearRiverFlags);
        return false;
    }

private:
    void changeBanks(RiverEdge edge, void (Tile::*change)(std::uint8_t))
    {
        for (const Heading bank : banksOf(edge)) {
            if (const TilePos pos = halve(advance(edge.middle, bank)); m_map.inBounds(pos))
                (m_map.tileAt(pos).*change)(riverBit(oppositeDirection(directionOf(bank))));
        }
    }

    /// On the tile north of the corner.
    void raiseSource(TilePos corner)
    {
        if (const std::optional<TilePos> pos = m_map.onMap(halve(corner) - TilePos{0, 1}))
            m_map.tileAt(*pos).setTerrainType(TerrainType::Mountains);
    }

    /// Best first. So that a river neither curls nor runs dead straight, a second turn the same way halves the score
    /// and a third is barred, and each further edge of a straight run halves it.
    Branches rankBranches(RiverEdge edge, Course course) const
    {
        const auto branch = [&](Turn turn) -> Branch {
            const int turnsThatWay = course.turn * base::toInt(turn);
            if (turnsThatWay > 1)
                return {turn, kImpossible};
            const int halvings = turn == Turn::Straight ? course.straight - 1 : turnsThatWay;
            return {turn, scoreRiverEdge(continuation(edge, turn), course.depth, 1 << std::max(halvings, 0))};
        };
        Branches branches = {branch(Turn::Left), branch(Turn::Straight), branch(Turn::Right)};
        std::stable_sort(branches.begin(), branches.end(), [](Branch a, Branch b) { return a.score > b.score; });
        return branches;
    }

    bool branchRiver(RiverEdge edge, Course course, const Branches& branches)
    {
        const int count = course.sinceFork >= kMinForkSpacing ? countForks(cornerAhead(edge), branches) : 1;
        bool reachedSource = false;
        for (int i = 0; i < count; ++i) {
            const Turn turn = branches[i].turn;
            const Course next = {.depth = course.depth + 1,
                                 .sinceFork = count == 2 ? 0 : course.sinceFork + 1,
                                 .turn = course.turn + base::toInt(turn),
                                 .straight = turn == Turn::Straight ? course.straight + 1 : 0};
            if (growRiver(continuation(edge, turn), next))
                reachedSource = true;
        }
        return reachedSource;
    }

    /// A close second is always followed too; the next possible branch, half of the time.
    int countForks(TilePos corner, const Branches& branches) const
    {
        const auto cornerNumber =
            static_cast<std::uint16_t>(corner.y * (m_map.width / 2) + static_cast<std::uint16_t>(corner.x) / 2);
        MapRandom random(m_map.generatorSeed + kSeedPerCorner * cornerNumber, 4);
        const int certain = branches[0].score - branches[1].score <= branches[0].score / 8 ? 2 : 1;
        return branches[certain].score >= 0 ? certain + random.below(2) : certain;
    }

    /// Judges an edge by the land around the third edge straight beyond it.
    int scoreRiverEdge(RiverEdge edge, int depth, int divisor) const
    {
        const std::array<Heading, 2> banks = banksOf(edge);
        if (!isClearAhead(edge, banks[0]) || !isClearAhead(edge, banks[1]))
            return kImpossible;
        int score = 0;
        for (const Heading bank : banks) {
            const TilePos centre = tileBeside(edge, bank, 3, 0);
            for (int index = 0; index < spiralCount[3]; ++index) {
                if (const TilePos pos = centre + tileSpiral[index]; m_map.inBounds(pos))
                    score += riverTileScore(pos, depth, index);
            }
        }
        return score / divisor;
    }

    /// The tile `outwards` tiles from the bank, `ahead` edges straight on.
    static TilePos tileBeside(RiverEdge edge, Heading bank, int ahead, int outwards)
    {
        return halve(advance(advance(edge.middle, edge.heading, 2 * ahead), bank, 1 + 2 * outwards));
    }

    /// Whether one bank leads on over land, and keeps away from other rivers and from the map's edges.
    bool isClearAhead(RiverEdge edge, Heading bank) const
    {
        const auto isLand = [&](int ahead) {
            const TilePos pos = tileBeside(edge, bank, ahead, 0);
            return m_map.inBounds(pos) && m_map.tileAt(pos).isLand();
        };
        const auto isDry = [&](int ahead, int outwards) {
            const TilePos pos = tileBeside(edge, bank, ahead, outwards);
            return m_map.inBounds(pos) && !m_map.tileAt(pos).hasRiver();
        };
        return isLand(0) && isLand(1) && isDry(1, 0) && isDry(1, 1) && isDry(2, 0) && isDry(2, 1) &&
               m_map.inBounds(tileBeside(edge, bank, 3, 0));
    }

    /// The noise is seeded by the tile, so a tile scores the same however often the search comes by.
    int riverTileScore(TilePos pos, int depth, int spiralIndex) const
    {
        const Tile& tile = m_map.tileAt(pos);
        if (tile.isWater())
            return kWaterScore;
        MapRandom random(m_map.generatorSeed + kSeedPerTile * m_map.indexOf(pos), 4);
        const auto noise = [&random] { return random.below(11) - 5; };
        const int weight = spiralIndex == 0 ? 4 : spiralIndex == 1 ? 2 : 1;
        const int weighted = (attraction(tile.terrain(), depth) + noise()) * weight;
        return weighted + noise();
    }

    Map& m_map;
};

} // namespace

void growRiverFrom(Map& map, RiverEdge mouth)
{
    RiverGrowth(map).growRiver(mouth, {});
}

} // namespace core
