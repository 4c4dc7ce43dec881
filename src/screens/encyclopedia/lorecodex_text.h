#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Font;
} // namespace engine

namespace screens {

/// The lines of a section, up to an empty line, a line that begins with "#" or the end of the file, joined into
/// paragraphs: a line that begins with "^" starts one. Nothing when the section is missing or holds no line.
std::optional<std::vector<std::string>> readParagraphs(engine::Engine& engine, std::string_view file,
                                                       std::string_view section, bool skipFirstLine);

/// Whether the file has the section, without reporting a missing one: for sections that a page may do without.
bool hasSection(engine::Engine& engine, std::string_view file, std::string_view section);

/// The same from lines already read.
std::optional<std::vector<std::string>> joinParagraphs(std::vector<std::string_view> lines, bool skipFirstLine);

/// The title, or its longest beginning that fits the width together with "..."; `shortenAtLimit` also shortens one
/// that is exactly as wide as the limit.
std::string shortenTitle(const engine::Font& font, std::string_view title, int limit, bool shortenAtLimit);

/// A bonus with its sign: "+" from 0 up, and only the minus below.
std::string signedFigure(int value);

} // namespace screens
