#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

/// What every asset family is made with: pictures, noise, palettes, files and the family's `main`.
namespace kit {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using glm::mix;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTurn = 2 * kPi;

constexpr float radians(float degrees)
{
    return degrees * kPi / 180;
}

constexpr float square(float value)
{
    return value * value;
}

constexpr float clamp01(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

/// 0 at `from`, 1 at `to`, and an S-curve between them. `from` may be the larger.
constexpr float smoothStep(float from, float to, float value)
{
    const float t = clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// The larger of two values, with the crease rounded off where they are closer than `width`.
inline float smoothMax(float a, float b, float width)
{
    const float overlap = std::max(width - std::abs(a - b), 0.0F);
    return std::max(a, b) + overlap * overlap / (4 * width);
}

/// The unit vector at an angle in radians, anticlockwise from the x axis.
inline Vec2 heading(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}

/// Turned a quarter anticlockwise.
constexpr Vec2 perpendicular(Vec2 v)
{
    return {-v.y, v.x};
}

/// How far along the segment from `a` to `b` it comes nearest to `point`, 0..1.
inline float nearestAlong(Vec2 point, Vec2 a, Vec2 b)
{
    const Vec2 span = b - a;
    return clamp01(dot(point - a, span) / std::max(dot(span, span), 1e-12F));
}

/// The cubic Bezier curve from `a` to `d`.
template <typename Point>
Point bezier(Point a, Point b, Point c, Point d, float t)
{
    const float s = 1 - t;
    return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

} // namespace kit
