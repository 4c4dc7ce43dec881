/*
 * Turns a file's text into a copy with plain line feeds and an index from lower-case header names
 * to line offsets. The cache compares change time and size on every load and rebuilds the document
 * when either differs. A replaced document lives on for as long as a caller holds it.
 */
#include "engine/text/text_document.h"

#include "base/files.h"
#include "base/text.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

std::string withLineFeeds(std::string text)
{
    std::size_t kept = 0;
    // Compacts in place. At the last character `text[i + 1]` is the string's terminating null, so
    // a final lone "\r" is kept.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || text[i + 1] != '\n')
            text[kept++] = text[i];
    text.resize(kept);
    return text;
}

} // namespace

TextDocument::TextDocument(std::string text) : m_text(withLineFeeds(std::move(text)))
{
    for (const std::string_view line : base::split(m_text, '\n'))
        if (const std::string_view trimmed = base::trim(line); trimmed.starts_with('#'))
            m_headers[base::toLower(trimmed.substr(1))].push_back(line.data() - m_text.data());
}

std::optional<std::size_t> TextDocument::findSection(std::string_view name, std::size_t from) const
{
    const auto entry = m_headers.find(base::toLower(name));
    if (entry == m_headers.end())
        return std::nullopt;
    // The offsets were added in text order, so they are sorted as this search needs: with 0 and
    // 40, `from` 1 finds 40 and 41 finds nothing.
    const auto position = std::ranges::lower_bound(entry->second, from);
    return position == entry->second.end() ? std::nullopt : std::optional(*position);
}

std::shared_ptr<const TextDocument> TextDocumentCache::load(const std::string& path)
{
    std::error_code error;
    // The error code keeps a missing file from throwing. The stamp is taken before the read, so a
    // change in between shows up at the next load.
    const Stamp stamp{std::filesystem::last_write_time(path, error).time_since_epoch().count(),
                      std::filesystem::file_size(path, error)};
    Entry& entry = m_entries[path];
    if (!entry.document || entry.stamp != stamp) {
        const std::optional<base::Bytes> bytes = base::readFile(path);
        entry = {stamp, bytes ? std::make_shared<TextDocument>(std::string(base::asText(*bytes))) : nullptr};
    }
    return entry.document;
}

} // namespace engine
