/*
 * Takes a widget into the window tree, onto the screen and out again. `create` clears the old
 * state through `reset` before it fills in flags, place in the tree, rectangle and frame, since
 * later steps read what earlier ones set. Whether a widget can be seen depends on its own
 * `m_shown` and on that of its ancestors. Sibling lists run from front to back, and showing,
 * hiding or reordering reaches the screen by invalidating the desktop.
 */
#include "engine/widgets/widget.h"

#include "engine/engine.h"
#include "engine/widgets/image_widget.h"
#include "platform/process.h"

#include <algorithm>

namespace engine {
namespace {

using enum WidgetFlag;

constexpr WidgetFlags kImageWidgetFlags{PictureFrame, TakesFramePictures, SecondCanvas, EightBitCanvas};
constexpr WidgetFlags kFramingFlags{Bordered, CaptionBar, HorizontalScrollBar, VerticalScrollBar};
constexpr int kTooManyParentsExitCode = 4;

bool makesFramed(WidgetFlags flags)
{
    return flags.hasAny(kFramingFlags) && !flags.has(NeverFramed);
}

// Adds the flags that others imply and drops those that cannot hold. A caption alone brings
// `CaptionBar` and so a frame; with `NeverFramed` the caption adds nothing, and `Bordered`,
// `CaptionBar` and `Resizable` are cleared. `Resizable` by itself does not make a frame, so it is
// dropped too.
WidgetFlags completedFlags(const WidgetSettings& settings)
{
    WidgetFlags flags = settings.flags;
    if (flags.has(Transparent))
        flags.set(Child);
    if (!settings.caption.empty() && !flags.hasAny({NeverFramed, ThinTop}))
        flags.set(CaptionBar);
    if (!makesFramed(flags))
        flags.clear({Bordered, CaptionBar, Resizable});
    return flags;
}

// A negative left or top counts from the far edge. With left -10 and width 100 in a room 640 wide,
// the rectangle moves by 540 to left 530 and ends 10 pixels before the edge.
Rect fromFarEdges(const Rect& rect, Size room)
{
    return rect.moved({rect.left < 0 ? room.width - rect.width() : 0, rect.top < 0 ? room.height - rect.height() : 0});
}

} // namespace

Widget::Widget(Engine& engine) : m_engine(engine), m_spots(engine)
{
    takeDefaults();
}

Widget::~Widget()
{
    // The derived part is gone by now, so virtual calls made by the reset, such as `hide` and
    // `onHide`, reach the versions of this class.
    reset();
}

Desktop& Widget::desktop() const
{
    return m_engine.desktop();
}

Status Widget::create(const WidgetSettings& settings)
{
    // The caption may be a view of the one that the reset is about to clear.
    std::string caption(settings.caption);
    // Worked out before the reset, which could empty the caption that decides about `CaptionBar`.
    const WidgetFlags flags = completedFlags(settings);
    reset();
    // The checks follow the reset, so a refused `create` still leaves the widget cleared and out
    // of the tree.
    if (flags.hasAny(kImageWidgetFlags) && !asImageWidget())
        return Status::BadArgument;
    if (settings.parent == this)
        return Status::BadArgument;

    m_flags = flags;
    m_framed = makesFramed(flags);
    m_metrics = settings.frameMetrics.value_or(m_metrics);
    m_caption = std::move(caption);
    // Without a parent in the settings the main widget takes that role, yet negative coordinates
    // then count from the screen's size. `m_flags` must be set already, as `joinTree` reads
    // `StaysBehind`.
    joinTree(settings.parent ? settings.parent : desktop().mainWidget());
    place(fromFarEdges(settings.rect, settings.parent ? settings.parent->clientSize() : m_engine.screenSize()));
    onResized();

    if (has(HorizontalScrollBar))
        createScrollBar(m_horizontalBar, kHorizontalScrollBar);
    if (has(VerticalScrollBar))
        createScrollBar(m_verticalBar, kVerticalScrollBar);
    if (has(JoinsFocusRing))
        joinFocusRing();
    // Set last, because `show` does nothing until then.
    m_created = true;
    return Status::Ok;
}

void Widget::reset()
{
    m_spots.reset();
    hide();
    desktop().releaseHolds(*this);
    desktop().forget(*this);
    dropScrollBar(m_verticalBar);
    dropScrollBar(m_horizontalBar);
    m_captionButtons = {};
    // Each child's reset erases it from `m_children`, so the loop takes the front one until none
    // is left; an iterator would be invalidated.
    while (!m_children.empty())
        m_children.front()->reset();
    leaveTree();
    takeDefaults();
}

void Widget::takeDefaults()
{
    const WidgetDefaults& defaults = desktop().defaults();
    m_look = defaults.look;
    m_metrics = defaults.frameMetrics;
    m_sounds = defaults.sounds;

    m_flags = {};
    m_created = m_shown = m_framed = false;
    m_window = m_client = {};
    m_minimumSize = {};
    m_companion = {};
    m_caption.clear();
    m_pieces = {};
    m_callbacks = {};
    m_cursorSprite = nullptr;
    m_systemCursor = platform::Cursor::Arrow;
}

void Widget::playSound(WidgetSound sound) const
{
    if (const auto entry = m_sounds.find(sound); entry != m_sounds.end() && entry->second)
        entry->second();
}

// The list that holds this widget, chosen by `m_parent`; top-level widgets are in the desktop's
// list.
std::vector<Widget*>& Widget::siblings() const
{
    return m_parent ? m_parent->m_children : desktop().m_topLevel;
}

void Widget::joinTree(Widget* parent)
{
    if (!parent && desktop().m_topLevel.size() >= Desktop::kMostTopLevelWidgets)
        platform::fatalError("Increase #define MAX_PARENTS", "Too many parents", kTooManyParentsExitCode);
    m_parent = parent;
    siblings().insert(has(StaysBehind) ? siblings().end() : siblings().begin(), this);
}

void Widget::leaveTree()
{
    leaveFocusRing();
    std::erase(siblings(), this);
    // Cleared last, since `siblings` needs it to find the list to erase from.
    m_parent = nullptr;
}

bool Widget::isAncestorOf(const Widget& widget) const
{
    return widget.m_parent && (widget.m_parent == this || isAncestorOf(*widget.m_parent));
}

void Widget::activate()
{
    std::vector<Widget*>& order = siblings();
    const auto place = std::ranges::find(order, this);
    if (has(StaysBehind) || place == order.end())
        return;
    // Only siblings ahead in the order can cover this one. If no shown one overlaps it, coming to
    // the front changes nothing on the screen.
    const bool wasCovered = std::any_of(order.begin(), place, [this](const Widget* sibling) {
        return sibling->m_shown && sibling->windowOnScreen().intersects(windowOnScreen());
    });
    // Moves this widget to the front and keeps the others in order: A B C becomes C A B when C is
    // activated.
    std::rotate(order.begin(), place, place + 1);
    if (wasCovered)
        invalidateWindow();
}

void Widget::show(ShowFlags flags)
{
    if (m_shown || !m_created)
        return;
    if (!has(MouseTransparent))
        desktop().m_press = {};
    // Set before the steps below, because invalidating skips a widget that is not visible.
    m_shown = true;
    if (!flags.has(ShowFlag::NoActivate))
        activate();
    if (!flags.has(ShowFlag::NoLayout))
        layoutChildren();
    if (!flags.has(ShowFlag::NoDraw))
        draw();
    if (Widget* child = focusedChild())
        child->onFocus(true);
    invalidateWindow();
    playSound(WidgetSound::Shown);
    if (desktop().m_cursorClipOwner == this)
        desktop().applyCursorClip();
}

void Widget::hide()
{
    onHide();
    desktop().releaseHolds(*this);
    if (!m_shown)
        return;
    // Cleared before `endModal`, so that a nested `hide` from there stops at the check above.
    m_shown = false;
    if (desktop().modalWidget() == this)
        endModal();
    desktop().invalidate();
    playSound(WidgetSound::Hidden);
}

bool Widget::isVisible() const
{
    return m_shown && (!m_parent || m_parent->isVisible());
}

void Widget::invalidateWindow() const
{
    if (!isVisible())
        return;
    desktop().invalidate(windowOnScreen());
    // Children without `Child` are placed on the screen and may lie outside this rectangle, so
    // they are invalidated on their own.
    for (const Widget* child : m_children)
        if (!child->has(Child))
            child->invalidateWindow();
}

void Widget::composeRect(std::optional<Rect> area)
{
    desktop().composeAll(rectLocalToScreen(area.value_or(clientBounds())));
}

void Widget::composeToScreen(const Rect& clip)
{
    Canvas& screen = m_engine.screen();
    const Rect area = clientOnScreen();
    const Canvas::ClipScope scope(screen, clip.intersected(area));
    screen.fillRect(area, m_look.backgroundColour);

    const Canvas* picture = m_look.backgroundPicture;
    if (picture && m_look.centreBackground) {
        // An area 300 wide and a picture 200 wide give a margin of 50. A larger picture gives a
        // negative margin, and the clip cuts off what sticks out.
        const Point margin{(area.width() - picture->width()) / 2, (area.height() - picture->height()) / 2};
        picture->copyTo(screen, picture->bounds(), area.topLeft() + margin);
    } else if (picture) {
        screen.tileCanvas(*picture, area);
    }
}

void Widget::showHint(std::string_view text, const Rect& screenArea)
{
    desktop().showHint(*this, text, screenArea, desktop().hintLook());
}

} // namespace engine
