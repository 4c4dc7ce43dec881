/*
 * Turns picture points into rays and world points into picture points, with one set of axes
 * serving both directions. The factories derive the eye, the axes and the scale, and the private
 * constructor completes them with the downward axis. After that nothing changes, so `rayThrough`
 * and `project` stay each other's inverse.
 */
#include "assets/scene/camera.h"

namespace scene {

Camera::Camera(base::Size size, Vec2 centre, Vec3 eye, Vec3 forward, Vec3 right, float scale, bool hasPerspective)
    : m_size(size), m_centre(centre), m_eye(eye), m_forward(forward), m_right(right), m_down(cross(forward, right)),
      m_scale(scale), m_hasPerspective(hasPerspective)
{}

Camera Camera::map(base::Size size, Vec2 origin, float zoom)
{
    return orthographic(size, origin, kMapPixelsPerUnit * zoom, 45, 30);
}

Camera Camera::orthographic(base::Size size, Vec2 origin, float pixelsPerUnit, float turn, float elevation)
{
    const Vec2 right = kit::heading(kit::radians(turn));
    const Vec2 dip = kit::heading(kit::radians(-elevation));
    const Vec3 forward{kit::perpendicular(right) * dip.x, dip.y};
    // Behind anything that fits the picture, yet near enough for single precision.
    const float standOff = 4 * static_cast<float>(size.width + size.height) / pixelsPerUnit;
    return {size, origin, -forward * standOff, forward, {right, 0}, pixelsPerUnit, false};
}

Camera Camera::perspective(base::Size size, Vec3 eye, Vec3 target, float fieldOfView)
{
    const Vec3 forward = normalize(target - eye);
    // Looking straight up or down, the cross product vanishes and could not be normalized, so x
    // stands in as the right.
    const Vec3 right = length(Vec2(forward)) > 1e-6F ? normalize(cross(forward, Vec3{0, 0, 1})) : Vec3{1, 0, 0};
    const Vec2 centre = Vec2(size.width, size.height) / 2.0F;
    // A picture 200 pixels high with a field of 90 degrees gets 100 / tan(45) = 100 pixels a unit.
    return {size, centre, eye, forward, right, centre.y / std::tan(kit::radians(fieldOfView / 2)), true};
}

Ray Camera::rayThrough(Vec2 pixel) const
{
    const Vec2 offCentre = (pixel - m_centre) / m_scale;
    const Vec3 across = m_right * offCentre.x + m_down * offCentre.y;
    // With perspective the rays fan out from one eye; without it they run parallel from shifted
    // origins.
    return m_hasPerspective ? Ray{m_eye, normalize(m_forward + across)} : Ray{m_eye + across, m_forward};
}

Vec2 Camera::project(Vec3 point) const
{
    const Vec3 seen = point - m_eye;
    const float scale = m_hasPerspective ? m_scale / dot(seen, m_forward) : m_scale;
    return m_centre + Vec2{dot(seen, m_right), dot(seen, m_down)} * scale;
}

} // namespace scene
