#pragma once

#include "core/map/tile_pos.h"

#include <array>

// The positions where x + y is odd: the corners at which four tiles meet. Ground, rivers and fog are drawn there.

namespace core {

constexpr bool isCorner(TilePos pos)
{
    return (pos.x + pos.y) % 2 != 0;
}

/// From a corner to the tiles north, west, east and south of it.
inline constexpr std::array<TilePos, 4> kTilesAroundCorner{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

enum class Sight { Unseen, Seen, Visible };

/// The cell of `ArtSet::Fog` for the tiles around a corner, in the order of `kTilesAroundCorner`.
constexpr int fogCell(const std::array<Sight, 4>& sights)
{
    const auto digit = [&](int tile) { return static_cast<int>(sights[tile]); };
    return digit(0) + 3 * digit(1) + 9 * digit(2) + 27 * digit(3);
}

/// Darkens nothing, and need not be drawn.
inline constexpr int kClearFogCell = 80;

} // namespace core
