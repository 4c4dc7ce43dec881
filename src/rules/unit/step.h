#pragma once

#include "core/map/tile_pos.h"

/// What a unit finds, and what happens, when it steps to a neighbouring tile.

namespace rules {

class GameTile;
class World;

/// Who holds a neighbouring tile. Each is a player, or -1.
struct StepTarget {
    core::TilePos pos;
    int unitOwner = -1;
    int siteOwner = -1; ///< Of the city, else the colony, else the barbarians for a camp.
    int occupant = -1;  ///< The site's owner, else the units'.
};

/// Whether a step may be taken, or the first reason against it.
enum class StepCheck {
    Allowed = 0,
    NoMovesLeft = 2,
    SiteNeedsAttack = 3,     ///< Only a unit that can attack takes a city, a colony or a camp.
    SiteNeedsLandUnit = 4,   ///< Ships and aircraft do not.
    SiteNeedsAmphibious = 5, ///< The site cannot be attacked from the water.
    UnitsNeedAmphibious = 6, ///< Nor can the units there.
    UnitsNeedAttack = 7,     ///< Foreign units block a unit that cannot attack.
    AlreadyAttacked = 8,     ///< A second attack in one turn needs blitz.
    NeedsWarDeclaration = 9, ///< Allowed once Unit::confirmWarDeclaration agrees.
    WheelsNeedRoad = 12,
    ShipCannotPass = 13,
    NeedsTransport = 15,
    OffMap = 16,
};

/// What in the terrain keeps a unit from a step.
enum class MoveBlock { None, WheelsNeedRoad, ShipCannotPass, NeedsTransport };

// The two blocks of a step that keeps to the unit's element, for the test of a whole step and for path searches.

/// Whether a wheeled unit's step between neighbouring land tiles is onto rough ground without a road on both.
bool wheelsNeedRoad(const GameTile& from, const GameTile& to);
/// Whether a step across a tile's corner would have to squeeze between two shores.
bool crossesIsthmus(const World& world, core::TilePos from, int direction);

enum class AttackResult {
    Died = 0,
    TileFree = 2, ///< The attacker won and may enter.
    Stayed = 3,   ///< It withdrew, or it won and defenders remain.
};

} // namespace rules
