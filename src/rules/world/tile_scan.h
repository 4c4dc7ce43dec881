#pragma once

#include "base/flags.h"
#include "core/map/tile.h"
#include "core/map/tile_pos.h"
#include "core/scenario/building.h"
#include "core/scenario/unit_type.h"

#include <cstdint>

namespace rules {

class GameState;

/// What a `TileScan` looks for, and the conditions that it puts on it.
enum class ScanMode : std::uint32_t {
    Units = 0x1,
    Cities = 0x2,
    Colonies = 0x4,
    Overlays = 0x8,
    ArmedUnits = 0x100,
    HealthyDefenders = 0x200,
    Carriers = 0x400, ///< Units that can take `excludeUnit` aboard, if there is one.
    UnitsWithAbility = 0x800,
    CitiesWithImprovement = 0x1000,
    OverlaysOutsideCities = 0x2000,
};

/// Whose units, cities and colonies a `TileScan` counts.
enum class ScanRelation : std::uint32_t { Own = 0x1, AtWar = 0x2, AtPeace = 0x4 };

/// A search of the tiles around a centre, as far as the viewer knows them.
struct TileScan {
    base::Flags<ScanMode> mode = {};
    int viewer = 0;
    int excludeUnit = -1;
    int radius = 0; ///< In rings, 0..8.
    base::Flags<ScanRelation> relations = {};
    core::TileFlags overlayMask = {};
    base::Flags<core::Ability> ability = {};
    base::Flags<core::ImprovementFlag> improvementFlags = {};

    /// The highest owner of a fitting unit; else the owner of the first fitting city, else colony; else the owner
    /// of the territory (0 for none) of the first fitting overlay; else -1.
    int find(const GameState& state, core::TilePos centre) const;
    bool found(const GameState& state, core::TilePos centre) const { return find(state, centre) >= 0; }

    static bool isWithinRadius(const GameState& state, core::TilePos centre, core::TilePos pos, int radius);
};

} // namespace rules
