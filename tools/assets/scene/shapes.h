#pragma once

#include "assets/kit/noise.h"
#include "assets/scene/transform.h"

#include <array>
#include <functional>
#include <vector>

namespace scene {

/// Triangles with a normal at each corner. Both sides of a surface are lit, so winding does not matter.
struct Mesh {
    std::vector<Vec3> points;
    std::vector<Vec3> normals;
    std::vector<std::array<std::uint32_t, 3>> triangles;

    /// Adds a flat convex face.
    void addFace(std::initializer_list<Vec3> corners);
    void append(const Mesh& other, const Transform& transform = {});
};

/// Enough for something the size of a unit's limb; large or close things want more.
inline constexpr int kSides = 12;

/// Between two opposite corners.
Mesh box(Vec3 low, Vec3 high);
/// Standing on the origin.
Mesh block(Vec3 size);
/// Standing on the origin, narrowing from one rectangle to another: a pyramid, a battered wall, a hipped roof.
Mesh frustum(Vec2 bottom, Vec2 top, float height);
/// Standing on the origin with its ridge along x, which is `hip` shorter at each end than the eaves; 0 gives gables.
Mesh roof(Vec3 size, float hip = 0);
/// An outline in the ground plane, convex or not, raised from z = 0 to `height`.
Mesh prism(const std::vector<Vec2>& outline, float height);

/// Centred on the origin.
Mesh ellipsoid(Vec3 radii, int sides = kSides);
Mesh sphere(float radius, int sides = kSides);
/// The upper half of an ellipsoid.
Mesh dome(float radius, float height, int sides = kSides);
/// An ellipsoid whose surface wanders by `roughness` times its radius: a tree's crown, a cloud.
Mesh lump(Vec3 radii, float roughness, kit::Seed seed, int sides = kSides);
/// A lump with few, flat faces.
Mesh rock(Vec3 radii, kit::Seed seed);

/// A profile of (radius, height) points turned about z. It is smooth but where it bends sharply.
Mesh lathe(const std::vector<Vec2>& profile, int sides = kSides);
/// Standing on the origin.
Mesh cylinder(float radius, float height, int sides = kSides);
Mesh cone(float radius, float height, int sides = kSides);
/// A ring about z.
Mesh torus(float radius, float thickness, int sides = 2 * kSides);

/// Tapering from one point to another, with flat ends.
Mesh rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
/// The same with round ends.
Mesh limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);

struct Knot {
    Vec3 centre;
    float radius;
};
/// A smooth closed tube through the knots: a tail, a bow, a neck.
Mesh sweep(const std::vector<Knot>& knots, int sides = 8);

/// A smooth sheet from a function of (u, v), both 0..1: a sail, a hull. Edges that meet are joined without a crease.
Mesh surface(int uSteps, int vSteps, const std::function<Vec3(float u, float v)>& pointAt);
/// The land over a square that reaches `reach` each way from the origin.
Mesh heightField(float reach, int steps, const std::function<float(Vec2)>& heightAt);

/// The same triangles, each lit as the flat face that it is.
Mesh faceted(const Mesh& mesh);

} // namespace scene
