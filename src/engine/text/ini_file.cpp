/*
 * Looks up values by scanning the lines of a SectionTextFile, first for the section header and
 * then for the key; no table is built. The typed getters convert what follows the key. The reader
 * keeps its position between lookups, so a search begins where the last one stopped. Until a
 * section is set, nothing is found.
 */
#include "engine/text/ini_file.h"

#include "base/text.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::size_t kBufferSize = 260;
constexpr std::size_t kLongestSectionName = 63;
constexpr int kMissingNumber = -1;
constexpr std::string_view kMissingText = "CINIError";

// Ignores what follows the number, so "12px" gives 12. std::from_chars accepts neither a plus sign
// nor leading blanks, so the plus is dropped here and the callers trim. A number out of the type's
// range gives nothing.
template <typename Number>
std::optional<Number> leadingNumber(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number value{};
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
        return std::nullopt;
    return value;
}

} // namespace

IniFile::IniFile(Engine& engine, std::string_view fileName) : m_fileName(fileName), m_reader(engine)
{
    m_reader.allocBuffers(kBufferSize);
}

void IniFile::setSection(std::string_view name)
{
    if (name.size() <= kLongestSectionName)
        m_header = '[' + std::string(name) + ']';
}

std::optional<int> IniFile::getInt(std::string_view key)
{
    const std::string_view rest = base::trim(findKey(key).value_or(""));
    // For the key "Size", the line "Size = 12" leaves "= 12", while "SizeMax = 12" leaves "Max =
    // 12" and is refused.
    if (!rest.starts_with('='))
        return std::nullopt;
    const std::optional<int> value = leadingNumber<int>(base::trim(rest.substr(1)));
    return value == kMissingNumber ? std::nullopt : value;
}

std::optional<float> IniFile::getFloat(std::string_view key)
{
    const std::optional<std::string> text = getString(key);
    if (!text)
        return std::nullopt;
    // Unlike in getInt, a value that is present but is not a number reads as 0.
    return leadingNumber<float>(*text).value_or(0.0F);
}

std::optional<std::string> IniFile::getString(std::string_view key)
{
    const std::string_view rest = findKey(key).value_or("");
    const std::size_t equals = rest.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view value = base::trim(rest.substr(equals + 1));
    if (value.empty() || value == kMissingText)
        return std::nullopt;
    return std::string(value);
}

std::optional<std::string_view> IniFile::findKey(std::string_view key)
{
    if (m_fileName.empty() || m_header.empty() || !m_reader.openSection(m_fileName))
        return std::nullopt;
    // The header may lie before the current position, so a failed search is repeated once from the
    // start.
    if (!skipTo(m_header)) {
        m_reader.rewind();
        if (!skipTo(m_header))
            return std::nullopt;
    }
    return skipTo(key);
}

std::optional<std::string_view> IniFile::skipTo(std::string_view prefix)
{
    while (const std::optional<std::string_view> line = m_reader.nextLine())
        if (line->starts_with(prefix))
            return line->substr(prefix.size());
    return std::nullopt;
}

} // namespace engine
