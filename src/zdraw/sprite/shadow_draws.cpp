/*
 * Draws a sprite by choosing, pixel by pixel, between its own colour and a change to what the
 * target already holds, such as a shadow table entry or a shading level. The methods pick a rule
 * by the pair of depths and leave the walk over the pixels to blitColoured(), blitOnto() or
 * blit16(). Since such rules read the target, drawing twice over one place applies the change
 * twice. Some depth pairs report Ok without drawing, so Ok does not prove that a pixel changed.
 */
#include "zdraw/sprite/gfx_sprite.h"

namespace zdraw {
namespace {

/// In a 16-bit sprite, black is the shadow.
constexpr Pixel16 kShadowPixel = 0;
constexpr int kDarknessLevels = 15;

} // namespace

// The shadow table is indexed by the target's present pixel, so it needs an entry for whatever
// 16-bit value can stand there. `remap` is not consulted for the marker and shadow indices.
Status GfxSprite::drawShadowed(DrawSurface& target, Point at, IndexTable remap, PixelTable shadow,
                               PaletteInterface* palette)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    switch (depthsFor(target)) {
    case Depths::From8To16:
        return blitColoured(target, at, palette, [=](ColourTable colours, std::uint8_t index, Pixel16& pixel) {
            if (index != kMarkerIndex)
                pixel = index == kShadowIndex ? shadow[pixel] : colours[remap[index]];
        });
    case Depths::From8To8:
    case Depths::From16To8: return Status::Ok;
    default: return Status::UnsupportedDepth;
    }
}

// The counterpart of drawShadowed() for palette indices: both tables yield indices, and no palette
// is involved.
Status GfxSprite::drawShadowed8(DrawSurface& target, Point at, IndexTable remap, IndexTable shadow)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    switch (depthsFor(target)) {
    case Depths::From8To8:
        return blitOnto<std::uint8_t>(target, at, [=](std::uint8_t index, std::uint8_t& pixel) {
            if (index != kMarkerIndex)
                pixel = index == kShadowIndex ? shadow[pixel] : remap[index];
        });
    case Depths::From8To16: return Status::Ok;
    default: return Status::UnsupportedDepth;
    }
}

Status GfxSprite::drawThroughDestinationTable(DrawSurface& target, Point at, PixelTable shadow,
                                              PaletteInterface* palette)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    switch (depthsFor(target)) {
    case Depths::From8To16:
        return blitColoured(target, at, palette, [=](ColourTable colours, std::uint8_t index, Pixel16& pixel) {
            // The marker index gets no special treatment in this rule and is drawn like a colour.
            pixel = index == kShadowIndex ? shadow[pixel] : colours[index];
        });
    case Depths::From16To16:
        return blit16(target, at, [=, key = m_colourKey.lowWord()](Pixel16 colour, Pixel16& pixel) {
            // The key is tested first, so with a black key the black pixels are transparent and
            // cast no shadow.
            if (colour != key)
                pixel = colour == kShadowPixel ? shadow[pixel] : colour;
        });
    default: return Status::UnsupportedDepth;
    }
}

Status GfxSprite::drawShadow8(DrawSurface& target, Point at, IndexTable shadow)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    if (depthsFor(target) != Depths::From8To8)
        return Status::UnsupportedDepth;
    return blitOnto<std::uint8_t>(target, at, [=](std::uint8_t index, std::uint8_t& pixel) {
        if (index != kMarkerIndex)
            pixel = index == kShadowIndex ? shadow[pixel] : index;
    });
}

Status GfxSprite::drawRemap8(DrawSurface& target, Point at, PairTable pairs)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    if (depthsFor(target) != Depths::From8To8)
        return Status::UnsupportedDepth;
    return blitOnto<std::uint8_t>(target, at, [=](std::uint8_t index, std::uint8_t& pixel) {
        // The table has a row of kPaletteSize entries for each sprite index, with the target's
        // index as the column: 2 over 5 reads entry 2 * kPaletteSize + 5.
        if (index != kMarkerIndex)
            pixel = pairs[index * kPaletteSize + pixel];
    });
}

Status GfxSprite::drawShadowLevels(DrawSurface& target, Point at, LevelTable levels, PaletteInterface* palette)
{
    keep(palette);
    if (depthsFor(target) != Depths::From8To16)
        return Status::UnsupportedDepth;
    return blitColoured(target, at, palette, [=](ColourTable colours, std::uint8_t index, Pixel16& pixel) {
        // kShadowIndex itself is level 0 and the index after it level 1, so `levels` must reach as
        // far as the sprite's indices do.
        if (index < kShadowIndex)
            pixel = colours[index];
        else
            shade(pixel, pixel, levels, index - kShadowIndex);
    });
}

Status GfxSprite::drawSilhouetteDarken(DrawSurface& target, Point at, LevelTable levels, PaletteInterface* palette)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    switch (depthsFor(target)) {
    case Depths::From8To16:
        return blitColoured(target, at, palette, [=](ColourTable, std::uint8_t index, Pixel16& pixel) {
            // The sprite's colours play no part. The subtraction wraps for indices below
            // kShadowIndex, so the one just below asks for level 255.
            if (index != kMarkerIndex)
                shade(pixel, pixel, levels, static_cast<std::uint8_t>(index - kShadowIndex));
        });
    case Depths::From8To8: return Status::Ok;
    default: return Status::UnsupportedDepth;
    }
}

Status GfxSprite::drawDarkness(DrawSurface& target, Point at, LevelTable levels, PaletteInterface* palette)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    switch (depthsFor(target)) {
    case Depths::From8To16:
        return blitColoured(target, at, palette, [=](ColourTable, std::uint8_t index, Pixel16& pixel) {
            // Index 0 blackens, 1 to 15 shade at levels 0 to 14, and higher ones leave the target
            // alone.
            if (index == 0)
                pixel = 0;
            else if (index <= kDarknessLevels)
                shade(pixel, pixel, levels, index - 1);
        });
    case Depths::From8To8:
    case Depths::From16To16: return Status::Ok;
    default: return Status::UnsupportedDepth;
    }
}

} // namespace zdraw
