#pragma once

#include "assets/scene/transform.h"

#include <functional>
#include <vector>

namespace scene {

/// A torch, a fire, a chandelier. It casts shadows, so keep it outside solid shapes.
struct Lamp {
    Vec3 position;
    Colour colour; ///< As it lights something one unit away.
    float radius = 0.05F;
};

/// The defaults are the map's daylight, in which flat ground shows its own colour.
struct Light {
    /// Toward the sun: high on the left.
    Vec3 sunDirection = normalize(Vec3{-0.40F, -0.66F, 0.78F});
    Colour sun = Colour{1.0F, 0.93F, 0.8F} * 0.98F;
    /// How far the sun's rays stray, in radians; larger gives softer shadows.
    float sunRadius = 0.07F;

    Colour sky = Colour{0.36F, 0.42F, 0.52F} * 0.82F;
    /// What the ground throws back up.
    Colour bounce{0.27F, 0.25F, 0.18F};
    /// How near something must be to keep the sky's light off a surface.
    float occlusionReach = 0.14F;

    std::vector<Lamp> lamps;

    /// The colour seen in a direction in which there is nothing. Without one the picture is clear there.
    std::function<Colour(Vec3 direction)> backdrop;
    /// Things fade toward `haze`, by about two thirds at `hazeDistance`; 0 for clear air.
    Colour haze{0.62F, 0.72F, 0.85F};
    float hazeDistance = 0;

    /// What flat ground receives.
    Colour onOpenGround() const { return sun * std::max(sunDirection.z, 0.0F) + sky; }
};

/// Daylight for small crowded things such as towns, whose walls the map's own would leave too dim to make out.
inline Light townLight()
{
    Light light;
    light.sunDirection = normalize(Vec3{-0.3F, -0.75F, 0.75F});
    light.sun *= 1.15F;
    light.sky *= 1.2F;
    light.bounce *= 1.7F;
    light.occlusionReach = 0.06F;
    return light;
}

} // namespace scene
