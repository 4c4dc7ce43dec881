#pragma once

#include "assets/city_view/stage.h"
#include "assets/models/houses.h"
#include "assets/models/landmarks.h"
#include "assets/models/trees.h"

// The pieces from which the buildings of the panorama are made, and how each culture builds in each era.
namespace city_view {

inline constexpr int kAncient = 0;
inline constexpr int kRenaissance = 1;
inline constexpr int kIndustrial = 2;
inline constexpr int kModern = 3;

enum class Culture { American, European, Roman, MidEastern, Asian };
inline constexpr int kCultureCount = 5;

/// How one culture builds in one era.
struct Style {
    std::array<models::HouseStyle, 3> houses;
    std::uint32_t stone;   ///< Public buildings.
    std::uint32_t trim;    ///< Columns, cornices.
    std::uint32_t roofing; ///< Of public buildings.
    models::Roof roof;     ///< Likewise.
    std::uint32_t cupola;  ///< Domes, spires, gilding.
    std::uint32_t ground;  ///< Yards and squares.
    models::Tree tree;
    models::Glazing glazing; ///< From industry on.
};

/// Who builds and when. `culture` is -1 for what looks the same everywhere.
struct Look {
    int era = 0;
    int culture = 0;

    const Style& style() const;
    bool isModern() const { return era >= kIndustrial; }
};

// Pieces, standing on the origin, fronts toward -y.

/// A building of walls under the style's public roof.
scene::Model hall(scene::Vec3 size, const Look& look, std::optional<models::Roof> roof = {});
/// A row of columns along x under a beam.
scene::Model colonnade(float length, float height, int count, std::uint32_t colour);
/// A dome on a drum.
scene::Model cupola(float radius, const Look& look);
/// A square tower with a pointed, domed or flat top by the culture.
scene::Model tower(float width, float height, const Look& look);
/// A flat slab of paving or earth, a little above the ground.
scene::Model yard(scene::Vec2 size, std::uint32_t colour);
/// A kept lawn within a low stone kerb, in stripes of mown grass, crossed by gravel walks.
scene::Model lawn(scene::Vec2 size);
scene::Model flagpole(float height, std::uint32_t cloth);
scene::Model smokestack(float height, std::uint32_t brick);
scene::Model tank(float radius, float height, std::uint32_t colour);
scene::Model dish(float radius, std::uint32_t colour);
scene::Model statue(float height, std::uint32_t colour);
scene::Model fountain(float radius);
scene::Model crane(float height);
scene::Model trees(scene::Vec2 area, int count, const Look& look, kit::Seed seed);
scene::Model glassBlock(scene::Vec3 size, const Look& look);

scene::Material stoneOf(std::uint32_t colour);

} // namespace city_view
