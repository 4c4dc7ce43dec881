/*
 * Reads texts by section from one labels file: load() keeps the numbered labels, while section()
 * opens the file anew at each call and stores nothing.
 */
#include "interface/style/labels.h"

#include "engine/text/section_text_file.h"

namespace interface {

namespace {

constexpr std::string_view kLabelsFile = "Text\\labels.txt";
constexpr std::size_t kLongestSectionLabel = 259;

} // namespace

bool Labels::load()
{
    engine::SectionTextFile file(m_engine);
    if (!file.openSection(kLabelsFile, "labels"))
        return false;
    // Labels are matched by position alone; those past the section's end become empty.
    for (std::string& label : m_labelStrings)
        label = file.nextLine().value_or("");
    return true;
}

std::vector<std::string> Labels::section(std::string_view name, int count) const
{
    // Sized first, so a missing section still yields `count` empty lines.
    std::vector<std::string> lines(count);
    engine::SectionTextFile file(m_engine);
    if (file.openSection(kLabelsFile, name))
        for (std::string& line : lines)
            line = file.nextLine().value_or("").substr(0, kLongestSectionLabel);
    return lines;
}

} // namespace interface
