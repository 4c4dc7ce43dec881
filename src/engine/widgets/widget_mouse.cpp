/*
 * Turns mouse messages for a widget into events for its callbacks, spots and handlers, and manages
 * its cursor, cursor clip and mouse capture. A button going down activates and focuses the widget
 * and records the press on the desktop; the release compares itself with that record to decide
 * whether there was a click. The press, clip and capture belong to the desktop, so at most one
 * widget holds each of them at a time.
 */
#include "base/math.h"
#include "engine/engine.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

using platform::MouseButton;
using Sound = WidgetSound;

struct Route {
    void (Widget::*handler)(Point);
    Sound sound;
    Sound frameSound;
};

/// In the order of `MouseEvent`.
constexpr Route kRoutes[] = {
    {&Widget::onMouseMove, Sound::MouseMove, Sound::FrameMouseMove},
    {&Widget::onLeftClick, Sound::LeftClick, Sound::FrameLeftClick},
    {&Widget::onLeftButtonDown, Sound::LeftButtonDown, Sound::FrameLeftButtonDown},
    {&Widget::onLeftButtonUp, Sound::LeftButtonUp, Sound::FrameLeftButtonUp},
    {&Widget::onRightClick, Sound::RightClick, Sound::FrameRightClick},
    {&Widget::onRightButtonDown, Sound::RightButtonDown, Sound::FrameRightButtonDown},
    {&Widget::onRightButtonUp, Sound::RightButtonUp, Sound::FrameRightButtonUp},
    {&Widget::onLeftDoubleClick, Sound::LeftDoubleClick, Sound::FrameLeftDoubleClick},
    {&Widget::onRightDoubleClick, Sound::RightDoubleClick, Sound::FrameRightDoubleClick},
};

/// True when the widget has taken the event as one of its spots'.
bool offerToSpot(Widget& widget, MouseEvent event, Point at)
{
    const Spot* const found = widget.spots().hitTest(at);
    if (!found) {
        if (event == MouseEvent::Move)
            widget.spots().unhover();
        return false;
    }
    // Copied because the calls below may change the widget's spots, which would leave `found`
    // dangling.
    const Spot spot = *found;
    if (event == MouseEvent::Move)
        widget.spots().hover(spot.id, spot.value, widget);
    // The point is passed relative to the spot: for a spot at (40, 10), a press at (45, 12)
    // arrives as (5, 2).
    return widget.onSpotEvent(event, at - spot.area.topLeft(), spot);
}

} // namespace

void Widget::handleMouseEvent(MouseEvent event, Point at, bool onFrame)
{
    if (has(WidgetFlag::Disabled))
        return;
    // The event's value is the index, so a new `MouseEvent` needs its row at the same place in
    // `kRoutes`.
    const Route& route = kRoutes[base::toInt(event)];
    const WidgetRef<> self = this;
    if (onFrame) {
        onFrameEvent(event, at);
    } else {
        // The callback is copied so that it may replace its own entry while running. It cannot
        // stop the event: the spots come next, and the handler only if no spot took it.
        if (const auto entry = m_callbacks.mouse.find(event); entry != m_callbacks.mouse.end())
            if (const auto callback = entry->second)
                callback(at);
        if (self && !offerToSpot(*this, event, at) && self)
            (this->*route.handler)(at);
    }
    if (self)
        playSound(onFrame ? route.frameSound : route.sound);
}

void Widget::dispatchMouseMove(Point at, bool onFrame)
{
    handleMouseEvent(MouseEvent::Move, at, onFrame);
}

void Widget::dispatchLeftButtonDown(bool isDouble, Point at, bool onFrame)
{
    const WidgetRef<> self = this;
    // Links are looked for only in the client area, and one that is activated swallows the
    // button-down event. Activating it may destroy the widget, hence the last test.
    if (beginPress(MouseButton::Left, isDouble, at, onFrame) && (onFrame || !activateLinkAt(at)) && self)
        handleMouseEvent(MouseEvent::LeftButtonDown, at, onFrame);
}

void Widget::dispatchRightButtonDown(bool isDouble, Point at, bool onFrame)
{
    if (beginPress(MouseButton::Right, isDouble, at, onFrame))
        handleMouseEvent(MouseEvent::RightButtonDown, at, onFrame);
}

void Widget::dispatchLeftButtonUp(Point at, bool onFrame)
{
    endPress(MouseEvent::LeftClick, MouseEvent::LeftButtonUp, at, onFrame);
}

void Widget::dispatchRightButtonUp(Point at, bool onFrame)
{
    endPress(MouseEvent::RightClick, MouseEvent::RightButtonUp, at, onFrame);
}

/// False when a handler has taken the widget away meanwhile.
bool Widget::beginPress(MouseButton button, bool isDouble, Point at, bool onFrame)
{
    const WidgetRef<> self = this;
    activate();
    if (m_parent)
        m_parent->focusChild(*this);
    // Changing the focus runs handlers, which may have destroyed the widget or left it alive but
    // no longer created. No press is recorded then.
    if (!self || !m_created)
        return false;

    const bool left = button == MouseButton::Left;
    desktop().m_press = {this, onFrame};
    desktop().m_wasLeftPress = left;
    // A double click comes in addition to the button-down event, and before it. With
    // `NoDoubleClicks` the second press is an ordinary one.
    if (isDouble && !has(WidgetFlag::NoDoubleClicks))
        handleMouseEvent(left ? MouseEvent::LeftDoubleClick : MouseEvent::RightDoubleClick, at, onFrame);
    return self && m_created;
}

void Widget::endPress(MouseEvent click, MouseEvent release, Point at, bool onFrame)
{
    const WidgetRef<> self = this;
    // The record is cleared before any handler runs, whichever widget it named. A press begun on
    // another widget thus gives this one a release but no click.
    const bool wasPressed = std::exchange(desktop().m_press, {}).widget == this;
    if (wasPressed && clientBounds().contains(at))
        handleMouseEvent(click, at, onFrame);
    // The click comes first, and a click handler that hides or destroys the widget also cancels
    // the release event.
    if (self && isVisible())
        handleMouseEvent(release, at, onFrame);
}

Point Widget::mousePosition() const
{
    return screenToLocal(m_engine.graphics().getCursorPos());
}

bool Widget::isLeftButtonDown() const
{
    return desktop().m_leftButtonDown;
}

void Widget::setCursorSprite(const Sprite& sprite, Point hotSpot)
{
    if (&sprite == m_cursorSprite)
        return;
    // Only the address is kept, so the sprite must outlive its use as this widget's cursor.
    m_cursorSprite = &sprite;
    m_cursorHotSpot = hotSpot;
    desktop().updateCursor();
}

Status Widget::setSystemCursor(platform::Cursor cursor)
{
    if (cursor < platform::Cursor::Arrow || cursor > platform::Cursor::ArrowAndWait)
        return Status::BadArgument;
    // Forgetting the sprite also lets a later `setCursorSprite` with the same one take effect
    // instead of returning early.
    m_cursorSprite = nullptr;
    m_systemCursor = cursor;
    desktop().updateCursor();
    return Status::Ok;
}

void Widget::clipCursor(std::optional<Rect> screenArea)
{
    desktop().m_cursorClipOwner = this;
    // Without an area, the client area is taken as it lies on the screen at this moment. A later
    // caller takes the clip over, and the former owner's release then does nothing.
    desktop().m_cursorClip = screenArea.value_or(clientOnScreen());
    desktop().applyCursorClip();
}

void Widget::releaseCursorClip()
{
    if (desktop().m_cursorClipOwner != this)
        return;
    desktop().m_cursorClipOwner = nullptr;
    platform::backend().confinePointer(std::nullopt);
}

void Widget::captureMouse()
{
    // The first widget to capture keeps the mouse. A later request is silently ignored, so
    // `hasCapture` tells whether it succeeded.
    if (!desktop().m_capture)
        desktop().m_capture = this;
}

void Widget::releaseMouse()
{
    if (!hasCapture())
        return;
    // Cleared before the handler is told, so `onCaptureLost` already sees the mouse as free and
    // can capture it anew.
    desktop().m_capture = nullptr;
    onCaptureLost();
}

bool Widget::hasCapture() const
{
    return desktop().m_capture == this;
}

} // namespace engine
