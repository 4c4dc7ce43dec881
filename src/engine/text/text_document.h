#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The contents of a text file, with line feeds for line ends, and an index of its "#" lines.
class TextDocument {
public:
    explicit TextDocument(std::string text);

    std::string_view text() const { return m_text; }

    /// Where the first header line of that section begins, at or after `from`. Case is ignored.
    std::optional<std::size_t> findSection(std::string_view name, std::size_t from) const;

private:
    std::string m_text;
    std::map<std::string, std::vector<std::size_t>> m_headers;
};

/// Reads and indexes each text file once, and again only after it has changed.
class TextDocumentCache {
public:
    /// Null when the file at that path cannot be read.
    std::shared_ptr<const TextDocument> load(const std::string& path);

private:
    struct Stamp {
        std::int64_t changeTime = 0;
        std::uintmax_t size = 0;

        bool operator==(const Stamp&) const = default;
    };

    struct Entry {
        Stamp stamp;
        std::shared_ptr<const TextDocument> document;
    };

    std::map<std::string, Entry> m_entries;
};

} // namespace engine
