#pragma once

#include "base/rect.h"
#include "base/status.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace zdraw {

using base::Point;
using base::Rect;
using base::Size;
using base::Status;

using Pixel16 = std::uint16_t;

inline constexpr int kPaletteSize = 256;

/// No sprite draw shows this index.
inline constexpr std::uint8_t kTransparentIndex = 255;
/// Left out by the ordinary draw as well; some modes draw it, or paint it in a given colour.
inline constexpr std::uint8_t kMarkerIndex = 254;
/// The first of the seven shadow indices, and the only one for the modes that have a single shadow table.
inline constexpr std::uint8_t kShadowIndex = 248;

/// The 5-5-5 pixel that stands for "nothing here" on a 16-bit surface.
inline constexpr Pixel16 kKeyPixel555 = 0x7C1F;
inline constexpr Pixel16 kKeyPixel565 = 0xF81F;

/// The 5-5-5 pixel of three channels of 0..255.
constexpr Pixel16 pack555(int red, int green, int blue)
{
    return static_cast<Pixel16>((red >> 3) << 10 | (green >> 3) << 5 | blue >> 3);
}

/// A colour argument: a palette index, or with bit 31 set a 16-bit pixel. 8-bit drawing takes the low byte of either.
class Colour {
public:
    /// Palette index 0.
    constexpr Colour() = default;

    static constexpr Colour index(int index) { return fromValue(index); }
    static constexpr Colour raw(Pixel16 pixel) { return fromValue(static_cast<std::int32_t>(kRawBit | pixel)); }
    static constexpr Colour rgb(int red, int green, int blue) { return raw(pack555(red, green, blue)); }
    /// "No colour", for the operations that say they accept it. The others paint it as the pixel 0xFFFF.
    static constexpr Colour none() { return fromValue(-1); }
    /// The transparent colour of 16-bit surfaces.
    static constexpr Colour key() { return raw(kKeyPixel555); }
    static constexpr Colour fromValue(std::int32_t value)
    {
        Colour colour;
        colour.m_value = value;
        return colour;
    }

    constexpr std::int32_t value() const { return m_value; }
    constexpr bool isRaw() const { return m_value < 0; }
    constexpr bool isNone() const { return m_value == -1; }
    constexpr std::uint8_t lowByte() const { return static_cast<std::uint8_t>(m_value); }
    constexpr Pixel16 lowWord() const { return static_cast<Pixel16>(m_value); }

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    static constexpr std::uint32_t kRawBit = 0x80000000;

    std::int32_t m_value = 0;
};

enum class PixelLayout { Rgb555 = 0, Rgb565 = 1 };

struct PixelFormat {
    /// 8, 16, 24 or 32; 0 before the surface is created.
    int bitsPerPixel = 0;
    /// How a 16-bit pixel holds its channels.
    PixelLayout formatId = PixelLayout::Rgb555;
};

/// Sizes each axis of a sprite by |numerator| / denominator; a negative numerator mirrors it.
struct DrawScale {
    int xNumerator = 1;
    int yNumerator = 1;
    int denominator = 1;

    friend constexpr bool operator==(const DrawScale&, const DrawScale&) = default;
};

// Tables belong to the caller and are only read.

/// A palette index for each palette index.
using IndexTable = std::span<const std::uint8_t, kPaletteSize>;
/// A palette index at (sprite index * 256 + target index).
using PairTable = std::span<const std::uint8_t, std::size_t{kPaletteSize} * kPaletteSize>;
/// A 16-bit pixel for each 16-bit pixel.
using PixelTable = std::span<const Pixel16, 65536>;

inline constexpr std::size_t kLevelSize = 32768;
/// Level after level of `kLevelSize` pixels: what each 5-5-5 colour becomes at that level. The table's size tells how
/// many levels it has; a draw leaves the pixels for whose level it has none.
using LevelTable = std::span<const Pixel16>;

} // namespace zdraw
