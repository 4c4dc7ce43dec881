#pragma once

#include "assets/models/landmarks.h"
#include "assets/models/ramparts.h"
#include "assets/models/trees.h"
#include "core/scenario/fixed_orders.h"

/// The cities of the map.
namespace cities {

struct Landmark {
    scene::Model model;
    float radius; ///< Of the ground that it needs.
};

/// How one culture group builds in one era.
struct Style {
    std::vector<models::HouseStyle> houses;
    /// Where there are any, these take the middle of the city.
    std::vector<models::Glazing> towers;
    /// A town has the first, a city two, and a metropolis all three.
    std::array<Landmark, 3> landmarks;
    models::RampartStyle walls;
    models::Tree tree;
    std::uint32_t ground;
};

Style styleOf(core::CultureGroup group, int era);

} // namespace cities
