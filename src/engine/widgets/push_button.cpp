/*
 * Draws a button from the face stored for its current state and runs its hover. Pointer moves
 * begin and end the hover, which sets the flag that state() reads, starts or stops the hint timer
 * and tells the parent. Drawing asks state() for the look, paints the first kind of face available
 * for it, then fits the caption into the room left. Without a parent it neither draws nor begins a
 * hover.
 */
#include "engine/widgets/push_button.h"

#include "engine/engine.h"

namespace engine {
namespace {

constexpr int kCaptionInset = 3;
constexpr std::string_view kEllipsis = "...";

} // namespace

PushButton::PushButton(Engine& engine) : Button(engine), m_hintTimer(engine)
{
    takeDefaultFace();
}

// Replaces the whole face, so icons, mask, text colours, forced state, pressed offset and hint
// delay fall back to their defaults too; set them after initState.
void PushButton::takeDefaultFace()
{
    m_face = {};
    m_face.boxes = style().pushButtonBoxes;
    m_face.pieces = style().pushButtonPieces;
}

void PushButton::initState()
{
    Button::initState();
    setToggleState(false);
    takeDefaultFace();
}

Status PushButton::setupWithIcons(int id, Point at, Widget& parent, const StatePictures& icons)
{
    const Status status = setup({}, id, Rect::at(at, icons.normal ? icons.normal->size() : Size{}), parent);
    setIcons(icons);
    return status;
}

void PushButton::setIcons(const StatePictures& icons)
{
    m_face.icons = icons;
    redraw();
}

void PushButton::setIconMask(const Sprite* mask, const Canvas* background)
{
    m_face.iconMask = mask;
    m_face.iconBackground = background;
    redraw();
}

void PushButton::setPieces(const PerState<FacePieces>& pieces)
{
    m_face.pieces = pieces;
    redraw();
}

void PushButton::setStateTextColours(const PerState<Colour>& colours)
{
    m_face.textColours = colours;
    redraw();
}

void PushButton::setForcedState(std::optional<ButtonState> state)
{
    m_face.forcedState = state;
    redraw();
}

ButtonState PushButton::state() const
{
    // A forced look wins over a press or toggle, and these win over hovering.
    if (m_face.forcedState)
        return *m_face.forcedState;
    if (isPressed() || isToggled())
        return ButtonState::Pressed;
    return m_hovered ? ButtonState::Hovered : ButtonState::Normal;
}

void PushButton::hide()
{
    // Cleared directly, not through endHover. Stopping the timer keeps a pending hint from
    // appearing for a hidden button.
    m_hovered = false;
    m_hintTimer.stop();
    Button::hide();
}

void PushButton::onMouseMove(Point at)
{
    // While this button holds the press, the base class follows the pointer and no hover begins or
    // ends here.
    if (desktop().pressTarget() == this) {
        Button::onMouseMove(at);
        return;
    }
    const bool inside = canvas().bounds().contains(at);
    if (inside && !m_hovered)
        beginHover();
    else if (!inside && m_hovered)
        endHover();
}

void PushButton::onMouseLeave(Point at)
{
    if (isHeldByLeftButton())
        Button::onMouseMove(at);
    else if (m_hovered)
        endHover();
}

void PushButton::beginHover()
{
    if (!parent())
        return;
    if (style().hoverHook)
        style().hoverHook();
    // Set before redraw, so that state() already answers Hovered unless the button is pressed,
    // toggled or forced.
    m_hovered = true;
    redraw();
    if (m_face.hintDelay == 0) {
        showHintNow();
    } else if (!hintText().empty()) {
        m_hintTimer.startOnce(m_face.hintDelay, [this] {
            // Its click may have opened a dialog, under which it hears nothing of the pointer.
            if (desktop().findMouseTarget(platform::backend().pointer()).widget == this)
                showHintNow();
        });
    }
    parent()->playSound(WidgetSound::ChildButtonHovered);
    parent()->onChildHover(id(), true);
}

void PushButton::endHover()
{
    platform::backend().setCursor(platform::Cursor::Arrow);
    m_hintTimer.stop();
    if (!hintText().empty())
        desktop().hideWidgetHint();
    m_hovered = false;
    redraw();
    if (parent())
        parent()->onChildHover(id(), false);
}

void PushButton::draw()
{
    if (!parent())
        return;
    engine().graphics().setDrawScale({});
    copyParentBackground(canvas().colourKey());
    const Rect inside = drawFace();
    if (!caption().empty())
        drawCaption(inside);
}

/// Answers the room that it leaves for the caption.
Rect PushButton::drawFace()
{
    const ButtonState look = state();
    // Looked up for this one state: a button with only a normal icon falls through to the box,
    // pieces or flat face when hovered.
    if (const Sprite* icon = m_face.icons[look]) {
        drawIcon(*icon);
    } else if (const BorderSet* box = m_face.boxes[look]) {
        canvas().drawBorderBox(canvas().bounds(), *box);
    } else if (m_face.pieces[look].topLeft) {
        drawFacePieces(m_face.pieces[look]);
    } else {
        // Left clear, the face would let clicks through.
        copyParentBackground(appearance().face);
        return drawFlatFace(look == ButtonState::Pressed, FocusRing::Extra);
    }
    return canvas().bounds();
}

void PushButton::drawIcon(const Sprite& icon)
{
    const Point at{(canvas().width() - icon.width()) / 2, (canvas().height() - icon.height()) / 2};
    if (!m_face.iconMask || !m_face.iconBackground) {
        icon.draw(canvas(), at);
        return;
    }
    Canvas underlay(engine());
    underlay.create(canvas().size());
    // Takes the part of the background at the button's own position, so both must use the same
    // coordinates.
    m_face.iconBackground->copyTo(underlay, Rect::at(position(), canvas().size()), {});
    icon.drawWithMask(*m_face.iconMask, underlay, canvas(), at);
}

void PushButton::drawCaption(Rect area)
{
    if (const Colour colour = m_face.textColours[state()]; !colour.isNone())
        setTextColours(colour);
    if (parent()->drawChildCaption(*this, caption(), id()))
        return;
    if (state() == ButtonState::Pressed)
        area = area.moved(m_face.pressedTextOffset);
    area = area.inflated(-kCaptionInset, 0);

    const int lineCount = static_cast<int>(canvas().wrapLines(caption(), area.width()).size());
    // The last line counts only its capitals: two lines with a line height of 16 and a cap height
    // of 10 need 26 pixels, and in an area 30 high start 2 pixels down.
    const int height = (lineCount - 1) * canvas().lineHeight() + canvas().capHeight();
    const bool fits = lineCount == 1 ? canvas().textWidth(caption()) <= area.width() : height <= area.height();
    if (fits) {
        canvas().drawWrappedTextCentredInWidth(caption(), {area.left, area.top + (area.height() - height) / 2},
                                               area.width());
        return;
    }
    // Drawn before the clip is set, which would cut it off; the caption is then clipped where the
    // ellipsis begins.
    canvas().drawTextRightInRect(kEllipsis, area);
    const Canvas::ClipScope clip(canvas(), {0, 0, area.right - canvas().textWidth(kEllipsis), canvas().height()});
    canvas().drawTextLeftInRect(caption(), area);
}

} // namespace engine
