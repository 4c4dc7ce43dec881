#pragma once

#include "base/bytes.h"
#include "base/rect.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace platform {

/// A face in a font file, and what must be faked because the family has no file of the wanted style.
struct FontSource {
    std::string path;
    int faceIndex = 0;
    bool embolden = false;
    bool slant = false;
};

/// In whole pixels.
struct FaceMetrics {
    int ascent = 0;
    int descent = 0;
    /// The space between one line's descent and the next one's ascent.
    int lineGap = 0;
    /// How far below the baseline the underline begins.
    int underlineOffset = 0;
    int underlineThickness = 0;
};

struct GlyphBitmap {
    /// Relative to the pen's position on the baseline.
    base::Rect area;
    /// How much of each pixel the glyph covers, 0 to 255, row after row.
    base::Bytes coverage;
};

struct Glyph {
    int advance = 0;
    /// How far hinting moved the glyph's left and right edges, in 1/64 pixel. Neighbours use them to keep
    /// the gap between two letters what the design meant it to be.
    int leftEdgeShift = 0;
    int rightEdgeShift = 0;
    GlyphBitmap smooth;
    /// For surfaces that cannot blend: each pixel is covered wholly or not at all.
    GlyphBitmap solid;
};

/// One face at one size. It opens its file when first asked something, and renders each glyph once.
/// If the file turns out to be unreadable, all metrics are zero and all glyphs empty.
class Font {
public:
    /// `size` is the height of the em in pixels.
    Font(std::shared_ptr<FT_LibraryRec_> library, FontSource source, int size, bool underlined);

    const FontSource& source() const { return m_source; }
    int size() const { return m_size; }
    bool isUnderlined() const { return m_underlined; }
    FaceMetrics metrics();
    /// The glyph of a Windows-1252 character. Control characters are empty and have no width.
    const Glyph& glyph(char character);
    /// Whole pixels to add to the pen between two neighbouring glyphs, -1, 0 or 1: hinting rounds each glyph
    /// on its own, which can open or close the gap between two letters by a pixel.
    int spacingBetween(char previous, char next);
    /// Where the pen stands after the text: the sum of the advances and the spacings between them.
    int textWidth(std::string_view text);

private:
    struct FaceCloser {
        void operator()(FT_FaceRec_* face) const;
    };

    FT_FaceRec_* face();
    Glyph render(char character);
    bool loadOutline(char character, int flags);

    std::shared_ptr<FT_LibraryRec_> m_library;
    FontSource m_source;
    int m_size;
    bool m_underlined;
    /// Nothing until the file has been tried; null when that failed.
    std::optional<std::unique_ptr<FT_FaceRec_, FaceCloser>> m_face;
    std::array<std::unique_ptr<Glyph>, 256> m_glyphs;
};

/// Whether the file holds a font with scalable glyphs.
bool isFontFile(FT_LibraryRec_& library, const std::string& path);

} // namespace platform
