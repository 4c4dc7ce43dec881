/*
 * Draws the translucent plate from rectangles that all derive from topCentre and halfWidth: two
 * strips of text, the boxes beside them and a frame around the whole. draw lays down the frame,
 * then the fills, then the text, so that no fill covers the letters.
 */
#include "interface/map/banner.h"

#include "engine/graphics/gl_overlay.h"
#include "interface/style/colours.h"

namespace interface {
namespace {

using engine::Rect;

constexpr int kStripHeight = 10;
constexpr auto kStripGrey = engine::Colour::raw(0x24A5);

// How much of the map shows through, in percent.
constexpr int kFirstStripClarity = 50;
constexpr int kClarity = 25;

void drawFrame(engine::Canvas& canvas, const Rect& frame)
{
    engine::GlOverlay lines;
    lines.begin(canvas);
    lines.setColour(kBlack);
    lines.drawLine({frame.left, frame.top}, {frame.right, frame.top});
    lines.drawLine({frame.right, frame.top}, {frame.right, frame.bottom});
    lines.drawLine({frame.right, frame.bottom}, {frame.left, frame.bottom});
    lines.drawLine({frame.left, frame.bottom}, {frame.left, frame.top});
}

} // namespace

Rect Banner::secondStrip() const
{
    Rect strip = strips();
    // Measured from the bottom, so 21 - 2 * 10 = 1 row stays free between the strips; draw fills
    // it with the owner's colour.
    strip.top = strip.bottom - kStripHeight;
    return strip;
}

Rect Banner::frame() const
{
    Rect whole = leftBox().united(hasRightBox ? rightBox() : strips());
    // Only the right side moves. With topCentre.x 100, halfWidth 40, frameGap 2 and no right box,
    // the frame runs from 36 to 142.
    whole.right += frameGap;
    return whole;
}

void Banner::draw(engine::Canvas& canvas) const
{
    const Rect first = Rect::at(strips().topLeft(), {strips().width(), kStripHeight});
    const Rect second = secondStrip();

    drawFrame(canvas, frame());
    canvas.fillRectTranslucent(first, kBlack, kFirstStripClarity);
    canvas.fillRectTranslucent({first.left, first.bottom, first.right, second.top}, ownerColour, kClarity);
    canvas.fillRectTranslucent(second, kStripGrey, kClarity);
    canvas.fillRectTranslucent(leftBox(), ownerColour, kClarity);
    if (hasRightBox)
        canvas.fillRectTranslucent(rightBox(), ownerColour, kClarity);

    canvas.setTextColours(kWhite);
    canvas.drawTextInRect(firstLine, first);
    canvas.drawTextInRect(secondLine, second);
}

} // namespace interface
