#pragma once

#include "assets/terrain/cell.h"

namespace terrain {

/// The base terrains. The first four are land, in the order of `core::TerrainType`.
enum class Soil { Desert, Plains, Grassland, Tundra, Coast, Sea, Ocean };

inline constexpr int kLandSoilCount = 4;

/// The sunlit colour of land.
Colour landColour(Soil soil, const Spot& spot);

/// The colour of open water. `depth` is 0 on the coast, 1 at sea and 2 on the ocean.
Colour waterColour(float depth, const Spot& spot);

/// The water just off a beach, into which rivers run.
Colour shallowsColour();

} // namespace terrain
