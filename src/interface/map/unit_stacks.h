#pragma once

#include "core/map/tile_pos.h"

#include <functional>

namespace rules {
class GameState;
class Unit;
} // namespace rules

/// Which units the local player is shown, and which of several on a tile.
namespace interface {

/// What puts a unit on top of its stack, before any comparison of defenders.
enum class Prominence {
    None,
    /// If the local player can make it out: it is selected, or plays its third attack or its victory.
    IfVisible,
    /// It moves, fights, dies or plays one of its first two attacks, or a sequence wants it drawn.
    Always,
};
using ProminenceOf = std::function<Prominence(const rules::Unit&)>;

/// Whether the map may draw the unit for that player.
bool isShownTo(const rules::Unit& unit, int viewer);
/// Whether it is kept out of the menus and lists of the local player.
bool isUnitHidden(const rules::Unit& unit);

/// The first prominent unit, else the best defender: a ship on water; on land a land unit, a ship or an aircraft, in
/// that order. Null for none, and off the map.
rules::Unit* unitToShowAt(const rules::GameState& state, core::TilePos pos, const rules::Unit* except,
                          const ProminenceOf& prominenceOf);

} // namespace interface
