#pragma once

#include "engine/graphics/canvas.h"

namespace rules {
class Unit;
}

namespace interface {

struct InterfaceArt;

/// Whether a line is drawn under the bar for each unit of the stack.
enum class StackMarks { No, Yes };

/// The bar beside a unit, whose foot is at (6, 24) from `at`, with the light over it that tells of the moves left.
void drawHitPointBar(const InterfaceArt& art, engine::Canvas& canvas, const rules::Unit& unit, engine::Point at,
                     StackMarks stackMarks);

/// That light alone. Only the local player's units have one.
void drawMovesIndicator(const InterfaceArt& art, engine::Canvas& canvas, const rules::Unit& unit, engine::Point at);

} // namespace interface
