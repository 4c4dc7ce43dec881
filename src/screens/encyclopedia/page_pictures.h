#pragma once

#include "engine/types.h"

#include <string_view>

namespace engine {
class Canvas;
class Sprite;
} // namespace engine

namespace screens {

class Lorecodex;

/// A 36-pixel square of the colour, with the picture shrunk or grown to 32 pixels inside. Null draws the square only.
void drawSmallSquare(engine::Canvas& canvas, engine::Point at, engine::Colour frame, const engine::Sprite* picture);
/// A picture file, at most 128 pixels square, a pixel in from the corner.
void drawLargeFile(Lorecodex& codex, engine::Point at, std::string_view file);
/// The game's own art, made 128 pixels across, standing out a little from the corner.
void drawLargeSprite(Lorecodex& codex, engine::Point at, const engine::Sprite& sprite);
/// The page's own file when it names one, else the default.
std::string_view ownOr(std::string_view own, std::string_view fallback);

} // namespace screens
