/*
 * Draws the small and large pictures of encyclopedia pages. A small square is built up in layers:
 * the frame colour, a shaded plate, then the picture scaled by drawFitted. A large picture comes
 * either from a file, drawn at its own size and clipped, or from a sprite, scaled by the same
 * drawFitted. A sprite that tests false is left out.
 */
#include "screens/encyclopedia/page_pictures.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/sprite.h"
#include "screens/encyclopedia/lorecodex.h"

#include <algorithm>

namespace screens {
namespace {

constexpr int kSquare = 36;
constexpr int kSmallSide = 32;
constexpr int kLargeSide = 128;
constexpr engine::Point kSmallInset{2, 2};
constexpr engine::Point kFileInset{1, 1};
// At kLargePicture, 522, 48, a sprite's box therefore runs from 515, 41 to 643, 169.
constexpr engine::Point kSpriteOutset{-7, -7};

// The plate inside a small square: a slate well, lit from the top left, so that a figure or a good drawn with
// clear pixels stands on the same dark ground as the page's large picture and not on the bare frame colour.
struct Rgb {
    int red, green, blue;
};
constexpr Rgb kPlateTop{0x2f, 0x44, 0x58};
constexpr Rgb kPlateBottom{0x12, 0x1b, 0x25};
constexpr engine::Colour kPlateLight = engine::Colour::rgb(0x5a, 0x7a, 0x92);
constexpr engine::Colour kPlateShade = engine::Colour::rgb(0x08, 0x0c, 0x12);

void drawPlate(engine::Canvas& canvas, engine::Point at)
{
    for (int row = 0; row < kSmallSide; ++row) {
        // Row 0 gives the top value and row 31 the bottom one. Multiplying before dividing keeps
        // the steps in between: red runs from 47 to 18 and is 47 - 29 * 15 / 31 = 33 at row 15.
        const auto along = [row](int top, int bottom) { return top + (bottom - top) * row / (kSmallSide - 1); };
        canvas.fillRect(engine::Rect::at({at.x, at.y + row}, {kSmallSide, 1}),
                        engine::Colour::rgb(along(kPlateTop.red, kPlateBottom.red),
                                            along(kPlateTop.green, kPlateBottom.green),
                                            along(kPlateTop.blue, kPlateBottom.blue)));
    }
    canvas.drawBevel(at, {at.x + kSmallSide - 1, at.y + kSmallSide - 1}, kPlateLight, kPlateShade);
}

void drawFitted(engine::Canvas& canvas, const engine::Sprite& sprite, engine::Point at, int side)
{
    const int longest = std::max(sprite.width(), sprite.height());
    if (longest <= 0)
        return;
    // Both directions use the scale side / longest, which keeps the proportions: 64 x 48 in a side
    // of 32 becomes 32 x 24. The test above keeps the divisor from being zero.
    sprite.drawScaled(canvas, at, {side, side, longest});
}

} // namespace

void drawSmallSquare(engine::Canvas& canvas, engine::Point at, engine::Colour frame, const engine::Sprite* picture)
{
    canvas.fillRect(engine::Rect::at(at, {kSquare, kSquare}), frame);
    if (picture && *picture) {
        drawPlate(canvas, at + kSmallInset);
        drawFitted(canvas, *picture, at + kSmallInset, kSmallSide);
    }
}

void drawLargeFile(Lorecodex& codex, engine::Point at, std::string_view file)
{
    const engine::Sprite& sprite = codex.picture(file);
    if (!sprite)
        return;
    const engine::Point corner = at + kFileInset;
    // A file larger than 128 pixels is cut off, not shrunk. The scope is a named variable so that
    // it lasts until the drawing is done.
    const engine::Canvas::ClipScope clip(codex.canvas(), engine::Rect::at(corner, {kLargeSide, kLargeSide}));
    sprite.draw(codex.canvas(), corner);
}

void drawLargeSprite(Lorecodex& codex, engine::Point at, const engine::Sprite& sprite)
{
    if (sprite)
        drawFitted(codex.canvas(), sprite, at + kSpriteOutset, kLargeSide);
}

// The answer is a view, not a copy, so the chosen text has to outlive it.
std::string_view ownOr(std::string_view own, std::string_view fallback)
{
    return own.empty() ? fallback : own;
}

} // namespace screens
