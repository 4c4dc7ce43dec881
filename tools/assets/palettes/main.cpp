/*
 * Turns each player colour into a palette and saves it as a small PCX picture. A colour passes
 * from the kit through paletteOf, which derives the border, text background and line variants, and
 * then through stripOf to one file per palette series. The same strips end up together on a
 * contact sheet.
 */
#include "assets/kit/contact_sheet.h"
#include "assets/kit/family.h"
#include "assets/kit/palette.h"
#include "assets/kit/player_colours.h"
#include "core/mapdraw/player_palettes.h"
#include "core/mapdraw/sheets.h"
#include "core/scenario/fixed_orders.h"

namespace {

// The loop below counts with core's constant but asks the kit for each colour, so the build must
// stop if the two sides disagree.
static_assert(kit::kPlayerColourCount == core::kColourCount && kit::kPlayerShadeCount == core::kPlayerShadeEntries &&
              kit::kPlainPlayerShade == core::kSwatchEntry);

/// White text must stay readable on the secondary colour, and a line visible on both dark panels and parchment.
constexpr float kBrightestBehindText = 0.3F;
constexpr float kReddestBehindText = 0.13F;
constexpr float kDarkestLine = 0.07F;
constexpr float kBrightestLine = 0.5F;

kit::Colour withLuminance(kit::Colour colour, float lowest, float highest)
{
    const float luminance = kit::luminance(colour);
    return colour * (std::clamp(luminance, lowest, highest) / luminance);
}

/// A starving city's size is written on it in red, so a red must be darker than its luminance alone would ask.
kit::Colour behindText(kit::Colour colour)
{
    const kit::Colour dimmed = withLuminance(colour, 0, kBrightestBehindText);
    const float redness = dimmed.r - dimmed.g;
    // Scaling shrinks the gap between red and green in proportion: 0.5 and 0.1 differ by 0.4, so
    // the factor 0.325 brings the gap to 0.13.
    return redness > kReddestBehindText ? dimmed * (kReddestBehindText / redness) : dimmed;
}

base::RgbPalette paletteOf(kit::Colour colour)
{
    base::RgbPalette palette{};
    // This comes first so that the entries set below win wherever both write.
    kit::applyPlayerColour(palette, colour);
    const auto set = [&](int entry, kit::Colour value) { palette[entry] = kit::toFifteenBits(kit::toScreen(value)); };
    const bool isDark = kit::luminance(colour) < kDarkestLine;
    set(core::kBorderColourIndex, colour);
    set(core::kBorderShadeIndex, isDark ? kit::mix(colour, kit::Colour{1}, 0.45F) : colour * 0.14F);
    set(core::kPrimaryColourEntry, colour);
    set(core::kSecondaryColourEntry, behindText(colour));
    set(core::kLineColourEntry, withLuminance(colour, kDarkestLine, kBrightestLine));
    return palette;
}

/// The picture is only a strip of the entries in use.
base::IndexedImage stripOf(const base::RgbPalette& palette)
{
    // Each entry is two pixels wide, so pixels 6 and 7 both show entry 3, and the last pair shows
    // kLineColourEntry.
    const auto indexAt = [](int x, int) { return static_cast<std::uint8_t>(x / 2); };
    return kit::withPalette(kit::Indices::from({2 * (core::kLineColourEntry + 1), 24}, indexAt), palette);
}

void makePalettes(const kit::Workshop& workshop)
{
    std::vector<kit::Image> strips;
    for (int number = 0; number < core::kColourCount; ++number) {
        const base::IndexedImage strip = stripOf(paletteOf(kit::playerColour(number)));
        for (const auto series : {core::PaletteSeries::Normal, core::PaletteSeries::Other})
            workshop.write(core::playerPaletteFile(number, series), base::encodePcx(strip, base::PcxPacking::Tight));
        strips.push_back(kit::shown(strip));
    }
    workshop.writeContactSheet("player_colours", kit::contactSheet(strips, 4));
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the players' palettes.", {{"palettes", makePalettes}});
}
