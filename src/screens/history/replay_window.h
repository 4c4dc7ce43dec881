#pragma once

#include "engine/graphics/sprite.h"
#include "engine/popups/list_popup.h"
#include "engine/widgets/image_widget.h"
#include "screens/common/controls.h"
#include "screens/history/record_sheets.h"
#include "screens/history/replay_playback.h"
#include "screens/history/score_chart.h"

#include <array>
#include <memory>
#include <optional>

namespace interface {
class Context;
class MiniMapLayer;
} // namespace interface

namespace screens {

class HistographScreen;

/// The replay at the end of a game: the world's thumbnail receives the cities and territories turn by turn, a list
/// collects the events with their years, and the score chart grows with the replayed turn.
class ReplayWindow final : public engine::ImageWidget {
public:
    static constexpr std::string_view kBackgroundFile = record_sheets::kReplayBackground;
    static constexpr std::string_view kButtonsFile = record_sheets::kReplayButtons;
    static constexpr std::string_view kProgressFile = record_sheets::kReplayProgress;

    enum class Button { StepBack = 1, Stop, Play, StepForward, Rewind };

    ReplayWindow(interface::Context& context, const HistographScreen& chart);
    ~ReplayWindow() override;

    /// Until it is closed.
    void show();

    /// The record it stands on; null before the first step.
    const rules::ReplayTurn* current() const { return m_current; }
    bool isCurrentPlayed() const { return m_currentPlayed; }
    bool isPlaying() const { return m_playing; }
    const std::vector<std::string>& eventLines() const { return m_lines; }
    static engine::Rect buttonArea(Button button);

    void draw() override;
    void onMouseMove(engine::Point at) override;
    void onLeftClick(engine::Point at) override;
    bool onCommandKey(char character, engine::KeyCode key) override;
    bool keepModal() override;

private:
    class SeriesSelector;
    class Board;

    void layout();
    void restart();
    void stepForward();
    void stepBack();
    void rewind();
    void showEvent(const rules::ReplayEvent& event, int turn, bool backward);
    std::string eventLine(const rules::ReplayEvent& event, int turn) const;
    void drawEventList();
    void drawProgress();

    interface::Context& m_context;
    const HistographScreen& m_chart;
    std::unique_ptr<interface::MiniMapLayer> m_thumbnail;
    std::unique_ptr<Board> m_board;
    std::unique_ptr<ReplayPlayback> m_playback;
    std::unique_ptr<SeriesSelector> m_selector;
    ExitButton m_doneButton{engine()};
    std::array<std::array<engine::Sprite, 3>, 5> m_buttons;
    engine::Sprite m_progress;
    ChartSeries m_series = ChartSeries::Score;
    std::vector<std::string> m_lines;
    const rules::ReplayTurn* m_current = nullptr;
    bool m_currentPlayed = false;
    bool m_playing = false;
    bool m_popupShowing = false;
    bool m_closeRequested = false;
    bool m_announce = true;
    int m_lastStepTime = 0;
    int m_popupTime = 0;
    int m_hover = -1;
};

} // namespace screens
