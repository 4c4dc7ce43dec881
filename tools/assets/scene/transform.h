#pragma once

#include "assets/kit/colour.h"

#include <glm/mat3x3.hpp>

/// Models composed in code, and the ray tracer that turns them into pictures.
/// One unit is the side of a map tile. On the map x runs to the south-east, y to the north-east and z up.
namespace scene {

using kit::Colour;
using kit::Vec2;
using kit::Vec3;

/// Turns, scales and moves. In `a * b`, `b` happens first: `at(place) * turned(90) * scaled(2)`.
struct Transform {
    glm::mat3 axes{1};
    Vec3 origin{0};

    Vec3 operator()(Vec3 point) const { return axes * point + origin; }
    friend Transform operator*(const Transform& outer, const Transform& inner)
    {
        return {outer.axes * inner.axes, outer(inner.origin)};
    }
};

inline Transform at(Vec3 place)
{
    return {glm::mat3{1}, place};
}

inline Transform at(float x, float y, float z = 0)
{
    return at(Vec3{x, y, z});
}

inline Transform scaled(Vec3 factors)
{
    return {glm::mat3{factors.x, 0, 0, 0, factors.y, 0, 0, 0, factors.z}};
}

inline Transform scaled(float factor)
{
    return {glm::mat3{factor}};
}

/// By an angle in degrees, anticlockwise for someone at whom the axis points.
Transform rotated(Vec3 axis, float degrees);

/// About z: turns x toward y.
inline Transform turned(float degrees)
{
    return rotated({0, 0, 1}, degrees);
}

/// About y: tips z toward x, so that something facing along x bows.
inline Transform pitched(float degrees)
{
    return rotated({0, 1, 0}, degrees);
}

/// About x: turns y toward z.
inline Transform rolled(float degrees)
{
    return rotated({1, 0, 0}, degrees);
}

/// Moves the origin to `from` and tips z, by the shortest way, until it points at `to`.
Transform aimed(Vec3 from, Vec3 to);

} // namespace scene
