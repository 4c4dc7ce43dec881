/*
 * Splits an advisor's name and mood off the front of a text, and supplies the title and face that
 * go with them. Words and faces are fetched on first use and kept, so a method calls loadWords or
 * facesOf before it reads either.
 */
#include "interface/popups/advisor_portraits.h"

#include "base/text.h"
#include "interface/context.h"
#include "interface/style/advisor_sheets.h"
#include "interface/style/labels.h"
#include "interface/style/sheet.h"
#include "rules/player/leader.h"

namespace interface {

namespace {

/// Takes the first of the words with which the text begins off it, and answers its index.
std::optional<int> takeWord(std::string_view& text, std::span<const std::string> words)
{
    // An empty word would match any text, so it is skipped, yet still counted to keep the index in
    // step with the list.
    for (int index = 0; const std::string& word : words) {
        if (!word.empty() && base::startsWithIgnoreCase(text, word)) {
            text = base::trim(text.substr(word.size()));
            return index;
        }
        ++index;
    }
    return std::nullopt;
}

} // namespace

AdvisorVoice AdvisorPortraits::parseAdvisorPrefix(std::string_view& text)
{
    loadWords();
    const auto names = std::span<const std::string>(m_names).first(kAdvisors);
    std::optional<int> advisor = takeWord(text, names);
    const std::optional<int> mood = takeWord(text, m_moods);
    // Where the mood came first, the name is at the front only now that the mood is off.
    if (!advisor)
        advisor = takeWord(text, names);
    return {static_cast<Advisor>(advisor.value_or(0)), mood.value_or(0)};
}

std::string AdvisorPortraits::title(Advisor advisor)
{
    loadWords();
    return m_names[static_cast<int>(advisor)] + " " + m_names[kAdvisors];
}

const engine::Sprite& AdvisorPortraits::portrait(AdvisorVoice voice)
{
    const int era = m_context.hasLocalPlayer() ? std::clamp(m_context.viewer().era, 0, kEras - 1) : 0;
    // The faces lie era by era: era 2 with mood 3 is cell 2 * 4 + 3 = 11.
    return facesOf(voice.advisor)[era * kMoods + std::clamp(voice.mood, 0, kMoods - 1)];
}

void AdvisorPortraits::loadWords()
{
    if (!m_names.empty())
        return;
    m_names = m_context.labels().section("ADVISORS", kAdvisors + 1);
    m_moods = m_context.labels().section("ADVISOR_MOODS", kMoods);
}

const AdvisorPortraits::Faces& AdvisorPortraits::facesOf(Advisor advisor)
{
    const auto index = static_cast<std::size_t>(advisor);
    if (!m_faces[index])
        loadCells(m_context.engine(), m_faces[index].emplace(), kAdvisorHeadCells[index]);
    return *m_faces[index];
}

} // namespace interface
