/*
 * Draws the players' score, power or culture over the game as a chart, with a legend above it and
 * a panel for the viewer's score and the ranking at the right. show() resets the view, takes the
 * span of turns from the score records, builds the series selector and runs the modal loop; keys
 * and the selector then change m_series, m_axis or m_rawToggle and redraw. Positions are written
 * for the background picture and moved by origin(), which centres it in the window. isShown()
 * decides for chart, legend and ranking alike which players the viewer may see.
 */
#include "screens/history/histograph_screen.h"

#include "engine/engine.h"
#include "interface/context.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/labels.h"
#include "interface/style/player_colours.h"
#include "rules/game/date_text.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/common/drawing.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;
using rules::Label;

constexpr Rect kChart = Rect::at(142, 95, 603, 571);
constexpr Point kLeftTitle{241, 21};
constexpr Point kRightTitle{873, 21};
constexpr Point kCaption{150, 674};
constexpr int kSelectorGap = 160;
constexpr int kSelectorY = 668;
constexpr int kSelectorLeastWidth = 100;
constexpr int kSelectorPadding = 25;
constexpr int kSelectorListBottom = 671;

// The legend above the chart.
constexpr int kLegendLeft = 150;
constexpr int kLegendBottomRow = 80;
constexpr int kLegendRight = 743;
// The room between the left and right limits: 743 - 150 = 593. It has to follow when either of
// them changes.
constexpr int kLegendWidth = 593;
constexpr int kLegendPadding = 6;
constexpr int kLegendCrowdedSpacing = 5;
constexpr int kLegendTextInset = 3;

// The panel at the right.
constexpr int kPanelLeft = 810;
constexpr int kAddendLeft = 825;
constexpr int kPanelWidth = 150;
constexpr int kNarrowAddendWidth = 120;
constexpr int kScoreTop = 375;
constexpr int kRankingTop = 95;
constexpr int kFooterTop = 590;
constexpr int kRankingNameWidth = 70;
constexpr int kRankingNumberRight = 940;
constexpr int kRankingNumberWidth = 30;

/// The panel's small text, in which a number in braces stands out in the bold face of the same size.
class BracedText {
public:
    // The fonts are set inside a font scope, so an object of this class has to live for as long as
    // text with braces is drawn.
    BracedText(const interface::Context& context, engine::Canvas& canvas)
        : m_plain(context.fonts().getFont(kPanelTextSize)), m_scope(canvas, m_plain)
    {
        canvas.setFonts(m_plain, &context.fonts().getFont(kPanelTextSize, engine::FontStyle::Bold), nullptr,
                        canvas.styleFont(engine::TextStyle::Link));
    }

private:
    static constexpr int kPanelTextSize = 12;
    // Must stay declared before the scope, which is built from it; members are initialised in the
    // order of their declaration.
    const engine::Font& m_plain;
    engine::Canvas::FontScope m_scope;
};

bool isClosingFunctionKey(engine::KeyCode key)
{
    // The whole code must equal its bare key part. F8 is left out of the range on purpose of the
    // test and does not close the screen.
    return key == key.key &&
           ((key.key >= Key::F1 && key.key <= Key::F7) || (key.key >= Key::F9 && key.key <= Key::F11));
}

/// "Name:", shortened with "...:" to the width.
std::string rankingName(const engine::Font& font, std::string name)
{
    if (font.textWidth(name + ":") <= kRankingNameWidth)
        return name + ":";
    // Characters go from the end until the name fits with its dots. The test for an empty name
    // ends the loop even when the dots alone are too wide.
    while (!name.empty() && font.textWidth(name + "...:") > kRankingNameWidth)
        name.pop_back();
    return name + "...:";
}

} // namespace

// Gives one box per width, in the same order, which drawLegend() needs to match boxes with
// players.
std::vector<Rect> legendBoxes(std::span<const int> widths, int fontHeight)
{
    const int count = static_cast<int>(widths.size());
    int sum = 0;
    for (const int width : widths)
        sum += width;
    // Spreads the free room evenly when one row is enough: three boxes of 100 leave 293, so 146
    // goes between them and they start at 150, 396 and 642. A single box needs no gap, and the
    // first case also keeps count - 1 from being a zero divisor.
    const int spacing = count <= 1           ? 0
                        : sum < kLegendWidth ? (kLegendWidth - sum) / (count - 1)
                                             : kLegendCrowdedSpacing;
    const int boxHeight = fontHeight + kLegendPadding;
    std::vector<Rect> boxes;
    Point place{kLegendLeft, kLegendBottomRow};
    for (const int width : widths) {
        // A box that would pass the right limit opens a new row above, so the rows grow upwards,
        // away from the chart. With a box height of 20 the second row is at y 60.
        if (place.x + width > kLegendRight)
            place = {kLegendLeft, place.y - boxHeight};
        boxes.push_back(Rect::at(place, {width, boxHeight}));
        place.x += width + spacing;
    }
    return boxes;
}

// The drop-down list that picks the series. It writes into its screen directly and has the screen
// redrawn, so the chart, the panel's raw state and the footer follow the choice at once.
class HistographScreen::SeriesSelector final : public engine::ListPopup {
public:
    explicit SeriesSelector(HistographScreen& screen) : ListPopup(screen.engine()), m_screen(screen) {}

    void open() override
    {
        m_screen.m_context.playSound(rules::Sound::DropDown);
        ListPopup::open();
    }

protected:
    void onSelect(int value) override
    {
        // The value is the number given to addItem() in show(), so the cast brings the same series
        // back.
        m_screen.m_series = static_cast<ChartSeries>(value);
        m_screen.m_context.playSound(rules::Sound::Grid);
        drawField();
        m_screen.redraw();
    }

private:
    // The screen makes and holds this selector, so the reference is good for the selector's whole
    // life.
    HistographScreen& m_screen;
};

// The selector's constructor already calls engine() on the screen. That works because the base
// class is initialised before the members.
HistographScreen::HistographScreen(interface::Context& context)
    : ImageWidget(context.engine()), m_context(context), m_selector(std::make_unique<SeriesSelector>(*this))
{
    setName("HISTOGRAPH");
}

// Defined here because destroying the selector needs the full SeriesSelector class, which only
// this source file has.
HistographScreen::~HistographScreen() = default;

Point HistographScreen::origin() const
{
    const engine::Sprite& background = m_context.art().picture(kBackgroundFile);
    // Falls back to the standard screen size when the picture is empty, so the layout stays
    // centred. A picture 1024 wide in a window 1280 wide starts at 128.
    const engine::Size size = background ? background.size() : kScreenSize;
    return {(clientSize().width - size.width) / 2, (clientSize().height - size.height) / 2};
}

bool HistographScreen::isShown(int player) const
{
    // Must come before viewer() is asked for, as there may be no local player; in that case nobody
    // is hidden.
    if (m_showAll || !m_context.hasLocalPlayer())
        return true;
    const rules::Leader& viewer = m_context.viewer();
    return player == viewer.id || viewer.hasContact(player);
}

ScoreChart HistographScreen::chart(bool plain) const
{
    const rules::GameState& game = m_context.game();
    ScoreChart chart{.series = m_series, .axis = m_axis};
    // The functions set here hold the screen and the game by reference, so a chart must be used up
    // while both exist.
    chart.colourOf = [this, &game](int player) {
        return m_context.art().playerColours.primaryColour(game.leader(player));
    };
    // A plain chart has no filter, no year texts and no label font, so it does not depend on whom
    // the viewer has met.
    if (!plain) {
        chart.isShown = [this](int player) { return isShown(player); };
        chart.yearText = [this](int year) { return rules::yearText(m_context.host(), year); };
        chart.labelFont = &m_context.fonts().getFont(10);
    }
    return chart;
}

void HistographScreen::drawPlainChart(engine::Canvas& canvas, int lastTurn, const Rect& area, ChartSeries series) const
{
    // Works on a chart of its own with the turn axis and the series asked for, so the screen's
    // current view neither matters nor changes. The span runs from turn 0, and a negative last
    // turn is raised to 0.
    ScoreChart plain = chart(/*plain=*/true);
    plain.series = series;
    plain.axis = ChartAxis::Turns;
    plain.draw(canvas, m_context.game().history.scores.records(), 0, std::max(0, lastTurn), area);
}

void HistographScreen::show()
{
    m_closingKey.reset();
    // Each opening starts with the average scores, on the turn axis, whatever was chosen the last
    // time.
    m_rawToggle = false;
    m_axis = ChartAxis::Turns;
    m_series = ChartSeries::Score;
    if (setupInRect(engine().screen().bounds()) != engine::Status::Ok)
        return;
    // Once the game has a result, players the viewer never met are shown too.
    m_showAll = m_context.game().game.result != rules::GameResult::Undecided;
    m_context.playSound(rules::Sound::PageTurn);
    const std::vector<rules::ScoreRecord>& records = m_context.game().history.scores.records();
    // A history is never empty once a game has begun; without one the chart has nothing to span.
    m_first = records.empty() ? 0 : records.front().turn;
    m_last = records.empty() ? 0 : records.back().turn;

    const Point at = origin();
    const engine::Font& text = m_context.fonts().getFont(12);
    const engine::Font& small = m_context.fonts().getFont(10);
    m_selector->removeAll();
    m_selector->addItem(m_context.label(Label::ScoreSeries), static_cast<int>(ChartSeries::Score));
    m_selector->addItem(m_context.label(Label::PowerSeries), static_cast<int>(ChartSeries::Power));
    m_selector->addItem(m_context.label(Label::Culture), static_cast<int>(ChartSeries::Culture));
    // The field is made wide enough for the longest of the three names, with 100 as the least, so
    // its size does not change with the selection.
    int widest = kSelectorLeastWidth;
    for (const Label label : {Label::ScoreSeries, Label::PowerSeries, Label::Culture})
        widest = std::max(widest, text.textWidth(m_context.label(label)));
    m_selector->fieldText().setFonts(small);
    m_selector->fieldText().setTextColours(interface::kBlack);
    m_selector->listText().setFonts(small);
    m_selector->listText().setTextColours(interface::kBlack);
    // The window's height less the margins above and below leaves the picture's own height: 1024 -
    // 2 * 128 = 768, which gives the list 768 - 671 = 97.
    const int pictureHeight = clientSize().height - 2 * at.y;
    // The caption starts at 150 and the selector at 160 plus the caption's width, which leaves 10
    // pixels between them in any language.
    m_selector->create({at.x + kSelectorGap + text.textWidth(m_context.label(Label::ChartCaption)), at.y + kSelectorY},
                       kSelectorPadding + widest, pictureHeight - kSelectorListBottom, *this);
    m_selector->field().setName("HISTOGRAPH_SERIES");
    m_selector->select(static_cast<int>(m_series));
    m_selector->show();
    m_exitButton.place(m_context, *this, [this] {
        m_context.playSound(rules::Sound::Cancel);
        close({});
    });
    // place() knows nothing of the centred picture, so the button is moved by the origin
    // afterwards.
    m_exitButton.moveTo(at + ExitButton::kPlace);

    ImageWidget::show();
    runModal();
    hide();
    m_selector->close();
    m_selector->releaseField();
    reset();
    // Back to the contact rule for calls made while the screen is closed.
    m_showAll = false;
    // Passed on last, when the selector and the window are gone; the member is emptied before the
    // key is handled elsewhere.
    if (const auto key = std::exchange(m_closingKey, std::nullopt))
        passKeyOn(engine(), *key);
}

void HistographScreen::close(std::optional<engine::KeyCode> passedKey)
{
    m_closingKey = passedKey;
    hide();
}

void HistographScreen::toggleAxis()
{
    const std::vector<rules::ScoreRecord>& records = m_context.game().history.scores.records();
    // The conversion needs the axis the range is still measured in, so it must run before m_axis
    // is switched.
    std::tie(m_first, m_last) = ScoreChart::convertRange(records, m_axis, m_first, m_last);
    m_axis = m_axis == ChartAxis::Turns ? ChartAxis::Years : ChartAxis::Turns;
    redraw();
}

void HistographScreen::setSeries(ChartSeries series)
{
    m_series = series;
    // The selector is brought into step by hand, since this change comes from the keyboard and not
    // from the list.
    m_selector->select(static_cast<int>(series));
    m_selector->drawField();
    redraw();
}

bool HistographScreen::onKeyDown(engine::KeyCode key)
{
    // Every key is reported as handled here, whether it closes the screen or not.
    if (isClosingFunctionKey(key))
        close(key);
    return true;
}

bool HistographScreen::onCommandKey(char character, engine::KeyCode key)
{
    if (key == Key::Enter || key == Key::Escape) {
        m_context.playSound(rules::Sound::PageTurn);
        close({});
        return true;
    }
    if (isClosingFunctionKey(key)) {
        close(key);
        return true;
    }
    switch (character) {
    case 'M':
    case 'm': toggleAxis(); return true;
    case 'S':
    // Steps through the series and returns to the first after the third. The 3 has to match the
    // number of series.
    case 's': setSeries(static_cast<ChartSeries>((static_cast<int>(m_series) + 1) % 3)); return true;
    case 't':
        // The switch alone changes nothing visible: showsRawScore() also wants Shift held at the
        // moment of drawing, and the score series.
        m_rawToggle = !m_rawToggle;
        redraw();
        return true;
    default: return false;
    }
}

void HistographScreen::draw()
{
    const Point at = origin();
    // Clears the margins around the picture, which may be smaller than the window.
    canvas().clear(interface::kBlack);
    m_context.art().picture(kBackgroundFile).drawSolid(canvas(), at);
    const engine::Font& title = m_context.fonts().getFont(24);
    canvas().setTextColours(interface::kBlack);
    canvas().withFont(title)->drawTextCentredAt(m_context.label(Label::HistographTitle), at + kLeftTitle);
    canvas().withFont(title)->drawTextCentredAt(m_context.label(Label::StandingTitle), at + kRightTitle);

    chart(/*plain=*/false).draw(canvas(), m_context.game().history.scores.records(), m_first, m_last, kChart.moved(at));
    drawLegend(at);
    // Set after the legend, which ends with its own text colour, so that the panel and the caption
    // start in black.
    useFont(m_context, canvas(), 12, interface::kBlack);
    drawPanel(at);
    canvas().drawText(m_context.label(Label::ChartCaption), at + kCaption);
    m_context.art().exitBoxBackground.draw(canvas(), at + ExitButton::kPlace);
}

void HistographScreen::drawLegend(Point at)
{
    const rules::GameState& game = m_context.game();
    const core::PlayerSet everAlive = game.history.scores.everAliveMask();
    const engine::Font& font = m_context.fonts().getFont(12);
    std::vector<int> players;
    std::vector<int> widths;
    for (int player = 0; player < core::kPlayerSlots; ++player) {
        if (everAlive.has(player) && isShown(player)) {
            players.push_back(player);
            // The padding of 6 is twice the text inset of 3, so the noun has the same room at both
            // sides.
            widths.push_back(font.textWidth(game.leader(player).nationNoun().text) + kLegendPadding);
        }
    }
    const std::vector<Rect> boxes = legendBoxes(widths, font.lineHeight());
    const engine::Canvas::FontScope scope(canvas(), font);
    for (std::size_t index = 0; index < players.size(); ++index) {
        const rules::Leader& leader = game.leader(players[index]);
        const Rect box = boxes[index].moved(at);
        const interface::PlayerColours& colours = m_context.art().playerColours;
        canvas().fillRect(box, colours.primaryColour(leader));
        // An edge under the noun keeps it legible on a box of a colour close to its own: dark on a light box,
        // pale on a dark one.
        const Point text = box.topLeft() + Point{kLegendTextInset, kLegendTextInset};
        const base::RgbPalette shades = colours.palette(leader.colour).colours();
        bool darkBox = false;
        // A palette too short to hold the primary entry leaves the box treated as light.
        if (shades.size() > core::kPrimaryColourEntry) {
            const auto [red, green, blue] = shades[core::kPrimaryColourEntry];
            // Brightness by the usual weights for red, green and blue, which add up to 1000, so
            // the limit is 128 times 1000. Pure blue gives 114 * 255 = 29070 and counts as dark;
            // pure green gives 149685 and counts as light.
            darkBox = 299 * red + 587 * green + 114 * blue < 128'000;
        }
        canvas().setTextColours(darkBox ? interface::kWhite : interface::kBlack);
        // The edge is the same noun one pixel lower and to the right. It must be drawn first, so
        // that the coloured noun lies over it.
        canvas().drawText(leader.nationNoun().text, text + Point{1, 1});
        canvas().setTextColours(colours.lineColour(leader));
        canvas().drawText(leader.nationNoun().text, text);
    }
}

bool showsRawScore(bool shiftHeld, bool rawToggle, ChartSeries series)
{
    return shiftHeld && rawToggle && series == ChartSeries::Score;
}

AveragedScore averagedScore(float averageScore, const std::array<float, 4>& averages, int difficulty)
{
    AveragedScore score;
    const int factor = difficulty + 1;
    double sum = 0;
    for (std::size_t addend = 0; addend < averages.size(); ++addend) {
        // The first average counts double, and each is multiplied by the difficulty plus one.
        // Averages of 10, 5, 20 and 0 at difficulty 1 give 40, 10, 40 and 0, together 90; an
        // average score of 95 then leaves 5 for the years to spare.
        score.addends[addend] = double{averages[addend]} * (addend == 0 ? 2 : 1) * factor;
        sum += score.addends[addend];
    }
    // The averages are folded turn by turn in single precision, so only a remainder of half a point or more is
    // the bonus; anything less is rounding.
    if (const double rest = averageScore - sum; rest >= 0.5)
        score.yearsToSpare = rest;
    return score;
}

void HistographScreen::drawPanel(Point at)
{
    // Without a local player the whole right panel stays empty, the ranking included.
    if (!m_context.hasLocalPlayer())
        return;
    const rules::GameState& game = m_context.game();
    const rules::Leader& viewer = m_context.viewer();
    const bool shiftHeld = platform::backend().modifiers().has(platform::Modifier::Shift);
    const bool raw = showsRawScore(shiftHeld, m_rawToggle, m_series);
    const rules::Score score = game.game.scoreOf(viewer.id);
    const int x0 = at.x + kPanelLeft;
    const int x1 = at.x + kAddendLeft;
    // Both helpers return the y below what they wrote, and each following line starts there, so a
    // longer text pushes the rest down.
    const auto paragraph = [&](int size, std::string_view text, int x, int y, int width) {
        return canvas().withFont(m_context.fonts().getFont(size))->drawParagraph(text, {x, y}, width);
    };
    const auto centred = [&](int size, std::string_view text, int y) {
        return canvas()
            .withFont(m_context.fonts().getFont(size))
            ->drawWrappedTextCentredInWidth(text, {x0, y}, kPanelWidth);
    };

    int y = paragraph(18, m_context.label(raw ? Label::CurrentScoreHeading : Label::AverageScoreHeading), x0,
                      at.y + kScoreTop, kPanelWidth);
    // Adding a half before taking the floor rounds to the nearest whole number: 41.5 becomes 42.
    // The ranking rounds in the same way, so the two agree.
    y = centred(
        18, raw ? std::to_string(score.total) : std::to_string(static_cast<int>(std::floor(viewer.averageScore + 0.5))),
        y);
    y = paragraph(14, m_context.label(Label::ScoreMadeOf), x0, y, kPanelWidth);
    const int factor = game.game.difficulty + 1;
    const AveragedScore averaged = averagedScore(viewer.averageScore, viewer.averages, game.game.difficulty);
    // The happy citizens are doubled here and the factor follows at the printing, which matches
    // the weights in averagedScore(). The order must be that of the names below.
    const std::array current{2 * score.happyCitizens, score.contentCitizens, score.tiles, score.futureTechs};
    const std::array<Label, 4> names{Label::HappyAddend, Label::ContentAddend, Label::LandAddend, Label::BonusAddend};
    {
        // The block ends the bold-in-braces fonts before the ranking sets up its own.
        const BracedText braced(m_context, canvas());
        for (std::size_t addend = 0; addend < names.size(); ++addend) {
            const int width = names[addend] == Label::ContentAddend ? kNarrowAddendWidth : kPanelWidth;
            y = canvas().drawParagraph(m_context.label(names[addend]), {x1, y}, width);
            // The doubled braces of the format print real ones, so 12 becomes {12} and stands out
            // in bold. The averaged values carry no braces and stay plain.
            y = canvas().drawWrappedTextCentredInWidth(raw ? fmt::format("{{{}}}", current[addend] * factor)
                                                           : fmt::format("{:5.1f}", averaged.addends[addend]),
                                                       {x0, y}, kPanelWidth);
        }
        // The winner's bonus for the years left is part of the average shown above; without its own line the
        // addends would not add up to it.
        if (!raw && averaged.yearsToSpare > 0) {
            // The label does not move y, so the number is written at the right end of the same
            // line.
            canvas().drawText(m_context.label(Label::YearsToSpare), {x1, y});
            y = canvas().drawWrappedTextRight(fmt::format("{:.1f}", averaged.yearsToSpare),
                                              {at.x + kRankingNumberRight, y}, 2 * kRankingNumberWidth);
        }
    }
    drawRanking(at, raw);
    // The series decides first; the raw state only matters for the score, the one series in which
    // it can be on.
    const Label footer = m_series == ChartSeries::Power     ? Label::PowerFooter
                         : m_series == ChartSeries::Culture ? Label::CultureFooter
                         : raw                              ? Label::CurrentScoreFooter
                                                            : Label::ScoreFooter;
    paragraph(12, m_context.label(footer), x0, at.y + kFooterTop, kPanelWidth);
}

void HistographScreen::drawRanking(Point at, bool raw)
{
    const rules::GameState& game = m_context.game();
    const core::PlayerSet everAlive = game.history.scores.everAliveMask();
    int y = at.y + kRankingTop;
    y = canvas()
            .withFont(m_context.fonts().getFont(18))
            ->drawParagraph(m_context.label(Label::RankingTitle), {at.x + kPanelLeft, y}, kPanelWidth);
    std::vector<std::pair<double, int>> entries;
    // Slot 0 is never ranked, though the legend can show it.
    for (int player = 1; player < core::kPlayerSlots; ++player) {
        if (everAlive.has(player) && isShown(player)) {
            // Follows the panel: current totals in the raw view, averages otherwise, so the
            // viewer's own entry matches the score below.
            const double value = raw ? game.game.scoreOf(player).total : game.leader(player).averageScore;
            entries.emplace_back(value, player);
        }
    }
    // A stable sort, highest first, so equal values keep the order of the slots.
    std::ranges::stable_sort(entries, std::greater<>{}, &std::pair<double, int>::first);
    const engine::Font& font = m_context.fonts().getFont(12);
    const BracedText braced(m_context, canvas());
    for (const auto& [value, player] : entries) {
        // The name is measured in the size 12 font that BracedText also writes with; a different
        // size here would cut it at the wrong length.
        canvas().drawText(rankingName(font, game.leader(player).nationName().text), {at.x + kAddendLeft, y});
        y = canvas().drawWrappedTextRight(fmt::format("{}", static_cast<int>(std::floor(value + 0.5))),
                                          {at.x + kRankingNumberRight, y}, kRankingNumberWidth);
    }
}

} // namespace screens
