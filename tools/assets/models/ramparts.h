#pragma once

#include "assets/models/houses.h"

namespace models {

enum class Rampart {
    Palisade,
    Battlements,
    Bastions, ///< Low sloping walls with pointed works and guns at the corners.
    Bunkers,
};

struct RampartStyle {
    Rampart kind;
    /// The colour of the walls, and the roof of the towers.
    HouseStyle towers;
    bool hasRoundTowers = false;
};

/// A ring of defences with a tower at each of its corners, and a gate on the side toward -y.
scene::Model rampart(float radius, int corners, const RampartStyle& style);

} // namespace models
