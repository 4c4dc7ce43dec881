#pragma once

#include "zdraw/api/sprite_surface.h"
#include "zdraw/sprite/blitter.h"
#include "zdraw/surface/dib_surface.h"

namespace zdraw {

/// The library's sprite. Its bodies lie in this folder, a file for each family of draws.
class GfxSprite final : public SpriteSurface, public RegisteredObject {
public:
    explicit GfxSprite(Context& context);
    /// A passing view of a surface's pixels, by which the surface can be drawn like a sprite.
    GfxSprite(Context& context, const DibSurface& viewed);

    Status create(std::span<const std::uint8_t> pixels, Size size, int depth, PaletteInterface* palette) override;
    void free() override;
    void copyFrom(const SpriteSurface& source) override;
    void setPalette(PaletteInterface* palette) override { m_palette.set(palette); }
    PaletteInterface* palette() const override { return m_palette.get(); }
    void setColourKey(Colour key) override { m_colourKey = key; }
    Colour colourKey() const override { return m_colourKey; }
    int depth() const override { return m_depth; }
    int stride() const override { return m_stride; }
    Size size() const override { return m_size; }
    std::span<const std::uint8_t> pixels() const override { return m_pixels; }
    std::span<std::uint8_t> lock() override;
    void unlock() override { m_locked = false; }
    Status replaceColour(std::uint8_t from, std::uint8_t to) override;

    Status draw(DrawSurface& target, Point at, PaletteInterface* palette) override;
    Status drawOpaque(DrawSurface& target, Point at, PaletteInterface* palette) override;
    Status drawPercent(DrawSurface& target, Point at, int percent, PaletteInterface* palette) override;
    Status drawTranslucent(DrawSurface& target, Point at, float alpha, PaletteInterface* palette,
                           bool skipShadowIndices) override;

    Status drawThroughColourTable(DrawSurface& target, Point at, PixelTable colours,
                                  PaletteInterface* palette) override;
    Status drawRemapped(DrawSurface& target, Point at, IndexTable remap, PaletteInterface* palette) override;
    Status drawTinted(DrawSurface& target, Point at, Pixel16 tint, PaletteInterface* palette) override;
    Status drawColourized(DrawSurface& target, Point at, Pixel16 colour, PaletteInterface* palette) override;
    Status drawSilhouette(DrawSurface& target, Point at, Colour colour, PaletteInterface* palette) override;
    Status drawNone(DrawSurface& target) override;

    Status drawShadowed(DrawSurface& target, Point at, IndexTable remap, PixelTable shadow,
                        PaletteInterface* palette) override;
    Status drawShadowed8(DrawSurface& target, Point at, IndexTable remap, IndexTable shadow) override;
    Status drawThroughDestinationTable(DrawSurface& target, Point at, PixelTable shadow,
                                       PaletteInterface* palette) override;
    Status drawShadow8(DrawSurface& target, Point at, IndexTable shadow) override;
    Status drawRemap8(DrawSurface& target, Point at, PairTable pairs) override;
    Status drawShadowLevels(DrawSurface& target, Point at, LevelTable levels, PaletteInterface* palette) override;
    Status drawSilhouetteDarken(DrawSurface& target, Point at, LevelTable levels, PaletteInterface* palette) override;
    Status drawDarkness(DrawSurface& target, Point at, LevelTable levels, PaletteInterface* palette) override;

    Status drawMasked(const SpriteSurface& mask, const DrawSurface& underlay, DrawSurface& target, Point at,
                      PaletteInterface* palette) override;
    Status drawMaskedAlt(const SpriteSurface& mask, DrawSurface& target, Point at, PaletteInterface* palette) override;
    Status drawAlpha(const SpriteSurface& alpha, DrawSurface& target, Point at, PaletteInterface* palette) override;
    Status drawShadowOverAlt(const DrawSurface& underlay, DrawSurface& target, Point at, LevelTable levels,
                             PaletteInterface* palette) override;
    Status drawShadowOver(const DrawSurface& underlay, DrawSurface& target, Point at, DrawScale scale,
                          LevelTable levels, PaletteInterface* palette) override;
    Status drawShadowOverBlend(DrawSurface& target) override;
    Status drawProgress(DrawSurface& target, Point at, const DrawSurface& mask, std::uint8_t threshold, Pixel16 marker,
                        PaletteInterface* palette) override;
    Status drawProgressAlt(DrawSurface& target, Point at, const DrawSurface& mask, std::uint8_t threshold,
                           PaletteInterface* palette) override;

private:
    /// The depths of the sprite and a target, by which each draw picks its way.
    enum class Depths { From8To8, From8To16, From16To8, From16To16, Other };

    /// What the draws work out from the pixels, and keep until those change.
    struct Derived {
        std::optional<VisibleRuns> runs;
        /// That of the palette of the last ordinary draw, and the layout of its target, to which `colours` belong if
        /// there are any.
        std::uint32_t paletteStamp = 0;
        PixelLayout layout = PixelLayout::Rgb555;
        std::vector<Pixel16> colours;
    };

    Depths depthsFor(const DrawSurface& target) const;
    /// Makes a palette argument, if there is one, the sprite's palette for good.
    void keep(PaletteInterface* palette);
    /// The argument, else the sprite's palette, else the default one, else null.
    const GfxPalette* paletteInForce(PaletteInterface* argument) const;
    IndexedPicture picture();
    /// Every pixel in its colour; null when that is not worth keeping.
    const Pixel16* readyColours(const GfxPalette& palette, PixelLayout layout, ColourTable colours);

    template <typename Pixel>
    Plane<const Pixel> plane() const
    {
        return {reinterpret_cast<const Pixel*>(m_pixels.data()), m_stride};
    }

    /// Draws the 8-bit sprite by a rule of the blitter, under the global draw scale.
    template <typename Pixel, typename Rule>
    Status blitOnto(DrawSurface& target, Point at, Rule rule)
    {
        const DibSurface& surface = DibSurface::from(target);
        if (!m_hasPixels || !surface.hasBits() || !isValid(m_context.drawScale))
            return Status::BadArgument;
        const Placement placement = Placement::underScale(at, m_size, m_context.drawScale, surface.clipRect());
        if (!placement.area.empty())
            blit(picture(), placement, surface.plane<Pixel>(), rule);
        return Status::Ok;
    }

    /// Makes the checks of a draw onto 16 bits, then answers `draw(the colours of the palette in force)`.
    template <typename Draw>
    Status withColours(const DrawSurface& target, PaletteInterface* palette, Draw draw)
    {
        const DibSurface& surface = DibSurface::from(target);
        if (!m_hasPixels || !surface.hasBits())
            return Status::BadArgument;
        const PaletteInterface* colours = paletteInForce(palette);
        return colours ? draw(colourTable(*colours, surface.layout())) : Status::NullArgument;
    }

    /// The usual draw onto 16 bits, by `rule(the palette's colours, index, pixel)`.
    template <typename Rule>
    Status blitColoured(DrawSurface& target, Point at, PaletteInterface* palette, Rule rule)
    {
        return withColours(target, palette, [&](ColourTable colours) {
            return blitOnto<Pixel16>(target, at,
                                     [=](std::uint8_t index, Pixel16& pixel) { rule(colours, index, pixel); });
        });
    }

    /// Draws the 16-bit sprite by `rule(sprite pixel, target pixel)`, unless the global draw scale would change it.
    template <typename Rule>
    Status blit16(DrawSurface& target, Point at, Rule rule) const
    {
        const DibSurface& surface = DibSurface::from(target);
        const DrawScale scale = m_context.drawScale;
        if (!surface.hasBits() || !isValid(scale))
            return Status::BadArgument;
        if (!isUnit(scale) || scale.xNumerator < 0 || scale.yNumerator < 0)
            return Status::Ok;

        const Rect area = Placement::plain(at, m_size, surface.clipRect()).area;
        for (int y = area.top; y < area.bottom; ++y) {
            const Pixel16* in = plane<Pixel16>().row(y - at.y) + (area.left - at.x);
            Pixel16* out = surface.plane<Pixel16>().row(y) + area.left;
            for (int i = 0; i < area.width(); ++i)
                rule(in[i], out[i]);
        }
        return Status::Ok;
    }

    Status draw16(DrawSurface& target, Point at);
    Status drawScreenDoor(DrawSurface& target, Point at, int percent, PaletteInterface* palette);
    Status blitShadowOver(const DibSurface& underlay, DibSurface& target, const Placement& placement,
                          LevelTable levels);
    Status blitProgress(DrawSurface& target, Point at, const DrawSurface& mask, std::uint8_t threshold,
                        std::optional<Pixel16> marker, PaletteInterface* palette);

    Context& m_context;
    PaletteLink m_palette;
    Colour m_colourKey = Colour::index(kTransparentIndex);
    int m_depth = 0;
    Size m_size;
    int m_stride = 0;

    /// True after a creation, even of an empty sprite.
    bool m_hasPixels = false;
    /// The bytes of `m_store`, or of a viewed surface.
    std::span<std::uint8_t> m_pixels;
    std::vector<Pixel16> m_store;
    Derived m_derived;
    /// While the sprite is locked its pixels may change at any time, so nothing is derived from them.
    bool m_locked = false;
};

} // namespace zdraw
