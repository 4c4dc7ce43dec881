/*
 * Converts spiral offsets to indexes, directions and rings. The index comes from a table built out
 * of `tileSpiral` at compile time, so the two cannot drift apart.
 */
#include "core/map/spiral.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace core {

namespace {

constexpr int kReach = 2 * kMaxRing;

/// The spiral turned inside out: the index of each offset, by y and x counted from `-kReach`.
constexpr auto kIndexOfOffset = [] {
    std::array<std::array<std::int16_t, 2 * kReach + 1>, 2 * kReach + 1> indexes{};
    // Offsets that the spiral lacks, such as (1, 0) between tiles, keep -1.
    for (auto& row : indexes)
        row.fill(-1);
    for (std::int16_t index = 0; index < kSpiralSize; ++index)
        indexes[tileSpiral[index].y + kReach][tileSpiral[index].x + kReach] = index;
    return indexes;
}();

} // namespace

int spiralIndexOf(TilePos offset, int count)
{
    if (std::abs(offset.x) > kReach || std::abs(offset.y) > kReach)
        return -1;
    const int index = kIndexOfOffset[offset.y + kReach][offset.x + kReach];
    return index < count ? index : -1;
}

int directionOfOffset(TilePos offset)
{
    const int across = std::abs(offset.x);
    const int down = std::abs(offset.y);
    // An offset counts as straight when one side is over one and a half times the other: (4, 2) is
    // east, as 8 > 6, but (6, 4) is south-east, as 12 > 12 fails.
    if (2 * across > 3 * down)
        return offset.x >= 0 ? kEast : kWest;
    if (2 * down > 3 * across)
        return offset.y >= 0 ? kSouth : kNorth;
    if (offset.x >= 0)
        return offset.y >= 0 ? kSouthEast : kNorthEast;
    return offset.y >= 0 ? kSouthWest : kNorthWest;
}

int directionOfRadiusIndex(int index)
{
    return index < kNeighbourhood ? index : directionOfOffset(tileSpiral[index]);
}

int spiralRingOf(int index)
{
    // Index 8 gives ring 1; index 9 gives 2, since 25 is the first count above it.
    return static_cast<int>(std::upper_bound(spiralCount.begin(), spiralCount.end(), index) - spiralCount.begin());
}

} // namespace core
