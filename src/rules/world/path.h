#pragma once

#include "base/flags.h"
#include "core/map/tile_pos.h"

#include <cstdint>
#include <limits>

namespace rules {

/// How a path is searched for, and which steps it may take.
enum class PathFlag : std::uint32_t {
    /// Carry on the last such search, if start, unit, player and flags are the same. It serves any goal; the way to
    /// each still ends as that of a search for the goal alone.
    Cached = 0x1,
    PreferEasyTerrain = 0x2, ///< Among equally quick paths take the one over the cheapest terrain, not the safest.
    WaterRoute = 0x8,        ///< A trade route: explored water and cities, outside enemy territory.
    IrrigableOnly = 0x10,    ///< Only onto cities and terrain that can be irrigated.
    NoTrespass = 0x20,       ///< Not into foreign territory without a right of passage, unless already in some.
    AvoidEnemyTerritory = 0x40,
    Attack = 0x80,        ///< Onto tiles of players whom the unit may attack.
    StoreInUnit = 0x100,  ///< Queue the path in a computer player's unit.
    IgnoreDanger = 0x200, ///< A unit without defence may pass close to foreign ones.
    HeedWarnings = 0x400, ///< Not into the territory of a player who has told this one to get out.
    MayFlee = 0x800,      ///< A unit without defence may step through danger as long as it gains distance.
    AvoidEnemyCities = 0x1000,
    ThroughUnexplored = 0x2000, ///< An unexplored tile counts as one move, whatever it holds.
    CostOnly = 0x80000000,      ///< Refuse no step between neighbours.
};
using PathFlags = base::Flags<PathFlag>;

inline constexpr int kAnyPathCost = std::numeric_limits<int>::max();

/// What a path search found.
struct Path {
    /// With a unit the direction of the first step, without one that of the last; 0 when there is no step to take.
    int direction = 0;
    /// In movement points; 0 when start and goal are one tile, -1 when there is no path.
    int cost = -1;

    /// Whether there is a step to take.
    explicit operator bool() const { return direction != 0; }
};

/// A tile with the movement points that it takes to get there.
struct Destination {
    core::TilePos pos;
    int cost = 0;
};

} // namespace rules
