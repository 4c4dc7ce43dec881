#pragma once

#include "rules/ports/label.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace interface {

/// The interface's short texts, from the labels file.
class Labels {
public:
    explicit Labels(engine::Engine& engine) : m_engine(engine) {}

    /// Reads the numbered labels. False when their section is missing.
    [[nodiscard]] bool load();

    const std::string& operator[](rules::Label label) const { return m_labelStrings.at(static_cast<int>(label)); }
    /// The label that comes so many lines after the first of a run.
    const std::string& after(rules::Label first, int lines) const
    {
        return m_labelStrings.at(static_cast<int>(first) + lines);
    }

    /// The first `count` lines of a named section, each cut to 259 characters. Those that it lacks are empty.
    std::vector<std::string> section(std::string_view name, int count) const;

private:
    engine::Engine& m_engine;
    std::array<std::string, rules::kLabelCount> m_labelStrings;
};

} // namespace interface
