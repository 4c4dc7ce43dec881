/*
 * Draws a sprite in its own colours: whole, through a screen-door pattern, or mixed with what lies
 * beneath. `drawPercent` and `drawTranslucent` settle their special cases first and fall back on
 * `draw` at full strength. `draw` in turn passes an 8-bit sprite known to have no markers to
 * `drawOpaque`, which can copy whole runs of colours prepared by `readyColours`. That cache lives
 * in `m_derived` and fills only when draws repeat with the same palette stamp and layout.
 */
#include "zdraw/sprite/gfx_sprite.h"

#include <cmath>
#include <utility>

namespace zdraw {
namespace {

constexpr int kOpaqueLevel = 16;
// Times 16 this is 15.5, a tie that would round to 16 and make the sprite opaque. Other ties
// follow the usual rule: 1/32 gives 0.5 and so 0, 3/32 gives 1.5 and so 2.
constexpr float kLastTranslucentAlpha = 31.0F / 32;

/// The rule "each index in its palette colour", for a sprite whose colours have all been looked up already.
struct ReadyColours {
    void operator()(std::uint8_t index, Pixel16& pixel) const { pixel = colours[index]; }
    void run(const std::uint8_t* from, Pixel16* to, int count) const
    {
        // `ready` holds one colour for each byte from `indices` on, so the offset of a run in the
        // sprite is also its offset there. `from` must point into those same pixels.
        std::copy_n(ready + (from - indices), count, to);
    }

    ColourTable colours;
    const std::uint8_t* indices;
    const Pixel16* ready;
};

/// The weight of the sprite in sixteenths: the nearest, a tie going to the even one except at the opaque end.
int translucencyLevel(float alpha)
{
    return alpha == kLastTranslucentAlpha ? kOpaqueLevel - 1 : static_cast<int>(std::nearbyint(alpha * kOpaqueLevel));
}

/// Mixes two pixels in sixteenths, all channels in one multiplication: moving green to the upper half of a 32-bit
/// word leaves room above each channel for its products.
class Blender {
public:
    // The masks keep green in the upper half and red and blue in the lower, with at least four
    // free bits above each channel. `level` must lie from 0 to 16, or the weights would no longer
    // add up to 16 and products could overflow those bits.
    Blender(PixelLayout layout, int level)
        : m_channels(layout == PixelLayout::Rgb555 ? 0x03E07C1F : 0x07E0F81F), m_level(level)
    {}

    Pixel16 operator()(Pixel16 colour, Pixel16 beneath) const
    {
        const std::uint32_t sum = spread(colour) * m_level + spread(beneath) * (kOpaqueLevel - m_level);
        // The mask clears the fractions that the division pushes into the gaps. For a channel of
        // 31 over 0 at level 4, 124 / 16 leaves 7.
        const std::uint32_t mixed = sum / kOpaqueLevel & m_channels;
        // Folds green back between red and blue; the cast cuts off the upper copy.
        return static_cast<Pixel16>(mixed | mixed >> 16);
    }

private:
    std::uint32_t spread(std::uint32_t pixel) const { return (pixel | pixel << 16) & m_channels; }

    std::uint32_t m_channels;
    std::uint32_t m_level;
};

/// The screen-door pattern hangs on the bottom-right corner of the drawn area.
bool showsThroughScreenDoor(const Rect& area, Point at, int percent)
{
    // True means that the sprite's pixel is painted. With 50, that is one pixel of each 2 by 2
    // block, and with 25 every other one of those. If right and bottom are both 10, the pixel at
    // (8, 8) has 2 and 2 left and is painted for either; (6, 8) has 4 and 2, a sum of 6, and is
    // painted for 50 only.
    const int columnsLeft = area.right - at.x;
    const int rowsLeft = area.bottom - at.y;
    return columnsLeft % 2 == 0 && rowsLeft % 2 == 0 && (percent == 50 || (columnsLeft + rowsLeft) % 4 == 0);
}

} // namespace

Status GfxSprite::draw(DrawSurface& target, Point at, PaletteInterface* palette)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    // Without markers the test on each pixel is needless, and `drawOpaque` gives the same picture.
    // A locked sprite has no runs to ask, so it takes the slower way below.
    if (m_depth == 8)
        if (const VisibleRuns* runs = picture().runs; runs && !runs->hasMarkers())
            return drawOpaque(target, at, palette);

    switch (depthsFor(target)) {
    case Depths::From8To8:
        return blitOnto<std::uint8_t>(target, at, [](std::uint8_t index, std::uint8_t& pixel) {
            if (index != kMarkerIndex)
                pixel = index;
        });
    case Depths::From8To16:
        return blitColoured(target, at, palette, [](ColourTable colours, std::uint8_t index, Pixel16& pixel) {
            if (index != kMarkerIndex)
                pixel = colours[index];
        });
    case Depths::From16To16: return draw16(target, at);
    default: return Status::UnsupportedDepth;
    }
}

Status GfxSprite::draw16(DrawSurface& target, Point at)
{
    // A key given as an index becomes a pixel value through the target's palette, or else the
    // default one. The result replaces the key, so later draws compare with it directly.
    if (!m_colourKey.isRaw())
        if (const PaletteInterface* colours = m_context.orDefault(target.palette()))
            m_colourKey = Colour::raw(colourTable(*colours, target.pixelFormat().formatId)[m_colourKey.lowByte()]);
    return blit16(target, at, [key = m_colourKey.lowWord()](Pixel16 colour, Pixel16& pixel) {
        pixel = colour == key ? pixel : colour;
    });
}

const Pixel16* GfxSprite::readyColours(const GfxPalette& palette, PixelLayout layout, ColourTable colours)
{
    // A fresh `Derived` holds stamp 0, so a palette with that stamp must be turned away here or it
    // would pass for one seen before.
    if (m_locked || palette.changeStamp() == 0 || !isUnit(m_context.drawScale))
        return nullptr;
    // Looking everything up pays only for a sprite that is drawn in the same colours again, as terrain is.
    const bool isSameStamp = std::exchange(m_derived.paletteStamp, palette.changeStamp()) == palette.changeStamp();
    // Both exchanges stand in statements of their own, so that a changed stamp cannot keep the new
    // layout from being recorded. The first draw with a pair only notes it, the second fills the
    // cache, and the third reuses it.
    const bool isSameLayout = std::exchange(m_derived.layout, layout) == layout;
    if (!isSameStamp || !isSameLayout) {
        m_derived.colours.clear();
        return nullptr;
    }
    if (m_derived.colours.empty()) {
        m_derived.colours.resize(m_pixels.size());
        std::transform(m_pixels.begin(), m_pixels.end(), m_derived.colours.begin(),
                       [=](std::uint8_t index) { return colours[index]; });
    }
    return m_derived.colours.data();
}

Status GfxSprite::drawOpaque(DrawSurface& target, Point at, PaletteInterface* palette)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    switch (depthsFor(target)) {
    case Depths::From8To8:
        // Markers are painted like any other index here; only the transparent one is left out, by
        // the blitter.
        return blitOnto<std::uint8_t>(target, at, [](std::uint8_t index, std::uint8_t& pixel) { pixel = index; });
    case Depths::From8To16:
        return withColours(target, palette, [&](ColourTable colours) {
            // The palette cannot be null at this point, since `withColours` calls the lambda only
            // after finding one by the same search.
            if (const Pixel16* ready =
                    readyColours(*paletteInForce(palette), DibSurface::from(target).layout(), colours))
                return blitOnto<Pixel16>(target, at, ReadyColours{colours, m_pixels.data(), ready});
            return blitOnto<Pixel16>(target, at, [=](std::uint8_t index, Pixel16& pixel) { pixel = colours[index]; });
        });
    default: return Status::UnsupportedDepth;
    }
}

Status GfxSprite::drawPercent(DrawSurface& target, Point at, int percent, PaletteInterface* palette)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    const Depths depths = depthsFor(target);
    // Comes before the look at `percent`, so on 8-bit targets any value is accepted and nothing is
    // drawn.
    if (depths == Depths::From8To8)
        return Status::Ok;
    if (depths != Depths::From8To16 && depths != Depths::From16To16)
        return Status::UnsupportedDepth;

    if (percent == 100)
        return draw(target, at, palette);
    if (percent != 25 && percent != 50)
        return Status::BadArgument;
    return depths == Depths::From8To16 ? drawScreenDoor(target, at, percent, palette) : Status::Ok;
}

Status GfxSprite::drawScreenDoor(DrawSurface& target, Point at, int percent, PaletteInterface* palette)
{
    return withColours(target, palette, [&](ColourTable colours) {
        if (!isValid(m_context.drawScale))
            return Status::BadArgument;
        // The pattern needs the corner of the clipped area, so the placement is worked out here as
        // well as in `blitOnto`. The rule takes a position, in target coordinates, to measure from
        // that corner.
        const Rect area = Placement::underScale(at, m_size, m_context.drawScale, target.clipRect()).area;
        return blitOnto<Pixel16>(target, at, [=](std::uint8_t index, Pixel16& pixel, Point position) {
            if (showsThroughScreenDoor(area, position, percent))
                pixel = colours[index];
        });
    });
}

Status GfxSprite::drawTranslucent(DrawSurface& target, Point at, float alpha, PaletteInterface* palette,
                                  bool skipShadowIndices)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    switch (depthsFor(target)) {
    case Depths::From8To16: break;
    case Depths::From8To8: return Status::Ok;
    default: return Status::UnsupportedDepth;
    }
    // NaN needs its own test because both comparisons are false for it, and converting it to an
    // integer level would be undefined.
    if (std::isnan(alpha) || alpha < 0 || alpha > 1)
        return Status::BadArgument;

    const int level = translucencyLevel(alpha);
    if (level == 0)
        return Status::Ok;
    if (level == kOpaqueLevel)
        return draw(target, at, palette);

    const Blender blend(target.pixelFormat().formatId, level);
    // One bound serves both cases: indices from it upwards leave the target untouched.
    const std::uint8_t firstSkipped = skipShadowIndices ? kShadowIndex : kTransparentIndex;
    return blitColoured(target, at, palette, [=](ColourTable colours, std::uint8_t index, Pixel16& pixel) {
        if (index < firstSkipped)
            pixel = blend(colours[index], pixel);
    });
}

} // namespace zdraw
