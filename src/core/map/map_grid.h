#pragma once

#include "base/flags.h"
#include "core/map/spiral.h"
#include "core/map/tile_pos.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace core {

enum class WrapFlag : std::uint32_t {
    X = 1,
    Y = 2,
    IceCaps = 4, ///< Drawn on a map that does not wrap in y.
};

inline constexpr base::Flags<WrapFlag> kDefaultWrap = {WrapFlag::X, WrapFlag::IceCaps};
inline constexpr int kMinMapSide = 16;
inline constexpr int kMaxMapSide = 256;

/// A tile of a spiral, with its place in `tileSpiral`.
struct SpiralEntry {
    int index;
    TilePos pos;
};

template <typename Value>
class SpiralRange;
class PositionRange;

/// The geometry of a map: a grid of diamonds, `width` / 2 to a row, which may wrap around in x and in y.
struct MapGrid {
    std::int32_t width = kMinMapSide;
    std::int32_t height = kMinMapSide;
    base::Flags<WrapFlag> wrapFlags = kDefaultWrap;

    bool wrapsX() const { return wrapFlags.has(WrapFlag::X); }
    bool wrapsY() const { return wrapFlags.has(WrapFlag::Y); }
    /// Whether both sides are even and within the limits.
    bool hasValidSize() const { return isValidSide(width) && isValidSide(height); }

    int indexOf(TilePos pos) const { return pos.y * (width >> 1) + (pos.x >> 1); }
    TilePos positionOf(int index) const
    {
        const int y = index / (width >> 1);
        return {2 * (index % (width >> 1)) + (y & 1), y};
    }

    /// Does not wrap.
    bool inBounds(TilePos pos) const
    {
        return static_cast<unsigned>(pos.x) < static_cast<unsigned>(width) &&
               static_cast<unsigned>(pos.y) < static_cast<unsigned>(height);
    }
    /// Whether a tile lies exactly there: for positions that come from a file.
    bool isTile(TilePos pos) const { return inBounds(pos) && (pos.x + pos.y) % 2 == 0; }

    /// Corrects once across a seam that wraps. The result may still be off the map.
    int wrapX(int x) const { return wrapsX() ? wrapOnce(x, width) : x; }
    int wrapY(int y) const { return wrapsY() ? wrapOnce(y, height) : y; }
    TilePos wrap(TilePos pos) const { return {wrapX(pos.x), wrapY(pos.y)}; }

    /// The wrapped position, or none when that is off the map.
    std::optional<TilePos> onMap(TilePos pos) const
    {
        if (!inBounds(pos) && !inBounds(pos = wrap(pos)))
            return std::nullopt;
        return pos;
    }
    /// The tile at a spiral index from `pos`, which for 1..8 is the neighbour in that direction; none off the map.
    std::optional<TilePos> neighbour(TilePos pos, int index) const { return onMap(pos + tileSpiral[index]); }
    /// The spiral index of `to` as seen from `from`, if below `count`; else -1. Looks across both seams, whether
    /// they wrap or not.
    int neighbourIndex(TilePos from, TilePos to, int count = kNeighbourhood) const
    {
        return spiralIndexOf(shortestOffset(from, to), count);
    }
    /// `to` - `from`, the short way across both seams, whether they wrap or not.
    TilePos shortestOffset(TilePos from, TilePos to) const
    {
        return {shorten(to.x - from.x, width), shorten(to.y - from.y, height)};
    }

    int distanceX(int x1, int x2) const { return std::abs(wrapsX() ? shorten(x1 - x2, width) : x1 - x2); }
    int distanceY(int y1, int y2) const { return std::abs(wrapsY() ? shorten(y1 - y2, height) : y1 - y2); }
    /// Roughly the distance in tiles as the crow flies; every neighbour is at 1.
    int distance(TilePos a, TilePos b) const
    {
        const int across = distanceX(a.x, b.x);
        const int down = distanceY(a.y, b.y);
        return std::max(across, down) - ((across + down) / 2 - std::min(across, down) + 1) / 2;
    }
    /// The number of steps from one tile to the other.
    int stepDistance(TilePos a, TilePos b) const { return (distanceX(a.x, b.x) + distanceY(a.y, b.y)) / 2; }

    /// Every tile's position, in index order.
    PositionRange positions() const;
    /// The first `count` spiral entries (at most all of them) around `centre`: wrapped, less those off the map.
    /// `.indexed()` on the result gives each with its index: `for (auto [index, pos] : map.spiral(...).indexed())`.
    SpiralRange<TilePos> spiral(TilePos centre, int count) const;
    /// As `spiral`, without the centre.
    SpiralRange<TilePos> around(TilePos centre, int count) const;
    /// The eight neighbours, in direction order.
    SpiralRange<TilePos> neighbours(TilePos centre) const;

    bool operator==(const MapGrid&) const = default;

private:
    static bool isValidSide(int side) { return side >= kMinMapSide && side <= kMaxMapSide && side % 2 == 0; }
    static int wrapOnce(int value, int size) { return value < 0 ? value + size : value >= size ? value - size : value; }
    static int shorten(int difference, int size)
    {
        return difference > size / 2 ? difference - size : difference < -(size / 2) ? difference + size : difference;
    }
};

/// Where the ranges of a `MapGrid` end.
struct RangeEnd {};

/// Part of the spiral around a tile, as a range of `TilePos` or of `SpiralEntry`. It is its own iterator.
template <typename Value>
class SpiralRange {
public:
    SpiralRange(const MapGrid& grid, TilePos centre, int first, int count)
        : m_grid(grid), m_centre(centre), m_index(first), m_count(std::min(count, kSpiralSize))
    {
        settle();
    }

    SpiralRange<SpiralEntry> indexed() const { return {m_grid, m_centre, m_index, m_count}; }

    template <typename Predicate>
    bool any(Predicate matches) const
    {
        for (const Value value : *this) {
            if (matches(value))
                return true;
        }
        return false;
    }

    SpiralRange begin() const { return *this; }
    RangeEnd end() const { return {}; }
    bool operator==(RangeEnd) const { return m_index >= m_count; }
    SpiralRange& operator++()
    {
        ++m_index;
        settle();
        return *this;
    }
    Value operator*() const
    {
        if constexpr (std::is_same_v<Value, SpiralEntry>)
            return {m_index, m_pos};
        else
            return m_pos;
    }

private:
    /// Moves on to the first entry that is on the map.
    void settle()
    {
        for (; m_index < m_count; ++m_index) {
            m_pos = m_centre + tileSpiral[m_index];
            if (m_grid.inBounds(m_pos) || m_grid.inBounds(m_pos = m_grid.wrap(m_pos)))
                return;
        }
    }

    MapGrid m_grid;
    TilePos m_centre;
    TilePos m_pos;
    int m_index;
    int m_count;
};

/// The positions of all tiles, row by row. It is its own iterator.
class PositionRange {
public:
    explicit PositionRange(const MapGrid& grid) : m_width(grid.width), m_height(grid.height) {}

    PositionRange begin() const { return *this; }
    RangeEnd end() const { return {}; }
    bool operator==(RangeEnd) const { return m_pos.y >= m_height; }
    TilePos operator*() const { return m_pos; }
    PositionRange& operator++()
    {
        m_pos.x += 2;
        if (m_pos.x >= m_width) {
            ++m_pos.y;
            m_pos.x = m_pos.y & 1;
        }
        return *this;
    }

private:
    int m_width;
    int m_height;
    TilePos m_pos;
};

inline PositionRange MapGrid::positions() const
{
    return PositionRange(*this);
}

inline SpiralRange<TilePos> MapGrid::spiral(TilePos centre, int count) const
{
    return {*this, centre, 0, count};
}

inline SpiralRange<TilePos> MapGrid::around(TilePos centre, int count) const
{
    return {*this, centre, 1, count};
}

inline SpiralRange<TilePos> MapGrid::neighbours(TilePos centre) const
{
    return around(centre, kNeighbourhood);
}

} // namespace core
