/*
 * Turns window messages into calls on the desktop, its widgets and the message pump's hooks. Mouse
 * messages go to the widget found under the point, keys and characters to the desktop's key
 * target. A press on a frame or on a movable widget may instead start a drag, kept in the
 * desktop's m_drag, which takes over the mouse moves; the release of either button ends it. Input
 * is counted before it is dispatched.
 */
#include "engine/messages/event_sink.h"

#include "base/math.h"
#include "engine/engine.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

/// What a point of the window is to the desktop, when the main widget has a frame.
HitCode windowPartAt(const Widget& main, Point at)
{
    // The point counts from the window's top left corner. The edges are tested before the band at
    // the top, so a resizable window keeps its upper edge for resizing. With a thickness of 8 and
    // a width of 200, x from 0 to 3 is the left edge and from 196 on the right one.
    const FrameMetrics& metrics = main.frameMetrics();
    if (main.has(WidgetFlag::Resizable)) {
        const int edge = metrics.thickness / 2;
        const bool top = at.y < edge;
        const bool bottom = at.y >= main.windowRect().height() - edge;
        if (at.x < edge)
            return top ? HitCode::TopLeft : bottom ? HitCode::BottomLeft : HitCode::Left;
        if (at.x >= main.windowRect().width() - edge)
            return top ? HitCode::TopRight : bottom ? HitCode::BottomRight : HitCode::Right;
        if (top || bottom)
            return top ? HitCode::Top : HitCode::Bottom;
    }
    // Without a caption bar, the top of the frame itself serves to move the window.
    const int bandHeight = main.has(WidgetFlag::CaptionBar) ? metrics.captionHeight : metrics.thickness;
    return at.y < bandHeight ? HitCode::Move : HitCode::Client;
}

} // namespace

void EventSink::onSize(Size size)
{
    if (Widget* main = desktop().mainWidget(); main && main->windowRect().size() != size)
        main->resize(size, SizeOf::Window);
}

void EventSink::onPaint(const Rect& area)
{
    desktop().repaint(area);
}

int EventSink::onHitTest(Point at)
{
    const Widget* main = desktop().mainWidget();
    // While a widget is dragged the whole window answers as client area, so that the desktop does
    // not begin a move or resize of its own.
    if (!main || !main->isFramed() || desktop().m_drag.widget)
        return zdraw::kHitClient;
    return base::toInt(windowPartAt(*main, at - m_engine.graphics().getWindowRect().topLeft()));
}

void EventSink::onKey(platform::Key key, bool down)
{
    countInput();
    if (Widget* target = desktop().keyTarget())
        target->dispatchKey({key, m_engine.graphics().modifiers()}, down);
    runAfterInputHook();
}

void EventSink::onChar(int character)
{
    countInput();
    if (Widget* target = desktop().keyTarget())
        target->dispatchChar(static_cast<char>(character));
}

void EventSink::onMouseMove(Point at)
{
    countInput();
    if (desktop().m_drag.widget) {
        desktop().dragFrame(at);
        return;
    }
    const MouseTarget target = desktop().findMouseTarget(at);
    desktop().updateCursor(target, at);
    if (target)
        desktop().hoverOver(target);
}

void EventSink::onMouseWheel(int delta, Point at)
{
    countInput();
    const MouseTarget target = desktop().findMouseTarget(at);
    desktop().updateCursor(target, at);
    if (target && !target.onFrame)
        target.widget->onMouseWheel(delta, target.at);
}

void EventSink::onLeftButtonDown(bool isDouble, Point at)
{
    countInput();
    desktop().m_leftButtonDown = true;
    const MouseTarget target = desktop().findMouseTarget(at);
    // A press on the main widget's own frame is not dispatched, since onHitTest reports that frame
    // to the desktop.
    if (target && !(target.onFrame && target.widget == desktop().mainWidget())) {
        if (startDrag(target))
            return;
        target.widget->dispatchLeftButtonDown(isDouble, target.at, target.onFrame);
    }
    runAfterInputHook();
}

bool EventSink::startDrag(const MouseTarget& target) const
{
    Widget& widget = *target.widget;
    if (!target.onFrame && !widget.has(WidgetFlag::Movable))
        return false;
    // A modal widget also gets the presses that miss it.
    const Point grip = target.onFrame ? target.at : target.at + widget.clientRect().topLeft();
    // The grip counts from the corner of the widget's window: with the client area at (4, 20), a
    // client press at (10, 5) gives (14, 25).
    if (!Rect::at({}, widget.windowRect().size()).contains(grip))
        return false;

    const HitCode code = widget.hitTest(grip);
    // Activated even when no drag follows, as for a press on the client part.
    if (code != HitCode::None)
        widget.activate();
    if (code == HitCode::None || code == HitCode::Client)
        return false;
    desktop().m_drag = {&widget, code, grip};
    return true;
}

void EventSink::onLeftButtonUp(Point at)
{
    countInput();
    desktop().m_leftButtonDown = false;
    desktop().m_drag = {};
    if (const MouseTarget target = desktop().findMouseTarget(at))
        target.widget->dispatchLeftButtonUp(target.at, target.onFrame);
}

void EventSink::onRightButtonDown(bool isDouble, Point at)
{
    countInput();
    if (const MouseTarget target = desktop().findMouseTarget(at))
        target.widget->dispatchRightButtonDown(isDouble, target.at, target.onFrame);
    runAfterInputHook();
}

void EventSink::onRightButtonUp(Point at)
{
    countInput();
    desktop().m_drag = {};
    if (const MouseTarget target = desktop().findMouseTarget(at))
        target.widget->dispatchRightButtonUp(target.at, target.onFrame);
}

void EventSink::onActivate(bool active, bool /*minimised*/)
{
    if (active) {
        desktop().applyCursorClip();
        return;
    }
    desktop().forgetMouseHolders();
    // Frees the pointer without clearing the clip's owner here; activation applies the clip again.
    if (desktop().m_cursorClipOwner)
        platform::backend().confinePointer(std::nullopt);
}

void EventSink::onUserMessage(zdraw::UserMessage message)
{
    // The user message is the id of the timer that posted it.
    m_engine.messages().deliverTick(message);
}

void EventSink::onCloseRequest()
{
    countInput();
    // Only the hook decides what follows; without one the request merely counts as input.
    if (const auto hook = m_engine.messages().hooks().closeRequest)
        hook();
}

Desktop& EventSink::desktop() const
{
    return m_engine.desktop();
}

void EventSink::countInput() const
{
    ++m_engine.messages().m_inputCount;
}

void EventSink::runAfterInputHook() const
{
    // Copied, because the hook may replace or unset itself while it runs.
    if (const auto hook = m_engine.messages().hooks().afterInputHook)
        hook();
}

} // namespace engine
