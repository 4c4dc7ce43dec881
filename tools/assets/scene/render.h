#pragma once

#include "assets/kit/image.h"
#include "assets/scene/light.h"
#include "assets/scene/scene.h"

namespace scene {

/// What a pixel saw. Shadows and the player's colour are kept apart, since the game draws them by reserved indices.
struct Texel {
    float coverage = 0;    ///< The share of the pixel that the model covers.
    float playerShare = 0; ///< The share of that which is in the player's colour.
    Colour colour{0};      ///< Of the rest.
    float playerBrightness = 0;
    /// How much of its light the ground loses where it shows, 0..1.
    float shadow = 0;
    /// Where in the world the covered part lies.
    Vec3 position{0};
};

using Render = kit::Grid<Texel>;

struct Settings {
    Light light;
    /// An invisible plane at z = 0 that catches shadows and hides what lies below it, such as a hull's keel.
    bool hasGround = true;
    /// Rays a pixel, each way.
    int samples = 3;
};

/// Runs on every core. The same scene always gives the same picture.
Render render(const Scene& scene, const Camera& camera, const Settings& settings = {});
/// For many small pictures: each pixel has its own count in place of `Settings::samples`, and 0 leaves it clear.
/// What keeps still does not shimmer, however the pictures are cropped about the world's origin.
Render render(const Scene& scene, const Camera& camera, const Settings& settings, const kit::Grid<int>& samples);
Render render(const Model& model, const Camera& camera, const Settings& settings = {});

/// The model without its shadow, with soft edges.
kit::Image figureOf(const Render& render, Colour playerColour = Colour{1});
/// The model over its shadow, which is translucent black.
kit::Image pictureOf(const Render& render, Colour playerColour = Colour{1});

} // namespace scene
