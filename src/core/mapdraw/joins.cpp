/*
 * Chooses art from what surrounds a tile or a corner and from its place on the map. Nothing is
 * kept between calls, so the same map and position give the same answer in any order of drawing.
 * The rivers at a corner are gathered from the four tiles that meet there.
 */
#include "core/mapdraw/joins.h"

#include "base/random.h"
#include "core/mapdraw/corners.h"

namespace core {
namespace {

/// What one of the tiles around a corner adds to the river there.
struct Bank {
    struct Arm {
        int edge; ///< The direction of the tile's edge.
        DiagonalBit bit;
    };
    std::array<Arm, 2> arms;
    std::uint32_t mark;
};

/// In the order of `kTilesAroundCorner`.
constexpr std::array<Bank, 4> kBanks{{
    {{{{kSouthEast, kNorthEastBit}, {kSouthWest, kNorthWestBit}}}, 0x8000000},
    {{{{kNorthEast, kNorthWestBit}, {kSouthEast, kSouthWestBit}}}, 0x4000000},
    {{{{kSouthWest, kSouthEastBit}, {kNorthWest, kNorthEastBit}}}, 0x2000000},
    {{{{kNorthEast, kSouthEastBit}, {kNorthWest, kSouthWestBit}}}, 0x1000000},
}};

// These values index both `kTilesAroundCorner` and `kBanks`, so the three orders must agree.
enum Side { kNorthTile, kWestTile, kEastTile, kSouthTile };

/// A mountain hides the rivers that run behind it.
bool coversRiver(const Tile& tile, int side)
{
    if (tile.hasCity())
        return true;
    // A mountain south of the corner covers it in any case. One to the west or east does so only
    // if a river follows its upper edge on the corner's side, and one to the north never does.
    return tile.terrain() == TerrainType::Mountains &&
           (side == kSouthTile || (side == kWestTile && tile.hasRiverTowards(kNorthEast)) ||
            (side == kEastTile && tile.hasRiverTowards(kNorthWest)));
}

} // namespace

// Takes the midpoint of the two tiles and treats opposite directions alike, so both tiles get the
// same answer for the edge they share. From (1, 3) to (2, 2) the midpoint is (1, 2), and 1 + 2 * 2
// is divisible by 5, so that edge is left unjoined from either side.
bool passesJoinPattern(TilePos pos, TilePos neighbour, int diagonal)
{
    const int across = (pos.x + neighbour.x) / 2;
    const int down = (pos.y + neighbour.y) / 2;
    if (((1 << diagonal) & (kNorthEastBit | kSouthWestBit)) != 0)
        return (3 * across - down) % 7 != 0 && (across + 2 * down) % 5 != 0 && (7 * across + down) % 11 != 0;
    return (3 * across - down) % 5 != 0 && (across - 2 * down) % 5 != 0;
}

int variantAt(const Map& map, TilePos pos, VariantStream stream, int count)
{
    const auto index = static_cast<std::uint16_t>(map.indexOf(pos));
    std::uint32_t seed = map.generatorSeed + index * stream.multiplier;
    for (int draw = 0; draw < stream.discardedDraws; ++draw)
        base::RandomGenerator::nextFraction(seed);
    return base::RandomGenerator::nextBelow(seed, count);
}

// Hills and mountains around are neutral, but one neighbour of any other open terrain makes the
// slope bare. Two forests and a jungle give forest; one of each is settled by a variant.
ReliefCover reliefCoverAt(const Map& map, TilePos pos)
{
    if (map.tileAt(pos).isSnowCappedMountains())
        return ReliefCover::Snow;

    int forests = 0;
    int jungles = 0;
    for (const TilePos offset : kDiagonals) {
        const std::optional<TilePos> neighbour = map.onMap(pos + offset);
        if (!neighbour)
            continue;
        const Tile& tile = map.tileAt(*neighbour);
        if (tile.terrain() == TerrainType::Forest)
            ++forests;
        else if (tile.terrain() == TerrainType::Jungle)
            ++jungles;
        else if (!tile.isHillsOrMountains())
            return ReliefCover::Bare;
    }
    if (forests + jungles == 0)
        return ReliefCover::Bare;
    const bool isForest = forests == jungles ? variantAt(map, pos, kReliefVariants, 2) == 0 : forests > jungles;
    return isForest ? ReliefCover::Forest : ReliefCover::Jungle;
}

RiverCorner riverCornerAt(const Map& map, TilePos corner)
{
    RiverCorner river;
    for (int side = kNorthTile; side <= kSouthTile; ++side) {
        const std::optional<TilePos> pos = map.onMap(corner + kTilesAroundCorner[side]);
        if (!pos)
            continue;
        const Tile& tile = map.tileAt(*pos);
        for (const Bank::Arm& arm : kBanks[side].arms) {
            if (!tile.hasRiverTowards(arm.edge))
                continue;
            // Each arm runs between two of the four tiles, so a river recorded on either bank is
            // enough.
            river.arms |= arm.bit;
            if (tile.terrain() == TerrainType::FloodPlain)
                river.floodplainArms |= arm.bit;
        }
        river.isCovered |= coversRiver(tile, side);
        river.isMarked |= (tile.highFlags().bits() & kBanks[side].mark) != 0;
        river.isOnCoast |= side != kNorthTile && tile.baseTerrain() == TerrainType::Coast;
    }
    return river;
}

} // namespace core
