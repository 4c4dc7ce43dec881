#pragma once

#include "interface/style/labels.h"

namespace screens {

/// A named section of the labels file, whose lines are numbered by an enumeration that ends in `Count`.
template <typename Line>
class LabelSection {
public:
    LabelSection(const interface::Labels& labels, std::string_view name)
        : m_lines(labels.section(name, static_cast<int>(Line::Count)))
    {}

    const std::string& operator[](Line line) const { return m_lines[static_cast<std::size_t>(line)]; }

private:
    std::vector<std::string> m_lines;
};

} // namespace screens
