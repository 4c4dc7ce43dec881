#pragma once

#include "core/map/tile_pos.h"

#include <array>

// The eight directions and the spiral of tile offsets that every neighbourhood scan walks.

namespace core {

/// Directions run clockwise from the north-east; y grows southwards. A direction is also the spiral index of that
/// neighbour, and 0 is "none" or the centre. Odd directions cross an edge of the diamond, even ones a corner.
inline constexpr int kNorthEast = 1;
inline constexpr int kEast = 2;
inline constexpr int kSouthEast = 3;
inline constexpr int kSouth = 4;
inline constexpr int kSouthWest = 5;
inline constexpr int kWest = 6;
inline constexpr int kNorthWest = 7;
inline constexpr int kNorth = 8;
inline constexpr int kDirectionCount = 8;

inline constexpr std::array<int, 4> kEdgeDirections = {kNorthEast, kSouthEast, kSouthWest, kNorthWest};
inline constexpr std::array<int, 4> kCornerDirections = {kEast, kSouth, kWest, kNorth};

/// `direction` turned clockwise by `eighths` (0..8) of a circle; 0 stays 0.
constexpr int turnDirection(int direction, int eighths)
{
    return direction == 0 ? 0 : (direction - 1 + eighths) % kDirectionCount + 1;
}
constexpr int previousDirection(int direction)
{
    return turnDirection(direction, kDirectionCount - 1);
}
constexpr int nextDirection(int direction)
{
    return turnDirection(direction, 1);
}
constexpr int oppositeDirection(int direction)
{
    return turnDirection(direction, kDirectionCount / 2);
}
constexpr bool isEdgeDirection(int direction)
{
    return direction % 2 == 1;
}

inline constexpr int kMaxRing = 8;

/// How many spiral entries cover rings 0 to r.
inline constexpr std::array<int, kMaxRing + 1> spiralCount = {1, 9, 25, 49, 81, 121, 169, 225, 289};

/// Lengths of the spiral's common prefixes; each includes the centre.
inline constexpr int kNeighbourhood = spiralCount[1];
inline constexpr int kWorkArea = 21;
inline constexpr int kSightArea = spiralCount[2];
inline constexpr int kSpiralSize = spiralCount[kMaxRing];

/// The offsets around a tile, ring by ring. Ring 1 is in direction order; the others go clockwise along their four
/// edges, starting east of the north corner, and end with the corners north, east, south and west.
inline constexpr std::array<TilePos, kSpiralSize> tileSpiral = [] {
    std::array<TilePos, kSpiralSize> spiral = {
        {{0, 0}, {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}, {0, -2}}};
    TilePos* next = spiral.data() + kNeighbourhood;
    for (int reach = 4; reach <= 2 * kMaxRing; reach += 2) {
        for (int i = 1; i < reach; ++i)
            *next++ = {i, i - reach};
        for (int i = 1; i < reach; ++i)
            *next++ = {reach - i, i};
        for (int i = 1; i < reach; ++i)
            *next++ = {-i, reach - i};
        for (int i = 1; i < reach; ++i)
            *next++ = {i - reach, -i};
        *next++ = {0, -reach};
        *next++ = {reach, 0};
        *next++ = {0, reach};
        *next++ = {-reach, 0};
    }
    return spiral;
}();

/// The index of an offset among the first `count` spiral entries; -1 when it is not among them.
int spiralIndexOf(TilePos offset, int count);

/// The direction 1..8 in which an offset points; south-east for no offset at all.
int directionOfOffset(TilePos offset);

/// The direction of a spiral entry as seen from the centre; 0 for the centre itself.
int directionOfRadiusIndex(int index);

/// The ring that a spiral entry lies in; 9 for any index beyond the spiral.
int spiralRingOf(int index);

} // namespace core
