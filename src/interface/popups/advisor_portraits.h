#pragma once

#include "engine/graphics/sprite.h"
#include "interface/ports/screens.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace interface {

class Context;

/// Who speaks a text, and in which of the four moods.
struct AdvisorVoice {
    Advisor advisor = Advisor::Domestic;
    int mood = 0;
};

/// The advisors' names and faces, which popups and the advisors' own screens share.
class AdvisorPortraits {
public:
    static constexpr int kAdvisors = 6;
    static constexpr int kEras = 4;
    static constexpr int kMoods = 4;

    explicit AdvisorPortraits(Context& context) : m_context(context) {}

    /// Takes an advisor's name and a mood, each optional and in either order, off the front of the text.
    AdvisorVoice parseAdvisorPrefix(std::string_view& text);
    /// Such as "Trade Advisor".
    std::string title(Advisor advisor);
    /// In the dress of the local player's era.
    const engine::Sprite& portrait(AdvisorVoice voice);

private:
    using Faces = std::array<engine::Sprite, std::size_t{kEras} * kMoods>;

    void loadWords();
    const Faces& facesOf(Advisor advisor);

    Context& m_context;
    std::vector<std::string> m_names;
    std::vector<std::string> m_moods;
    std::array<std::optional<Faces>, kAdvisors> m_faces;
};

} // namespace interface
