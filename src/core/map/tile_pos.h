#pragma once

namespace core {

/// A place on the map, or an offset between two. A tile exists where x and y have the same parity.
struct TilePos {
    int x = 0;
    int y = 0;

    friend constexpr TilePos operator+(TilePos a, TilePos b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr TilePos operator-(TilePos a, TilePos b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(TilePos, TilePos) = default;
};

/// What a saved position holds when it names no tile.
inline constexpr TilePos kNoTile{-1, -1};

} // namespace core
