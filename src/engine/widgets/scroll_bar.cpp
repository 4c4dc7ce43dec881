/*
 * Turns mouse, arrow and key input into a value within a range and tells the parent about it. The
 * value is stored counting from the left or top end; value() and setPosition mirror it for a
 * reversed range. Input handlers pass a wanted value to moveValueTo, which clamps it, then call
 * report, which redraws and notifies. A drag point, while set, places the thumb by pointer instead
 * of by value. Held arrows and track paging share the first-step time, so a new hold needs it
 * cleared to step at once.
 */
#include "engine/widgets/scroll_bar.h"

#include "engine/engine.h"

namespace engine {
namespace {

constexpr int kFirstArrow = 1;
constexpr int kSecondArrow = 2;
constexpr Milliseconds kArrowRepeatDelay = 50;

constexpr int stepOf(int arrow)
{
    return arrow == kFirstArrow ? -1 : 1;
}

/// `value` of `from`, as so much of `to`.
int rescaled(int value, int from, int to)
{
    // The product is taken in 64 bits so that it can't overflow an int, and a zero `from` counts
    // as 1. 30 of 100 becomes 15 of 50.
    return static_cast<int>(std::int64_t{value} * to / std::max(from, 1));
}

void showAtCorner(PushButton& arrow, const StatePictures& pictures)
{
    arrow.setIcons({});
    arrow.setPieces({{.topLeft = pictures.normal}, {.topLeft = pictures.hovered}, {.topLeft = pictures.pressed}});
}

} // namespace

ScrollBar::ScrollBar(Engine& engine)
    : AttachedScrollBar(engine), m_style(engine.shared<ScrollBarStyle>()), m_firstArrow(engine), m_secondArrow(engine)
{}

void ScrollBar::reset()
{
    m_firstArrow.initState();
    m_secondArrow.initState();
    ImageWidget::reset();
    m_style = engine().shared<ScrollBarStyle>();
    m_minimum = m_value = 0;
    m_maximum = 100;
    m_reversed = m_movedByKey = false;
    m_pagingDirection = 0;
    m_dragPoint.reset();
    m_firstStepTime.reset();
    changeCallback = nullptr;
}

Status ScrollBar::setup(const Rect& area, Widget& parent, int id, ScrollBarFlags flags, Placement placement)
{
    reset();
    if (area.empty())
        return Status::BadArgument;
    m_style.flags.set(flags);
    m_id = id;
    m_vertical = area.height() >= area.width();
    m_thickness = std::min(area.width(), area.height());
    // Until setRange is called, the range is the length between the arrows: an area of 20 by 200
    // gives 0 to 160.
    m_maximum = std::max(std::max(area.width(), area.height()) - 2 * m_thickness, 0);

    WidgetFlags widgetFlags{WidgetFlag::Child, WidgetFlag::AlwaysFocused};
    widgetFlags.set(WidgetFlag::InFrameArea, placement == Placement::FrameArea);
    widgetFlags.set(WidgetFlag::Transparent, m_style.flags.has(ScrollBarFlag::Transparent));
    Status status = setupInRect(area, widgetFlags, &parent);
    // The bar must exist before the arrows, which are its children. The first failure skips the
    // rest, and show() is not reached.
    if (status == Status::Ok && hasArrows())
        status = setupArrow(m_firstArrow, kFirstArrow, m_vertical ? m_style.upArrow : m_style.leftArrow);
    if (status == Status::Ok && hasArrows())
        status = setupArrow(m_secondArrow, kSecondArrow, m_vertical ? m_style.downArrow : m_style.rightArrow);
    if (status != Status::Ok)
        return status;
    restyleArrows();
    show();
    return Status::Ok;
}

Status ScrollBar::setupVertical(Point at, int length, Widget& parent, int id)
{
    return setup(Rect::at(at, {desktop().defaults().scrollBarWidth, length}), parent, id);
}

Status ScrollBar::setupHorizontal(Point at, int length, Widget& parent, int id)
{
    return setup(Rect::at(at, {length, desktop().defaults().scrollBarWidth}), parent, id);
}

Rect ScrollBar::arrowRect(int arrow) const
{
    // With a thickness of 20, a length of 200 and a border, the second arrow's square starts at
    // 180 and shrinks to 18 by 18 at 181.
    const int offset = arrow == kFirstArrow ? 0 : std::max(length() - m_thickness, 0);
    const Point corner = m_vertical ? Point{0, offset} : Point{offset, 0};
    return Rect::at(corner, {m_thickness, m_thickness}).inflated(-borderWidth(), -borderWidth());
}

Status ScrollBar::setupArrow(PushButton& button, int arrow, const StatePictures& pictures)
{
    const Status status = button.setup({}, arrow, arrowRect(arrow), *this);
    button.setIcons(pictures);
    button.setMinimumPressTime(0);
    button.setAutoRepeat(kArrowRepeatDelay);
    return status;
}

void ScrollBar::placeArrows()
{
    for (PushButton* arrow : {&m_firstArrow, &m_secondArrow}) {
        if (!arrow->isCreated())
            continue;
        const Rect area = arrowRect(arrow->id());
        arrow->moveTo(area.topLeft());
        if (arrow->clientSize() != area.size())
            arrow->resize(area.size());
    }
}

void ScrollBar::restyleArrows()
{
    for (PushButton* arrow : {&m_firstArrow, &m_secondArrow}) {
        ButtonAppearance& look = arrow->appearance();
        look.face = m_style.buttonFace;
        look.bevelLines = m_style.bevelLines;
        look.bevelLight = m_style.bevelLight;
        look.bevelDark = m_style.bevelDark;
        arrow->redraw();
    }
}

void ScrollBar::onSize(Size size)
{
    m_thickness = std::min(size.width, size.height);
    placeArrows();
}

void ScrollBar::setButtonFaceColour(Colour colour)
{
    m_style.buttonFace = colour;
    restyleArrows();
}

void ScrollBar::setBevelLines(int lines)
{
    m_style.bevelLines = lines;
    restyleArrows();
}

void ScrollBar::setBevelLightColour(Colour colour)
{
    m_style.bevelLight = colour;
    restyleArrows();
}

void ScrollBar::setBevelDarkColour(Colour colour)
{
    m_style.bevelDark = colour;
    restyleArrows();
}

void ScrollBar::setBorderColour(Colour colour)
{
    m_style.border = colour;
    // Going to or from no colour changes the border width, and with it the arrows' rectangles.
    placeArrows();
}

void ScrollBar::setThickness(int pixels)
{
    m_thickness = pixels;
}

void ScrollBar::setLeftArrowPictures(const StatePictures& pictures)
{
    m_style.leftArrow = pictures;
    if (!m_vertical)
        showAtCorner(m_firstArrow, pictures);
}

void ScrollBar::setRightArrowPictures(const StatePictures& pictures)
{
    m_style.rightArrow = pictures;
    if (!m_vertical)
        showAtCorner(m_secondArrow, pictures);
}

void ScrollBar::setRange(int minimum, int maximum)
{
    m_reversed = minimum > maximum;
    // The ends are stored in order: setRange(10, 0) keeps 0 to 10 with m_value 0, which value()
    // reports as 10.
    m_minimum = m_value = std::min(minimum, maximum);
    m_maximum = std::max(minimum, maximum);
    redraw();
}

void ScrollBar::setPosition(int position)
{
    const int clamped = std::clamp(position, m_minimum, m_maximum);
    // In a range set as 10 to 0, position 3 is stored as 7, and value() turns it back into 3.
    m_value = m_reversed ? m_minimum + m_maximum - clamped : clamped;
    redraw();
}

Rect ScrollBar::thumbRect() const
{
    const int size = thumbSize();
    const int start = hasArrows() ? size + 1 : 0;
    // With arrows, length 200, size 20 and no border, the thumb starts at 21 and can travel 139
    // pixels; value 50 of 0 to 100 puts it at 90. Travel is kept from going negative because clamp
    // needs its bounds in order.
    const int travel = std::max(length() - (hasArrows() ? 3 : 1) * size - 1 - 2 * borderWidth(), 0);
    const int offset = m_dragPoint ? std::clamp(*m_dragPoint - size / 2 - borderWidth(), start, start + travel)
                                   : start + rescaled(m_value - m_minimum, m_maximum - m_minimum, travel);
    return Rect::at(borderWidth(), borderWidth(), size, size).moved(m_vertical ? Point{0, offset} : Point{offset, 0});
}

void ScrollBar::draw()
{
    if (!isCreated())
        return;
    engine().graphics().setDrawScale({});
    m_firstArrow.redraw();
    m_secondArrow.redraw();

    copyParentBackground(m_style.track);
    canvas().drawBevelRect(canvas().bounds(), m_style.border, m_style.border, borderWidth());
    if (m_style.trackPicture)
        canvas().tileSprite(*m_style.trackPicture, canvas().bounds());

    const Rect thumb = thumbRect();
    if (const Sprite* grip = m_style.thumbPicture)
        grip->draw(canvas(), {thumb.left + (thumb.width() - grip->width()) / 2,
                              thumb.top + (thumb.height() - grip->height()) / 2});
    canvas().drawBevelRect(thumb, m_style.bevelLight, m_style.bevelDark, m_style.bevelLines);
}

/// Whether that changed it.
bool ScrollBar::moveValueTo(int value)
{
    const int before = std::exchange(m_value, std::clamp(value, m_minimum, m_maximum));
    return m_value != before;
}

/// The parent may reset or destroy the bar, so this comes last in every handler.
void ScrollBar::report(Report kind)
{
    const bool isFinal = kind == Report::Final;
    // Without the drag point, the redraw below puts the thumb where the value belongs.
    if (isFinal)
        m_dragPoint.reset();
    redraw();

    // Everything needed is copied first, as no member may be read once the parent or the callback
    // has run.
    const WidgetRef<> listener = parent();
    const auto callback = changeCallback;
    const int id = m_id;
    const int position = value();
    if (listener && isFinal)
        listener->onScroll(id, position);
    else if (listener)
        listener->onScrollTrack(id, position);
    if (callback)
        callback(id, position);
    if (listener)
        listener->playSound(isFinal ? WidgetSound::ChildScrolled : WidgetSound::ChildScrollTracked);
}

/// The first step of a hold is never paused, and starts the pause.
bool ScrollBar::isPausing(Milliseconds pause)
{
    const platform::Microseconds now = platform::backend().now();
    // The time isn't renewed, so once the pause is over later calls pass: with 250 ms, calls at 0
    // and from 250 on may step, those between may not.
    if (m_firstStepTime)
        return now - *m_firstStepTime < pause * platform::kMillisecond;
    m_firstStepTime = now;
    return false;
}

int ScrollBar::valueAtPointer(int pointer) const
{
    const int size = thumbSize();
    const int track = length() - 3 * size - 2 * borderWidth();
    // Undoes the thumb's centring: with length 200, size 20, no border and range 0 to 100, pointer
    // 100 is 70 of 140, so 50. The result can lie outside the range; moveValueTo clamps it.
    return m_minimum + rescaled(pointer - size - size / 2 - borderWidth(), track, m_maximum - m_minimum);
}

int ScrollBar::valueAfterPaging(int pointer)
{
    const int thumbStart = along(thumbRect().topLeft());
    const bool isBeyondThumb = m_pagingDirection < 0 ? pointer < thumbStart : pointer >= thumbStart + thumbSize();
    // The direction is fixed at the press, so paging ends when the thumb reaches or passes the
    // pointer instead of swinging back.
    if (isPausing(2 * m_style.stepInterval) || !isBeyondThumb)
        return m_value;
    return m_value + m_pagingDirection * m_style.page;
}

void ScrollBar::onLeftButtonDown(Point at)
{
    captureMouse();
    const int fromThumb = along(at) - along(thumbRect().topLeft());
    // For a thumb at 90 of size 20, a press at 50 pages back, one at 130 pages forward and one at
    // 100 drags.
    m_pagingDirection = fromThumb < 0 ? -1 : fromThumb >= thumbSize() ? 1 : 0;
    m_firstStepTime.reset();
    if (m_pagingDirection != 0)
        onMouseMove(at);
}

void ScrollBar::onMouseMove(Point at)
{
    if (desktop().pressTarget() != this || !desktop().wasLeftPress())
        return;
    m_movedByKey = false;
    if (m_pagingDirection == 0)
        m_dragPoint = along(at);
    // When the pointer moves without changing the value, the redraw still lets the dragged thumb
    // follow it.
    if (moveValueTo(m_dragPoint ? valueAtPointer(*m_dragPoint) : valueAfterPaging(along(at))))
        report(Report::Tracking);
    else
        redraw();
}

void ScrollBar::onLeftButtonUp(Point /*at*/)
{
    m_dragPoint.reset();
    m_firstStepTime.reset();
    redraw();
    releaseMouse();
}

void ScrollBar::onLeftClick(Point /*at*/)
{
    m_movedByKey = false;
    report(Report::Final);
}

void ScrollBar::onCommand(int arrow)
{
    if (arrow != kFirstArrow && arrow != kSecondArrow)
        return;
    m_firstStepTime.reset();
    m_movedByKey = false;
    // The result is ignored: a click at the end of the range still gives a final report.
    moveValueTo(m_value + stepOf(arrow));
    report(Report::Final);
}

bool ScrollBar::onChildButtonDown(int arrow)
{
    if (isPausing(m_style.stepInterval))
        return true;
    const platform::Microseconds start = platform::backend().now();
    // Copied before report, after which the bar may be gone. The start is also taken before it, so
    // the time the parent uses counts towards the step.
    const int stepsPerSecond = m_style.stepsPerSecond;
    m_movedByKey = false;
    if (moveValueTo(m_value + stepOf(arrow)))
        report(Report::Tracking);
    // Whole milliseconds: 30 steps a second gives 33 ms a step.
    if (stepsPerSecond > 0)
        platform::backend().sleepUntil(start + 1000 / stepsPerSecond * platform::kMillisecond);
    return true;
}

bool ScrollBar::onCommandKey(char /*character*/, KeyCode key)
{
    // A vertical bar takes only Page Up and Page Down, a horizontal one only Home and End. Home
    // goes to the stored minimum, which a reversed bar reports as its maximum.
    if (key == (m_vertical ? Key::PageUp : Key::Home))
        moveValueTo(m_vertical ? m_value - m_style.page : m_minimum);
    else if (key == (m_vertical ? Key::PageDown : Key::End))
        moveValueTo(m_vertical ? m_value + m_style.page : m_maximum);
    else
        return false;
    // Set before report so that the parent can read it through wasMovedByKey.
    m_movedByKey = true;
    report(Report::Final);
    return true;
}

std::unique_ptr<AttachedScrollBar> makeOwnScrollBar(Widget& owner, int id, const Rect& area)
{
    auto bar = std::make_unique<ScrollBar>(owner.engine());
    bar->setup(area, owner, id, {}, Placement::FrameArea);
    return bar;
}

} // namespace engine
