/*
 * Draws the button in layers: the parent's background, the bevelled face, the picture and then the
 * caption over it. Pressing shifts picture and caption by the thickness of the bevel. The sprite
 * is only pointed at, so it must outlive its use here, and `setup` drops it through `initState`.
 */
#include "engine/widgets/bevel_button.h"

#include "engine/graphics/sprite.h"

namespace engine {

void BevelButton::initState()
{
    m_picture = nullptr;
    Button::initState();
}

void BevelButton::setPicture(const Sprite* picture)
{
    m_picture = picture;
    redraw();
}

void BevelButton::draw()
{
    if (!parent())
        return;
    copyParentBackground(appearance().face);
    const Rect face = drawFlatFace(isPressed(), FocusRing::ReplacesBevelLine);
    const int sink = isPressed() ? appearance().bevelLines : 0;
    if (m_picture)
        drawPicture(face.width() - sink, {sink, sink});
    canvas().drawTextInRect(caption(), face.moved({sink, sink}));
}

void BevelButton::drawPicture(int room, Point shift)
{
    // A shift rounds -3 to -2, where a division by two would give -1.
    const int bevel = appearance().bevelLines;
    // The shifts round down, also for a picture that is larger than the button.
    const Point at{(canvas().width() - m_picture->width() - bevel) >> 1,
                   (canvas().height() - m_picture->height() - bevel) >> 1};
    const int storedWidth = m_picture->storedSize().width;
    // With 30 pixels of room, a stored width of 60 is drawn at 30/60, half size in both
    // directions.
    if (room > 0)
        m_picture->drawScaled(canvas(), at + shift,
                              room < storedWidth ? DrawScale{room, room, storedWidth} : DrawScale{});
}

} // namespace engine
