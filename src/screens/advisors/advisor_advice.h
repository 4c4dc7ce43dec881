#pragma once

#include "ai/advice/advice_chooser.h"
#include "interface/ports/screens.h"

#include <array>
#include <string>

namespace interface {
class Context;
}

namespace screens {

/// What each advisor is saying to the local player, in the words of the popup script.
class AdvisorAdvice {
public:
    static constexpr std::size_t kLongestText = 255;

    explicit AdvisorAdvice(interface::Context& context);

    /// Moves on to the advisor's next topic that applies. `subject` is a city for the domestic advisor and a player for
    /// the military one, or -1.
    void give(interface::Advisor advisor, int subject = -1);
    /// The same for the advice in a meeting with that player.
    void giveDiplomatic(int other);
    /// The first line of a section of the script. The mood stays as it is.
    void setText(interface::Advisor advisor, std::string_view key, const rules::Slots& slots = {});
    void setTextFrom(interface::Advisor advisor, std::string_view text);
    /// The first plain line of a section of the script, filled in; its advisor line sets the mood.
    std::string sectionText(std::string_view key, const rules::Slots& slots = {}) { return put({key, slots}); }

    const std::string& slotText(interface::Advisor advisor) const { return m_texts[static_cast<int>(advisor)]; }
    const std::string& diplomaticText() const { return m_diplomaticText; }
    /// Of whoever spoke last, as `AdvisorVoice` numbers it.
    int mood() const { return static_cast<int>(m_mood); }
    void setMood(ai::AdviceMood mood) { m_mood = mood; }

private:
    ai::Advice choose(interface::Advisor advisor, int subject);
    /// Also sets the mood.
    std::string put(const ai::Advice& advice);
    std::string expand(std::string_view text) const;

    interface::Context& m_context;
    ai::AdviceChooser m_chooser;
    std::array<std::string, 6> m_texts;
    std::string m_diplomaticText;
    ai::AdviceMood m_mood = ai::AdviceMood::Happy;
};

} // namespace screens
