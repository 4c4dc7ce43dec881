#pragma once

#include "core/map/tile_pos.h"
#include "rules/unit/unit_order.h"

#include <optional>

namespace rules {
class Unit;
}

/// The commands that need a tile: which tiles they take, and what they do there.
namespace interface {

/// What the next click on the map means. The numbers are also those of the cursors.
enum class PointerMode {
    None = 0,
    GoTo = 1,
    RoadTo = 2,
    RailroadTo = 3,
    Airdrop = 4,
    /// Stands in for another mode while the pointer is over a tile that it does not take.
    Refusal = 5,
    Bombard = 6,
    Bombing = 7,
    Airlift = 8,
    Recon = 9,
    Rebase = 10,
    PrecisionBombing = 11,
    /// Any tile is a target, and nothing is done to it.
    AnyTile = 12,
    ColonyTo = 14,
};

/// `range` is in steps; without one, distance does not matter.
bool checkTarget(const rules::Unit& unit, PointerMode mode, std::optional<int> range, core::TilePos target);

/// Whether a worker can set out to build its way to a tile, in `RoadTo`, `RailroadTo` or `ColonyTo`.
bool canStartRoute(const rules::Unit& unit, PointerMode mode);
/// Does nothing unless the target is another tile of the unit's continent.
void setRouteOrder(rules::Unit& unit, core::TilePos target, rules::UnitOrder order);
void setGoToOrder(rules::Unit& unit, core::TilePos target);

/// The turns that a path of `cost` movement points takes, this one included. None for a unit that cannot move.
std::optional<int> turnsForPath(int cost, int maxMoves, int movesLeft);

} // namespace interface
