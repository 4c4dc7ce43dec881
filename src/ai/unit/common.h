#pragma once

#include "ai/best.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"
#include "rules/world/unit_counts.h"

#include <optional>
#include <vector>

// The vocabulary of the unit AI.
//
// A role is a list of things that a unit might do, in order of preference. Each is a function that either acts and
// answers true, which ends the decision, or leaves the unit as it is and answers false.

namespace ai {

using core::Ability;
using core::Job;
using core::Strategy;
using core::TilePos;
using rules::City;
using rules::ContinentPlan;
using rules::GameState;
using rules::GameTile;
using rules::Leader;
using rules::PathFlag;
using rules::PathFlags;
using rules::Unit;
using rules::UnitOrder;
using rules::UnitRole;

using Tiles = std::vector<TilePos>;

/// No choice is made that costs so much, be it in movement points, turns or tiles.
inline constexpr int kOutOfReach = 9999;

inline bool isSteeredByComputer(const Unit& unit)
{
    return unit.automated || !unit.state().isHuman(unit.owner);
}

/// The first of the candidates with the highest value, if that is above 0.
template <typename T>
struct MostValued : Highest<std::optional<T>> {
    MostValued() : Highest<std::optional<T>>{std::nullopt, 0} {}
};

/// The first of the candidates with the lowest cost, if that is within reach.
template <typename T>
struct Cheapest : Lowest<std::optional<T>> {
    Cheapest() : Lowest<std::optional<T>>{std::nullopt, kOutOfReach} {}
};

} // namespace ai
