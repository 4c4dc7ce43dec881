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
constexpr engine::Point kSpriteOutset{-7, -7};

void drawFitted(engine::Canvas& canvas, const engine::Sprite& sprite, engine::Point at, int side)
{
    const int longest = std::max(sprite.width(), sprite.height());
    if (longest <= 0)
        return;
    sprite.drawScaled(canvas, at, {side, side, longest});
}

} // namespace

void drawSmallSquare(engine::Canvas& canvas, engine::Point at, engine::Colour frame, const engine::Sprite* picture)
{
    canvas.fillRect(engine::Rect::at(at, {kSquare, kSquare}), frame);
    if (picture && *picture)
        drawFitted(canvas, *picture, at + kSmallInset, kSmallSide);
}

void drawLargeFile(Lorecodex& codex, engine::Point at, std::string_view file)
{
    const engine::Sprite& sprite = codex.picture(file);
    if (!sprite)
        return;
    const engine::Point corner = at + kFileInset;
    const engine::Canvas::ClipScope clip(codex.canvas(), engine::Rect::at(corner, {kLargeSide, kLargeSide}));
    sprite.draw(codex.canvas(), corner);
}

void drawLargeSprite(Lorecodex& codex, engine::Point at, const engine::Sprite& sprite)
{
    if (sprite)
        drawFitted(codex.canvas(), sprite, at + kSpriteOutset, kLargeSide);
}

std::string_view ownOr(std::string_view own, std::string_view fallback)
{
    return own.empty() ? fallback : own;
}

} // namespace screens
