/*
 * Turns characters into hinted glyph pictures and measures text with them. A glyph request goes to
 * the cache first; a miss opens the face if need be, loads the outline, fakes bold or slant on it
 * and renders it twice, smooth and solid. FreeType keeps one glyph slot per face, so each load
 * overwrites the last and results are copied out at once. Widths come from the same cached glyphs.
 */
#include "platform/fonts/font.h"

#include "base/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

namespace platform {
namespace {

constexpr int kSubpixels = 64;
// Embedded bitmaps are refused because the faked styles need an outline, and the auto-hinter is
// forced because it supplies the edge shifts that spacingBetween() reads.
constexpr int kSmoothLoad = FT_LOAD_NO_BITMAP | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_NORMAL;
/// The solid form is rendered from the same hinted outline, so that both forms sit the same on the pen and
/// take the same spacing.
constexpr int kSolidLoad = kSmoothLoad;

int toPixels(FT_Pos subpixels)
{
    // Adding half a pixel before dividing rounds to the nearest: 95 gives 1 and 96 gives 2.
    return static_cast<int>((subpixels + kSubpixels / 2) / kSubpixels);
}

bool isControl(char character)
{
    return static_cast<unsigned char>(character) < ' ' || character == '\x7F';
}

std::uint8_t coverageAt(const FT_Bitmap& bitmap, int x, int y)
{
    // The pitch is the distance between rows in bytes, which can be more than the pixels fill.
    const unsigned char* row = bitmap.buffer + std::ptrdiff_t{y} * bitmap.pitch;
    // Eight pixels share a byte, the leftmost in the highest bit: x = 10 tests 0x20 in byte 1.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        return row[x / 8] & (0x80 >> x % 8) ? 255 : 0;
    return row[x];
}

GlyphBitmap rasterise(FT_GlyphSlot slot, FT_Render_Mode mode)
{
    if (FT_Render_Glyph(slot, mode) != 0)
        return {};
    GlyphBitmap bitmap;
    // FreeType counts bitmap_top upwards from the baseline while the area's y grows downwards, so
    // a top of 12 becomes -12.
    bitmap.area = base::Rect::at(slot->bitmap_left, -slot->bitmap_top, static_cast<int>(slot->bitmap.width),
                                 static_cast<int>(slot->bitmap.rows));
    for (int y = 0; y < bitmap.area.height(); ++y)
        for (int x = 0; x < bitmap.area.width(); ++x)
            bitmap.coverage.push_back(coverageAt(slot->bitmap, x, y));
    return bitmap;
}

} // namespace

// The face goes before its library, because m_face is declared after m_library and members are
// destroyed in reverse.
void Font::FaceCloser::operator()(FT_Face face) const
{
    FT_Done_Face(face);
}

Font::Font(std::shared_ptr<FT_LibraryRec_> library, FontSource source, int size, bool underlined)
    : m_library(std::move(library)), m_source(std::move(source)), m_size(size), m_underlined(underlined)
{}

FT_Face Font::face()
{
    if (!m_face) {
        FT_Face opened = nullptr;
        const bool failed = FT_New_Face(m_library.get(), m_source.path.c_str(), m_source.faceIndex, &opened) != 0;
        // Filled even on failure, so that the file is tried only once. Owning the face before the
        // size is set lets reset() close it if that fails.
        m_face.emplace(failed ? nullptr : opened);
        if (!failed && FT_Set_Pixel_Sizes(opened, 0, static_cast<FT_UInt>(m_size)) != 0)
            m_face->reset();
    }
    return m_face->get();
}

FaceMetrics Font::metrics()
{
    const FT_FaceRec* design = face();
    if (!design)
        return {};
    // The scale takes font units to 1/64 pixel. Descender and underline position are negative
    // below the baseline, hence the signs; the position is the line's middle, so half the
    // thickness leads to its upper edge.
    const auto scaled = [&](int units) { return toPixels(FT_MulFix(units, design->size->metrics.y_scale)); };
    return {
        .ascent = scaled(design->ascender),
        .descent = scaled(-design->descender),
        .lineGap = std::max(0, scaled(design->height - design->ascender + design->descender)),
        .underlineOffset = std::max(1, scaled(-design->underline_position - design->underline_thickness / 2)),
        .underlineThickness = std::max(1, scaled(design->underline_thickness)),
    };
}

bool Font::loadOutline(char character, int flags)
{
    if (FT_Load_Char(face(), base::toCodePoint(character), flags) != 0)
        return false;
    if (m_source.embolden)
        FT_GlyphSlot_Embolden(face()->glyph);
    if (m_source.slant)
        FT_GlyphSlot_Oblique(face()->glyph);
    return true;
}

Glyph Font::render(char character)
{
    // The order matters: loadOutline() uses the face without checking it.
    if (isControl(character) || !face() || !loadOutline(character, kSmoothLoad))
        return {};
    Glyph glyph;
    glyph.advance = toPixels(face()->glyph->advance.x);
    glyph.leftEdgeShift = static_cast<int>(face()->glyph->lsb_delta);
    glyph.rightEdgeShift = static_cast<int>(face()->glyph->rsb_delta);
    glyph.smooth = rasterise(face()->glyph, FT_RENDER_MODE_NORMAL);
    // Rendering has turned the slot's outline into a bitmap, so the solid form needs a fresh load.
    if (loadOutline(character, kSolidLoad))
        glyph.solid = rasterise(face()->glyph, FT_RENDER_MODE_MONO);
    return glyph;
}

const Glyph& Font::glyph(char character)
{
    // Without the cast, characters above 127 could give a negative index. An entry is never
    // replaced, so references stay good as long as the font.
    std::unique_ptr<Glyph>& cached = m_glyphs[static_cast<unsigned char>(character)];
    if (!cached)
        cached = std::make_unique<Glyph>(render(character));
    return *cached;
}

int Font::spacingBetween(char previous, char next)
{
    // The gap grew by the right edge's shift of the one and shrank by the left edge's shift of the other; a
    // difference of more than half a pixel takes a pixel back or gives one.
    const int widened = glyph(previous).rightEdgeShift - glyph(next).leftEdgeShift;
    // Shifts of 40 and -10 differ by 50, which is over 32, so the pen goes back a pixel.
    if (widened > kSubpixels / 2)
        return -1;
    if (widened <= -kSubpixels / 2)
        return 1;
    return 0;
}

int Font::textWidth(std::string_view text)
{
    int width = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0)
            width += spacingBetween(text[at - 1], text[at]);
        width += glyph(text[at]).advance;
    }
    return width;
}

bool isFontFile(FT_LibraryRec_& library, const std::string& path)
{
    FT_Face face = nullptr;
    if (FT_New_Face(&library, path.c_str(), 0, &face) != 0)
        return false;
    // Read before the face is closed, since the macro looks into it.
    const bool scalable = FT_IS_SCALABLE(face);
    FT_Done_Face(face);
    return scalable;
}

} // namespace platform
