#pragma once

#include "base/flags.h"
#include "interface/context.h"
#include "rules/ports/prompter.h"

#include <functional>
#include <memory>

namespace engine {
class Sprite;
enum class PopupFlag : std::uint32_t;
} // namespace engine

namespace interface {

class AdvisorPortraits;
class GamePopup;
class SummaryPopup;

/// Opens the sections of the popup script by their keys. An answer is the number of the chosen line, or negative when
/// the popup was dismissed or could not be shown.
class Popups : private GameListener {
public:
    using ReportCallback = std::function<void(int answer)>;

    explicit Popups(Context& context);
    ~Popups() override;

    /// Hands the values to the engine's substitution slots, for whatever text is expanded next.
    void fill(const rules::Slots& slots) const;

    int ask(std::string_view key, const rules::Slots& slots = {});
    int askOrCancel(std::string_view key, const rules::Slots& slots = {});
    int askWithPicture(std::string_view key, const rules::Slots& slots, const engine::Sprite& picture);
    /// With these lines as its choices; the answer is the value of the chosen one.
    int choose(std::string_view key, const rules::Slots& slots, const std::vector<rules::Choice>& choices);

    /// A popup that is not running, for the caller to load, add to and run. It is theirs until they pump messages
    /// other than by running it.
    GamePopup& sharedPopup();
    /// The same, filled and loaded.
    GamePopup& load(std::string_view key, const rules::Slots& slots = {}, base::Flags<engine::PopupFlag> flags = {});

    // Summaries: the news of the turn, in a corner of the map.

    SummaryPopup& summaryPopup() { return *m_summary; }
    void showSummaryPopup(std::string_view key, const rules::Slots& slots = {});
    /// A click in the summary box then runs the long report and hands its answer to the callback.
    void showSummaryPopup(std::string_view key, std::string_view reportKey, const rules::Slots& slots,
                          ReportCallback callback);
    bool isSummaryShown() const { return m_summaryShown; }
    /// For a click in the summary box: closes the summary and runs its report, if it has one.
    /// True when it had.
    bool openSummaryReport();

    AdvisorPortraits& advisors() { return *m_advisors; }

private:
    struct Report {
        std::string key;
        rules::Slots slots;
        ReportCallback callback;
    };

    void onGameLeft() override;
    void closeSummary();

    Context& m_context;
    std::unique_ptr<AdvisorPortraits> m_advisors;
    std::unique_ptr<SummaryPopup> m_summary;
    std::vector<std::unique_ptr<GamePopup>> m_shared;
    bool m_summaryShown = false;
    std::optional<Report> m_report;
};

} // namespace interface
