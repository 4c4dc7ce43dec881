// The barbarians' tribes and camps.
#pragma once

#include "core/map/tile_pos.h"
#include "core/scenario/fixed_orders.h"

#include <string_view>

namespace rules {

class City;
class GameState;
class Unit;

/// Draws a tribe of the culture group that no camp uses; the generic tribe when there is none.
int drawTribe(GameState& state, core::CultureGroup group);
/// Empty when the rules have no such name.
std::string_view tribeName(const GameState& state, int tribe);
/// Only the tribes of the culture groups can be used up; any other number is ignored.
void setTribeInUse(GameState& state, int tribe, bool inUse);

/// Creates an inexperienced barbarian unit, unless the game is full.
Unit* createBarbarian(GameState& state, int unitType, core::TilePos pos, int tribe);
/// The barbarians' share of the end of a turn: raiders from their camps, and new camps.
void barbarianUpkeep(GameState& state);

struct CampThreat {
    City* city = nullptr;
    int tribe = -1;
};

/// The local player's city that lies closest to a camp on the continent (-1: any), when one is close at all.
CampThreat nearestCityToBarbarianCamp(const GameState& state, int continent);

} // namespace rules
