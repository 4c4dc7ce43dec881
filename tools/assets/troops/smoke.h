#pragma once

#include "assets/troops/design.h"

// Smoke, fire, dust and foam. An `age` runs from 0 to 1, and outside that there is nothing to see; a `time` loops.

namespace troops {

/// How far something that lasts from `from` to `to` has come; not within 0..1 before and after.
constexpr float ageAt(float time, float from, float to)
{
    return (time - from) / (to - from);
}

constexpr bool isUnderWay(float age)
{
    return age >= 0 && age < 1;
}

/// A tongue of flame about `size` long along z, and the cloud that it leaves.
Frame gunfire(float size, float age);
/// A fireball of about that radius, which turns to soot and rises.
Frame explosion(float radius, float age, kit::Seed seed = 0);
/// Flames under a column of soot.
Frame blaze(float size, float time, kit::Seed seed = 0);
/// Puffs that travel from the origin to `end`, growing to `radius` as they fade.
Frame plume(Tint tint, Vec3 end, float radius, float time, float density = 0.8F);
/// The flame and smoke of a rocket that flies along z.
Frame exhaust(float size, float trail, float time);
/// A ring of dust or spray thrown up from the ground.
Frame dust(float radius, float age);
/// The foam about a hull, which trails further behind with `speed`, 0..1.
Frame wake(float length, float beam, float speed, float time);

} // namespace troops
