#pragma once

#include "engine/widgets/push_button.h"
#include "engine/widgets/scroll_bar.h"

#include <functional>

namespace interface {
class Context;
}

// The controls and habits that the full screens share.
namespace screens {

/// The button in a screen's bottom right corner.
class ExitButton final : public engine::PushButton {
public:
    static constexpr engine::Point kPlace{952, 718};

    using PushButton::PushButton;

    /// The screen hears nothing of it but `onClick`.
    void place(interface::Context& context, Widget& screen, std::function<void()> onClick);
};

/// A list of which some rows show at a time, and the bar that scrolls it. Whatever moves it redraws the screen.
class ScrolledList {
public:
    ScrolledList(engine::Engine& engine, int visibleRows) : m_bar(engine), m_visibleRows(visibleRows) {}

    /// A bar narrower than the large pictures takes the small ones.
    void setup(interface::Context& context, engine::Widget& screen, const engine::Rect& bar);

    /// Keeps the first row in range, and shows the bar only when there is something to scroll. Does not redraw.
    void setRowCount(int count);
    /// Neither do these two.
    void rewind() { m_first = 0; }
    void bringIntoView(int index);

    int first() const { return m_first; }
    /// How many rows have something to show.
    int shownCount() const { return std::min(m_visibleRows, m_count - m_first); }

    void scrollBy(int rows) { scrollTo(m_first + rows); }
    void turnWheel(int delta) { scrollBy(delta > 0 ? -1 : 1); }

private:
    int lastFirst() const { return std::max(0, m_count - m_visibleRows); }
    void scrollTo(int first);

    engine::ScrollBar m_bar;
    int m_visibleRows;
    int m_count = 0;
    int m_first = 0;
};

/// Does nothing when the widget is so already.
void setShown(engine::Widget& widget, bool shown);

/// Gives the widget the hand that stands for a link, if the player wants such cursors, or else the arrow.
void showLinkCursor(interface::Context& context, engine::Widget& widget, bool overLink);

/// The function key that has just closed a screen is pressed again, once the command that opened it has ended.
void passKeyOn(engine::Engine& engine, engine::KeyCode key);

/// As `Rect::contains`, but with the right and bottom edges.
constexpr bool pointInRect(const engine::Rect& rect, engine::Point at)
{
    return at.x >= rect.left && at.x <= rect.right && at.y >= rect.top && at.y <= rect.bottom;
}

} // namespace screens
