#pragma once

#include "engine/popups/list_popup.h"
#include "engine/widgets/image_widget.h"
#include "screens/common/controls.h"
#include "screens/history/record_sheets.h"
#include "screens/history/score_chart.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace interface {
class Context;
}

namespace screens {

/// The boxes of the legend above the chart, one for each noun of the given widths (padding included), relative to
/// the background's corner: spread over one row when they fit, else further rows stack upwards.
std::vector<engine::Rect> legendBoxes(std::span<const int> widths, int fontHeight);

/// Whether the panel shows the current score instead of the averages: only for the score series, with the raw view
/// switched on and Shift held while drawing.
bool showsRawScore(bool shiftHeld, bool rawToggle, ChartSeries series);

/// The panel's four averaged addends of a player's score (happy citizens counted twice, each part scaled by the
/// difficulty as the score is), and what the averaged score holds beyond them: the winner's bonus for the years
/// left when the game ended, or 0 while there is none.
struct AveragedScore {
    std::array<double, 4> addends{};
    double yearsToSpare = 0;
};
AveragedScore averagedScore(float averageScore, const std::array<float, 4>& averages, int difficulty);

/// The score history as a band chart, with the nations' legend above it and, at the right, the local player's
/// score and the ranking of the nations it knows.
class HistographScreen final : public engine::ImageWidget {
public:
    static constexpr std::string_view kBackgroundFile = record_sheets::kHistograph;

    explicit HistographScreen(interface::Context& context);
    ~HistographScreen() override;

    /// Runs it until it is closed; a function key that closes it is passed on afterwards.
    void show();

    /// The chart of the whole history as the replay draws it: every player counts, and nothing is written.
    void drawPlainChart(engine::Canvas& canvas, int lastTurn, const engine::Rect& area, ChartSeries series) const;

    ChartSeries series() const { return m_series; }
    ChartAxis axis() const { return m_axis; }
    std::pair<int, int> range() const { return {m_first, m_last}; }

    void draw() override;
    bool onKeyDown(engine::KeyCode key) override;
    bool onCommandKey(char character, engine::KeyCode key) override;

private:
    class SeriesSelector;

    engine::Point origin() const;
    ScoreChart chart(bool plain) const;
    bool isShown(int player) const;
    void toggleAxis();
    void setSeries(ChartSeries series);
    void close(std::optional<engine::KeyCode> passedKey);
    void drawLegend(engine::Point at);
    void drawPanel(engine::Point at);
    void drawRanking(engine::Point at, bool raw);

    interface::Context& m_context;
    std::unique_ptr<SeriesSelector> m_selector;
    ExitButton m_exitButton{engine()};
    ChartAxis m_axis = ChartAxis::Turns;
    ChartSeries m_series = ChartSeries::Score;
    int m_first = 0;
    int m_last = 0;
    bool m_rawToggle = false;
    bool m_showAll = false;
    std::optional<engine::KeyCode> m_closingKey;
};

} // namespace screens
