#pragma once

#include "engine/graphics/sprite.h"
#include "engine/widgets/image_widget.h"
#include "engine/widgets/push_button.h"
#include "rules/history/high_scores.h"
#include "rules/ports/sound.h"
#include "screens/common/label_section.h"
#include "screens/history/record_sheets.h"

#include <array>

namespace interface {
class Context;
}

namespace screens {

/// The ten best games of the high-score file, listed in the order in which they belong in the hall: by score, highest
/// first, and in the order of the file among equals. With some switches on, only the games of those races count;
/// with none or all on, every game does. Switch i stands for race i + 1.
std::vector<rules::HighScore> hallOfFameRows(std::vector<rules::HighScore> scores,
                                             const std::array<bool, 16>& switches);

/// The label that names a game's outcome, -1 for an outcome that has none.
int hallOfFameOutcomeLabel(int outcome);

/// The best finished games, with sixteen nations' portraits around the table that filter it.
class HallOfFame final : public engine::ImageWidget {
public:
    static constexpr int kPortraits = 16;
    static constexpr int kRows = 10;
    static constexpr std::string_view kBackgroundFile = record_sheets::kHallOfFame;
    static constexpr std::string_view kHighlightFile = record_sheets::kLeaderHighlight;

    explicit HallOfFame(interface::Context& context);

    /// Reads the labels and the file afresh, and runs until it is closed.
    void open();

    /// The label of a game's outcome; empty for an outcome that has none.
    std::string outcomeText(const rules::HighScore& entry) const;
    const std::array<bool, kPortraits>& switches() const { return m_switches; }

    void draw() override;
    bool onCommandKey(char character, engine::KeyCode key) override;
    void onLeftClick(engine::Point at) override;
    void onMouseMove(engine::Point at) override;
    void onCommand(int id) override;

    enum class Label {
        Title,
        FilterCaption,
        NoFilter,
        Spare3,
        Spare4,
        AfterPlace,
        FirstLevel,
        OtherLevel = FirstLevel + 5,
        Retired,
        FirstOutcome,
        FirstHeading = FirstOutcome + 6,
        FirstSpare = FirstHeading + 6,
        Lost = FirstSpare + 3,
        Won,
        Count,
    };

    /// Where a click closes the screen, both edges included.
    static constexpr engine::Rect kCloseSpot{730, 22, 844, 102};

private:
    static engine::Rect portraitSpot(int index);
    void close(rules::Sound sound);
    void drawTable();

    interface::Context& m_context;
    std::vector<std::string> m_labels;
    std::vector<rules::HighScore> m_scores;
    std::array<bool, kPortraits> m_switches{};
    int m_hover = -1;
    engine::Sprite m_selectedFrame;
    engine::Sprite m_hoverFrame;
    engine::PushButton m_closeButton;
};

} // namespace screens
