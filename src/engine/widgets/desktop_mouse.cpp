/*
 * Finds the widget a mouse event belongs to, and carries out hovering, dragging by the frame and
 * the choice of cursor. A search asks the holders of the mouse first, then the modal widget and
 * its owner, and only without a modal widget the top-level ones. Within a subtree it goes front to
 * back, in the order in which the layers are drawn. Frame hits carry points from the outer corner,
 * and other hits carry client points, so users of a target must look at its onFrame flag.
 */
#include "engine/engine.h"
#include "engine/widgets/image_widget.h"

#include <algorithm>

namespace engine {
namespace {

using platform::Cursor;

/// Where a child lives: in its parent's client area, in its frame area, or (with neither flag) above it as a window.
WidgetFlags placementOf(const Widget& widget)
{
    // InFrameArea counts only together with Child; without Child the result is empty, which is how
    // findInChildren is asked for windows.
    return widget.has(WidgetFlag::Child) ? widget.flags() & WidgetFlags{WidgetFlag::Child, WidgetFlag::InFrameArea}
                                         : WidgetFlags{};
}

bool takesMouseAt(Widget& widget, Point at)
{
    if (widget.has(WidgetFlag::MouseTransparent))
        return false;
    const ImageWidget* image = widget.asImageWidget();
    // Transparent pixels let the mouse through only on a shaped image, and HitAnywhere turns that
    // test off.
    const bool byShape = image && widget.has(WidgetFlag::Shaped) && !widget.has(WidgetFlag::HitAnywhere);
    return !byShape || !image->canvas().isTransparentAt(at);
}

/// Nothing for the code that leaves the cursor as it is.
std::optional<Cursor> cursorFor(HitCode code)
{
    switch (code) {
    case HitCode::Client: return std::nullopt;
    case HitCode::Left:
    case HitCode::Right: return Cursor::SizeWestEast;
    case HitCode::Top:
    case HitCode::Bottom: return Cursor::SizeNorthSouth;
    case HitCode::TopLeft:
    case HitCode::BottomRight: return Cursor::SizeNorthWestSouthEast;
    case HitCode::TopRight:
    case HitCode::BottomLeft: return Cursor::SizeNorthEastSouthWest;
    default: return Cursor::Arrow;
    }
}

} // namespace

MouseTarget Desktop::findMouseTarget(Point screenPoint)
{
    if (const MouseTarget held = heldTarget(screenPoint))
        return held;
    if (Widget* modal = modalWidget()) {
        // The modal widget is asked before its owner, which may be null.
        for (Widget* root : {modal, modalOwner()})
            if (const MouseTarget found = root ? findWidgetAt(*root, screenPoint) : MouseTarget{})
                return found;
        // This point may lie outside the client area, even at negative coordinates.
        return {modal, modal->screenToLocal(screenPoint)};
    }
    for (Widget* root : m_topLevel)
        if (const MouseTarget found = findWidgetAt(*root, screenPoint))
            return found;
    return {};
}

MouseTarget Desktop::heldTarget(Point screenPoint)
{
    // Holders that are out of sight lose their hold here, so a search for a target can change the
    // desktop's state.
    if (m_press.widget && !m_press.widget->isShown())
        m_press = {};
    if (m_capture && !m_capture->isVisible())
        m_capture = nullptr;

    if (m_press.widget && m_press.onFrame)
        return {m_press.widget, m_press.widget->screenToWindow(screenPoint), true};
    // A press outranks the capture, so a button that went down in one widget keeps sending there
    // until the press ends.
    if (Widget* holder = m_press.widget ? m_press.widget : m_capture)
        return {holder, holder->screenToLocal(screenPoint)};
    return {};
}

MouseTarget Desktop::findWidgetAt(Widget& root, Point screenPoint)
{
    if (!root.isShown())
        return {};
    // Child windows may reach beyond the root's edges, so they are searched before the bounds
    // test.
    if (const MouseTarget found = findInChildren(root, {}, screenPoint))
        return found;
    if (!root.windowOnScreen().contains(screenPoint))
        return {};
    // Frame children come before the frame itself, which would otherwise take their hits.
    if (const MouseTarget found = findInChildren(root, {WidgetFlag::Child, WidgetFlag::InFrameArea}, screenPoint))
        return found;

    // A hole in the frame gives no target, and the caller goes on to whatever lies behind.
    if (const Point at = root.screenToWindow(screenPoint); !root.clientRect().contains(at))
        return root.isFrameSolidAt(at) ? MouseTarget{&root, at, true} : MouseTarget{};
    if (const MouseTarget found = findInChildren(root, WidgetFlag::Child, screenPoint))
        return found;
    const Point at = root.screenToLocal(screenPoint);
    return takesMouseAt(root, at) ? MouseTarget{&root, at} : MouseTarget{};
}

MouseTarget Desktop::findInChildren(Widget& parent, WidgetFlags placement, Point screenPoint)
{
    for (Widget* child : parent.children())
        if (placementOf(*child) == placement)
            if (const MouseTarget found = findWidgetAt(*child, screenPoint))
                return found;
    return {};
}

void Desktop::forgetMouseHolders()
{
    m_press = {};
    m_capture = nullptr;
    // The release that would end these may never be seen.
    m_drag = {};
    m_leftButtonDown = false;
}

void Desktop::hoverOver(const MouseTarget& target)
{
    const WidgetRef<> entered = target.widget;
    // The new widget is recorded before any handler runs, and the leave handler comes before the
    // move is dispatched.
    const WidgetRef<> left = std::exchange(m_hovered, target.widget);
    if (left && left.get() != target.widget) {
        left->spots().unhover();
        left->onMouseLeave(target.at);
    }
    if (entered)
        entered->dispatchMouseMove(target.at, target.onFrame);
}

void Desktop::dragFrame(Point screenPoint)
{
    const WidgetRef<> widget = m_drag.widget;
    // The distance by which the pointer has left the gripped spot. Moving the widget by it puts
    // the spot back under the pointer, so a plain move leaves the grip unchanged.
    const Point by = widget->screenToWindow(screenPoint) - m_drag.grip;
    if (by == Point{})
        return;

    // Collects the old and new places of the widget and its companion, so that what they uncover
    // is repainted in one go.
    Rect changed = widget->windowOnScreen();
    if (m_drag.code == HitCode::Move) {
        widget->moveTo(widget->position() + by);
        if (Widget* companion = widget->companion()) {
            changed = changed.united(companion->windowOnScreen());
            companion->moveTo(companion->position() + by);
            changed = changed.united(companion->windowOnScreen());
        }
    } else {
        dragEdges(by);
    }
    // The reference is tested again, as the widget may be gone by now; the area it left is
    // repainted all the same.
    repaint(widget ? changed.united(widget->windowOnScreen()) : changed);
}

void Desktop::dragEdges(Point by)
{
    using enum HitCode;
    Widget& widget = *m_drag.widget;
    const HitCode code = m_drag.code;
    // At least one client pixel remains each way, even when the minimum size is zero.
    const Size least =
        widget.clientToOuterSize({std::max(widget.minimumSize().width, 1), std::max(widget.minimumSize().height, 1)});
    const Rect before = widget.windowRect();

    Rect rect = before;
    // The opposite edge stays put and limits the dragged one. With left 100, right 200, a least
    // width of 60 and a pull of 70 to the right, left becomes min(170, 140) = 140.
    if (code == Left || code == TopLeft || code == BottomLeft)
        rect.left = std::min(rect.left + by.x, rect.right - least.width);
    if (code == Top || code == TopLeft || code == TopRight)
        rect.top = std::min(rect.top + by.y, rect.bottom - least.height);
    if (code == Right || code == TopRight || code == BottomRight)
        rect.right = std::max(rect.right + by.x, rect.left + least.width);
    if (code == Bottom || code == BottomLeft || code == BottomRight)
        rect.bottom = std::max(rect.bottom + by.y, rect.top + least.height);

    // The grip is measured from the top left corner, so it must follow the right and bottom edges.
    // If a pull of 10 moves the right edge by only 3, the grip moves by 3 and the other 7 stay
    // pending, so the edge waits until the pointer comes back to it.
    m_drag.grip = m_drag.grip + Point{rect.right - before.right, rect.bottom - before.bottom};
    widget.moveTo(rect.topLeft());
    widget.resize(rect.size(), SizeOf::Window);
}

void Desktop::applyCursorClip() const
{
    // The pointer is confined only while the owner can be seen and the program has the focus.
    if (m_cursorClipOwner && m_cursorClipOwner->isVisible() && platform::backend().hasFocus())
        platform::backend().confinePointer(m_cursorClip);
}

void Desktop::updateCursor()
{
    const Point pointer = m_engine.graphics().getCursorPos();
    updateCursor(findMouseTarget(pointer), pointer);
}

void Desktop::updateCursor(const MouseTarget& target, Point screenPoint)
{
    Widget* const widget = target.widget;
    if (!widget) {
        showSystemCursor(Cursor::Arrow);
    } else if (target.onFrame || widget->has(WidgetFlag::Movable)) {
        // A movable widget is hit-tested even inside its client area; a Client result leaves the
        // present cursor alone.
        if (const std::optional<Cursor> cursor = cursorFor(widget->hitTest(widget->screenToWindow(screenPoint))))
            showSystemCursor(*cursor);
    } else if (widget->cursorSprite()) {
        moveSoftwareCursor(widget, screenPoint);
    } else {
        showSystemCursor(widget->systemCursor());
    }
}

void Desktop::showSystemCursor(Cursor cursor)
{
    // The software cursor has to go first, which also makes the system pointer visible again.
    moveSoftwareCursor(nullptr, {});
    platform::backend().setCursor(cursor);
}

void Desktop::moveSoftwareCursor(Widget* owner, Point screenPoint)
{
    if (!owner && !m_cursorOwner)
        return;
    // True only when changing between the system pointer and a software cursor. Passing from one
    // widget's sprite to another's leaves the system pointer hidden.
    if (!owner || !m_cursorOwner)
        platform::backend().setCursorVisible(!owner);
    m_cursorOwner = owner;

    const Rect before = m_cursor.area();
    if (owner)
        m_cursor.place(owner->m_cursorSprite, screenPoint - owner->m_cursorHotSpot);
    else
        m_cursor.place(nullptr, {});
    // One rectangle spans the old and new places, so the cursor vanishes from the one as it
    // appears in the other.
    present(before.united(m_cursor.area()));
}

} // namespace engine
