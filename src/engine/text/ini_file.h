#pragma once

#include "engine/text/section_text_file.h"

namespace engine {

/// Reads "key = value" lines under "[section]" lines; a missing file, section or key gives nothing.
/// Sections and keys match with case, by the beginning of the line, and a key that its section lacks is taken from a
/// later one.
class IniFile {
public:
    IniFile(Engine& engine, std::string_view fileName);

    /// The section of the following lookups. A name of 64 characters or more is ignored.
    void setSection(std::string_view name);

    /// A stored -1 counts as missing.
    std::optional<int> getInt(std::string_view key);
    std::optional<float> getFloat(std::string_view key);
    /// An empty value counts as missing.
    std::optional<std::string> getString(std::string_view key);

private:
    /// What follows the key on its line.
    std::optional<std::string_view> findKey(std::string_view key);
    std::optional<std::string_view> skipTo(std::string_view prefix);

    std::string m_fileName;
    std::string m_header;
    SectionTextFile m_reader;
};

} // namespace engine
