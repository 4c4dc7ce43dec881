#pragma once

#include "core/map/tile_pos.h"
#include "core/scenario/unit_type.h"
#include "rules/unit/unit_order.h"

#include <optional>

namespace rules {

class GameState;

/// What a unit must be able to do, or be doing, to be counted.
enum class UnitRole {
    Any,
    Combat,             ///< Has an attack or a defence.
    Attacker,           ///< Has an attack.
    Defender,           ///< Has a defence.
    Bombarder,          ///< Has a bombard strength.
    HealthyDefender,    ///< Has a defence, and at least two hit points left.
    AmphibiousAttacker, ///< Can attack from a ship, and may still attack this turn.
    NotEscorting,
    Working, ///< Is at a worker job.
};

/// Which units `countUnitsOnTile` counts: those that meet every condition given. For instance
/// `{.visibleTo = player, .role = UnitRole::Defender, .unitClass = core::UnitClass::Land}`.
struct UnitFilter {
    int visibleTo = -1;
    UnitRole role = UnitRole::Any;
    std::optional<core::UnitClass> unitClass = {};
    std::optional<int> type = {};
    // Of each set of flags that is not empty, the unit's type must have one.
    base::Flags<core::Strategy> strategy = {};
    base::Flags<core::Ability> ability = {};
    base::Flags<core::OrderFlag> orders = {};
    base::Flags<core::AirMission> airMissions = {};
    std::optional<UnitOrder> order = {};
    int container = -1; ///< The id of the unit that carries it; -1 counts units whether they are carried or not.
};

/// 0 off the map.
int countUnitsOnTile(const GameState& state, core::TilePos pos, const UnitFilter& filter = {});
/// Whether `countUnitsOnTile` would count any; it looks no further than the first.
bool hasUnitOnTile(const GameState& state, core::TilePos pos, const UnitFilter& filter = {});

/// The capacity of the ships, armies and other carriers on the tile, less the units that they carry.
int freeTransportPlaces(const GameState& state, core::TilePos pos, int visibleTo = -1);

} // namespace rules
