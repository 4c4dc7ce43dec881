/*
 * Turns score records into horizontal bands, one pixel row per moment. `draw` walks the rows and
 * the records together, works out how far each row lies between two records and hands both to
 * `drawRow`, which blends their shares and fills the row. Records must be in ascending order of
 * turn and date, since the searches here go forward and do not turn back.
 */
#include "screens/history/score_chart.h"

#include "core/map/player_set.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/font.h"
#include "interface/style/colours.h"

#include <array>
#include <cmath>
#include <optional>

namespace screens {
namespace {

// Lines fall on the last row of each block of 64: rows 63, 127, 191 and so on.
constexpr int kGridEvery = 64;
constexpr int kLabelGap = 10;
constexpr int kFirstLabelDrop = 6;
/// The last date stands here below the chart's top, whatever its height.
constexpr int kLastLabelDepth = 567;

} // namespace

int ScoreChart::valueOf(const rules::ScoreRecord::Standing& standing, ChartSeries series)
{
    switch (series) {
    case ChartSeries::Power: return standing.power;
    case ChartSeries::Culture: return standing.culture;
    // `Score` leaves the switch and is served by the return below it.
    case ChartSeries::Score: break;
    }
    return standing.score;
}

int ScoreChart::keyOf(const rules::ScoreRecord& record) const
{
    return axis == ChartAxis::Turns ? record.turn : record.date;
}

// Each end takes the latest record at or before it, or the first record if none is that early.
// With turns 0, 10 and 20 dated 1000, 1100 and 1200, the range 5 to 12 gives 1000 to 1100.
std::pair<int, int> ScoreChart::convertRange(const std::vector<rules::ScoreRecord>& records, ChartAxis from, int first,
                                             int last)
{
    if (records.empty())
        return {0, 0};
    const auto key = [from](const rules::ScoreRecord& record) {
        return from == ChartAxis::Turns ? record.turn : record.date;
    };
    const auto other = [from](const rules::ScoreRecord& record) {
        return from == ChartAxis::Turns ? record.date : record.turn;
    };
    std::size_t at = 0;
    while (at + 1 < records.size() && key(records[at + 1]) <= first)
        ++at;
    const int newFirst = other(records[at]);
    // Goes on from the first end's record, so the second end cannot come before it.
    while (at + 1 < records.size() && key(records[at + 1]) <= last)
        ++at;
    return {newFirst, other(records[at])};
}

// Each record's values become fractions of its own total before they are mixed. Shares of 60 and
// 40 percent, halfway to 20 and 80, give 40 and 60.
void ScoreChart::drawRow(engine::Canvas& canvas, const rules::ScoreRecord& record, const rules::ScoreRecord* next,
                         double nextWeight, bool withNext, int y, const engine::Rect& area) const
{
    std::array<double, core::kPlayerSlots> shares{};
    std::array<std::optional<engine::Colour>, core::kPlayerSlots> colours{};
    double sum = 0;
    const auto share = [&](const rules::ScoreRecord& from, double weight) {
        const int count = static_cast<int>(from.standings.size());
        if (count == 0)
            return;
        double total = 0;
        for (const rules::ScoreRecord::Standing& standing : from.standings) {
            if (!isShown || isShown(standing.player))
                total += valueOf(standing, series);
        }
        for (const rules::ScoreRecord::Standing& standing : from.standings) {
            if (isShown && !isShown(standing.player))
                continue;
            if (standing.player < 0 || standing.player >= core::kPlayerSlots)
                continue;
            // When the counted values add up to 0, as before anyone has scored, the players get
            // equal parts instead of a division by zero.
            const double part = total == 0 ? weight / count : weight * valueOf(standing, series) / total;
            shares[standing.player] += part;
            sum += part;
            // Set along with the share, so a player with a band below has a colour to read.
            if (!colours[standing.player])
                colours[standing.player] = colourOf(standing.player);
        }
    };
    share(record, 1 - nextWeight);
    if (next && withNext)
        share(*next, nextWeight);
    if (sum <= 0)
        return;

    double cumulative = 0;
    int previous = 0;
    for (int player = 0; player < core::kPlayerSlots; ++player) {
        if (shares[player] <= 0)
            continue;
        cumulative += shares[player];
        // Dividing by `sum` fills the whole width even if the parts do not add up to 1. Rounding
        // the running total rather than each band leaves no gaps: three equal shares of 10 pixels
        // end at 3, 7 and 10.
        const int edge = static_cast<int>(std::floor(area.width() * cumulative / sum + 0.5));
        canvas.fillRect({area.left + previous, y, area.left + edge, y + 1}, *colours[player]);
        previous = edge;
    }
}

void ScoreChart::draw(engine::Canvas& canvas, const std::vector<rules::ScoreRecord>& records, int first, int last,
                      const engine::Rect& area) const
{
    const int height = area.height();
    // A chart of one row shows its first moment.
    const double step = height > 1 ? static_cast<double>(last - first) / (height - 1) : 0.0;
    std::size_t current = 0;
    while (current < records.size() && keyOf(records[current]) < first)
        ++current;
    if (current >= records.size() || height <= 0)
        return;

    const bool labelled = yearText && labelFont;
    // Held outside the `if` so that the label font stays selected until the end of the function.
    std::optional<engine::Canvas::FontScope> font;
    if (labelled)
        font.emplace(canvas, *labelFont);
    const auto yearLabel = [&](int year, int top) {
        canvas.drawTextRightAt(yearText(year), {area.left - kLabelGap, top});
    };
    if (labelled) {
        canvas.setTextColours(interface::kBlack);
        yearLabel(records[current].date, area.top + kFirstLabelDrop);
    }

    std::size_t lastRowRecord = current;
    for (int row = 0; row < height; ++row) {
        // `current` moves on for the following row at the end of each pass; this keeps the record
        // that the last row was drawn from, for the date at the bottom.
        lastRowRecord = current;
        const double moment = first + row * step;
        const double nextMoment = first + (row + 1) * step;
        const rules::ScoreRecord& record = records[current];
        const rules::ScoreRecord* next = current + 1 < records.size() ? &records[current + 1] : nullptr;
        double weight = 0;
        int target = keyOf(record);
        if (next) {
            target = keyOf(*next);
            if (axis == ChartAxis::Turns) {
                // The fraction of the turn serves as the weight, which takes the next record to be
                // one turn on: moment 12.25 is a quarter of the way from turn 12 to 13.
                weight = moment - std::floor(moment);
            } else if (next->date != record.date) {
                // Between dates 1000 and 1050, moment 1010 gives 10 / 50 = 0.2. The check above
                // keeps equal dates from dividing by zero.
                weight = (moment - record.date) / (next->date - record.date);
            }
        }
        if (labelled && row % kGridEvery == kGridEvery - 1) {
            canvas.fillRect({area.left, area.top + row, area.right, area.top + row + 1}, interface::kBlack);
            // On the turn axis the date is interpolated with the same weight: a quarter of the way
            // from 1000 to 1020 is 1005.
            const int year = axis == ChartAxis::Years
                                 ? static_cast<int>(moment)
                                 : static_cast<int>(record.date + (next ? (next->date - record.date) * weight : 0));
            yearLabel(year, area.top + row - labelFont->lineHeight() / 2);
        }
        drawRow(canvas, record, next, weight, target != keyOf(record), area.top + row, area);

        if (axis == ChartAxis::Turns) {
            // A loop, because a row can span several records; those in between are passed over,
            // not averaged.
            while (current + 1 < records.size() && records[current + 1].turn <= static_cast<int>(nextMoment))
                ++current;
        } else {
            // `floor` rather than a cast, as dates can be negative: -3999.5 has not reached -3999,
            // but a cast would round it up to that.
            while (current + 1 < records.size() && std::floor(nextMoment) >= records[current + 1].date)
                ++current;
        }
    }
    if (labelled)
        yearLabel(records[lastRowRecord].date, area.top + kLastLabelDepth - labelFont->lineHeight());
}

} // namespace screens
