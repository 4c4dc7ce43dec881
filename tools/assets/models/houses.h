#pragma once

#include "assets/scene/model.h"

namespace models {

enum class Roof {
    Flat,   ///< Behind a parapet.
    Domed,  ///< Flat, with a small dome.
    Hipped, ///< Low, sloping on all four sides.
    Gabled,
    Steep,
    Thatch,
    Swept, ///< Curving up at the corners.
};

enum class Facade {
    Plain, ///< A door and no windows.
    Windowed,
    Timbered, ///< Dark beams across plaster.
    Pillared, ///< Red posts.
};

struct HouseStyle {
    std::uint32_t wall;
    std::uint32_t roofing;
    Roof roof;
    Facade facade = Facade::Windowed;
};

inline constexpr float kStoreyHeight = 0.052F;

/// `size` is that of the walls; the roof's ridge runs along x.
scene::Model house(scene::Vec3 size, const HouseStyle& style);

/// Walls alone, their corner at the origin of the material's pattern so that windows fall evenly.
scene::Model walls(scene::Vec3 size, const scene::Material& material);
/// A roof alone, over walls of that width and depth, standing on the origin.
scene::Model roofOver(scene::Vec2 size, const HouseStyle& style);

/// A round hut under a conical thatch, its door toward -y.
scene::Model roundHut(float radius, std::uint32_t wall, std::uint32_t thatch);
/// Hides over a cone of poles.
scene::Model tent(float radius, std::uint32_t hide);
/// A pole whose cloth flies to the right of the map.
scene::Model flag(float height, const scene::Material& cloth);
scene::Model campfire();
scene::Model barrel(float radius, const scene::Material& staves);

scene::Material stonework(std::uint32_t colour);
scene::Material timber();
/// Doorways and unglazed windows.
scene::Material darkness();

} // namespace models
