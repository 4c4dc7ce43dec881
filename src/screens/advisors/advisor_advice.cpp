/*
 * Turns advice into the text and mood of an advisor. The chooser returns a key with slot values;
 * these are filled in, the key's section is opened in the script, and its first plain line is
 * expanded. Texts are kept for each advisor, with the diplomatic one apart, but there is a single
 * mood, which each new piece of advice replaces. Text set directly bypasses the chooser and leaves
 * the mood alone.
 */
#include "screens/advisors/advisor_advice.h"

#include "engine/engine.h"
#include "interface/context.h"
#include "interface/popups/advisor_portraits.h"
#include "interface/popups/popups.h"
#include "interface/popups/script_keywords.h"
#include "screens/advisors/domestic_labels.h"

namespace screens {
namespace {

using ai::AdviceMood;
using interface::Advisor;

constexpr std::string_view kScriptFile = "Text\\SCRIPT";

ai::CityWords cityWords(const interface::Context& context)
{
    using enum DomesticLabel;
    const DomesticLabels label(context.labels());
    return {
        .growingFast = label[GrowingFast],
        .growingSlowly = label[GrowingSlowly],
        .notGrowing = label[NotGrowing],
        .cheerfulStop = label[CheerfulStop],
        .plainStop = label[Separator],
        .needsWater = label[NeedsWater],
        .needsSanitation = label[NeedsSanitation],
        .happy = label[PeopleHappy],
        .unhappy = label[PeopleUnhappy],
        .content = label[PeopleContent],
    };
}

} // namespace

AdvisorAdvice::AdvisorAdvice(interface::Context& context) : m_context(context), m_chooser(context.rand()) {}

void AdvisorAdvice::give(Advisor advisor, int subject)
{
    // Replaces the advisor's earlier text even when the result is empty.
    m_texts[static_cast<int>(advisor)] = put(choose(advisor, subject));
}

void AdvisorAdvice::giveDiplomatic(int other)
{
    m_diplomaticText = put(m_chooser.diplomaticAdvice(m_context.viewer(), other));
}

// Only the domestic and military advisors use `subject`; the others ignore it.
ai::Advice AdvisorAdvice::choose(Advisor advisor, int subject)
{
    const rules::Leader& player = m_context.viewer();
    switch (advisor) {
    case Advisor::Domestic: return m_chooser.domesticAdvice(player, subject, cityWords(m_context));
    case Advisor::Trade: return m_chooser.tradeAdvice(player);
    case Advisor::Military: return m_chooser.militaryAdvice(player, subject);
    case Advisor::Culture: return m_chooser.culturalAdvice(player);
    case Advisor::Science: return m_chooser.scienceAdvice(player);
    case Advisor::Foreign: break;
    }
    // All else that the foreign advisor says is about a leader on the page, and is put together there.
    return {"FOREIGNADVICERANK"};
}

std::string AdvisorAdvice::put(const ai::Advice& advice)
{
    m_context.popups().fill(advice.slots);
    AdviceMood mood = advice.mood;
    std::string text;

    engine::SectionTextFile script(m_context.engine());
    if (script.openSection(kScriptFile, advice.key)) {
        // Skips keyword lines up to the first plain one, which becomes the text. A leading '#' is
        // removed first, so that the keyword can be matched. If the section is missing, the text
        // stays empty.
        while (auto line = script.nextLine()) {
            if (line->starts_with('#'))
                line->remove_prefix(1);
            const auto keyword = interface::matchScriptKeyword(*line);
            if (!keyword) {
                text = expand(*line);
                break;
            }
            // A mood on the advisor line takes the place of the one that came with the advice.
            if (keyword == interface::ScriptKeyword::Advisor)
                mood = static_cast<AdviceMood>(m_context.popups().advisors().parseAdvisorPrefix(*line).mood);
        }
    }
    // Runs even when no section was found, so the mood then comes from the advice alone.
    m_mood = advice.settle(mood);
    return text;
}

void AdvisorAdvice::setText(Advisor advisor, std::string_view key, const rules::Slots& slots)
{
    m_context.popups().fill(slots);
    engine::SectionTextFile script(m_context.engine());
    // Takes the very first line without looking for keywords, so the section should begin with
    // plain text. A missing or empty section clears the text.
    setTextFrom(advisor, script.openSection(kScriptFile, key) ? script.nextLine().value_or("") : "");
}

void AdvisorAdvice::setTextFrom(Advisor advisor, std::string_view text)
{
    m_texts[static_cast<int>(advisor)] = expand(text);
}

std::string AdvisorAdvice::expand(std::string_view text) const
{
    // Cut after the substitutions, so the length of filled-in names counts towards the limit.
    return m_context.engine().substitutions().expandText(text).substr(0, kLongestText);
}

} // namespace screens
