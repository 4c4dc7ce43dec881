/*
 * Checks the geometry that the map rests on: the table of offsets in rings around a tile, and the
 * grid that numbers tiles, finds neighbours and measures distances. Tiles exist only where x + y
 * is even, so a step over an edge changes both coordinates by one and a step over a corner changes
 * one of them by two. Grids are plain values built inside each case; no terrain is needed.
 */
#include "tests/core/map/small_map.h"

#include <gmock/gmock.h>

#include <set>

namespace core {
namespace {

using testing::ElementsAre;

// Takes the range by value and copies its positions, so that gmock can compare them as a vector,
// order included.
template <typename Range>
std::vector<TilePos> collect(Range range)
{
    std::vector<TilePos> positions;
    for (const TilePos pos : range)
        positions.push_back(pos);
    return positions;
}

TEST(Spiral, HoldsEachTileOfEachRingOnce)
{
    std::set<std::pair<int, int>> seen;
    for (int index = 0; index < kSpiralSize; ++index) {
        const TilePos offset = tileSpiral[index];
        EXPECT_TRUE(seen.emplace(offset.x, offset.y).second);
        // Halving |x| + |y| gives the ring, as both {1, 1} and {2, 0} lie in the first.
        EXPECT_EQ(std::abs(offset.x) + std::abs(offset.y), 2 * spiralRingOf(index));
        EXPECT_EQ(spiralIndexOf(offset, kSpiralSize), index);
        // The second argument is an exclusive limit on the search: entry `index` is not found
        // among the first `index` entries.
        EXPECT_EQ(spiralIndexOf(offset, index), -1);
    }
    // Ring n has 8n tiles, so rings 0 to 8 take up 1 + 8 * 36 = 289 entries and index 300 falls in
    // ring 9.
    EXPECT_EQ(spiralRingOf(300), 9);
    EXPECT_EQ(spiralIndexOf({18, 0}, kSpiralSize), -1);
}

TEST(Spiral, SecondRingRunsAlongItsEdgesAndEndsWithTheCorners)
{
    const std::vector<TilePos> expected = {{1, -3}, {2, -2},  {3, -1},  {3, 1},   {2, 2},  {1, 3}, {-1, 3}, {-2, 2},
                                           {-3, 1}, {-3, -1}, {-2, -2}, {-1, -3}, {0, -4}, {4, 0}, {0, 4},  {-4, 0}};
    // The centre and the eight tiles of ring 1 come first, so ring 2 fills entries 9 to 24, its
    // corners being the last four.
    EXPECT_EQ(std::vector(tileSpiral.begin() + 9, tileSpiral.begin() + 25), expected);
}

TEST(Spiral, OffsetsPointInOneOfEightDirections)
{
    // A straight direction needs one part to be at least twice the other: {4, 2} is east, {3, 2}
    // still south-east. The zero offset counts as south-east.
    const std::pair<TilePos, int> cases[] = {{{0, 0}, kSouthEast}, {{3, 2}, kSouthEast},  {{4, 2}, kEast},
                                             {{2, -4}, kNorth},    {{-2, 3}, kSouthWest}, {{-5, -1}, kWest},
                                             {{1, 7}, kSouth},     {{-3, -3}, kNorthWest}};
    for (const auto& [offset, direction] : cases)
        EXPECT_EQ(directionOfOffset(offset), direction) << offset.x << ", " << offset.y;
    EXPECT_EQ(directionOfRadiusIndex(0), 0);
    EXPECT_EQ(directionOfRadiusIndex(5), kSouthWest);
    // Entry 21 is the first corner of ring 2, {0, -4}.
    EXPECT_EQ(directionOfRadiusIndex(21), kNorth);
}

TEST(MapGrid, NumbersTilesRowByRow)
{
    const MapGrid grid{.width = 16, .height = 16};
    int index = 0;
    for (const TilePos pos : grid.positions()) {
        EXPECT_TRUE(grid.isTile(pos));
        EXPECT_EQ(grid.indexOf(pos), index);
        EXPECT_EQ(grid.positionOf(index++), pos);
    }
    // Half of the 16 * 16 coordinate pairs are tiles, eight in each row.
    EXPECT_EQ(index, 128);
    EXPECT_FALSE(grid.isTile({1, 0}));
}

TEST(MapGrid, NeighboursCrossOnlyTheSeamsThatWrap)
{
    MapGrid grid{.width = 16, .height = 16, .wrapFlags = WrapFlag::X};
    // Neighbours run clockwise from the north-east and end with the north; those off the map are
    // left out, not returned as gaps.
    EXPECT_THAT(collect(grid.neighbours({0, 0})),
                ElementsAre(TilePos{2, 0}, TilePos{1, 1}, TilePos{0, 2}, TilePos{15, 1}, TilePos{14, 0}));
    grid.wrapFlags = WrapFlag::Y;
    EXPECT_THAT(collect(grid.neighbours({0, 0})),
                ElementsAre(TilePos{1, 15}, TilePos{2, 0}, TilePos{1, 1}, TilePos{0, 2}, TilePos{0, 14}));
    EXPECT_EQ(grid.neighbour({0, 10}, kWest), std::nullopt);
    EXPECT_EQ(grid.neighbourIndex({0, 10}, {14, 10}), kWest) << "looks across a seam even where the map ends";
}

TEST(MapGrid, DistanceApproximatesTheStraightLine)
{
    MapGrid grid{.width = 100, .height = 100};
    // An edge step counts 1 and a corner step one and a half, rounded down at the end: {0, 20} is
    // ten corner steps, 15, and {3, 1} is one of each, 2.
    const std::pair<TilePos, int> cases[] = {{{0, 0}, 0}, {{1, 1}, 1}, {{2, 0}, 1},    {{3, 1}, 2},  {{4, 0}, 3},
                                             {{5, 1}, 4}, {{8, 0}, 6}, {{10, 10}, 10}, {{0, 20}, 15}};
    for (const auto& [offset, distance] : cases)
        EXPECT_EQ(grid.distance(offset, {0, 0}), distance) << offset.x << ", " << offset.y;
    // With the wrap flags left at their default, x is measured over the seam, 2 + 100 - 97 = 5,
    // but y is not.
    EXPECT_EQ(grid.distanceX(2, 97), 5);
    EXPECT_EQ(grid.distanceY(2, 97), 95);
    // Steps count rings: 5 across the seam and 3 down make (5 + 3) / 2 = 4.
    EXPECT_EQ(grid.stepDistance({2, 4}, {97, 7}), 4);
}

} // namespace
} // namespace core
