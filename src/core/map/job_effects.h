#pragma once

#include "core/map/tile.h"

#include <array>
#include <cstdint>

namespace core {

/// The nine worker jobs, in the order of the rules' job records.
enum class JobType : std::int32_t {
    None = -1,
    Mine,
    Irrigation,
    Fort,
    Road,
    Railroad,
    PlantForest,
    ClearForest,
    ClearJungle,
    ClearPollution,
};

inline constexpr int kJobCount = 9;

/// What a finished worker job does to its tile.
struct TerrainJobEffect {
    TileFlags addsOverlays = {};
    TileFlags removesOverlays = {};
    TileFlags requiresOverlays = {};
    TerrainType resultTerrain = TerrainType::None;
};

/// Indexed by `JobType`.
inline constexpr std::array<TerrainJobEffect, kJobCount> jobEffects = {{
    {.addsOverlays = TileFlag::Mine, .removesOverlays = TileFlag::Irrigation},
    {.addsOverlays = TileFlag::Irrigation, .removesOverlays = TileFlag::Mine},
    {.addsOverlays = TileFlag::Fortress},
    {.addsOverlays = TileFlag::Road},
    {.addsOverlays = TileFlag::Railroad, .requiresOverlays = TileFlag::Road},
    {.removesOverlays = {TileFlag::Mine, TileFlag::Irrigation}, .resultTerrain = TerrainType::Forest},
    {.resultTerrain = TerrainType::Base},
    {.resultTerrain = TerrainType::Base},
    {.removesOverlays = TileFlag::Pollution},
}};

constexpr const TerrainJobEffect& jobEffect(JobType job)
{
    return jobEffects[static_cast<std::size_t>(job)];
}

} // namespace core
