// Where rivers meet the sea. Their course inland is the matter of river_growth.cpp.

#include "core/map/map.h"
#include "core/mapgen/map_random.h"
#include "core/mapgen/river_growth.h"
#include "core/mapgen/stages.h"

#include <algorithm>
#include <span>

namespace core {
namespace {

constexpr std::uint32_t kRiverSeed = 555777;
constexpr int kMaxRivers = 256;
constexpr int kSizeSureOfRiver = 37;
constexpr int kMouthSpacing = 3;

struct Mouth {
    int score = 0;
    int tileIndex = 0; ///< 0 marks an empty slot.
};
using MouthSlots = std::array<Mouth, kMaxRivers>;

/// Shares the mouth slots out by size, and gives for each continent where its slots end; they begin where those of the
/// one before end. The sums are 8 bits wide and stop at the first continent without a share, so ranges may overlap.
/// Every world that a seed stands for depends on that.
std::vector<std::uint8_t> shareOutSlots(const Map& map)
{
    int budget = std::min(map.tileCount() * 3 / 200, kMaxRivers);
    std::vector<std::uint8_t> ends;
    for (const Continent& continent : map.continents) {
        ends.push_back(continent.size >= kSizeSureOfRiver ? 1 : 0);
        budget -= ends.back();
    }
    int tilesLeft = map.tileCount();
    for (int id = map.continentCount() - 1; id >= 0; --id) {
        const int share = map.continent(id).size * budget / tilesLeft;
        ends[id] = static_cast<std::uint8_t>(ends[id] + share);
        budget -= share;
        tilesLeft -= map.continent(id).size;
    }
    for (int id = 1; id < map.continentCount() && ends[id] != 0; ++id)
        ends[id] += ends[id - 1];
    return ends;
}

/// The edge that leads inland from a tile's south corner, if a straight shore passes through that corner.
/// Its coordinates are not wrapped.
std::optional<RiverEdge> mouthEdge(const Map& map, TilePos pos)
{
    const std::optional<TilePos> west = map.neighbour(pos, kSouthWest);
    const std::optional<TilePos> east = map.neighbour(pos, kSouthEast);
    const std::optional<TilePos> south = map.neighbour(pos, kSouth);
    if (!west || !east || !south)
        return std::nullopt;
    const bool landNorth = map.tileAt(pos).isLand();
    const bool landWest = map.tileAt(*west).isLand();
    if (landNorth == map.tileAt(*south).isLand() || landWest == map.tileAt(*east).isLand())
        return std::nullopt;

    const TilePos bank = landNorth ? pos : pos + tileSpiral[kSouth];
    const TilePos otherBank = pos + tileSpiral[landWest ? kSouthWest : kSouthEast];
    const Heading heading = landNorth ? (landWest ? Heading::NorthWest : Heading::NorthEast)
                                      : (landWest ? Heading::SouthWest : Heading::SouthEast);
    return RiverEdge{bank + otherBank, heading};
}

/// Favours a broad hinterland, and jungle above all.
int scoreMouth(const Map& map, TilePos pos)
{
    constexpr int kPerTile = 8;
    constexpr std::array<int, 3> kBonusByRing = {56, 24, 8};
    int score = 0;
    for (const auto [index, near] : map.spiral(pos, spiralCount[5]).indexed()) {
        const Tile& tile = map.tileAt(near);
        if (tile.continentId() != map.tileAt(pos).continentId())
            continue;
        score += kPerTile;
        if (index < spiralCount[2] && tile.isLand() && tile.terrain() != TerrainType::FloodPlain)
            score += kBonusByRing[spiralRingOf(index)] * (tile.terrain() == TerrainType::Jungle ? 2 : 1);
    }
    return score;
}

/// Enters a mouth among a continent's best, unless it lies close to one of them.
void offerMouth(const Map& map, std::span<Mouth> best, TilePos pos)
{
    const Mouth mouth = {scoreMouth(map, pos), map.indexOf(pos)};
    const auto isWorse = [&](Mouth other) { return other.score < mouth.score; };
    const auto isClose = [&](Mouth other) {
        return other.tileIndex != 0 && map.stepDistance(pos, map.positionOf(other.tileIndex)) <= kMouthSpacing;
    };
    const auto place = std::find_if(best.begin(), best.end(), isWorse);
    if (place == best.end() || std::any_of(best.begin(), best.end(), isClose))
        return;
    std::move_backward(place, best.end() - 1, best.end());
    *place = mouth;
}

MouthSlots chooseMouths(const Map& map)
{
    const std::vector<std::uint8_t> ends = shareOutSlots(map);
    MouthSlots slots{};
    for (const TilePos pos : MapRandom(map.generatorSeed + kRiverSeed).shuffledTiles(map)) {
        const int id = map.tileAt(pos).continentId();
        const int begin = id == 0 ? 0 : ends[id - 1];
        if (begin < ends[id] && mouthEdge(map, pos))
            offerMouth(map, std::span(slots).subspan(begin, ends[id] - begin), pos);
    }
    return slots;
}

/// Whether the edge has a bank on either side without crossing a seam.
bool liesWithinMap(const Map& map, RiverEdge edge)
{
    return edge.middle.x > 0 && edge.middle.x < 2 * (map.width - 1) && edge.middle.y < 2 * (map.height - 1);
}

/// Whether river edges come to one of the tile's corners from both sides.
bool riverCornerJoins(const Map& map, TilePos pos, int corner)
{
    const auto comesFrom = [&](int side, int otherSide) {
        const std::optional<TilePos> near = map.neighbour(pos, side);
        return near && (map.tileAt(pos).hasRiverTowards(side) || map.tileAt(*near).hasRiverTowards(otherSide));
    };
    const int left = previousDirection(corner);
    const int right = nextDirection(corner);
    return map.neighbour(pos, corner) && comesFrom(left, right) && comesFrom(right, left);
}

} // namespace

void makeRivers(Map& map)
{
    for (const Mouth& mouth : chooseMouths(map)) {
        if (mouth.tileIndex == 0)
            continue;
        const std::optional<RiverEdge> edge = mouthEdge(map, map.positionOf(mouth.tileIndex));
        if (edge && liesWithinMap(map, *edge))
            growRiverFrom(map, *edge);
    }
    joinRiverCorners(map);
}

void joinRiverCorners(Map& map)
{
    for (const TilePos pos : map.positions()) {
        for (const int corner : kCornerDirections) {
            if (riverCornerJoins(map, pos, corner))
                map.tileAt(pos).addRiverFlags(riverBit(corner));
        }
    }
}

} // namespace core
