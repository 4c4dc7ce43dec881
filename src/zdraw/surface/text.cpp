/*
 * Draws single-byte text with a baseline, pair spacing and an optional underline. `textOut`
 * settles the font and colour, then moves a pen along the string and gives each glyph to an `Ink`,
 * which chooses between the smooth and the solid bitmap and writes the pixels inside the clip. The
 * font and text colour are kept in the surface between calls.
 */
#include "zdraw/surface/dib_surface.h"

#include "zdraw/gfx_font.h"

namespace zdraw {
namespace {

constexpr std::string_view kSystemFace = "Arial";
constexpr int kSystemFontSize = 14;
constexpr int kFullCoverage = 255;

/// Puts one colour on a surface, inside its clip.
class Ink {
public:
    Ink(DibSurface& surface, Rgb colour, std::uint8_t index, Pixel16 key)
        : m_surface(surface), m_colour(colour), m_index(index), m_key(key)
    {}

    void draw(const platform::Glyph& glyph, Point pen)
    {
        // The choice is made for a whole glyph, so a single key pixel under its box turns all of
        // it solid.
        if (canBlendUnder(glyph.smooth.area.moved(pen)))
            draw(glyph.smooth, pen);
        else
            draw(glyph.solid, pen);
    }

    void fill(const Rect& rect)
    {
        const Rect area = rect.intersected(m_surface.clipRect());
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                put({x, y}, kFullCoverage);
    }

private:
    /// A pixel blended with the key colour would no longer be transparent, and show as a pink fringe.
    bool canBlendUnder(const Rect& rect) const
    {
        // An 8-bit pixel holds an index and can't be blended, so it gets solid glyphs; depths
        // other than 8 and 16 are blended without looking for the key.
        if (m_surface.depth() != 16)
            return m_surface.depth() != 8;
        bool isKeyed = false;
        forEachPixel(m_surface.plane<Pixel16>(), rect.intersected(m_surface.bounds()),
                     [&](Pixel16 pixel) { isKeyed |= pixel == m_key; });
        return !isKeyed;
    }

    void draw(const platform::GlyphBitmap& bitmap, Point pen)
    {
        const Rect box = bitmap.area.moved(pen);
        const Rect area = box.intersected(m_surface.clipRect());
        // Coverage is addressed from the unclipped box, so a glyph cut off at the left still shows
        // its right part in the right place.
        const Plane<const std::uint8_t> coverage{bitmap.coverage.data(), box.width()};
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (const int covered = coverage[Point{x, y} - box.topLeft()])
                    put({x, y}, covered);
    }

    void put(Point at, int coverage)
    {
        // Any coverage above zero stores the full index here.
        if (m_surface.depth() == 8) {
            *m_surface.pixelAddress(at) = m_index;
            return;
        }
        // With ink 200, old 100 and coverage 51, the channel becomes (10200 + 20400) / 255 = 120.
        m_surface.setColourAt(at, combineChannels(m_colour, m_surface.colourAt(at), [=](int ink, int old) {
                                  return (ink * coverage + old * (kFullCoverage - coverage)) / kFullCoverage;
                              }));
    }

    DibSurface& m_surface;
    Rgb m_colour;
    std::uint8_t m_index;
    Pixel16 m_key;
};

} // namespace

void DibSurface::selectFont(const FontInterface& font)
{
    // A font without glyphs leaves the current selection in place.
    if (const auto& glyphs = static_cast<const GfxFont&>(font).glyphs())
        m_font = glyphs;
}

void DibSurface::setTextColourRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    m_textColour = Rgb{red, green, blue};
}

void DibSurface::textOut(Point baseline, std::string_view text)
{
    // The system font is opened at the first text that needs it and then kept, until another
    // selection replaces or resets it.
    if (!m_font)
        m_font = m_context.fonts.open(kSystemFace, kSystemFontSize, FontStyle::Bold);
    if (!m_font || drawable(std::nullopt).empty())
        return;

    const std::uint8_t* index = std::get_if<std::uint8_t>(&m_textColour);
    // A text colour set by index is looked up in the uploaded palette colours, as deeper surfaces
    // need its RGB value; an RGB colour on an 8-bit surface goes the other way, to the nearest
    // index.
    const Rgb colour = index ? m_uploadedColours[*index] : std::get<Rgb>(m_textColour);
    Ink ink(*this, colour, index ? *index : depth() == 8 ? nearestIndex(colour) : 0, pixelOf(m_colourKey));

    Point pen = baseline;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Spacing belongs to a pair of characters, so none comes before the first.
        if (at > 0)
            pen.x += m_font->spacingBetween(text[at - 1], text[at]);
        const platform::Glyph& glyph = m_font->glyph(text[at]);
        ink.draw(glyph, pen);
        pen.x += glyph.advance;
    }
    if (m_font->isUnderlined()) {
        const platform::FaceMetrics metrics = m_font->metrics();
        // The pen now stands after the last advance, so the line also spans the gaps between
        // glyphs.
        ink.fill(
            Rect::at(baseline.x, baseline.y + metrics.underlineOffset, pen.x - baseline.x, metrics.underlineThickness));
    }
}

} // namespace zdraw
