/*
 * Turns a script key and a set of slot values into a running popup. The values go into the
 * engine's substitution slots first, then a popup loads the section and runs, and its result goes
 * back to the caller. Ordinary questions draw on a pool of reusable popups, while the turn's news
 * has one popup of its own. A summary can carry a report, which waits in `m_report` until the
 * summary is opened or closed, or another summary replaces it.
 */
#include "interface/popups/popups.h"

#include "engine/engine.h"
#include "interface/popups/game_popup.h"

namespace interface {

Popups::Popups(Context& context)
    : GameListener(context), m_context(context), m_advisors(std::make_unique<AdvisorPortraits>(context)),
      m_summary(std::make_unique<SummaryPopup>(context))
{}

// Defined here because the header only forward-declares the classes that the `unique_ptr` members
// delete.
Popups::~Popups() = default;

void Popups::fill(const rules::Slots& slots) const
{
    engine::Substitutions& substitutions = m_context.engine().substitutions();
    for (const auto& [slot, phrase] : slots.texts())
        substitutions.setSubstitutionText(slot, phrase.text, phrase.gender, phrase.plural);
    for (const auto& [slot, number] : slots.numbers())
        substitutions.setSubstitutionNumber(slot, number);
    for (const auto& [slot, link] : slots.links())
        substitutions.setSubstitutionLink(slot, link.text,
                                          m_context.screens().encyclopedia->pageIndexByKey(link.pageKey));
}

GamePopup& Popups::sharedPopup()
{
    // A popup still on screen is passed over, so a question asked from within another gets its
    // own: with two shown, the third call adds a third. The pool holds pointers, so its growth
    // leaves earlier references valid.
    for (const std::unique_ptr<GamePopup>& popup : m_shared)
        if (!popup->isShown())
            return *popup;
    return *m_shared.emplace_back(std::make_unique<GamePopup>(m_context));
}

GamePopup& Popups::load(std::string_view key, const rules::Slots& slots, base::Flags<engine::PopupFlag> flags)
{
    fill(slots);
    GamePopup& popup = sharedPopup();
    popup.load(key, {.flags = flags});
    return popup;
}

int Popups::ask(std::string_view key, const rules::Slots& slots)
{
    return load(key, slots).run();
}

int Popups::askOrCancel(std::string_view key, const rules::Slots& slots)
{
    return load(key, slots, engine::PopupFlag::Cancel).run();
}

int Popups::askWithPicture(std::string_view key, const rules::Slots& slots, const engine::Sprite& picture)
{
    GamePopup& popup = load(key, slots);
    popup.showPicture(picture);
    return popup.run();
}

int Popups::choose(std::string_view key, const rules::Slots& slots, const std::vector<rules::Choice>& choices)
{
    constexpr std::size_t kMostWithoutScrolling = 12;
    engine::PopupFlags flags = engine::PopupFlag::Cancel;
    // Twelve choices still appear as plain lines; the thirteenth turns on the list box.
    flags.set(engine::PopupFlag::ListBox, choices.size() > kMostWithoutScrolling);
    GamePopup& popup = load(key, slots, flags);
    for (const rules::Choice& choice : choices)
        popup.list().addItem(choice.text, choice.value);
    return popup.run();
}

void Popups::showSummaryPopup(std::string_view key, const rules::Slots& slots)
{
    fill(slots);
    m_summary->load(key);
    m_summary->run();
    m_summaryShown = true;
    m_report.reset();
}

void Popups::showSummaryPopup(std::string_view key, std::string_view reportKey, const rules::Slots& slots,
                              ReportCallback callback)
{
    showSummaryPopup(key, slots);
    m_report = {std::string(reportKey), slots, std::move(callback)};
}

bool Popups::openSummaryReport()
{
    // Taken out first, because `closeSummary` clears `m_report`. The local copy also outlives
    // whatever the popup or the callback does to the member.
    const std::optional<Report> report = std::move(m_report);
    closeSummary();
    if (report) {
        // The long report fills its own slots: none left by the popups since the summary may show through.
        m_context.engine().substitutions().resetSubstitutions();
        report->callback(ask(report->key, report->slots));
    }
    return report.has_value();
}

void Popups::closeSummary()
{
    m_summaryShown = false;
    m_report.reset();
    m_summary->reset();
}

void Popups::onGameLeft()
{
    closeSummary();
}

} // namespace interface
