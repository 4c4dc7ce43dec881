/*
 * Turns sections of a text file into paragraphs and shapes short strings for the encyclopedia's
 * pages. hasSection only looks whether a section exists; readParagraphs collects its lines, and
 * joinParagraphs, which touches no file, makes them into strings. shortenTitle and signedFigure
 * stand apart from that path.
 */
#include "screens/encyclopedia/lorecodex_text.h"

#include "engine/engine.h"
#include "engine/graphics/font.h"
#include "engine/text/section_text_file.h"
#include "engine/text/text_files.h"
#include "screens/common/drawing.h"

namespace screens {

std::optional<std::vector<std::string>> readParagraphs(engine::Engine& engine, std::string_view file,
                                                       std::string_view section, bool skipFirstLine)
{
    engine::SectionTextFile reader(engine);
    if (!reader.openSection(file, section))
        return std::nullopt;
    std::vector<std::string_view> lines;
    while (const auto line = reader.nextLine()) {
        if (line->empty() || line->starts_with('#'))
            break;
        lines.push_back(*line);
    }
    // The lines are only views, so they are joined into strings of their own while the reader
    // still lives.
    return joinParagraphs(std::move(lines), skipFirstLine);
}

bool hasSection(engine::Engine& engine, std::string_view file, std::string_view section)
{
    const std::optional<std::string> path = engine.assets().findAssetFile(file);
    if (!path)
        return false;
    const std::shared_ptr<const engine::TextDocument> document = engine.texts().documents().load(*path);
    return document && document->findSection(section, 0).has_value();
}

std::optional<std::vector<std::string>> joinParagraphs(std::vector<std::string_view> lines, bool skipFirstLine)
{
    if (skipFirstLine && !lines.empty())
        lines.erase(lines.begin());
    // Tested after the erase, so a section that holds only its title also gives nothing.
    if (lines.empty())
        return std::nullopt;

    std::vector<std::string> paragraphs;
    for (std::string_view line : lines) {
        const bool starts = line.starts_with('^');
        if (starts)
            line.remove_prefix(1);
        // The first line opens a paragraph even without the mark: "A", "b", "^C" give "A b" and
        // "C".
        if (starts || paragraphs.empty())
            paragraphs.emplace_back(line);
        else
            paragraphs.back().append(" ").append(line);
    }
    return paragraphs;
}

std::string shortenTitle(const engine::Font& font, std::string_view title, int limit, bool shortenAtLimit)
{
    const auto tooWide = [&](std::string_view text) {
        const int width = font.textWidth(text);
        return shortenAtLimit ? width >= limit : width > limit;
    };
    if (!tooWide(title))
        return std::string(title);
    std::string shortened;
    // At least one character goes, and from here on a width equal to the limit fits in both modes.
    // When no beginning fits, the ellipsis alone is returned, however wide it is.
    do {
        title.remove_suffix(1);
        shortened.assign(title).append(kEllipsis);
    } while (!title.empty() && font.textWidth(shortened) > limit);
    return shortened;
}

std::string signedFigure(int value)
{
    return value >= 0 ? "+" + std::to_string(value) : std::to_string(value);
}

} // namespace screens
