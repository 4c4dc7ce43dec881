#include "core/map/spiral.h"

#include <algorithm>
#include <cstdlib>

namespace core {

int spiralIndexOf(TilePos offset, int count)
{
    const int ring = (std::abs(offset.x) + std::abs(offset.y)) / 2;
    if (ring > kMaxRing)
        return -1;
    const int end = std::min(count, spiralCount[ring]);
    for (int index = ring == 0 ? 0 : spiralCount[ring - 1]; index < end; ++index) {
        if (tileSpiral[index] == offset)
            return index;
    }
    return -1;
}

int directionOfOffset(TilePos offset)
{
    const int across = std::abs(offset.x);
    const int down = std::abs(offset.y);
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
    return static_cast<int>(std::upper_bound(spiralCount.begin(), spiralCount.end(), index) - spiralCount.begin());
}

} // namespace core
