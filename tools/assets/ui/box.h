#pragma once

#include "assets/kit/vector.h"
#include "base/rect.h"

/// The interface kit: shapes, paints and the game's panels and buttons. Lengths are in pixels, and y grows downward.
namespace ui {

using kit::Vec2;

/// A rectangle whose edges need not lie between pixels.
struct Box {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Box() = default;
    constexpr Box(float left, float top, float right, float bottom) : left(left), top(top), right(right), bottom(bottom)
    {}
    constexpr Box(const base::Rect& rect) : Box(rect.left, rect.top, rect.right, rect.bottom) {}

    static constexpr Box at(float x, float y, float width, float height) { return {x, y, x + width, y + height}; }
    static constexpr Box around(Vec2 centre, float width, float height)
    {
        return at(centre.x - width / 2, centre.y - height / 2, width, height);
    }
    static constexpr Box around(Vec2 centre, float side) { return around(centre, side, side); }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr float shorterSide() const { return std::min(width(), height()); }
    /// The point that lies these shares of the way across and down.
    constexpr Vec2 point(float across, float down) const { return {left + width() * across, top + height() * down}; }
    constexpr Vec2 centre() const { return point(0.5F, 0.5F); }

    /// Smaller on each side; negative amounts make it larger.
    constexpr Box inset(float dx, float dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    constexpr Box inset(float by) const { return inset(by, by); }
    constexpr Box moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    /// The square in its middle whose side is that share of its shorter one.
    constexpr Box square(float share = 1) const { return around(centre(), shorterSide() * share); }

    /// Every pixel that it touches.
    base::Rect pixels() const
    {
        const auto down = [](float value) { return static_cast<int>(std::floor(value)); };
        return {down(left), down(top), -down(-right), -down(-bottom)};
    }
};

} // namespace ui
