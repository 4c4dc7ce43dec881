#pragma once

#include "assets/ui/shape.h"

#include <array>

/// The rig that paints every face in the game.
namespace portraits {

using kit::mix;
using kit::Vec2;
using ui::Box;
using ui::Path;

/// Points that a smooth curve passes through. A point that is given twice is a corner.
using Line = std::vector<Vec2>;

/// Multiply x by these to paint a thing on the left and on the right.
inline constexpr std::array kSides{-1.0F, 1.0F};

/// The point that lies a share of the way along the curve, each stretch between two points counting the same.
Vec2 along(const Line& line, float share);
/// Evenly many points of the curve, both ends among them.
Line sampled(const Line& line, int count);

Line onSide(float side, Line line);
Line shifted(Line line, Vec2 by);
Line reversed(Line line);
Line joined(Line first, const Line& second);
/// A right half that begins on the axis, and its mirror image: one line from left to right.
Line spread(const Line& rightHalf);

Path curve(const Line& line);
/// The closed curve through the points.
Path blob(const Line& outline);
/// The closed shape whose right half runs from the axis back to the axis.
Path symmetric(const Line& rightHalf);
/// What lies between two curves that run the same way.
Path between(const Line& first, const Line& second);
/// A stroke whose width passes through `widths` from end to end.
Path ribbon(const Line& spine, const std::vector<float>& widths);
/// A stroke that is pointed at both ends.
Path taper(const Line& spine, float width);
/// A leaf, a petal or a feather.
Path leaf(Vec2 root, Vec2 tip, float width);
Path oval(Vec2 centre, float radiusX, float radiusY);

} // namespace portraits
