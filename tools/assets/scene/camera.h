#pragma once

#include "assets/scene/transform.h"
#include "base/rect.h"

namespace scene {

/// On the map, the pixels that one unit covers across the screen, and those that one unit of height covers.
inline constexpr float kMapPixelsPerUnit = 64 * std::numbers::sqrt2_v<float>;
inline constexpr float kMapPixelsPerHeight = kMapPixelsPerUnit * std::numbers::sqrt3_v<float> / 2;

/// The point of the ground that the map shows so many pixels right of and below the origin.
constexpr Vec2 groundUnder(Vec2 pixels)
{
    return {pixels.x / 128 + pixels.y / 64, pixels.x / 128 - pixels.y / 64};
}

/// How many pixels right of and below the origin the map shows a point of the ground.
constexpr Vec2 pixelsOf(Vec2 ground)
{
    return {64 * (ground.x + ground.y), 32 * (ground.x - ground.y)};
}

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Of length 1.
};

class Camera {
public:
    /// The map's view, in which a unit square is the 128 x 64 diamond. The world's origin falls on `origin`.
    static Camera map(base::Size size, Vec2 origin, float zoom = 1);

    /// Without perspective, from `elevation` degrees above the ground. With a `turn` of 0 it looks along y with x to
    /// the right; the map's is 45.
    static Camera orthographic(base::Size size, Vec2 origin, float pixelsPerUnit, float turn, float elevation);

    /// `fieldOfView` is in degrees from the picture's top to its bottom.
    static Camera perspective(base::Size size, Vec3 eye, Vec3 target, float fieldOfView);

    base::Size size() const { return m_size; }
    bool hasPerspective() const { return m_hasPerspective; }

    /// The ray through a point of the picture; a pixel's centre is at (x + 0.5, y + 0.5).
    Ray rayThrough(Vec2 pixel) const;
    /// Where a point in front of the camera appears.
    Vec2 project(Vec3 point) const;

private:
    Camera(base::Size size, Vec2 centre, Vec3 eye, Vec3 forward, Vec3 right, float scale, bool hasPerspective);

    base::Size m_size;
    Vec2 m_centre;
    Vec3 m_eye;
    Vec3 m_forward;
    Vec3 m_right;
    Vec3 m_down;
    float m_scale; ///< Pixels a unit; with perspective, one unit from the eye.
    bool m_hasPerspective;
};

} // namespace scene
