/*
 * Draws a push button over its parent's background, with a face made of pictures or a flat one,
 * and a caption that shifts while the button is pressed.
 */
#include "engine/widgets/dialog_button.h"

#include "engine/engine.h"

namespace engine {

DialogButton::DialogButton(Engine& engine)
    : Button(engine), m_normalPieces(style().dialogButtonPieces), m_pressedPieces(style().pressedDialogButtonPieces)
{}

void DialogButton::initState()
{
    Button::initState();
    m_normalPieces = style().dialogButtonPieces;
    m_pressedPieces = style().pressedDialogButtonPieces;
}

void DialogButton::setPieces(const FacePieces& normal, const FacePieces& pressed)
{
    m_normalPieces = normal;
    m_pressedPieces = pressed;
    redraw();
}

void DialogButton::draw()
{
    // Without a parent there is no background to copy, so nothing is drawn.
    if (!parent())
        return;
    engine().graphics().setDrawScale({});
    copyParentBackground(appearance().face);

    const int bevel = appearance().bevelLines;
    Rect textArea = canvas().bounds().inflated(-bevel, -bevel);
    if (m_normalPieces.topLeft)
        drawFacePieces(isPressed() ? m_pressedPieces : m_normalPieces);
    else
        textArea = drawFlatFace(isPressed(), FocusRing::ReplacesBevelLine);
    // With a bevel of 2, a pressed caption moves 2 pixels right and 2 down.
    canvas().drawTextInRect(caption(), isPressed() ? textArea.moved({bevel, bevel}) : textArea);
}

} // namespace engine
