#pragma once

#include "core/map/tile_pos.h"
#include "rules/ports/slots.h"
#include "rules/ports/unit_stage.h"

#include <string_view>

/// What the local player gets to see of what units do. Without a local player, nothing.

namespace rules {

class GameState;
class Unit;

/// Whether the whole map is on display.
bool localSeesEverything(const GameState& state);
/// Whether the local player has the tile in sight now.
bool localSeesTile(const GameState& state, core::TilePos pos);
/// Whether the local player would see the unit on that tile: by sight, by stolen plans or on a revealed map.
bool localWatches(const Unit& unit, core::TilePos pos);

void redrawIfExplored(GameState& state, core::TilePos pos);
void redrawIfSeen(GameState& state, core::TilePos pos);

/// A map message, if the unit is the local player's.
void tellOwner(const Unit& unit, core::TilePos pos, std::string_view key, const Slots& slots = {});

/// Whether a mission is shown: the local player owns the unit or sees its target.
bool isMissionShown(const Unit& unit, core::TilePos target);
/// Plays a sequence over the target, with the sight that goes with it.
void playSequence(Sequence sequence, Unit& unit, core::TilePos target);
/// Plays it if the mission is shown, and says whether it was.
bool playSequenceIfShown(Sequence sequence, Unit& unit, core::TilePos target);
void playAirCombatIfShown(Unit& aircraft, core::TilePos spot, Unit& interceptor, bool interceptorWins);

/// Keeps a unit `inAction` for as long as it lives.
class ActionScope {
public:
    explicit ActionScope(Unit& unit);
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;
    ~ActionScope();

private:
    Unit& m_unit;
};

} // namespace rules
