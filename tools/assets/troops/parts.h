#pragma once

#include "assets/troops/design.h"

// The materials and shapes that units of every kind are made of.

namespace troops {

inline constexpr std::array kBothSides{-1.0F, 1.0F};

/// The owner's colour.
Material livery(float brightness = 1);
Material steel();
Material gunmetal();
Material bronze();
Material gold();
Material chainMail();
Material wood();
/// Pale, so that a thin pole shows against grass.
Material ash();
Material darkWood();
Material leather();
Material linen();
Material blackened();
Material glass();

/// A model of one shape.
Model piece(Mesh mesh, Material material, const Transform& transform = {});
/// A model together with its mirror image, left for right.
Model paired(const Model& side);

/// An outline of (x, z) points, as thick as that to both sides of y = 0 together.
Mesh slab(const std::vector<Vec2>& outline, float thickness);
/// A profile of (x, radius) points turned about x: a barrel, a fuselage.
Mesh spindle(const std::vector<Vec2>& profile, int sides = kSides);
/// Centred on the origin with its axle along y. Without spokes it has a tyre.
Model wheel(float radius, int spokes, const Material& material);

/// Standing on the origin: white, with its nose and its fins in `trim`.
Model rocket(float length, float radius, const Material& trim);

/// Cloth that hangs from the line between `top` and `bottom` and streams out along `fly`, rippling once as `time`
/// runs to 1. Its far end is `taper` times as high as the near one.
Mesh flag(Vec3 top, Vec3 bottom, Vec3 fly, float time, float taper = 1);

/// Where two bones of these lengths meet between `root` and `tip`, bending toward `hint`.
Vec3 jointBetween(Vec3 root, Vec3 tip, float upper, float lower, Vec3 hint);

/// Where a running foot is, ahead of and above its place at rest, at `time` in its cycle. For the first `contact` of
/// the cycle it stands still on the ground, `stride` of which passes in a whole one.
Vec3 footfall(float time, float stride, float contact, float lift);

} // namespace troops
