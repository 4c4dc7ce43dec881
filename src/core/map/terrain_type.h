#pragma once

#include "core/scenario/fixed_orders.h"

namespace core {

constexpr bool isWater(TerrainType terrain)
{
    return terrain >= TerrainType::Coast && terrain <= TerrainType::Ocean;
}

/// Desert, plains, grassland and tundra: the ground that all other land terrains stand on.
constexpr bool isLandBase(TerrainType terrain)
{
    return terrain >= TerrainType::Desert && terrain <= TerrainType::Tundra;
}

} // namespace core
