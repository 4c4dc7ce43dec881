#pragma once

#include "core/map/map.h"
#include "core/mapdraw/sheets.h"

// How a tile's art depends on its neighbours, and on its place.

namespace core {

/// The neighbours across the four edges, in the order of the bits of `DiagonalBit`.
inline constexpr std::array<TilePos, 4> kDiagonals{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

/// Bit k is set when the neighbour at `offsets[k]` is on the map and `joins(neighbour, k)`.
template <typename Offsets, typename Predicate>
int joinMask(const Map& map, TilePos pos, const Offsets& offsets, const Predicate& joins)
{
    int mask = 0;
    for (int bit = 0; bit < std::ssize(offsets); ++bit) {
        if (const std::optional<TilePos> neighbour = map.onMap(pos + offsets[bit]); neighbour && joins(*neighbour, bit))
            mask |= 1 << bit;
    }
    return mask;
}

/// False for a fixed scattering of edges, which breaks long ranges and wide fields into irregular groups.
/// `diagonal` is the neighbour's index in `kDiagonals`.
bool passesJoinPattern(TilePos pos, TilePos neighbour, int diagonal);

/// How a layer seeds its variants.
struct VariantStream {
    std::uint32_t multiplier;
    int discardedDraws;
};

inline constexpr VariantStream kPolarIceVariants{21031, 0};
inline constexpr VariantStream kReliefVariants{121472, 4};
inline constexpr VariantStream kRiverVariants{8675309, 4};
inline constexpr VariantStream kFlatDetailVariants{64536, 4};
inline constexpr VariantStream kWoodsVariants{1313, 4};
inline constexpr VariantStream kRailroadVariants{15221, 3};
inline constexpr VariantStream kSiteVariants{134269, 4};
inline constexpr VariantStream kPollutionVariants{21030, 4};

/// One of 0..count-1, always the same for a map and a position. The position need not be on the map.
int variantAt(const Map& map, TilePos pos, VariantStream stream, int count);

ReliefCover reliefCoverAt(const Map& map, TilePos pos);

/// The rivers that meet at a corner.
struct RiverCorner {
    int arms = 0;           ///< Bits of `DiagonalBit`.
    int floodplainArms = 0; ///< Those that have a flood plain on a bank.
    bool isCovered = false; ///< A city or a mountain is to be drawn over it.
    bool isMarked = false;  ///< A tile's flags mark this corner as the beginning of a river.
    bool isOnCoast = false;
};
RiverCorner riverCornerAt(const Map& map, TilePos corner);

} // namespace core
