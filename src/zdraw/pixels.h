#pragma once

#include "zdraw/api/palette_interface.h"

namespace zdraw {

/// Rows of pixels that belong to somebody else, `pitch` pixels apart.
template <typename Pixel>
struct Plane {
    Pixel* first = nullptr;
    std::ptrdiff_t pitch = 0;

    Pixel* row(int y) const { return first + y * pitch; }
    Pixel& operator[](Point at) const { return row(at.y)[at.x]; }
};

/// Calls `visit(pixel)` for each pixel of an area that lies inside the plane.
template <typename Pixel, typename Visit>
void forEachPixel(Plane<Pixel> plane, const Rect& area, Visit visit)
{
    for (int y = area.top; y < area.bottom; ++y)
        for (Pixel& pixel : std::span(plane.row(y) + area.left, static_cast<std::size_t>(area.width())))
            visit(pixel);
}

constexpr Pixel16 pack(PixelLayout layout, int red, int green, int blue)
{
    if (layout == PixelLayout::Rgb555)
        return pack555(red, green, blue);
    return static_cast<Pixel16>((red >> 3) << 11 | (green >> 2) << 5 | blue >> 3);
}

constexpr Pixel16 pack(PixelLayout layout, Rgb colour)
{
    return pack(layout, colour.red, colour.green, colour.blue);
}

/// The channels as bytes whose low bits are zero.
constexpr Rgb unpack(PixelLayout layout, Pixel16 pixel)
{
    const auto byte = [](int bits) { return static_cast<std::uint8_t>(bits); };
    if (layout == PixelLayout::Rgb555)
        return {byte(pixel >> 7 & 0xF8), byte(pixel >> 2 & 0xF8), byte(pixel << 3)};
    return {byte(pixel >> 8 & 0xF8), byte(pixel >> 3 & 0xFC), byte(pixel << 3)};
}

/// The colour whose every channel is `combine` of that channel of the two colours.
template <typename Combine>
constexpr Rgb combineChannels(Rgb a, Rgb b, Combine combine)
{
    const auto channel = [&](int x, int y) { return static_cast<std::uint8_t>(combine(x, y)); };
    return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

/// `weight` 256ths of `old` and the rest of `paint`, each share rounded down on its own.
constexpr Rgb mix(Rgb paint, Rgb old, int weight)
{
    return combineChannels(paint, old, [=](int p, int o) { return (p * (256 - weight) >> 8) + (o * weight >> 8); });
}

inline ColourTable colourTable(const PaletteInterface& palette, PixelLayout layout)
{
    return layout == PixelLayout::Rgb555 ? palette.table555() : palette.table565();
}

/// Sets `pixel` to what `base` becomes at a level of the table, unless the table lacks that entry. The level is
/// laid over the base bit by bit, so a base with its top bit set reads an odd level's entries.
inline void shade(Pixel16& pixel, Pixel16 base, LevelTable levels, std::size_t level)
{
    if (const std::size_t entry = level * kLevelSize | base; entry < levels.size())
        pixel = levels[entry];
}

} // namespace zdraw
