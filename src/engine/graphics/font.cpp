#include "engine/graphics/font.h"

#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

constexpr unsigned kStyleCount = 8;
constexpr int kInstalledSize = 6;

} // namespace

Status Font::create(Engine& engine, std::string_view face, int size, FontStyles styles)
{
    release();
    m_font = engine.graphics().newFont();
    return m_font->create(face, size, styles);
}

Status Font::install(Engine& engine, std::string_view file, std::string_view face, int size, FontStyles styles)
{
    release();
    m_font = engine.graphics().newFont();
    return m_font->installTruetype(engine.assets().findAssetFile(file).value_or(std::string(file)), face, size, styles);
}

void Font::release()
{
    m_font.reset();
    m_leading.reset();
}

std::optional<std::size_t> Font::fitWords(std::string_view text, LineSpace& line) const
{
    // Each piece runs up to the next blank, so all but the first begin with one.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start + 1), text.size());
        const int width = textWidth(text.substr(start, end - start));
        if (width > line.remaining) {
            line.remaining = 0;
            // A later word drops the blank it begins with; a first word moves whole, blank and all, to the next
            // line when this one already holds something.
            if (start > 0)
                return start + 1;
            if (line.used != 0)
                return start;
            // The line now holds the word, so the first word of a run after it does not join it there.
            line.used = width;
            return end < text.size() ? std::optional(end + 1) : std::nullopt;
        }
        line.remaining -= width;
        line.used += width;
        start = end;
    }
    return std::nullopt;
}

Status FontSet::build(Engine& engine, std::string_view file, std::string_view face, int smallest, int largest, int step)
{
    if (step <= 0 || largest < smallest)
        return Status::BadArgument;
    release();
    m_smallest = smallest;
    m_step = step;
    m_count = (largest - smallest) / step + 1;
    m_fonts.resize(std::size_t{kStyleCount} * m_count);

    if (!file.empty())
        if (const Status status = m_defaultFont.install(engine, file, face, kInstalledSize); status != Status::Ok)
            return status;

    auto font = m_fonts.begin();
    for (unsigned style = 0; style < kStyleCount; ++style) {
        for (int column = 0; column < m_count; ++column, ++font) {
            const int size = column == m_count - 1 ? largest : smallest + column * step;
            if (const Status status = font->create(engine, face, size, FontStyles::fromBits(style));
                status != Status::Ok)
                return status;
        }
    }
    return Status::Ok;
}

void FontSet::release()
{
    m_fonts.clear();
    m_defaultFont.release();
}

const Font& FontSet::font(int size, FontStyles styles) const
{
    if (m_fonts.empty())
        return m_defaultFont;
    const int column = std::clamp((size - m_smallest) / m_step, 0, m_count - 1);
    const std::size_t row = std::min(styles.bits(), kStyleCount - 1);
    return m_fonts[row * m_count + column];
}

} // namespace engine
