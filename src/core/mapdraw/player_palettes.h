#pragma once

#include <string>

// The files that hold the players' colours, one for each of the `kColourCount` colours, and what their entries mean.

namespace core {

/// The entries from 0 that replace those of a unit's or a citizen's own palette: shades, the brightest first.
inline constexpr int kPlayerShadeEntries = 64;
/// The plain colour, which the editor shows as a swatch.
inline constexpr int kSwatchEntry = 6;
inline constexpr int kPrimaryColourEntry = 66;
/// Behind white text.
inline constexpr int kSecondaryColourEntry = 68;
/// For graphs and lines between nations.
inline constexpr int kLineColourEntry = 69;

enum class PaletteSeries { Normal, Other };

inline std::string playerPaletteFile(int colour, PaletteSeries series = PaletteSeries::Normal)
{
    const std::string stem =
        series == PaletteSeries::Normal ? "Art\\Units\\Palettes\\ntp" : "Art\\Units\\Palettes\\otp";
    return stem + (colour < 10 ? "0" : "") + std::to_string(colour) + ".pcx";
}

} // namespace core
