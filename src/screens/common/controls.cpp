/*
 * Holds the exit button, the scrolled list, the link cursor and the key relay that full screens
 * have in common. In ScrolledList, m_first is the truth and the bar follows it: the bar's
 * callback, scrollBy and the wheel end in scrollTo, which changes m_first and redraws the parent
 * but leaves the bar alone, and setRowCount then brings the bar's range and position into line.
 */
#include "screens/common/controls.h"

#include "engine/engine.h"
#include "interface/context.h"
#include "interface/style/interface_art.h"
#include "interface/style/interface_style.h"
#include "interface/style/widget_sheets.h"
#include "rules/game/game_state.h"
#include "rules/ports/label.h"

namespace screens {
namespace {

constexpr int kWidestSmallBar = 12;

/// The shortest delay at which a timer's tick cannot be lost.
constexpr engine::Milliseconds kKeyRelayDelay = 50;

struct KeyRelay : engine::EngineTimer {
    using EngineTimer::EngineTimer;
};

} // namespace

void ExitButton::place(interface::Context& context, Widget& screen, std::function<void()> onClick)
{
    setupWithIcons(0, kPlace, screen, engine::statePictures(context.art().exitBoxStates));
    setFlag(engine::WidgetFlag::HitAnywhere);
    setText(context.label(rules::Label::Exit));
    setSilent(true);
    clickCallback = [onClick = std::move(onClick)](int) { onClick(); };
}

void ScrolledList::setup(interface::Context& context, engine::Widget& screen, const engine::Rect& bar)
{
    // The art in force while the bar is set up is the one it takes, so the large art is put back
    // straight after.
    if (bar.width() <= kWidestSmallBar)
        interface::useSmallScrollBarArt(context);
    m_bar.setup(bar, screen, 0);
    interface::useLargeScrollBarArt(context);
    m_bar.setPage(m_visibleRows);
    m_bar.changeCallback = [this](int, int position) { scrollTo(position); };
    m_bar.hide();
}

void ScrolledList::setRowCount(int count)
{
    m_count = count;
    // With 10 rows visible, a list at row 20 that shrinks from 30 rows to 15 goes back to row 5.
    m_first = std::min(m_first, lastFirst());
    if (m_bar.maximum() != lastFirst())
        m_bar.setRange(0, lastFirst());
    if (m_bar.value() != m_first)
        m_bar.setPosition(m_first);
    setShown(m_bar, lastFirst() > 0);
}

void ScrolledList::bringIntoView(int index)
{
    // With 10 rows visible from row 0, index 12 gives the range 3 to 12, so row 3 comes first and
    // row 12 last.
    m_first = std::clamp(m_first, index - m_visibleRows + 1, index);
}

void ScrolledList::scrollTo(int first)
{
    first = std::clamp(first, 0, lastFirst());
    if (std::exchange(m_first, first) == first)
        return;
    m_bar.desktop().hideWidgetHint();
    m_bar.parent()->redraw();
}

void setShown(engine::Widget& widget, bool shown)
{
    if (shown)
        widget.show();
    else if (widget.isShown())
        widget.hide();
}

void showLinkCursor(interface::Context& context, engine::Widget& widget, bool overLink)
{
    const bool wanted = overLink && context.game().game.prefers(rules::Preference::ArtCursor);
    if (wanted == (widget.cursorSprite() != nullptr))
        return;
    const interface::CursorArt& hand = context.art().cursorPictures[interface::kLinkCursor];
    if (wanted)
        widget.setCursorSprite(hand.picture, hand.hotSpot);
    else
        widget.setSystemCursor(platform::Cursor::Arrow);
}

void passKeyOn(engine::Engine& engine, engine::KeyCode key)
{
    // The target is looked up when the timer fires, not now, so the key goes to whichever widget
    // takes the keys by then.
    engine.shared<KeyRelay>().startOnce(kKeyRelayDelay, [&engine, key] {
        if (engine::Widget* target = engine.desktop().keyTarget())
            target->handleCommandKey(0, key);
    });
}

} // namespace screens
