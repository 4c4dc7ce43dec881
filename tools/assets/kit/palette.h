#pragma once

#include "assets/kit/image.h"

#include <span>

namespace kit {

/// The index that no draw mode shows.
inline constexpr std::uint8_t kClearIndex = 255;

/// The palette entries that a picture's own colours may take.
struct PaletteRange {
    int first = 0;
    int count = 0;
};

/// All that the ordinary draw shows.
inline constexpr PaletteRange kPictureColours{0, 254};
/// What player colours, tints and shadows leave to a unit.
inline constexpr PaletteRange kUnitColours{64, 160};

enum class Dither {
    None,     ///< For small animated things, which must not shimmer.
    Ordered,  ///< For large animated gradients: a pixel that keeps its colour keeps its index.
    Diffused, ///< For still pictures: areas keep their mean colour, whatever the palette.
};

/// Colours chosen to suit some pictures, all of them exact in the game's 15-bit colour.
class Palette {
public:
    /// Pixels with an alpha below one half are not looked at.
    explicit Palette(std::span<const Image> images, PaletteRange range = kPictureColours);

    /// Entries outside the range are black, but for the clear one, which is magenta.
    const base::RgbPalette& entries() const { return m_entries; }

    /// Pixels with an alpha below one half become clear.
    Indices remap(const Image& image, Dither dither) const;

private:
    std::uint8_t nearest(Vec3 screenColour) const;
    Indices remapDiffused(const Image& image) const;

    base::RgbPalette m_entries{};
    std::vector<std::uint8_t> m_nearestByCode;
};

/// A picture with a palette of its own, its most used colours first.
base::IndexedImage quantised(const Image& image, Dither dither = Dither::Diffused,
                             PaletteRange range = kPictureColours);

base::IndexedImage withPalette(const Indices& indices, const base::RgbPalette& palette);
Indices indicesOf(const base::IndexedImage& picture);

/// An 8-bit picture as the game's ordinary draw shows it.
Image shown(const base::IndexedImage& picture);

} // namespace kit
