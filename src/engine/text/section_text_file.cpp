/*
 * Serves lines and comma-separated fields from a loaded text document, keeping only a position in
 * it. Opening a section moves past its header; nextLine then advances through the text, and
 * nextField uses up the line that was returned last.
 */
#include "engine/text/section_text_file.h"

#include "base/text.h"
#include "engine/engine.h"
#include "engine/text/text_document.h"

#include <algorithm>

namespace engine {

void SectionTextFile::allocBuffers(std::size_t size)
{
    close();
    // One less than the buffer, so 260 gives pieces of 259. The minimum is 1, because with 0
    // nextLine would neither advance nor reach an end.
    m_longestLine = std::clamp<std::size_t>(size, 2, kLongestLine + 1) - 1;
}

bool SectionTextFile::openSection(std::string_view file, std::string_view section)
{
    if (!openFile(file)) {
        m_engine.log().reportUnreadable(m_fileName, Status::FileNotFound);
        return false;
    }
    if (section.empty() || seekSection(section))
        return true;
    m_engine.log().reportUnreadable("section " + std::string(section) + " of " + m_fileName, Status::Failed);
    close();
    return false;
}

bool SectionTextFile::openFile(std::string_view file)
{
    if (!file.empty()) {
        std::string name = file.starts_with('.') ? std::string(file) : withDefaultExtension(file, ".txt");
        // Leaves the position alone, so that seekSection can go on from there.
        if (m_document && base::equalsIgnoreCase(name, m_fileName))
            return true;
        m_fileName = std::move(name);
    }
    close();
    if (const std::optional<std::string> path = m_engine.assets().findAssetFile(m_fileName))
        m_document = m_engine.texts().documents().load(*path);
    return m_document != nullptr;
}

bool SectionTextFile::seekSection(std::string_view section)
{
    std::optional<std::size_t> header = m_document->findSection(section, m_position);
    if (!header)
        header = m_document->findSection(section, 0);
    if (!header)
        return false;
    m_position = *header;
    // Must be cleared first, since nextLine returns nothing once the end was seen. The call steps
    // over the header line.
    m_sawEnd = false;
    nextLine();
    return true;
}

void SectionTextFile::rewind()
{
    m_position = 0;
    m_sawEnd = false;
    m_fields = {};
}

void SectionTextFile::close()
{
    rewind();
    m_document.reset();
}

std::optional<std::string_view> SectionTextFile::nextLine()
{
    m_fields = {};
    if (!m_document || m_sawEnd)
        return std::nullopt;

    std::string_view line = m_document->text().substr(m_position, m_longestLine);
    if (const std::size_t feed = line.find('\n'); feed != std::string_view::npos)
        line = line.substr(0, feed + 1);
    else
        m_sawEnd = line.size() < m_longestLine;
    m_position += line.size();
    m_fields = base::trim(line);
    return m_fields;
}

std::string_view SectionTextFile::nextField()
{
    const std::string_view field = m_fields.substr(0, m_fields.find(','));
    // Removes the comma too; the last field has none, hence the cap.
    m_fields.remove_prefix(std::min(field.size() + 1, m_fields.size()));
    return base::trim(field);
}

} // namespace engine
