/*
 * Turns mouse events into presses, repeats, releases and clicks, which go to the parent and to the
 * button's callbacks. The pressed flag tells a first press from a repeat, and one timer drives the
 * repeats by calling the mouse-down handler again. Handlers may destroy the button, so the repeat
 * and click paths hold a weak reference and check it before touching members. The drawing helpers
 * at the end give derived buttons a flat bevelled face or one made of sprites.
 */
#include "engine/widgets/button.h"

#include "engine/engine.h"

namespace engine {

StatePictures statePictures(std::span<const Sprite, 3> sprites)
{
    return {&sprites[0], &sprites[1], &sprites[2]};
}

Button::Button(Engine& engine) : ImageWidget(engine), m_appearance(style().appearance), m_repeatTimer(engine) {}

const ButtonStyle& Button::style() const
{
    return engine().shared<ButtonStyle>();
}

void Button::initState()
{
    ImageWidget::reset();
    m_id = 0;
    m_faceCaption.clear();
    m_hint.clear();
    // This is a copy, so later changes to the shared appearance reach the button only at the next
    // `initState`. The hooks are read from the shared style at each click.
    m_appearance = style().appearance;
    m_settings = {};
    clickCallback = nullptr;
    pressCallback = nullptr;
}

Status Button::setup(std::string_view caption, int id, const Rect& area, Widget& parent, Placement placement)
{
    // The caption may be a view of the present one.
    std::string newCaption(caption);
    // The call is virtual, so a derived button drops its own settings too. Whatever should last
    // has to be set after `setup`.
    initState();
    m_faceCaption = std::move(newCaption);
    m_id = id;

    WidgetFlags flags{WidgetFlag::Child, WidgetFlag::Shaped, WidgetFlag::NoDoubleClicks};
    flags.set(WidgetFlag::InFrameArea, placement == Placement::FrameArea);
    if (const Status status = setupInRect(area, flags, &parent); status != Status::Ok)
        return status;
    canvas().setTextLook(style().text);
    show();
    return Status::Ok;
}

void Button::setTextColours(Colour colour, Colour shadow, Point shadowOffset)
{
    canvas().setTextColours(colour, shadow, shadowOffset);
}

void Button::setBraceTextColours(Colour colour, Colour shadow, Point shadowOffset)
{
    canvas().setBraceTextColours(colour, shadow, shadowOffset);
}

void Button::setBracketTextColours(Colour colour, Colour shadow, Point shadowOffset)
{
    canvas().setBracketTextColours(colour, shadow, shadowOffset);
}

void Button::setToggleState(bool on)
{
    // The new state is stored before the parent hears of it, so a handler that sets the same state
    // again ends here instead of recursing.
    if (std::exchange(m_toggled, on) == on)
        return;
    redraw();
    if (parent())
        parent()->onChildToggled(m_id, on);
}

void Button::setAutoRepeat(Milliseconds delay, Milliseconds interval)
{
    m_settings.repeatDelay = delay;
    m_settings.repeatInterval = interval;
}

void Button::clearPressed()
{
    m_repeatTimer.stop();
    if (std::exchange(m_pressed, false))
        redraw();
}

void Button::hide()
{
    m_pressed = false;
    m_repeatTimer.stop();
    ImageWidget::hide();
}

void Button::onFocus(bool /*gained*/)
{
    redraw();
}

bool Button::isHeldByLeftButton() const
{
    return desktop().pressTarget() == this && desktop().wasLeftPress();
}

void Button::onLeftButtonDown(Point /*at*/)
{
    if (!parent())
        return;
    captureMouse();
    desktop().hideWidgetHint();
    // Repeats come through here as well, so the minimum press time counts from the latest repeat,
    // not from the first press.
    m_pressTime = platform::backend().now();
    if (m_pressed)
        repeat();
    else
        beginPress();
}

void Button::beginPress()
{
    m_pressed = true;
    armRepeat();
    redraw();
    parent()->playSound(WidgetSound::ChildButtonPressed);
    parent()->onChildButtonFirstPress(m_id);
}

void Button::endPress()
{
    clearPressed();
    parent()->playSound(WidgetSound::ChildButtonReleased);
    parent()->onChildButtonReleased(m_id);
}

void Button::repeat()
{
    // Becomes null if a handler destroys the button.
    const WidgetRef<> self = this;
    if (!m_settings.silent) {
        parent()->playSound(WidgetSound::ChildButtonRepeated);
        // A parent that answers true starts the timer over with the initial delay; otherwise it
        // keeps its present pace.
        if (parent()->onChildButtonDown(m_id) && self && m_pressed)
            armRepeat();
    }
    // The copy keeps the function alive while it runs, even if it replaces `pressCallback` or
    // destroys the button.
    if (const auto callback = self ? pressCallback : nullptr)
        callback(m_id);
}

void Button::armRepeat()
{
    // Tests whether a delay was set at all; a delay of 0 counts as set.
    if (!m_settings.repeatDelay)
        return;
    // A delay of 400 with an interval of 50 repeats every 50 ms; with an interval of 0, every 400
    // ms.
    const Milliseconds interval = m_settings.repeatInterval > 0 ? m_settings.repeatInterval : *m_settings.repeatDelay;
    m_repeatTimer.startOnce(*m_settings.repeatDelay, [this, interval] {
        m_repeatTimer.startRepeating(interval, [this] {
            // A dialog that opens meanwhile takes the mouse away, and the release with it.
            if (hasCapture())
                onLeftButtonDown({});
            else
                clearPressed();
        });
    });
}

void Button::onLeftClick(Point /*at*/)
{
    releaseMouse();
    m_repeatTimer.stop();
    const WidgetRef<> self = this;
    // A silent button skips the OK hook too, not just the parent.
    if (parent() && !m_settings.silent) {
        if (m_id == kCommandOk && style().okClickHook)
            style().okClickHook();
        parent()->playSound(WidgetSound::ChildButtonClicked);
        parent()->onCommand(m_id);
    }
    if (const auto callback = self ? clickCallback : nullptr)
        callback(m_id);
    // The pressed look lasts until the handlers are done, and is cleared only if the button
    // survived them.
    if (self)
        clearPressed();
}

void Button::onLeftButtonUp(Point /*at*/)
{
    releaseMouse();
    if (!parent())
        return;
    m_repeatTimer.stop();
    platform::Backend& clock = platform::backend();
    // With a minimum of 125 ms, a release after 40 ms blocks here for the remaining 85. The repeat
    // timer has already been stopped.
    const platform::Microseconds earliest = m_pressTime + m_settings.minimumPressTime * platform::kMillisecond;
    if (clock.now() < earliest)
        clock.sleepUntil(earliest);
    if (m_pressed)
        endPress();
}

void Button::onMouseMove(Point at)
{
    if (!isHeldByLeftButton())
        return;
    // Dragging off the button ends the press and reports a release; dragging back on starts a new
    // one. A move inside while pressed counts as a repeat, even when no auto-repeat is set.
    if (!canvas().bounds().contains(at)) {
        if (m_pressed)
            endPress();
    } else if (!m_pressed) {
        beginPress();
    } else if (isLeftButtonDown()) {
        onLeftButtonDown(at);
    }
}

void Button::onMouseLeave(Point at)
{
    // The qualified call bypasses any override of `onMouseMove` in a derived button.
    Button::onMouseMove(at);
}

void Button::onRightClick(Point /*at*/)
{
    showHintNow();
}

void Button::showHintNow()
{
    if (isVisible() && !m_hint.empty())
        showHint(m_hint, clientOnScreen());
}

Rect Button::drawFlatFace(bool sunken, FocusRing focusRing)
{
    const ButtonAppearance& look = m_appearance;
    Rect area = canvas().bounds();
    int bevelLines = look.bevelLines;
    // The focus ring is a second outline line, so without an outline none is drawn. With two bevel
    // lines, an unfocused face takes 1 + 2 lines and a focused one 2 + 1, which keeps the inner
    // area the same; with `Extra` it takes 2 + 2.
    if (!look.outline.isNone()) {
        area = canvas().drawBevelRect(area, look.outline, look.outline, hasFocus() ? 2 : 1);
        if (hasFocus() && focusRing == FocusRing::ReplacesBevelLine)
            --bevelLines;
    }
    return sunken ? canvas().drawBevelRect(area, look.bevelDark, look.bevelLight, bevelLines)
                  : canvas().drawBevelRect(area, look.bevelLight, look.bevelDark, bevelLines);
}

void Button::drawFacePieces(const FacePieces& pieces)
{
    // The names bind by position and must follow the order of the fields in `FacePieces`.
    const auto& [left, right, top, bottom, topLeft, topRight, bottomLeft, bottomRight, centre] = pieces;
    const auto [width, height] = canvas().size();
    // An edge is used only when the corners at both its ends exist.
    const BorderSet frame{.topLeft = topLeft,
                          .topRight = topRight,
                          .bottomLeft = bottomLeft,
                          .bottomRight = bottomRight,
                          .top = topLeft && topRight ? top : nullptr,
                          .bottom = bottomLeft && bottomRight ? bottom : nullptr,
                          .left = topLeft && bottomLeft ? left : nullptr,
                          .right = topRight && bottomRight ? right : nullptr};
    canvas().drawBorderBox(canvas().bounds(), frame);

    if (centre && frame.left && frame.right && frame.top && frame.bottom) {
        const Size inside{width - left->width() - right->width(), height - top->height() - bottom->height()};
        canvas().tileSprite(*centre, Rect::at({right->width(), top->height()}, inside));
    }
}

} // namespace engine
