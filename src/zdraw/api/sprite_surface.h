#pragma once

#include "zdraw/api/handle.h"
#include "zdraw/api/types.h"

namespace zdraw {

class DrawSurface;
class PaletteInterface;

/// A picture of 8 or 16 bits a pixel that is drawn onto surfaces in one of many modes.
///
/// A draw puts the top-left pixel at `at`, under the global draw scale and inside the target's clip. It takes its
/// colours from its `palette` argument, else the sprite's palette, else the default one. The modes marked "keeps" make
/// that argument the sprite's palette for good. No mode draws index 255. Unless a mode says otherwise it is for an
/// 8-bit sprite on a 16-bit target.
class SpriteSurface : public GraphicsObject {
public:
    /// Copies `pixels`, rows without gaps. Without any, an 8-bit sprite is all transparent and a 16-bit one black.
    virtual Status create(std::span<const std::uint8_t> pixels, Size size, int depth, PaletteInterface* palette) = 0;
    /// Frees the pixels; depth, key and palette stay.
    virtual void free() = 0;
    /// Copies the pixels and the key, and shares the palette.
    virtual void copyFrom(const SpriteSurface& source) = 0;

    virtual void setPalette(PaletteInterface* palette) = 0;
    virtual PaletteInterface* palette() const = 0;
    /// The transparent colour of a 16-bit sprite; index 255 at first.
    virtual void setColourKey(Colour key) = 0;
    virtual Colour colourKey() const = 0;

    virtual int depth() const = 0;
    /// The distance between rows, in pixels.
    virtual int stride() const = 0;
    virtual Size size() const = 0;
    int width() const { return size().width; }
    int height() const { return size().height; }

    /// The bytes of the pixels; empty when there are none.
    virtual std::span<const std::uint8_t> pixels() const = 0;
    /// The same bytes, to be written until `unlock`. Meanwhile the sprite draws correctly, but more slowly.
    virtual std::span<std::uint8_t> lock() = 0;
    virtual void unlock() = 0;
    /// For an 8-bit sprite.
    virtual Status replaceColour(std::uint8_t from, std::uint8_t to) = 0;

    // The ordinary draws.

    /// Leaves out 254 too. Also 8 onto 8 bits, and 16 onto 16 when neither scaled nor mirrored.
    virtual Status draw(DrawSurface& target, Point at, PaletteInterface* palette) = 0;
    /// Draws 254. Also onto 8 bits.
    virtual Status drawOpaque(DrawSurface& target, Point at, PaletteInterface* palette) = 0;
    /// 100 is `draw`; 50 shows one pixel in four and 25 one in eight.
    virtual Status drawPercent(DrawSurface& target, Point at, int percent, PaletteInterface* palette) = 0;
    /// Mixes the sprite in at `alpha`, 0 to 1, rounded to sixteenths. Above 31/32 it is `draw`.
    virtual Status drawTranslucent(DrawSurface& target, Point at, float alpha, PaletteInterface* palette,
                                   bool skipShadowIndices) = 0;

    // Changing the sprite's colours.

    virtual Status drawThroughColourTable(DrawSurface& target, Point at, PixelTable colours,
                                          PaletteInterface* palette) = 0;
    /// Also onto 8 bits, where it leaves out 254.
    virtual Status drawRemapped(DrawSurface& target, Point at, IndexTable remap, PaletteInterface* palette) = 0;
    /// Half the sprite's colour and half the tint, for indices below 248. Keeps.
    virtual Status drawTinted(DrawSurface& target, Point at, Pixel16 tint, PaletteInterface* palette) = 0;
    /// The colour at the sprite's brightness, for indices below 248. Keeps.
    virtual Status drawColourized(DrawSurface& target, Point at, Pixel16 colour, PaletteInterface* palette) = 0;
    /// Indices below 254 in one colour. Also onto 8 bits.
    virtual Status drawSilhouette(DrawSurface& target, Point at, Colour colour, PaletteInterface* palette) = 0;
    /// Makes the checks of a draw and draws nothing.
    virtual Status drawNone(DrawSurface& target) = 0;

    // Shadows: changing what the target already shows.

    /// 248 takes the target through `shadow`; the other indices below 254 are remapped.
    virtual Status drawShadowed(DrawSurface& target, Point at, IndexTable remap, PixelTable shadow,
                                PaletteInterface* palette) = 0;
    /// The same onto 8 bits.
    virtual Status drawShadowed8(DrawSurface& target, Point at, IndexTable remap, IndexTable shadow) = 0;
    /// 248 takes the target through `shadow`, as does the pixel 0 of a 16-bit sprite; the rest is drawn.
    virtual Status drawThroughDestinationTable(DrawSurface& target, Point at, PixelTable shadow,
                                               PaletteInterface* palette) = 0;
    /// Onto 8 bits: 248 takes the target through `shadow`; the other indices below 254 are drawn.
    virtual Status drawShadow8(DrawSurface& target, Point at, IndexTable shadow) = 0;
    /// Onto 8 bits: each index below 254 and the one beneath it pick the new one.
    virtual Status drawRemap8(DrawSurface& target, Point at, PairTable pairs) = 0;
    /// 248 to 254 are levels 0 to 6; the rest is drawn. Keeps.
    virtual Status drawShadowLevels(DrawSurface& target, Point at, LevelTable levels, PaletteInterface* palette) = 0;
    /// 248 to 253 are levels 0 to 5, and 0 to 247 levels 8 to 255.
    virtual Status drawSilhouetteDarken(DrawSurface& target, Point at, LevelTable levels,
                                        PaletteInterface* palette) = 0;
    /// 0 is black, 1 to 15 are levels 0 to 14; the rest is left out.
    virtual Status drawDarkness(DrawSurface& target, Point at, LevelTable levels, PaletteInterface* palette) = 0;

    // With a second image. Sprites are read at the sprite's position and surfaces at the target's.

    /// Adds the sprite's colour to mask/256 of the underlay: mask 0 is opaque, 255 not drawn. Ignores the draw scale
    /// and takes the underlay's clip. Keeps.
    virtual Status drawMasked(const SpriteSurface& mask, const DrawSurface& underlay, DrawSurface& target, Point at,
                              PaletteInterface* palette) = 0;
    /// The same with the target as its own underlay. Keeps.
    virtual Status drawMaskedAlt(const SpriteSurface& mask, DrawSurface& target, Point at,
                                 PaletteInterface* palette) = 0;
    /// Blends by the alpha sprite: 0 is opaque, 255 not drawn. Neither scaled nor clipped: a row that passes the right
    /// edge goes on in the next, and leaving the target stops it with `PastEnd`. Keeps.
    virtual Status drawAlpha(const SpriteSurface& alpha, DrawSurface& target, Point at, PaletteInterface* palette) = 0;
    /// 240 to 254 are levels 0 to 14 and 224 to 239 levels 15 to 30, applied to the target's pixel or, where that is
    /// the key colour, the underlay's. Takes the underlay's clip; only at unit scale, and never mirrored. Keeps.
    virtual Status drawShadowOverAlt(const DrawSurface& underlay, DrawSurface& target, Point at, LevelTable levels,
                                     PaletteInterface* palette) = 0;
    /// The same at a scale with equal, positive numerators, which must be the global draw scale too. Keeps.
    virtual Status drawShadowOver(const DrawSurface& underlay, DrawSurface& target, Point at, DrawScale scale,
                                  LevelTable levels, PaletteInterface* palette) = 0;
    /// The shadow-over draw with nothing to write to: `BadArgument` wherever it could have drawn.
    virtual Status drawShadowOverBlend(DrawSurface& target) = 0;
    /// Where the 8-bit mask reaches the threshold, as `draw`; elsewhere only 254, in `marker`. Only at unit scale.
    virtual Status drawProgress(DrawSurface& target, Point at, const DrawSurface& mask, std::uint8_t threshold,
                                Pixel16 marker, PaletteInterface* palette) = 0;
    /// The same without the marker.
    virtual Status drawProgressAlt(DrawSurface& target, Point at, const DrawSurface& mask, std::uint8_t threshold,
                                   PaletteInterface* palette) = 0;
};

} // namespace zdraw
