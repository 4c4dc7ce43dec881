/*
 * Replays the log in a modal window, keeping thumbnail, event list, year and chart on the same
 * record. `show` builds the parts through `layout`, blocks in the modal loop and frees them.
 * Button clicks and, while playing, `keepModal` drive `ReplayPlayback`, which draws through
 * `Board` and reports to `showEvent`. `m_current` and `m_currentPlayed` belong together: records
 * before the cursor are on the board, and the cursor's own is there once the flag is set.
 * `showEvent` pumps messages while an event is announced, so handlers can run in the middle of a
 * record; `m_popupShowing` keeps them from stepping then.
 */
#include "screens/history/replay_window.h"

#include "core/io/calendar.h"
#include "core/io/text_helpers.h"
#include "engine/engine.h"
#include "engine/graphics/gl_overlay.h"
#include "engine/messages/message_pump.h"
#include "engine/widgets/desktop.h"
#include "interface/context.h"
#include "interface/map/mini_map_layer.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "rules/game/date_text.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/common/drawing.h"
#include "screens/common/paced_loop.h"
#include "screens/history/histograph_screen.h"

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;
using rules::Label;

constexpr engine::Size kThumbnailSize{426, 202};
constexpr Point kThumbnail{295, 142};
constexpr Rect kChart = Rect::at(166, 468, 320, 208);
constexpr Rect kEventList = Rect::at(530, 468, 320, 208);
// The list is 208 high, so it holds 208 / 20 = 10 whole rows.
constexpr int kEventRow = 20;
constexpr Point kYear{402, 112};
constexpr Point kSelector{386, 438};
constexpr int kSelectorWidth = 100;
constexpr int kSelectorListHeight = 90;
constexpr Point kSelectorCaption{241, 442};
constexpr Rect kAnnounceBox = Rect::at(535, 438, 16, 16);
constexpr Point kAnnounceCaption{574, 442};
constexpr Point kProgress{299, 364};
constexpr int kProgressRight = 718;
constexpr int kProgressBottom = 372;
// The bar's full width, `kProgressRight - kProgress.x` = 718 - 299 = 419; it has to change with
// either of them.
constexpr int kProgressSpan = 419;
constexpr auto kProgressCover = engine::Colour::raw(0x5a94);
constexpr auto kSelectedLine = engine::Colour::raw(0x7fdb);
constexpr auto kPointerLine = engine::Colour::raw(0x5960);

constexpr int kStepPeriod = 500;
constexpr int kPopupShown = 1000;
// In pixels of the thumbnail, not of the window: tiles left of this get the popup and the
// pointer's start on the left side, the others on the right.
constexpr int kLeftHalf = 176;
constexpr Point kLeftPointer{80, 80};
constexpr Point kRightPointer{735, 80};
constexpr Point kLeftPopup{10, 30};
constexpr Point kRightPopup{665, 30};
// The thumbnail's corner, one pixel lower. Added to a tile's pixel on the thumbnail it gives the
// pointer's end in the window.
constexpr Point kPointerTarget{295, 143};

struct ButtonPlace {
    ReplayWindow::Button button;
    Point at;
    int sheetX;
    int width;
    Label hint;
};

// The order must follow the `Button` values, which start at 1, because `placeOf` finds an entry by
// value minus one: `Play` is 3 and stands at index 2.
constexpr std::array kButtonPlaces{
    ButtonPlace{ReplayWindow::Button::StepBack, {384, 392}, 1, 52, Label::StepBackHint},
    ButtonPlace{ReplayWindow::Button::Stop, {460, 392}, 99, 43, Label::StopHint},
    ButtonPlace{ReplayWindow::Button::Play, {516, 392}, 54, 44, Label::PlayHint},
    ButtonPlace{ReplayWindow::Button::StepForward, {602, 392}, 143, 54, Label::StepForwardHint},
    ButtonPlace{ReplayWindow::Button::Rewind, {295, 392}, 198, 61, Label::RewindHint},
};
constexpr int kButtonHeight = 29;
// Top of each picture row on the button sheet: at rest, under the pointer, and the playing state,
// which is drawn for `Play` alone. With 29 pixel rows to a picture, one row stays free between
// them (1 to 29, then 31).
constexpr std::array kSheetRows{1, 31, 61};

const ButtonPlace& placeOf(ReplayWindow::Button button)
{
    return kButtonPlaces[static_cast<int>(button) - 1];
}

} // namespace

class ReplayWindow::SeriesSelector final : public engine::ListPopup {
public:
    explicit SeriesSelector(ReplayWindow& window) : ListPopup(window.engine()), m_window(window) {}

    void open() override
    {
        m_window.m_context.playSound(rules::Sound::DropDown);
        ListPopup::open();
    }

protected:
    void onSelect(int value) override
    {
        m_window.m_context.playSound(rules::Sound::Grid);
        // -1 is no series, so the chart then keeps the one it has.
        if (value != -1) {
            m_window.m_series = static_cast<ChartSeries>(value);
            m_window.redraw();
        }
    }

private:
    ReplayWindow& m_window;
};

/// The thumbnail, in the players' colours.
class ReplayWindow::Board final : public ReplayBoard {
public:
    Board(interface::Context& context, interface::MiniMapLayer& thumbnail) : m_context(context), m_thumbnail(thumbnail)
    {}

    void mark(core::TilePos pos, bool standing) override
    {
        if (standing)
            m_thumbnail.markTile(pos);
        else
            m_thumbnail.markTileGrey(pos);
    }

    void colourTerritory(core::TilePos pos, int owner) override
    {
        // Slot 0 and numbers outside the player slots have no leader to look up here; they clear
        // the tint, which is also how a tile taken back to its unowned state loses its colour.
        if (owner > 0 && owner < core::kPlayerSlots)
            m_thumbnail.tintTile(pos, m_context.art().playerColours.primaryColour(m_context.game().leader(owner)));
        else
            m_thumbnail.clearTileTint(pos);
    }

private:
    interface::Context& m_context;
    interface::MiniMapLayer& m_thumbnail;
};

ReplayWindow::ReplayWindow(interface::Context& context, const HistographScreen& chart)
    : ImageWidget(context.engine()), m_context(context), m_chart(chart),
      m_selector(std::make_unique<SeriesSelector>(*this))
{
    setName("REPLAY");
}

// Defined here, where `Board`, `SeriesSelector` and `MiniMapLayer` are complete types, as the
// `unique_ptr` members need for deleting them.
ReplayWindow::~ReplayWindow() = default;

Rect ReplayWindow::buttonArea(Button button)
{
    const ButtonPlace& place = placeOf(button);
    return Rect::at(place.at, {place.width, kButtonHeight});
}

// Runs on every `show`, so it sets the whole playing state anew instead of relying on what the
// last showing left behind.
void ReplayWindow::layout()
{
    setupInRect(Rect::at({}, kScreenSize));
    centreOnScreen();
    setAnimated(true);
    engine::Canvas sheet(engine());
    // If the sheet does not load, no pictures are cut, but the buttons still take clicks, since
    // `buttonArea` works from the table alone.
    if (sheet.loadPcx(kButtonsFile) == engine::Status::Ok) {
        for (const ButtonPlace& place : kButtonPlaces) {
            for (std::size_t row = 0; row < kSheetRows.size(); ++row) {
                m_buttons[static_cast<int>(place.button) - 1][row].cutFromCanvas(
                    sheet, Rect::at(place.sheetX, kSheetRows[row], place.width, kButtonHeight));
            }
        }
    }
    m_progress.copyFrom(engine(), m_context.art().picture(kProgressFile));

    rules::GameState& game = m_context.game();
    // Has to come before the playback is made: it keeps a reference to this log and needs it
    // unchanged from then on.
    game.history.replay.extendToCurrentTurn(game.game.turn);
    m_thumbnail = std::make_unique<interface::MiniMapLayer>(m_context);
    // Built without territory because the replay's own events tint the tiles as they are played.
    // `Board` keeps a reference to this layer, so the layer is made first and freed last.
    m_thumbnail->build(kThumbnailSize, /*withTerritory=*/false);
    m_board = std::make_unique<Board>(m_context, *m_thumbnail);
    m_playback = std::make_unique<ReplayPlayback>(game.history.replay,
                                                  [&game](core::TilePos pos) { return game.world.isTile(pos); });
    m_playing = m_closeRequested = m_popupShowing = false;
    m_hover = -1;
    m_lastStepTime = 0;
    m_current = &m_playback->first();
    m_currentPlayed = false;
    m_lines.clear();

    m_selector->removeAll();
    m_selector->addItem(m_context.label(Label::PowerSeries), static_cast<int>(ChartSeries::Power));
    m_selector->addItem(m_context.label(Label::ScoreSeries), static_cast<int>(ChartSeries::Score));
    m_selector->addItem(m_context.label(Label::Culture), static_cast<int>(ChartSeries::Culture));
    const engine::Font& font = m_context.fonts().getFont(12);
    m_selector->fieldText().setFonts(font);
    m_selector->fieldText().setTextColours(interface::kBlack);
    m_selector->listText().setFonts(font);
    m_selector->listText().setTextColours(interface::kBlack);
    // The replay opens on the series that the histograph is showing; a later choice in the
    // selector changes only this window's copy.
    m_series = m_chart.series();
    m_selector->create(kSelector, kSelectorWidth, kSelectorListHeight, *this);
    m_selector->field().setName("REPLAY_SERIES");
    m_selector->select(static_cast<int>(m_series));
    m_selector->show();
    m_announce = true;
    // Just raises the flag, as Escape does. `keepModal` does the closing, so a click that arrives
    // while `showEvent` is pumping messages does not free the playback under a record being
    // played.
    m_doneButton.place(m_context, *this, [this] { m_closeRequested = true; });
}

void ReplayWindow::show()
{
    layout();
    m_context.playSound(rules::Sound::PageTurn);
    ImageWidget::show();
    runModal();
    hide();
    m_selector->close();
    m_selector->releaseField();
    // With the playback gone `draw` returns at once, so a late repaint does not reach the freed
    // thumbnail. The board goes before the thumbnail it refers to.
    m_playback.reset();
    m_board.reset();
    m_thumbnail.reset();
    reset();
}

// Moves the cursor and empties the list, but leaves the thumbnail as it is. To clear the board
// too, the records must first be taken back, as `rewind` does.
void ReplayWindow::restart()
{
    m_current = &m_playback->first();
    // Else a replay closed on its played last record would never play its first one when it is shown again.
    m_currentPlayed = false;
    m_lines.clear();
}

void ReplayWindow::stepForward()
{
    if (!m_current)
        restart();
    // A click can get here from the message loop in `showEvent`, while a record is still being
    // played; a second step would then move the cursor under the first.
    if (m_popupShowing || m_playback->lastTurnNumber() < m_current->turn)
        return;
    const auto told = [this](const rules::ReplayEvent& event, int turn, bool backward) {
        showEvent(event, turn, backward);
    };
    // The last record stays under the cursor once played, so a further step there finds the flag
    // set and does not play its events twice.
    if (!m_currentPlayed)
        m_playback->applyForward(*m_board, told);
    m_currentPlayed = true;
    // Moving on leaves the cursor on a record not yet played. With records A, B and C, playing A
    // puts it on B, unplayed; playing C leaves it on C, played.
    if (m_current->turn < m_playback->lastTurnNumber()) {
        m_current = m_playback->next();
        m_currentPlayed = false;
    }
    redraw();
}

// Takes back the record played last. That is the cursor's own if it is marked as played, which
// happens at the end of the log; otherwise it is the one before. After A, B and C, the first call
// undoes C in place, the second moves to B and undoes that.
void ReplayWindow::stepBack()
{
    if (!m_current)
        restart();
    if (m_popupShowing)
        return;
    // On the first record this leaves no record to stand on, and the next step starts afresh.
    if (!m_currentPlayed)
        m_current = m_playback->previous();
    m_playback->applyBackward(*m_board, [this](const rules::ReplayEvent& event, int turn, bool backward) {
        showEvent(event, turn, backward);
    });
    // The cursor stays on the record just taken back, so a step forward plays the same one again.
    m_currentPlayed = false;
    redraw();
}

void ReplayWindow::rewind()
{
    // A click taken while an event is announced arrives in the middle of playing that record: undoing the log
    // under it would leave the cursor and the thumbnail out of step.
    if (m_popupShowing)
        return;
    // Ends when `previous` finds nothing before the first record and returns null. The empty
    // callback keeps the events from being listed or announced one by one; `restart` then empties
    // the list in one go.
    while (m_current) {
        if (!m_currentPlayed)
            m_current = m_playback->previous();
        m_playback->applyBackward(*m_board, {});
        m_currentPlayed = false;
    }
    restart();
    redraw();
}

std::string ReplayWindow::eventLine(const rules::ReplayEvent& event, int turn) const
{
    // Kinds without a case of their own get the wonder label. Territory changes do not come this
    // far, as `showEvent` returns before asking for a line.
    Label label = Label::WonderCompleted;
    switch (event.kind) {
    case rules::ReplayEventKind::CityFounded: label = Label::CityFounded; break;
    case rules::ReplayEventKind::CityDestroyed:
    case rules::ReplayEventKind::CityDestroyedInTerritory: label = Label::CityRazed; break;
    case rules::ReplayEventKind::CityTaken: label = Label::CityTaken; break;
    default: break;
    }
    const int year = core::yearOfTurn(turn, m_context.game().startYear);
    return event.text + " " + m_context.label(label) + " " + rules::yearText(m_context.host(), year);
}

void ReplayWindow::showEvent(const rules::ReplayEvent& event, int turn, bool backward)
{
    // Territory events add no line when played and remove none when taken back, which keeps the
    // list in step with the other events.
    if (!isVisible() || event.kind == rules::ReplayEventKind::TerritoryChanged)
        return;
    desktop().hideWidgetHint();
    const std::string line = eventLine(event, turn);
    // Events are taken back latest first, so the line to remove is the last one.
    if (!backward)
        m_lines.push_back(line);
    else if (!m_lines.empty())
        m_lines.pop_back();
    engine().substitutions().setSubstitutionText(0, line);
    // The list shows the line before any announcement of it goes up beside it.
    {
        // Clipping to the list lets the whole background picture be drawn while only the list's
        // part of it is replaced.
        const engine::Canvas::ClipScope clip(canvas(), kEventList);
        m_context.art().picture(kBackgroundFile).drawSolid(canvas(), {});
        drawEventList();
    }
    updateRect(kEventList);

    interface::GamePopup* shown = nullptr;
    if (m_announce) {
        interface::GamePopup& popup = m_context.popups().sharedPopup();
        shown = &popup;
        popup.load("REPLAY_WIN", {.flags = {engine::PopupFlag::Modeless, engine::PopupFlag::NoOkButton}});
        const Point pixel = m_thumbnail->tileToPixel(event.pos).value_or(Point{});
        // For a tile at (100, 50) on the thumbnail, 100 < 176 picks the left side, and the line
        // runs from (80, 80) to (395, 193) in the window.
        const bool left = pixel.x < kLeftHalf;
        engine::GlOverlay pointer;
        // The line goes straight onto the window's canvas and is not part of `draw`; the redraw
        // after the popup is hidden paints over it. If the overlay cannot begin, the popup comes
        // up without a line.
        if (pointer.begin(canvas()) == engine::Status::Ok) {
            pointer.setAlpha(255);
            pointer.setColour(kPointerLine);
            pointer.setLineWidth(3);
            pointer.drawLine(left ? kLeftPointer : kRightPointer, pixel + kPointerTarget);
        }
        popup.setPosition(position() + (left ? kLeftPopup : kRightPopup));
        popup.run();
        m_popupTime = PacedLoop::now();
        m_popupShowing = true;
        updateAll();
    }
    // With announcements off there is no wait: the record's events follow each other at once.
    if (!m_popupShowing) {
        redraw();
        return;
    }
    // The event stays announced for a moment, while the window goes on taking input.
    engine::MessagePump& messages = engine().messages();
    // Blocks the playing of the record, so its next event is told after this one's popup is gone.
    // `shown` is set here, because the flag is raised in the same branch that fills it and steps
    // are refused while it is up. Stop, Play and Escape still set their flags meanwhile, but the
    // record's remaining events are told before a stop or a close takes effect.
    while (m_popupShowing) {
        messages.pumpAllMessages();
        if (PacedLoop::now() - m_popupTime > kPopupShown) {
            shown->hide();
            m_popupShowing = false;
            // The window comes back with every button at rest, whatever the pointer is over.
            const int hover = std::exchange(m_hover, -1);
            redraw();
            m_hover = hover;
            break;
        }
        // Waits for input for at most 20 ms, so the time check above runs again even when no
        // message comes.
        messages.pumpOrWaitMessage(platform::backend().now() + 20 * platform::kMillisecond);
    }
}

bool ReplayWindow::keepModal()
{
    const int now = PacedLoop::now();
    // More than 500 ms must have passed since the last step ended. A pending close wins over a
    // step that is due.
    if (m_playing && !m_popupShowing && !m_closeRequested && now - m_lastStepTime > kStepPeriod) {
        desktop().hideWidgetHint();
        // No step time is set here, so the first record is played on the next pass without another
        // wait.
        if (!m_current) {
            restart();
        } else if (m_playback->lastTurnNumber() < m_current->turn) {
            m_playing = false;
            redraw();
        } else {
            // A played record under the cursor is the last one, as any other is left behind once
            // played; there is nothing more to play.
            if (m_currentPlayed) {
                m_playing = false;
            } else {
                m_playback->applyForward(*m_board, [this](const rules::ReplayEvent& event, int turn, bool backward) {
                    showEvent(event, turn, backward);
                });
            }
            m_currentPlayed = true;
            if (m_current->turn < m_playback->lastTurnNumber()) {
                m_current = m_playback->next();
                m_currentPlayed = false;
            }
            // Read afresh instead of using `now`: each announced event holds the step up for over
            // 1000 ms, and from the old time the next step would be due at once.
            m_lastStepTime = PacedLoop::now();
            redraw();
        }
    }
    if (m_closeRequested) {
        m_playing = false;
        // Needs the playback, which `show` frees after the modal loop has ended.
        restart();
        endModal();
        hide();
    }
    return true;
}

void ReplayWindow::onLeftClick(Point at)
{
    if (kAnnounceBox.contains(at)) {
        m_announce = !m_announce;
        redraw();
        return;
    }
    for (const ButtonPlace& place : kButtonPlaces) {
        if (!buttonArea(place.button).contains(at))
            continue;
        switch (place.button) {
        case Button::StepBack:
            // Stepping by hand ends automatic play, so `keepModal` adds no step of its own. The
            // sound follows the step, and therefore also its announcements.
            m_playing = false;
            stepBack();
            m_context.playSound(rules::Sound::SliderDown);
            break;
        case Button::Stop:
            m_playing = false;
            redraw();
            m_context.playSound(rules::Sound::SelectOption);
            break;
        case Button::Play:
            m_playing = true;
            // Starts the period now, so the first record is played about half a second after the
            // click.
            m_lastStepTime = PacedLoop::now();
            m_context.playSound(rules::Sound::SliderUp);
            break;
        case Button::StepForward:
            m_playing = false;
            stepForward();
            m_context.playSound(rules::Sound::SliderUp);
            break;
        case Button::Rewind:
            m_playing = false;
            rewind();
            m_context.playSound(rules::Sound::SliderDown);
            break;
        }
        return;
    }
}

void ReplayWindow::onMouseMove(Point at)
{
    int hover = -1;
    for (const ButtonPlace& place : kButtonPlaces) {
        if (buttonArea(place.button).contains(at))
            hover = static_cast<int>(place.button);
    }
    // Stores the new button and stops if it is the old one, so moving within a button does not
    // redraw the window.
    if (std::exchange(m_hover, hover) == hover)
        return;
    // A redraw now would wipe the pointer line of the announced event. The button is remembered
    // all the same and shows at the next redraw that follows the popup.
    if (!m_popupShowing)
        redraw();
    if (hover == -1) {
        desktop().hideWidgetHint();
        return;
    }
    const Point screen = localToScreen(at);
    showHint(m_context.label(placeOf(static_cast<Button>(hover)).hint),
             {screen.x, screen.y - 20, screen.x + 20, screen.y - 10});
}

bool ReplayWindow::onCommandKey(char /*character*/, engine::KeyCode key)
{
    if (key == Key::Escape)
        m_closeRequested = true;
    return true;
}

void ReplayWindow::drawEventList()
{
    const engine::Canvas::FontScope font(canvas(), m_context.fonts().getFont(14));
    const int rows = kEventList.height() / kEventRow;
    // Keeps the newest lines in view: with 13 lines and 10 rows it starts at index 3.
    const int first = std::max(0, static_cast<int>(m_lines.size()) - rows);
    for (int index = first; index < std::ssize(m_lines); ++index) {
        const Rect row =
            Rect::at(kEventList.left, kEventList.top + (index - first) * kEventRow, kEventList.width(), kEventRow);
        if (index + 1 == std::ssize(m_lines))
            canvas().fillRect(row, kSelectedLine);
        canvas().setTextColours(interface::kBlack);
        canvas().drawTextLeftInRect(fitText(m_context.fonts().getFont(14), m_lines[index], row.width() - 4),
                                    row.moved({4, 0}));
    }
}

void ReplayWindow::drawProgress()
{
    int last = m_playback->lastTurnNumber();
    // Avoids dividing by zero when the log ends on turn 0.
    if (last <= 0)
        last = 1;
    const int current = m_playback->currentTurnNumber();
    m_progress.draw(canvas(), kProgress);
    // The full bar is drawn first and the part not yet reached is covered. At turn 100 of 400 the
    // cover starts at 100 * 419 / 400 + 299 = 403; on the last turn it starts at 718 and has no
    // width. Multiplying before dividing matters, as 100 / 400 is 0 in integers.
    canvas().fillRect({current * kProgressSpan / last + kProgress.x, kProgress.y, kProgressRight, kProgressBottom},
                      kProgressCover);
}

void ReplayWindow::draw()
{
    if (!m_playback)
        return;
    // `stepBack` from the first record leaves no current record and then redraws; the year and the
    // chart below need one.
    if (!m_current)
        restart();
    interface::InterfaceArt& art = m_context.art();
    art.picture(kBackgroundFile).drawSolid(canvas(), {});
    drawSpacedTitle(m_context, canvas(), m_context.label(Label::ReplayTitle));
    canvas().setTextColours(interface::kBlack);
    const int year = core::yearOfTurn(m_current->turn, m_context.game().startYear);
    canvas()
        .withFont(m_context.fonts().getFont(18))
        ->drawText(m_context.label(Label::ReplayYear) + " " + rules::yearText(m_context.host(), year), kYear);
    const engine::Canvas::FontScope font(canvas(), m_context.fonts().getFont(12));
    canvas().drawText(m_context.label(Label::ReplayChartCaption), kSelectorCaption);
    canvas().drawText(m_context.label(Label::AnnounceEvents), kAnnounceCaption);
    art.checkBoxPictures[m_announce ? 2 : 0].draw(canvas(), kAnnounceBox.topLeft());

    for (const ButtonPlace& place : kButtonPlaces) {
        const auto& pictures = m_buttons[static_cast<int>(place.button) - 1];
        pictures[m_hover == static_cast<int>(place.button) ? 1 : 0].draw(canvas(), place.at);
        // Drawn over the rest or hover picture, so a running replay shows whatever the pointer is
        // on.
        if (place.button == Button::Play && m_playing)
            pictures[2].draw(canvas(), place.at);
    }
    m_chart.drawPlainChart(canvas(), std::max(0, m_current->turn), kChart, m_series);
    drawEventList();
    drawProgress();
    m_thumbnail->draw(canvas(), kThumbnail,
                      {interface::MiniMapOption::NoViewFrame, interface::MiniMapOption::WholeWorld});
}

} // namespace screens
