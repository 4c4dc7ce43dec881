/*
 * Builds, at the first call, a table of darkened 16-bit pixels: one run of kLevelSize entries for
 * each level, darkest first.
 */
#include "interface/style/shade_table.h"

#include <vector>

namespace interface {
namespace {

std::vector<engine::Pixel16> buildShadeTable()
{
    constexpr int kChannelMask = 0x1F;
    std::vector<engine::Pixel16> table;
    for (int eighths = 4; eighths < 8; ++eighths) {
        for (std::size_t pixel = 0; pixel < zdraw::kLevelSize; ++pixel) {
            // Each five-bit channel is scaled by itself and rounded down: at four eighths 31
            // becomes 15, at seven 27.
            const auto shaded = [&](int shift) { return (pixel >> shift & kChannelMask) * eighths / 8 << shift; };
            table.push_back(static_cast<engine::Pixel16>(shaded(10) | shaded(5) | shaded(0)));
        }
    }
    return table;
}

} // namespace

engine::LevelTable shadeTable()
{
    static const std::vector<engine::Pixel16> table = buildShadeTable();
    return table;
}

} // namespace interface
