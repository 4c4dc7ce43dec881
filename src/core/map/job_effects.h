/*
 * Holds a constant table of what each worker job adds to, removes from and requires of a tile, and
 * the terrain it results in. jobEffect() looks a job up by its numeric value, so the rows must
 * stay in the order of `Job`.
 */
#pragma once

#include "core/map/tile.h"
#include "core/scenario/fixed_orders.h"

#include <array>

namespace core {

/// What a finished worker job does to its tile.
struct TerrainJobEffect {
    // The rows name these fields in designated initialisers, which must follow the order of
    // declaration; a field left out keeps its default.
    TileFlags addsOverlays = {};
    TileFlags removesOverlays = {};
    TileFlags requiresOverlays = {};
    TerrainType resultTerrain = TerrainType::None;
};

/// Indexed by `Job`.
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

// The job is not range-checked, so its value must lie from 0 to kJobCount - 1.
constexpr const TerrainJobEffect& jobEffect(Job job)
{
    return jobEffects[static_cast<std::size_t>(job)];
}

} // namespace core
