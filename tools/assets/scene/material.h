#pragma once

#include "assets/scene/transform.h"

#include <functional>

namespace scene {

/// How a surface answers light.
struct Finish {
    Colour colour{1};
    float gloss = 0;   ///< The strength of the sun's highlight, 0..1.
    float metal = 0;   ///< 1 mirrors a bright sky and a dark ground in its own colour, whatever really surrounds it.
    float mirror = 0;  ///< The share of the colour that is a true reflection: water, polished floors.
    float glow = 0;    ///< 1 shows the colour as it is, whatever the light.
    float opacity = 1; ///< A material that starts below 1 casts no shadow: smoke, glass, flame.
    /// Takes the player's colour, as bright as `colour` is.
    bool isPlayer = false;
};

/// The point that a ray has struck. A pattern changes its finish, and its normal for bumps.
struct Surface : Finish {
    Vec3 local{0}; ///< In the mesh's own coordinates, so that a pattern moves with the thing.
    Vec3 localNormal{0};
    Vec3 world{0};
    Vec3 normal{0}; ///< In the world, on the side that the ray came from.
};

/// Called from many threads at once.
using Pattern = std::function<void(Surface&)>;

struct Material {
    Finish finish;
    Pattern pattern;

    /// With one more pattern, applied after those that it has.
    Material with(Pattern next) const;
};

// Colours are 0xRRGGBB, or linear.
Material matte(Colour colour);
Material matte(std::uint32_t hex);
Material glossy(std::uint32_t hex, float gloss = 0.5F);
Material metal(std::uint32_t hex);
Material glowing(std::uint32_t hex, float opacity = 1);
Material translucent(std::uint32_t hex, float opacity);
Material playerCloth(float brightness = 1);

// Sizes are in the mesh's own units.

/// Lighter and darker by `strength`, in blotches about `size` across.
Pattern mottled(float size, float strength);
/// Blotches of another colour over about `share` of the surface.
Pattern patched(Colour colour, float size, float share);
/// Tilts the normal in bumps about `size` across: leaves, plaster, rock.
Pattern bumpy(float size, float strength);
/// Bands across `axis`, `period` apart, of which `share` takes the other finish: sails, planks, roof tiles.
Pattern striped(Vec3 axis, float period, const Material& other, float share = 0.5F);
/// Courses of blocks, each of its own tone, with darker joints.
Pattern masonry(Vec2 blockSize, float contrast = 0.25F);
/// A grid of openings on upright faces, one in the middle of each `bay`, taking up `share` of its width and height.
Pattern windows(Vec2 bay, Vec2 share, const Material& pane);

/// Where a point lies on a flat face: along the wall and up it, or x and y on a floor.
Vec2 facePosition(const Surface& surface);

} // namespace scene
