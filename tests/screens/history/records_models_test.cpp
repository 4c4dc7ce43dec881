/*
 * Exercises the drawing and arithmetic behind the score history, the hall of fame, the ranks and
 * the replay, on records made up by hand. The chart tests draw on a small canvas and check its
 * pixels, or listen to the chart's year callback. The legend, score, rank and hall of fame tests
 * call plain functions and compare what they return. The replay tests fill a ReplayLog, step a
 * ReplayPlayback to a turn and read the calls it made from a BoardLog, which they clear between
 * playing forward and taking back so that the two do not mix.
 */
#include "engine/graphics/canvas.h"
#include "interface/style/colours.h"
#include "screens/endgame/rank_view.h"
#include "screens/history/hall_of_fame.h"
#include "screens/history/histograph_screen.h"
#include "screens/history/replay_playback.h"
#include "screens/history/score_chart.h"
#include "tests/driver/engine_rig.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace screens {
namespace {

using rules::ReplayEventKind;
using testing::ElementsAre;

// The first number of a standing is the player, who decides the colour; the third is what the
// Score series charts.
rules::ScoreRecord record(int turn, int date, std::vector<rules::ScoreRecord::Standing> standings)
{
    return {turn, date, std::move(standings)};
}

class ScoreChartTest : public testing::Test, public test::EngineRig {
protected:
    // At 100 pixels wide, a count of pixels in a row is also a percentage.
    ScoreChartTest() : EngineRig(kWithoutData) { canvas.create({100, 10}); }

    static constexpr auto kRed = engine::Colour::raw(0x7c00);
    static constexpr auto kGreen = engine::Colour::raw(0x03e0);

    ScoreChart chart(ChartAxis axis = ChartAxis::Turns)
    {
        ScoreChart made{.series = ChartSeries::Score, .axis = axis};
        // Any player but 1 is green, so a record can tell at most two players apart.
        made.colourOf = [](int player) { return player == 1 ? kRed : kGreen; };
        return made;
    }

    /// How many pixels of the row have the colour.
    int widthOf(int row, engine::Colour colour) const
    {
        int count = 0;
        for (int x = 0; x < canvas.width(); ++x)
            count += canvas.getPixel({x, row}) == colour.lowWord();
        return count;
    }

    // Built from the rig's engine, which exists by then because base classes are constructed
    // before members.
    engine::Canvas canvas{engine};
};

TEST_F(ScoreChartTest, ARowIsSharedInProportionAndEqualSharesWhenAllAreZero)
{
    // 30 of 40 points are 75 of the 100 pixels, and 10 are the other 25. The one record fills the
    // chart from row 0 to row 9.
    const std::vector records{record(0, -4000, {{1, 0, 30, 0}, {2, 0, 10, 0}})};
    chart().draw(canvas, records, 0, 0, canvas.bounds());
    EXPECT_EQ(widthOf(0, kRed), 75);
    EXPECT_EQ(widthOf(9, kGreen), 25);

    const std::vector zero{record(0, -4000, {{1, 0, 0, 0}, {2, 0, 0, 0}})};
    // Drawn over the first chart without clearing, so red falls from 75 to 50 pixels only if the
    // row is painted anew. A total of 0 gives no proportion to take, hence half for each player.
    chart().draw(canvas, zero, 0, 0, canvas.bounds());
    EXPECT_EQ(widthOf(5, kRed), 50);
}

TEST_F(ScoreChartTest, TheDatesStandForTheFirstAndTheLastRowsRecords)
{
    std::vector<rules::ScoreRecord> records;
    // The date is the turn plus 1000, so a year passed to the callback tells which record it came
    // from.
    for (int turn = 0; turn <= 20; ++turn)
        records.push_back(record(turn, 1000 + turn, {{1, 0, 10, 0}}));
    const engine::Font font;
    std::vector<int> years;
    ScoreChart labelled = chart();
    labelled.labelFont = &font;
    // Notes the years in the order the chart asks for them; it holds a reference to the vector,
    // which must outlive the drawing.
    labelled.yearText = [&](int year) {
        years.push_back(year);
        return std::string();
    };
    // Ten rows from turn 0 to 10: the last row shows turn 10, though the step past it reaches turn 11.
    labelled.draw(canvas, records, 0, 10, canvas.bounds());
    // An assertion that stops the test, since front() and back() need a filled vector.
    ASSERT_EQ(years.size(), 2U);
    EXPECT_EQ(years.front(), 1000);
    EXPECT_EQ(years.back(), 1010);
}

TEST_F(ScoreChartTest, TheMarginBesideTheChartHoldsOnlyItsDates)
{
    std::vector<rules::ScoreRecord> records;
    for (int turn = 0; turn <= 10; ++turn)
        records.push_back(record(turn, 1000 + turn, {{1, 0, 10, 0}}));
    const engine::Font font;
    ScoreChart labelled = chart();
    labelled.labelFont = &font;
    labelled.yearText = [](int) { return std::string(); };
    // The only player is drawn in red, so a chart pixel that strays into the green margin shows
    // up.
    canvas.clear(kGreen);
    // Dates without text leave the margin as it was: no mark of the chart's own reaches into it.
    labelled.draw(canvas, records, 0, 10, {30, 0, 100, 10});
    for (int row = 0; row < canvas.height(); ++row) {
        for (int x = 0; x < 30; ++x)
            EXPECT_EQ(canvas.getPixel({x, row}), kGreen.lowWord()) << x << ", " << row;
    }
}

TEST_F(ScoreChartTest, EmptyHistoriesAndRecordsOfOneDateDrawWithoutDividingByZero)
{
    // Black that survives the drawing shows that an empty history paints nothing.
    canvas.clear(interface::kBlack);
    chart().draw(canvas, {}, 0, 0, canvas.bounds());
    EXPECT_EQ(widthOf(0, interface::kBlack), 100);

    // Two records of the same year: the first one's shares, whole.
    const std::vector sameYear{record(0, 1900, {{1, 0, 10, 0}}), record(1, 1900, {{2, 0, 10, 0}})};
    // The range spans 0 years, so there is no distance to interpolate over. Red across all 100
    // pixels means the first record alone was used; a blend of the two would show green as well.
    chart(ChartAxis::Years).draw(canvas, sameYear, 1900, 1900, canvas.bounds());
    EXPECT_EQ(widthOf(0, kRed), 100);
}

TEST_F(ScoreChartTest, TheAxisToggleTakesTheRangeToDatesAndBack)
{
    const std::vector records{record(0, -4000, {}), record(1, -3950, {}), record(2, -3900, {})};
    // The axis passed in is the one the range is given in, and the result is in the other: turns 0
    // to 2 become the dates of those records, -4000 to -3900.
    EXPECT_EQ(ScoreChart::convertRange(records, ChartAxis::Turns, 0, 2), std::pair(-4000, -3900));
    EXPECT_EQ(ScoreChart::convertRange(records, ChartAxis::Years, -4000, -3900), std::pair(0, 2));
    // Without records there is nothing to look up, so any range collapses to 0, 0.
    EXPECT_EQ(ScoreChart::convertRange({}, ChartAxis::Turns, 0, 5), std::pair(0, 0));
}

// A box starts where the last one ended plus the gap: 150 + 100 + 146 = 396. In the crowded case
// the third box would start at 355 + 200 + 5 = 560 and end at 760, past 743, so it goes back to
// 150, one box height up at 80 - 20 = 60.
TEST(LegendBoxesTest, BoxesAreAsTallAsTheFontPlusSixAndSpreadOrStackUpwards)
{
    using engine::Rect;
    // Room to spare: (593 - 300) / 2 = 146 pixels between three boxes, ending at 743.
    EXPECT_THAT(
        legendBoxes(std::vector{100, 100, 100}, 14),
        testing::ElementsAre(Rect::at(150, 80, 100, 20), Rect::at(396, 80, 100, 20), Rect::at(642, 80, 100, 20)));
    // A single box has no neighbour to share the spare room with, so it stays at the left edge.
    EXPECT_THAT(legendBoxes(std::vector{50}, 10), testing::ElementsAre(Rect::at(150, 80, 50, 16)));
    // 600 pixels of nouns: five apart, and the one that would pass 743 opens a row above.
    EXPECT_THAT(
        legendBoxes(std::vector{200, 200, 200}, 14),
        testing::ElementsAre(Rect::at(150, 80, 200, 20), Rect::at(355, 80, 200, 20), Rect::at(150, 60, 200, 20)));
}

TEST(HistographPanelTest, CurrentScoreNeedsShiftTheToggleAndTheScoreSeries)
{
    struct Case {
        bool shift, toggle;
        ChartSeries series;
        bool raw;
    };
    // The first case meets all three conditions; each of the others breaks exactly one, so a
    // condition that is ignored fails a case of its own.
    for (const Case& c : {Case{true, true, ChartSeries::Score, true}, Case{false, true, ChartSeries::Score, false},
                          Case{true, false, ChartSeries::Score, false}, Case{true, true, ChartSeries::Power, false},
                          Case{true, true, ChartSeries::Culture, false}})
        EXPECT_EQ(showsRawScore(c.shift, c.toggle, c.series), c.raw) << c.shift << c.toggle;
}

TEST(HistographPanelTest, TheAddendsAndTheYearsToSpareAddUpToTheAverageShown)
{
    // At difficulty 2 every part counts three times, the happy citizens twice more: 60 + 60 + 90 + 3 = 213.
    const std::array<float, 4> averages{10, 20, 30, 1};
    // The factor is the difficulty plus one. The first average is doubled as well: 10 x 3 x 2 =
    // 60.
    const AveragedScore plain = averagedScore(213.2F, averages, 2);
    EXPECT_THAT(plain.addends, testing::ElementsAre(60, 60, 90, 3));
    EXPECT_EQ(plain.yearsToSpare, 0) << "a fraction of a point is the averages' rounding";
    // A winner 60 years before the end at that difficulty: 60 x 3 points more in the average alone.
    const AveragedScore early = averagedScore(393, averages, 2);
    // What the addends leave unexplained is put down to the years: 393 - 213 = 180.
    EXPECT_DOUBLE_EQ(early.yearsToSpare, 180);
}

TEST(HallOfFameRowsTest, TopTenByScoreInFileOrderFilteredBySwitchedRaces)
{
    std::vector<rules::HighScore> scores;
    // Indices 0 and 1 tie at 900 and must keep their order in the file; the rest score their own
    // index, so the best come last. Races 0, 1 and 2 get four entries each.
    for (int index = 0; index < 12; ++index)
        scores.push_back({.name = std::to_string(index), .race = index % 3, .score = index < 2 ? 900 : index});
    std::array<bool, 16> switches{};
    const auto rows = hallOfFameRows(scores, switches);
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_EQ(rows[0].name, "0");
    EXPECT_EQ(rows[1].name, "1");

    switches.fill(true);
    // All switches on means no filter, just as all off does: race 0 is still among the rows,
    // although no switch stands for it.
    EXPECT_EQ(hallOfFameRows(scores, switches), rows);

    switches.fill(false);
    // Switch n stands for race n + 1.
    switches[1] = true; // race 2
    for (const rules::HighScore& row : hallOfFameRows(scores, switches))
        EXPECT_EQ(row.race, 2);
    switches[0] = true; // race 1; race 0 is never among the filtered
    // Four entries of race 1 and four of race 2, below the limit of ten, so the count shows the
    // filter and not the cut.
    EXPECT_EQ(hallOfFameRows(scores, switches).size(), 8U);
}

TEST(HallOfFameRowsTest, AnOutcomeIsNamedByTheLabelThirteenPlacesOnWhileThereIsOne)
{
    struct Case {
        int outcome;
        int label;
    };
    // Labels run from 0 to 29, so outcomes -13 and 16 are the last that have one; a step beyond
    // either gives -1.
    for (const auto [outcome, label] : {Case{0, 13}, Case{5, 18}, Case{-1, 12}, Case{-13, 0}, Case{7, 20}, Case{16, 29},
                                        Case{17, -1}, Case{-14, -1}}) {
        EXPECT_EQ(hallOfFameOutcomeLabel(outcome), label) << outcome;
    }
    // A retirement is not named by the heading that its place in the run would give.
    EXPECT_EQ(hallOfFameOutcomeLabel(static_cast<int>(rules::GameResult::NoVictory)),
              static_cast<int>(HallOfFame::Label::Retired));
}

// The quotient is rounded down and then capped: 249.9 / 250 gives 0, and 90000 / 250 = 360 gives
// 13.
TEST(RankStepTest, EveryTwoHundredFiftyPointsAreAStepUpToThirteen)
{
    EXPECT_EQ(rankStep(0), 0);
    EXPECT_EQ(rankStep(249.9F), 0);
    EXPECT_EQ(rankStep(1250), 5);
    EXPECT_EQ(rankStep(3250), 13);
    EXPECT_EQ(rankStep(90000), 13);
}

/// Notes what it is asked to draw.
struct BoardLog final : ReplayBoard {
    void mark(core::TilePos pos, bool standing) override
    {
        log.push_back(fmt::format("{} {} {}", standing ? "mark" : "grey", pos.x, pos.y));
    }
    void colourTerritory(core::TilePos pos, int owner) override
    {
        log.push_back(fmt::format("owner {} {} {}", owner, pos.x, pos.y));
    }
    // Entries stand in the order of the calls, which is what the replay tests compare.
    std::vector<std::string> log;
};

TEST(ReplayPlaybackTest, BackwardUndoesInReverseOrderAndGivesTilesBackTheirFormerOwner)
{
    rules::ReplayLog log;
    log.addEvent(1, ReplayEventKind::TerritoryChanged, 3, {4, 4});
    log.addEvent(2, ReplayEventKind::CityFounded, 5, {2, 2}, "Ost");
    log.addEvent(2, ReplayEventKind::TerritoryChanged, 5, {4, 4});
    log.addEvent(2, ReplayEventKind::CityFounded, 5, {99, 99}, "Far");
    // Tiles with x of 50 or more count as off the board: the city at (99, 99) is kept from the
    // board but still told.
    ReplayPlayback playback(log, [](core::TilePos pos) { return pos.x < 50; });
    BoardLog board;
    std::vector<std::string> told;
    const auto tell = [&](const rules::ReplayEvent& event, int turn, bool backward) {
        told.push_back(fmt::format("{} {} {}", event.text, turn, backward));
    };

    // Playback starts at turn 0, so two steps lead to turn 2.
    playback.first();
    playback.next();
    ASSERT_EQ(playback.next()->turn, 2);
    playback.applyForward(board, tell);
    EXPECT_THAT(board.log, ElementsAre("mark 2 2", "owner 5 4 4"));
    board.log.clear();
    // Turn 1 was never drawn on this board, yet the tile returns to player 3: the former owner is
    // found in the log. Taking back does not move the playback; previous() does that.
    playback.applyBackward(board, tell);
    EXPECT_THAT(board.log, ElementsAre("owner 3 4 4", "grey 2 2"));
    // Territory events carry no text, which leaves the blank before the turn.
    EXPECT_THAT(told, ElementsAre("Ost 2 false", " 2 false", "Far 2 false", "Far 2 true", " 2 true", "Ost 2 true"));

    // With no territory event before it, the tile goes back to nobody.
    board.log.clear();
    playback.previous();
    // An empty callback is allowed when nobody needs to be told.
    playback.applyBackward(board, {});
    EXPECT_THAT(board.log, ElementsAre("owner 0 4 4"));
    EXPECT_EQ(playback.previous()->turn, 0);
    // Stepping back from the start yields null and leaves the playback on turn 0.
    EXPECT_EQ(playback.previous(), nullptr);
    EXPECT_EQ(playback.currentTurnNumber(), 0);
}

TEST(ReplayPlaybackTest, TakingBackATurnLeavesATileAsItWasBeforeThatTurn)
{
    // A city founded and razed on one turn, and a tile that changed hands twice on it.
    rules::ReplayLog log;
    log.addEvent(1, ReplayEventKind::TerritoryChanged, 3, {4, 4});
    log.addEvent(2, ReplayEventKind::CityFounded, 5, {2, 2}, "Ost");
    log.addEvent(2, ReplayEventKind::TerritoryChanged, 5, {4, 4});
    log.addEvent(2, ReplayEventKind::TerritoryChanged, 6, {4, 4});
    log.addEvent(2, ReplayEventKind::CityDestroyed, 6, {2, 2}, "Ost");
    ReplayPlayback playback(log, [](core::TilePos) { return true; });
    BoardLog board;
    playback.first();
    playback.next();
    ASSERT_EQ(playback.next()->turn, 2);
    playback.applyForward(board, {});
    board.log.clear();
    playback.applyBackward(board, {});
    // Before the turn no city stood on (2, 2) and player 3 held (4, 4): the last word on each tile says so.
    ASSERT_FALSE(board.log.empty());
    // The founding is the turn's first event, so it is undone last and settles the tile, whatever
    // undoing the razing drew before.
    EXPECT_EQ(board.log.back(), "grey 2 2");
    // Searches from the end for the final owner entry; owners drawn on the way back are not
    // checked.
    const auto lastOwner = std::find_if(board.log.rbegin(), board.log.rend(),
                                        [](const std::string& line) { return line.starts_with("owner"); });
    ASSERT_NE(lastOwner, board.log.rend());
    EXPECT_EQ(*lastOwner, "owner 3 4 4");
}

} // namespace
} // namespace screens
