/*
 * Draws an 8-bit sprite with its colours swapped, tinted, recoloured or flattened to a single one.
 * Each draw weighs the sprite's depth against the target's, then hands a small rule to
 * `blitColoured` or `blitOnto`, which place and clip the sprite and call the rule for its
 * non-transparent pixels. Some pairs of depths answer Ok without drawing, so Ok does not prove
 * that pixels changed.
 */
#include "zdraw/sprite/gfx_sprite.h"

namespace zdraw {
namespace {

// Tinting and colourising read pixels as 5-5-5 whatever the target's layout.

Pixel16 tinted(Pixel16 colour, Pixel16 tint)
{
    // Dropping the lowest bit of each channel before halving keeps it from sliding into the
    // channel below. It also costs a step: 31 and 31 give 15 + 15 = 30.
    constexpr int kUpperFourBitsOfEachChannel = 0x7BDE;
    constexpr int kSpareBit = 0x8000;
    const int halves = (colour & kUpperFourBitsOfEachChannel) / 2 + (tint & kUpperFourBitsOfEachChannel) / 2;
    return static_cast<Pixel16>(halves | (colour & kSpareBit));
}

Pixel16 colourized(Pixel16 colour, Rgb hue)
{
    const Rgb shade = unpack(PixelLayout::Rgb555, colour);
    // Green counts twice. The weights add up to 4, so the result stays within a byte: white
    // unpacks to 248 per channel and gives 248, and a hue channel of 248 then becomes 248 * 248 >>
    // 8 = 240.
    const int brightness = (shade.red + 2 * shade.green + shade.blue) / 4;
    return pack555(hue.red * brightness >> 8, hue.green * brightness >> 8, hue.blue * brightness >> 8);
}

} // namespace

Status GfxSprite::drawThroughColourTable(DrawSurface& target, Point at, PixelTable colours, PaletteInterface* palette)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    switch (depthsFor(target)) {
    case Depths::From8To16:
        // Two lookups: the index gives a palette colour, and that 16-bit colour is itself the
        // position in `colours`, which must therefore reach as far as the largest colour in the
        // palette.
        return blitColoured(target, at, palette,
                            [=](ColourTable own, std::uint8_t index, Pixel16& pixel) { pixel = colours[own[index]]; });
    case Depths::From8To8:
    case Depths::From16To8: return Status::Ok;
    default: return Status::UnsupportedDepth;
    }
}

Status GfxSprite::drawRemapped(DrawSurface& target, Point at, IndexTable remap, PaletteInterface* palette)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    switch (depthsFor(target)) {
    case Depths::From8To8:
        return blitOnto<std::uint8_t>(target, at, [=](std::uint8_t index, std::uint8_t& pixel) {
            // The test is on the sprite's own index, before remapping. Whatever the table answers
            // is written, even the transparent index, since the blitter tests only what it reads
            // from the sprite.
            if (index != kMarkerIndex)
                pixel = remap[index];
        });
    case Depths::From8To16:
        return blitColoured(target, at, palette, [=](ColourTable colours, std::uint8_t index, Pixel16& pixel) {
            pixel = colours[remap[index]];
        });
    default: return Status::UnsupportedDepth;
    }
}

Status GfxSprite::drawTinted(DrawSurface& target, Point at, Pixel16 tint, PaletteInterface* palette)
{
    // The palette is kept before the depths are checked, so even a refused draw changes the
    // sprite's palette.
    keep(palette);
    if (depthsFor(target) != Depths::From8To16)
        return Status::UnsupportedDepth;
    return blitColoured(target, at, palette, [=](ColourTable colours, std::uint8_t index, Pixel16& pixel) {
        if (index < kShadowIndex)
            pixel = tinted(colours[index], tint);
    });
}

Status GfxSprite::drawColourized(DrawSurface& target, Point at, Pixel16 colour, PaletteInterface* palette)
{
    keep(palette);
    if (depthsFor(target) != Depths::From8To16)
        return Status::UnsupportedDepth;
    const Rgb hue = unpack(PixelLayout::Rgb555, colour);
    return blitColoured(target, at, palette, [=](ColourTable colours, std::uint8_t index, Pixel16& pixel) {
        // Indices from the shadow index upwards leave the target as it is.
        if (index < kShadowIndex)
            pixel = colourized(colours[index], hue);
    });
}

Status GfxSprite::drawSilhouette(DrawSurface& target, Point at, Colour colour, PaletteInterface* palette)
{
    if (!m_hasPixels)
        return Status::NullArgument;
    // The type of the value passed in also selects the pixel type through which the target is
    // written.
    const auto paint = [&]<typename Pixel>(Pixel value) {
        return blitOnto<Pixel>(target, at, [=](std::uint8_t index, Pixel& pixel) {
            if (index != kMarkerIndex)
                pixel = value;
        });
    };
    switch (depthsFor(target)) {
    case Depths::From8To8: return paint(colour.lowByte());
    case Depths::From8To16:
        // A raw colour needs no lookup, yet it too is refused with NullArgument when no palette
        // can be found.
        return withColours(target, palette, [&](ColourTable colours) {
            return paint(colour.isRaw() ? colour.lowWord() : colours[colour.lowByte()]);
        });
    default: return Status::UnsupportedDepth;
    }
}

Status GfxSprite::drawNone(DrawSurface& target)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    // An 8-bit sprite succeeds here whatever the target's depth, a 16-bit one only on an 8-bit
    // target.
    return m_depth == 8 || depthsFor(target) == Depths::From16To8 ? Status::Ok : Status::UnsupportedDepth;
}

} // namespace zdraw
