#pragma once

#include "engine/types.h"
#include "zdraw/api/font_interface.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

using zdraw::FontStyle;
using zdraw::FontStyles;

/// A line that is being filled with words, in pixels.
struct LineSpace {
    int remaining = 0;
    int used = 0;
};

/// One face in one size and style, or nothing. An empty font measures 0.
class Font {
public:
    /// `size` is the character height in pixels.
    Status create(Engine& engine, std::string_view face, int size, FontStyles styles = {});
    /// Makes a TrueType file of the asset path serve as `face` while this font lives, then as `create`.
    Status install(Engine& engine, std::string_view file, std::string_view face, int size, FontStyles styles = {});
    void release();
    explicit operator bool() const { return static_cast<bool>(m_font); }

    zdraw::FontMetrics metrics() const { return m_font ? m_font->metrics() : zdraw::FontMetrics{}; }
    /// From the top of the capitals to the baseline.
    int capHeight() const { return metrics().ascentAboveLeading; }
    int lineHeight() const { return m_leading ? *m_leading + capHeight() : metrics().lineHeight; }
    /// Replaces the font's own line height by the height of the capitals plus this gap.
    void setLeading(std::optional<int> leading) { m_leading = leading; }

    /// Markup is measured like any other character.
    int textWidth(std::string_view text) const { return m_font ? m_font->textWidth(text) : 0; }

    /// Takes the text's words out of the line's space. When one does not fit, the answer is where the next line starts:
    /// past the blank before a later word, at the start for a first word on a line already begun. A first word that
    /// is too wide for an empty line stays on it.
    std::optional<std::size_t> fitWords(std::string_view text, LineSpace& line) const;

    const zdraw::FontInterface* libraryFont() const { return m_font.get(); }

private:
    zdraw::Handle<zdraw::FontInterface> m_font;
    std::optional<int> m_leading;
};

/// One face, ready in a range of sizes and in every style.
class FontSet {
public:
    /// With a file, that is installed as `face` first. Fonts handed out before are gone afterwards.
    Status build(Engine& engine, std::string_view file, std::string_view face, int smallest, int largest, int step);
    void release();

    /// A size between two steps gets the smaller, one outside the range the nearest.
    const Font& font(int size, FontStyles styles = {}) const;

private:
    std::vector<Font> m_fonts;
    Font m_defaultFont;
    int m_smallest = 0;
    int m_step = 1;
    int m_count = 0;
};

} // namespace engine
