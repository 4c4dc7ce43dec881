#pragma once

#include <cstdint>

namespace core {

/// The twelve terrains, in the order of the rules' terrain records.
enum class TerrainType : std::int32_t {
    None = -1,
    Desert,
    Plains,
    Grassland,
    Tundra,
    FloodPlain,
    Hills,
    Mountains,
    Forest,
    Jungle,
    Coast,
    Sea,
    Ocean,
    Base, ///< Not a terrain of its own: stands for the base terrain of the tile in question.
};

inline constexpr int kTerrainCount = 12;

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
