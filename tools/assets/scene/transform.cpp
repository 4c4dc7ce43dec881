/*
 * Builds rotation matrices from an axis and an angle, and aims z at a point by one such turn.
 */
#include "assets/scene/transform.h"

namespace scene {

Transform rotated(Vec3 axis, float degrees)
{
    axis = normalize(axis);
    const Vec2 turn = kit::heading(kit::radians(degrees));
    const auto rotate = [&](Vec3 v) {
        return v * turn.x + cross(axis, v) * turn.y + axis * (dot(axis, v) * (1 - turn.x));
    };
    return {glm::mat3{rotate({1, 0, 0}), rotate({0, 1, 0}), rotate({0, 0, 1})}};
}

Transform aimed(Vec3 from, Vec3 to)
{
    const Vec3 direction = to - from;
    const float sideways = length(Vec2(direction));
    // Perpendicular to both z and the direction; straight up or down it would be a zero vector,
    // which cannot be normalised.
    const Vec3 hinge = sideways > 1e-7F ? Vec3{-direction.y, direction.x, 0} : Vec3{0, 1, 0};
    return at(from) * rotated(hinge, std::atan2(sideways, direction.z) * 180 / kit::kPi);
}

} // namespace scene
