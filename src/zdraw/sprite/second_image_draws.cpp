/*
 * Draws an 8-bit sprite onto a 16-bit target with the help of a second picture: a mask or alpha
 * sprite that weights it, an underlay that supplies the colours beneath, or a progress surface
 * that decides which pixels show. The drawing methods check depths, pixels and scales, then hand a
 * per-pixel rule to blit() inside withColours(), which supplies the colour table. drawAlpha() runs
 * its own loop instead. Where a rule reads a second surface at the target's position, the clip is
 * first cut to fit both surfaces.
 */
#include "zdraw/sprite/gfx_sprite.h"

namespace zdraw {
namespace {

// In a mask or an alpha sprite.
constexpr std::uint8_t kOpaqueWeight = 0;
constexpr std::uint8_t kUndrawnWeight = 255;

// In the shadow-over draws: fifteen shading levels from 240, and after them in the table sixteen tints from 224.
constexpr std::uint8_t kFirstTintIndex = 224;
constexpr std::uint8_t kFirstShadingIndex = 240;
constexpr int kShadingLevels = 15;

std::size_t shadowOverLevel(std::uint8_t index)
{
    // Indices 240 to 254 give levels 0 to 14, and 224 to 239 give 15 to 30. An index below 224
    // must not get here.
    return index >= kFirstShadingIndex ? index - kFirstShadingIndex : index - kFirstTintIndex + kShadingLevels;
}

Size commonSize(Size a, Size b)
{
    return {std::min(a.width, b.width), std::min(a.height, b.height)};
}

/// A colour that is already multiplied by its own opacity, over `weight` 256ths of what lies beneath.
Pixel16 overlaid(Pixel16 colour, Pixel16 beneath, int weight)
{
    constexpr PixelLayout kLayout = PixelLayout::Rgb555;
    // With weight 128, own 100 over 200 gives 100 + (200 * 128 >> 8) = 200. The cap is needed
    // because nothing here ensures that the colour was multiplied down to match the weight.
    return pack(kLayout, combineChannels(unpack(kLayout, colour), unpack(kLayout, beneath), [=](int own, int under) {
                    return std::min(own + (under * weight >> 8), 255);
                }));
}

} // namespace

// Both sprites line up at `at`. The mask is read relative to it, the underlay at the target's own
// coordinates. Blended pixels start from the underlay, so what the target held there is lost.
Status GfxSprite::drawMasked(const SpriteSurface& mask, const DrawSurface& underlay, DrawSurface& target, Point at,
                             PaletteInterface* palette)
{
    keep(palette);
    // The mask has to be a GfxSprite, because the cast is not checked.
    const auto& weights = static_cast<const GfxSprite&>(mask);
    const DibSurface& under = DibSurface::from(underlay);
    const DibSurface& onto = DibSurface::from(target);
    if (depthsFor(target) != Depths::From8To16 || under.depth() != 16 || weights.m_depth != 8)
        return Status::UnsupportedDepth;
    if (!onto.hasBits() || !weights.m_hasPixels)
        return Status::BadArgument;

    return withColours(underlay, palette, [&](ColourTable colours) {
        // The underlay's clip applies here; of the target just the bounds count.
        const Rect clip = under.clipRect().intersected(onto.bounds());
        const Plane<const std::uint8_t> maskPixels = weights.plane<std::uint8_t>();
        const Plane<Pixel16> beneath = under.plane<Pixel16>();
        // The common size keeps `position - at` inside a mask that is smaller than the sprite.
        blit(picture(), Placement::plain(at, commonSize(m_size, weights.m_size), clip), onto.plane<Pixel16>(),
             [=](std::uint8_t index, Pixel16& pixel, Point position) {
                 const std::uint8_t weight = maskPixels[position - at];
                 if (weight == kOpaqueWeight)
                     pixel = colours[index];
                 else if (weight != kUndrawnWeight)
                     pixel = overlaid(colours[index], beneath[position], weight);
             });
        return Status::Ok;
    });
}

Status GfxSprite::drawMaskedAlt(const SpriteSurface& mask, DrawSurface& target, Point at, PaletteInterface* palette)
{
    // With the target as its own underlay, the rule reads a pixel's old value before it writes the
    // new one, and the target's own clip applies.
    return drawMasked(mask, target, target, at, palette);
}

// Unlike drawMasked(), this ignores the target's clip and blends in the target's layout. A picture
// that crosses the right edge runs on through any padding into the next row, and one that reaches
// the end stops with PastEnd, leaving the pixels drawn so far.
Status GfxSprite::drawAlpha(const SpriteSurface& alpha, DrawSurface& target, Point at, PaletteInterface* palette)
{
    keep(palette);
    const auto& weights = static_cast<const GfxSprite&>(alpha);
    const DibSurface& onto = DibSurface::from(target);
    if (depthsFor(target) != Depths::From8To16 || weights.m_depth != 8)
        return Status::UnsupportedDepth;
    if (!m_hasPixels || !weights.m_hasPixels || !onto.hasBits())
        return Status::BadArgument;
    const GfxPalette* colours = paletteInForce(palette);
    if (!colours)
        return Status::NullArgument;
    if (!onto.bounds().contains(at))
        return Status::PastEnd;

    // The target is taken as one long row of pixels.
    const Plane<Pixel16> pixels = onto.plane<Pixel16>();
    // One past the last visible pixel, so padding after the bottom row is out of reach.
    const std::ptrdiff_t end = (onto.height() - 1) * pixels.pitch + onto.width();
    const Size size = commonSize(m_size, weights.m_size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::ptrdiff_t offset = (std::ptrdiff_t{at.y} + y) * pixels.pitch + at.x + x;
            if (offset >= end)
                return Status::PastEnd;
            const std::uint8_t index = plane<std::uint8_t>()[{x, y}];
            const std::uint8_t weight = weights.plane<std::uint8_t>()[{x, y}];
            if (index == kTransparentIndex || weight == kUndrawnWeight)
                continue;
            Pixel16& pixel = pixels.first[offset];
            const Rgb colour = colours->entryRgb(index);
            // Weights 1 to 254 reach mix() as 2 to 255.
            pixel = pack(onto.layout(),
                         weight == kOpaqueWeight ? colour : mix(colour, unpack(onto.layout(), pixel), weight + 1));
        }
    }
    return Status::Ok;
}

// The placement's area must lie within both the underlay and the target, as they are indexed by
// the same position. Both callers see to it by clipping.
Status GfxSprite::blitShadowOver(const DibSurface& underlay, DibSurface& target, const Placement& placement,
                                 LevelTable levels)
{
    if (!target.hasBits())
        return Status::BadArgument;
    return withColours(underlay, nullptr, [&](ColourTable colours) {
        blit(picture(), placement, target.plane<Pixel16>(),
             [=, beneath = underlay.plane<Pixel16>()](std::uint8_t index, Pixel16& pixel, Point position) {
                 // Below 224 the index is a plain colour. From there on the target pixel is shaded
                 // in place, but one that still holds the key pixel takes its starting colour from
                 // the underlay.
                 if (index < kFirstTintIndex)
                     pixel = colours[index];
                 else
                     shade(pixel, pixel == kKeyPixel555 ? beneath[position] : pixel, levels, shadowOverLevel(index));
             });
        return Status::Ok;
    });
}

Status GfxSprite::drawShadowOverAlt(const DrawSurface& underlay, DrawSurface& target, Point at, LevelTable levels,
                                    PaletteInterface* palette)
{
    keep(palette);
    if (depthsFor(target) != Depths::From8To16 || depthsFor(underlay) != Depths::From8To16)
        return Status::UnsupportedDepth;
    if (!isValid(m_context.drawScale))
        return Status::BadArgument;

    const Rect clip = underlay.clipRect().intersected(target.bounds());
    // A valid scale that changes sizes leaves the placement empty: nothing is drawn, yet missing
    // target bits are still reported.
    const Placement placement = isUnit(m_context.drawScale) ? Placement::plain(at, m_size, clip) : Placement{};
    return blitShadowOver(DibSurface::from(underlay), DibSurface::from(target), placement, levels);
}

Status GfxSprite::drawShadowOver(const DrawSurface& underlay, DrawSurface& target, Point at, DrawScale scale,
                                 LevelTable levels, PaletteInterface* palette)
{
    keep(palette);
    if (scale.xNumerator != scale.yNumerator)
        return Status::Failed;
    if (depthsFor(target) != Depths::From8To16 || depthsFor(underlay) != Depths::From8To16)
        return Status::UnsupportedDepth;
    if (scale.xNumerator == 0 || scale.denominator <= 0 || !isValid(m_context.drawScale))
        return Status::BadArgument;

    // The size takes its numerators from the context and its denominator from the call, while the
    // sampling follows the call alone. With a context numerator of 2 and a scale of 1/2, ten
    // pixels are sized by 2/2 to 10, but a step of 131072 caps them at 5.
    const DrawScale sizing{m_context.drawScale.xNumerator, m_context.drawScale.yNumerator, scale.denominator};
    const Rect clip = underlay.clipRect().intersected(target.bounds());
    // A negative scale passes the checks but gets an empty placement, so nothing is drawn.
    const Placement placement =
        scale.xNumerator > 0 ? Placement::stretched(at, m_size, sizing, scale, clip) : Placement{};
    return blitShadowOver(DibSurface::from(underlay), DibSurface::from(target), placement, levels);
}

// Draws nothing: the status depends on whether the sprite has pixels and on the depths.
Status GfxSprite::drawShadowOverBlend(DrawSurface& target)
{
    if (!m_hasPixels)
        return Status::NotInitialised;
    switch (depthsFor(target)) {
    case Depths::From8To16: return Status::BadArgument;
    case Depths::From8To8:
    case Depths::From16To16: return Status::Ok;
    default: return Status::UnsupportedDepth;
    }
}

// The mask is read at target coordinates, not relative to the sprite. With a threshold of 100, a
// mask value of 100 reveals the sprite's colour and 99 hides it. Hidden marker pixels take
// `marker` if there is one; revealed markers and other hidden pixels leave the target alone.
Status GfxSprite::blitProgress(DrawSurface& target, Point at, const DrawSurface& mask, std::uint8_t threshold,
                               std::optional<Pixel16> marker, PaletteInterface* palette)
{
    const DibSurface& progress = DibSurface::from(mask);
    if (!m_hasPixels)
        return Status::NotInitialised;
    if (depthsFor(target) != Depths::From8To16)
        return Status::UnsupportedDepth;
    if (!progress.hasBits() || !isValid(m_context.drawScale))
        return Status::BadArgument;
    if (progress.depth() != 8)
        return Status::UnsupportedDepth;

    return withColours(target, palette, [&](ColourTable colours) {
        // Scales that change the size are accepted but not drawn.
        if (!isUnit(m_context.drawScale))
            return Status::Ok;
        const Rect clip = target.clipRect().intersected(progress.bounds());
        blit(picture(), Placement::underScale(at, m_size, m_context.drawScale, clip),
             DibSurface::from(target).plane<Pixel16>(),
             [=, reached = progress.plane<std::uint8_t>()](std::uint8_t index, Pixel16& pixel, Point position) {
                 const bool isRevealed = reached[position] >= threshold;
                 if (isRevealed && index != kMarkerIndex)
                     pixel = colours[index];
                 else if (!isRevealed && index == kMarkerIndex && marker)
                     pixel = *marker;
             });
        return Status::Ok;
    });
}

Status GfxSprite::drawProgress(DrawSurface& target, Point at, const DrawSurface& mask, std::uint8_t threshold,
                               Pixel16 marker, PaletteInterface* palette)
{
    return blitProgress(target, at, mask, threshold, marker, palette);
}

Status GfxSprite::drawProgressAlt(DrawSurface& target, Point at, const DrawSurface& mask, std::uint8_t threshold,
                                  PaletteInterface* palette)
{
    return blitProgress(target, at, mask, threshold, std::nullopt, palette);
}

} // namespace zdraw
