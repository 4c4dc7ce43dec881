#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class TextDocument;

/// Reads a text file made of sections, each beginning with a line of "#" and its name, by lines and by fields.
/// A section has no end of its own: the caller stops at the next "#" line. Views last until the file is closed.
///
///     SectionTextFile file(engine);
///     if (file.openSection("Text\\labels", "LABELS"))
///         while (const auto line = file.nextLine())
///             ...
class SectionTextFile {
public:
    static constexpr std::size_t kLongestLine = 510;

    explicit SectionTextFile(Engine& engine) : m_engine(engine) {}

    /// Shortens the pieces in which long lines are returned to what fits a buffer of that size. Closes the file.
    void allocBuffers(std::size_t size);

    /// Places the reader after the section's header, or without a section leaves it where it is in the file.
    /// A name without "." gets ".txt"; no name means the last file, from its start. The file that is open already is
    /// searched from the current position, then from the start. A failure is logged and closes the reader.
    bool openSection(std::string_view file, std::string_view section = {});
    void rewind();
    void close();

    /// The next line, trimmed; nothing at the end. A final line feed is followed by one empty line.
    std::optional<std::string_view> nextLine();
    /// The current line up to its next comma, trimmed; empty once the line is used up.
    std::string_view nextField();

private:
    bool openFile(std::string_view file);
    bool seekSection(std::string_view section);

    Engine& m_engine;
    std::string m_fileName;
    std::shared_ptr<const TextDocument> m_document;
    std::size_t m_position = 0;
    bool m_sawEnd = false;
    std::size_t m_longestLine = kLongestLine;
    std::string_view m_fields;
};

} // namespace engine
