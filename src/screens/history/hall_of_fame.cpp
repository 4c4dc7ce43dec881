/*
 * Lists the ten best games of the high-score file in a table, framed by sixteen portraits that act
 * as filter switches. open() reads the labels, the frames and the scores, then runs the modal loop
 * until a key, a click or the close button hides the screen. Clicks and mouse moves only change
 * m_switches or m_hover and ask for a redraw; drawTable() then filters and sorts m_scores anew
 * through hallOfFameRows(). The stored scores are never reduced, so switching a nation off brings
 * the other games back.
 */
#include "screens/history/hall_of_fame.h"

#include "core/io/text_helpers.h"
#include "core/mapdraw/player_palettes.h"
#include "engine/engine.h"
#include "engine/graphics/gl_overlay.h"
#include "interface/context.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/labels.h"
#include "rules/game/game_state.h"
#include "screens/common/controls.h"
#include "screens/common/drawing.h"

#include <algorithm>

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;

constexpr std::string_view kLabelSection = "HALL_OF_FAME_WIN";
constexpr int kLabelCount = static_cast<int>(HallOfFame::Label::Count);

constexpr int kPortraitSize = 115;
constexpr int kColumnStep = 124;
constexpr int kRowStep = 175;
constexpr int kLeftColumn = 16;
constexpr int kRightColumn = 894;
constexpr int kColumnTop = 14;
constexpr int kBottomLeft = 191;
constexpr int kBottomTop = 634;
// The frame starts 5 pixels outside the portrait and is 126 wide against 115, so it shows 5 pixels
// at the left and top and 6 at the right and bottom.
constexpr Point kFrameOffset{-5, -5};
constexpr engine::Size kFrameSize{126, 126};
constexpr Point kCloseButton{762, 98};

constexpr Point kFilterCaption{197, 75};
constexpr Point kNoFilter{218, 101};
constexpr Point kFilterNouns{218, 101};
constexpr Point kFilterStep{75, 16};

constexpr int kHeadingY = 202;
// The left edges of place, score, name, nation, level and outcome, in the order of the heading
// labels. The name column is 216 wide and ends at 318 + 216 = 534, where the nation begins.
constexpr std::array kColumns{196, 257, 318, 534, 626, 718};
constexpr int kFirstRowY = 238;
constexpr int kRowHeight = 36;
constexpr int kNameWidth = 216;
constexpr int kBandLeft = 178;
constexpr int kBandRight = 842;
constexpr int kBandAlpha = 128;
constexpr int kBandWidth = 6;
constexpr std::size_t kLongestTitle = 87;
constexpr auto kHeadingBlue = engine::Colour::raw(0x001f);

/// Two blanks between the letters, of a title short enough to fit.
std::string spacedOut(std::string_view text)
{
    return core::spaceOutText(text.substr(0, std::min(text.size(), kLongestTitle)), ' ', 2);
}

} // namespace

// Takes the scores by value, so the filter, the sort and the cut work on a copy and the caller's
// list stays whole.
std::vector<rules::HighScore> hallOfFameRows(std::vector<rules::HighScore> scores, const std::array<bool, 16>& switches)
{
    const auto on = std::ranges::count(switches, true);
    if (on != 0 && on != std::ssize(switches)) {
        std::erase_if(scores, [&](const rules::HighScore& entry) {
            // With a filter on, a race outside 1 to 16 has no switch and is dropped. The two range
            // tests must come before the lookup, as they guard the index. With no filter such a
            // game stays in the list.
            return entry.race < 1 || entry.race > std::ssize(switches) || !switches[entry.race - 1];
        });
    }
    std::ranges::stable_sort(scores, std::greater<>{}, &rules::HighScore::score);
    // Cut only after the sort, so that the best games are the ones that stay.
    if (scores.size() > HallOfFame::kRows)
        scores.resize(HallOfFame::kRows);
    return scores;
}

HallOfFame::HallOfFame(interface::Context& context)
    : ImageWidget(context.engine()), m_context(context), m_closeButton(context.engine())
{
    setName("HALL_OF_FAME");
}

// Portraits 0 to 5 run down the left side, 6 to 11 down the right and 12 to 15 along the bottom.
// The right and bottom edges are the last pixels inside: index 7 spans 894 to 1008 across and 138
// to 252 down.
Rect HallOfFame::portraitSpot(int index)
{
    Point corner;
    if (index < 6)
        corner = {kLeftColumn, kColumnTop + kColumnStep * index};
    else if (index < 12)
        corner = {kRightColumn, kColumnTop + kColumnStep * (index - 6)};
    else
        corner = {kBottomLeft + kRowStep * (index - 12), kBottomTop};
    return {corner.x, corner.y, corner.x + kPortraitSize - 1, corner.y + kPortraitSize - 1};
}

void HallOfFame::open()
{
    if (setupInRect(Rect::at({}, kScreenSize)) != engine::Status::Ok)
        return;
    centreOnScreen();
    // The hover is forgotten between openings, while the switches keep their state as long as the
    // object lives.
    m_hover = -1;
    m_labels = m_context.labels().section(kLabelSection, kLabelCount);
    engine::Canvas sheet(engine());
    // A highlight sheet that cannot be loaded does not stop the screen from opening; the two
    // frames are then simply not cut anew.
    if (sheet.loadPcx(kHighlightFile) == engine::Status::Ok) {
        m_selectedFrame.cutFromCanvas(sheet, Rect::at({128, 1}, kFrameSize));
        m_hoverFrame.cutFromCanvas(sheet, Rect::at({1, 1}, kFrameSize));
    }
    const interface::ButtonStates& cross = m_context.art().closeButtonStates;
    m_closeButton.setup("", 0, Rect::at(kCloseButton, {cross[0].width(), cross[0].height() - 2}), *this);
    m_closeButton.setIcons(engine::statePictures(cross));
    // Read once per opening; the redraws work from this list and do not touch the file.
    m_scores = rules::readHighScores(engine().paths());
    show();
    runModal();
    hide();
    m_closeButton.initState();
    reset();
}

void HallOfFame::close(rules::Sound sound)
{
    m_context.playSound(sound);
    hide();
}

// Escape and Enter both close and differ only in their sound. Every other key is reported as
// handled too.
bool HallOfFame::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key == Key::Escape)
        close(rules::Sound::Cancel);
    else if (key == Key::Enter)
        close(rules::Sound::Ok);
    return true;
}

void HallOfFame::onLeftClick(Point at)
{
    for (int index = 0; index < kPortraits; ++index) {
        // Index i of a portrait is also its switch, and stands for race i + 1. Returning here
        // leaves the test for the closing spot to clicks outside the portraits.
        if (pointInRect(portraitSpot(index), at)) {
            m_context.playSound(rules::Sound::Ring);
            m_switches[index] = !m_switches[index];
            redraw();
            return;
        }
    }
    if (pointInRect(kCloseSpot, at))
        close(rules::Sound::Cancel);
}

void HallOfFame::onCommand(int /*id*/)
{
    // The close button hides the screen directly, without the sound that close() plays.
    hide();
}

void HallOfFame::onMouseMove(Point at)
{
    int hover = -1;
    for (int index = 0; index < kPortraits; ++index) {
        if (pointInRect(portraitSpot(index), at))
            hover = index;
    }
    // The exchange stores the new index and yields the old one, so moving about within one
    // portrait causes no redraw.
    if (std::exchange(m_hover, hover) != hover)
        redraw();
}

int hallOfFameOutcomeLabel(int outcome)
{
    // A retirement has a label of its own, where the outcomes' run would reach the column headings.
    if (outcome == static_cast<int>(rules::GameResult::NoVictory))
        return static_cast<int>(HallOfFame::Label::Retired);
    const int index = static_cast<int>(HallOfFame::Label::FirstOutcome) + outcome;
    // The bounds are those of the whole label list, so the result can index it directly. Outcome 2
    // gives 13 + 2 = 15.
    return index >= 0 && index < static_cast<int>(HallOfFame::Label::Count) ? index : -1;
}

std::string HallOfFame::outcomeText(const rules::HighScore& entry) const
{
    const int index = hallOfFameOutcomeLabel(entry.outcome);
    std::string text = index >= 0 ? m_labels[index] : std::string();
    // Any value other than 0 or 1 adds no word about winning or losing.
    if (entry.won == 0 || entry.won == 1)
        text += " " + m_labels[static_cast<int>(entry.won == 1 ? Label::Won : Label::Lost)];
    return text;
}

void HallOfFame::draw()
{
    const auto label = [this](Label line) -> const std::string& { return m_labels[static_cast<int>(line)]; };
    m_context.art().picture(kBackgroundFile).drawSolid(canvas(), {});
    canvas().setTextColours(interface::kBlack);
    canvas().withFont(m_context.fonts().getFont(24))->drawTextInRect(spacedOut(label(Label::Title)), kTitleArea);

    const core::RuleSet& rules = m_context.game().scenario;
    // The frames get a loop of their own before the portraits, because they reach under them and
    // would otherwise cover the pictures. A portrait that is switched on shows the selected frame
    // only, even under the mouse.
    for (int index = 0; index < kPortraits; ++index) {
        const Point frame = portraitSpot(index).topLeft() + kFrameOffset;
        if (index == m_hover && !m_switches[index])
            m_hoverFrame.draw(canvas(), frame);
        if (m_switches[index]) {
            const int race = index + 1;
            // A race the current rules do not have falls back to colour 0, since the scenario may
            // hold fewer races than there are portraits.
            const int colour = race < rules.raceCount() ? rules.races[race].defaultColour : 0;
            m_selectedFrame.draw(canvas(), frame,
                                 m_context.art().playerColours.dress(m_selectedFrame.palette(), colour));
        }
    }
    for (int index = 0; index < kPortraits; ++index)
        m_context.art().leaderPortraits.portrait(index + 1, 0).draw(canvas(), portraitSpot(index).topLeft());

    const engine::Font& caption = m_context.fonts().getFont(14);
    canvas().withFont(caption)->drawText(label(Label::FilterCaption) + " ", kFilterCaption);
    const engine::Canvas::FontScope small(canvas(), m_context.fonts().getFont(12));
    if (std::ranges::none_of(m_switches, std::identity{})) {
        canvas().drawText(label(Label::NoFilter), kNoFilter);
    } else {
        int drawn = 0;
        for (int index = 0; index < kPortraits; ++index) {
            if (!m_switches[index] || index + 1 >= rules.raceCount())
                continue;
            // The nouns run downwards, four to a column. The sixth has drawn = 5, so it stands at
            // 218 + 75 = 293 and 101 + 16 = 117. Only nouns really written are counted, so skipped
            // races leave no hole.
            canvas().drawText(rules.races[index + 1].noun,
                              kFilterNouns + Point{kFilterStep.x * (drawn / 4), kFilterStep.y * (drawn % 4)});
            ++drawn;
        }
    }
    drawTable();
}

void HallOfFame::drawTable()
{
    const core::RuleSet& rules = m_context.game().scenario;
    canvas().setTextColours(kHeadingBlue);
    for (std::size_t column = 0; column < kColumns.size(); ++column)
        canvas().drawText(m_labels[static_cast<int>(Label::FirstHeading) + column], {kColumns[column], kHeadingY});
    canvas().setTextColours(interface::kBlack);

    engine::GlOverlay overlay;
    const bool bands = overlay.begin(canvas()) == engine::Status::Ok;
    int place = 0;
    for (const rules::HighScore& entry : hallOfFameRows(m_scores, m_switches)) {
        // The row is placed with the old value of place, which then counts from 1 for the text
        // below: the third game stands at 238 + 72 = 310 and is numbered 3.
        const int y = kFirstRowY + kRowHeight * place++;
        // The file may name a race that the current rules lack. Such a game is still listed, but
        // without its band and its nation.
        const bool known = entry.race >= 0 && entry.race < rules.raceCount();
        if (known && bands) {
            overlay.setAlpha(kBandAlpha);
            overlay.setLineWidth(kBandWidth);
            overlay.setColour(
                m_context.art().playerColours.entry(rules.races[entry.race].defaultColour, core::kPrimaryColourEntry));
            // Four lines, each 6 wide and 6 apart, join into one band 24 high. They are drawn
            // before the row's texts, which must stand on top.
            for (int line = 0; line < 4; ++line)
                overlay.drawLine({kBandLeft, y + kBandWidth * line}, {kBandRight, y + kBandWidth * line});
        }
        canvas().drawText(std::to_string(place) + m_labels[static_cast<int>(Label::AfterPlace)], {kColumns[0], y});
        canvas().drawText(std::to_string(entry.score), {kColumns[1], y});
        canvas().drawParagraph(entry.name, {kColumns[2], y}, kNameWidth);
        if (known)
            canvas().drawText(rules.races[entry.race].noun, {kColumns[3], y});
        const bool levelNamed = entry.difficulty >= 0 && entry.difficulty < 5;
        // Levels 0 to 4 have labels of their own; any other number takes the sixth, OtherLevel.
        canvas().drawText(m_labels[static_cast<int>(Label::FirstLevel) + (levelNamed ? entry.difficulty : 5)],
                          {kColumns[4], y});
        canvas().drawText(outcomeText(entry), {kColumns[5], y});
    }
}

} // namespace screens
