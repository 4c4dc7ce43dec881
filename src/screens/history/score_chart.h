#pragma once

#include "engine/types.h"
#include "rules/history/score_history.h"

#include <functional>
#include <string>

namespace engine {
class Canvas;
class Font;
} // namespace engine

namespace screens {

/// Which of a record's values the bands share out.
enum class ChartSeries { Power, Score, Culture };
/// What the chart's height counts.
enum class ChartAxis { Turns, Years };

/// The band chart of the score history, in which time runs downwards: each pixel row is a moment, split from left
/// to right among the players in proportion to their share of the series, in slot order.
struct ScoreChart {
    ChartSeries series = ChartSeries::Score;
    ChartAxis axis = ChartAxis::Turns;
    /// The player's band colour.
    std::function<engine::Colour(int player)> colourOf;
    /// Whether a player's share counts; unset counts every player of a record.
    std::function<bool(int player)> isShown;
    /// With it, the dates stand left of the chart and a line crosses it every 64 rows.
    std::function<std::string(int year)> yearText;
    const engine::Font* labelFont = nullptr;

    /// Fills the rows of `area` for the range `first` to `last`, in turns or years by the axis. Draws nothing for an
    /// empty history, and nothing in a row where no counted player has a share.
    void draw(engine::Canvas& canvas, const std::vector<rules::ScoreRecord>& records, int first, int last,
              const engine::Rect& area) const;

    /// The range in the other unit that covers the same records: turns become the dates of the records reached,
    /// and dates the turns.
    static std::pair<int, int> convertRange(const std::vector<rules::ScoreRecord>& records, ChartAxis from, int first,
                                            int last);

    static int valueOf(const rules::ScoreRecord::Standing& standing, ChartSeries series);

private:
    int keyOf(const rules::ScoreRecord& record) const;
    void drawRow(engine::Canvas& canvas, const rules::ScoreRecord& record, const rules::ScoreRecord* next,
                 double nextWeight, bool withNext, int y, const engine::Rect& area) const;
};

} // namespace screens
