/*
 * Converts between a widget's outer rectangle and its client area, and moves, resizes and lays out
 * the widget with its scroll bars. The outer rectangle is kept in the coordinates of `position()`,
 * the client area relative to the outer top left corner, so a move leaves the latter alone but a
 * new size means deriving it again. Resizing therefore sets both rectangles before the bars are
 * placed and the new client size is reported.
 */
#include "engine/engine.h"
#include "engine/widgets/image_widget.h"

namespace engine {
namespace {

using enum WidgetFlag;

/// How far each edge of the outer rectangle lies from that of the client area.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// An unframed widget has no insets, not even for scroll bars whose flags are set. With the default
// metrics and bar width, a caption and a vertical bar give left 8, top 24, right 8 + 16 = 24 and
// bottom 8, so a client area of 100 by 50 becomes 132 by 82 outside.
Insets insetsOf(const Widget& widget)
{
    Insets insets;
    if (!widget.isFramed())
        return insets;
    const FrameMetrics& metrics = widget.frameMetrics();
    if (widget.flags().hasAny({Bordered, CaptionBar, Resizable})) {
        const int top = widget.has(CaptionBar) ? metrics.captionHeight : metrics.thickness;
        insets = {metrics.thickness, top, metrics.thickness, metrics.bottom()};
    }
    const int barWidth = widget.desktop().defaults().scrollBarWidth;
    insets.right += widget.has(VerticalScrollBar) ? barWidth : 0;
    insets.bottom += widget.has(HorizontalScrollBar) ? barWidth : 0;
    return insets;
}

} // namespace

Rect Widget::clientToOuterRect(const Rect& client) const
{
    const Insets by = insetsOf(*this);
    return {client.left - by.left, client.top - by.top, client.right + by.right, client.bottom + by.bottom};
}

Rect Widget::outerToClientRect(const Rect& outer) const
{
    const Insets by = insetsOf(*this);
    return {outer.left + by.left, outer.top + by.top, outer.right - by.right, outer.bottom - by.bottom};
}

Point Widget::windowToScreen(Point at) const
{
    // Without `Child` the sum is already in screen coordinates. A child's position counts from its
    // parent's outer corner or client area, so the parent must convert the rest.
    at = at + position();
    if (!m_parent || !has(Child))
        return at;
    return has(InFrameArea) ? m_parent->windowToScreen(at) : m_parent->localToScreen(at);
}

void Widget::place(Rect rect)
{
    m_window = has(SizeIsClient) ? clientToOuterRect(rect) : rect;
    m_client = outerToClientRect(Rect::at({}, m_window.size()));
}

void Widget::moveTo(Point position)
{
    if (position == m_window.topLeft())
        return;
    // Marked before and after the change, so that both the area left behind and the one newly
    // covered are repainted.
    invalidateWindow();
    m_window = Rect::at(position, m_window.size());
    invalidateWindow();
}

void Widget::centreOnScreen()
{
    const Size screen = m_engine.screenSize();
    const Point corner{(screen.width - m_window.width()) / 2, (screen.height - m_window.height()) / 2};
    // `corner` is a screen point while `position()` may count from the parent, so the remaining
    // distance is added: a child at position 10, seen at screen 50 and wanted at 220, goes to 10 +
    // 170 = 180.
    moveTo(position() + screenToWindow(corner));
}

Status Widget::resize(Size size, SizeOf which, int /*depth*/)
{
    adjustSize(size, which);
    applySize(size, which);
    return Status::Ok;
}

void Widget::applySize(Size size, SizeOf which)
{
    m_window = Rect::at(position(), which == SizeOf::Client ? clientToOuterSize(size) : size);
    m_client = outerToClientRect(Rect::at({}, m_window.size()));
    onResized();
    layoutChildren();
    if (isVisible())
        desktop().invalidate();
    draw();
}

void Widget::layoutChildren()
{
    if (!has(ProvidedScrollBars))
        placeScrollBars();
    if (const auto callback = m_callbacks.resize)
        callback(clientSize());
    onSize(clientSize());
    placeCaptionButtons();
}

Rect Widget::scrollBarRect(int id) const
{
    const int thickness = desktop().defaults().scrollBarWidth;
    const int corner = m_flags.hasAll({HorizontalScrollBar, VerticalScrollBar}) ? thickness : 0;
    if (id == kVerticalScrollBar)
        return Rect::at(m_client.right, m_client.top, thickness, m_client.height() - corner);
    return Rect::at(m_client.left, m_client.bottom, m_client.width() - corner, thickness);
}

void Widget::createScrollBar(ScrollBarSlot& slot, int id)
{
    // A provided bar is only borrowed. `owned` stays empty for it, which is how `dropScrollBar`
    // knows to hand it back.
    if (has(ProvidedScrollBars))
        slot.bar = providedScrollBar();
    if (const auto& make = desktop().defaults().makeScrollBar; make && !slot.bar) {
        slot.owned = make(*this, id, scrollBarRect(id));
        slot.bar = slot.owned.get();
    }
}

void Widget::dropScrollBar(ScrollBarSlot& slot)
{
    // The slot is emptied first, so code run by the return finds no bar there. An owned bar dies
    // with `dropped` at the end of the scope.
    const ScrollBarSlot dropped = std::exchange(slot, {});
    if (dropped.bar && !dropped.owned)
        returnScrollBar(*dropped.bar.get());
}

void Widget::placeScrollBars()
{
    for (const int id : {kVerticalScrollBar, kHorizontalScrollBar}) {
        AttachedScrollBar* const bar = id == kVerticalScrollBar ? verticalScrollBar() : horizontalScrollBar();
        if (!bar)
            continue;
        const Rect area = scrollBarRect(id);
        bar->moveTo(area.topLeft());
        if (bar->clientSize() != area.size())
            bar->resize(area.size());
    }
}

// Without a bar the value is dropped, not kept for a bar made later. The same holds for the
// setters below.
void Widget::setScrollPosition(int position)
{
    if (AttachedScrollBar* bar = verticalScrollBar())
        bar->setPosition(position);
}

void Widget::setScrollRange(int minimum, int maximum)
{
    if (AttachedScrollBar* bar = verticalScrollBar())
        bar->setRange(minimum, maximum);
}

void Widget::setScrollPage(int page)
{
    if (AttachedScrollBar* bar = verticalScrollBar())
        bar->setPage(page);
}

void Widget::setHorizontalScrollPosition(int position)
{
    if (AttachedScrollBar* bar = horizontalScrollBar())
        bar->setPosition(position);
}

void Widget::setHorizontalScrollRange(int minimum, int maximum)
{
    if (AttachedScrollBar* bar = horizontalScrollBar())
        bar->setRange(minimum, maximum);
}

void Widget::setHorizontalScrollPage(int page)
{
    if (AttachedScrollBar* bar = horizontalScrollBar())
        bar->setPage(page);
}

} // namespace engine
