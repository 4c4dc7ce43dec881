#pragma once

#include "ai/unit/surroundings.h"

// What a tile is worth to a unit as the target of a raid, a strike or a landing; 0 when it is no target at all.

namespace ai {

/// The tile within range of the unit, its own aside, that `valueOf` rates highest, above 0.
template <typename Value>
std::optional<TilePos> bestTargetWithin(const Unit& unit, int range, Value valueOf)
{
    MostValued<TilePos> best;
    for (const TilePos pos : unit.state().world.around(unit.pos, spiralWithin(range)))
        best.offer(pos, valueOf(pos));
    return best.item;
}

/// Wheels keep off mountains and out of jungle. With `checkCargo` the question is about all that the unit carries.
bool canLandOn(const Unit& unit, TilePos pos, bool checkCargo);
/// The nearer to the target city of the continent, the better.
int dropSiteValue(const Unit& unit, TilePos pos);
int pillageValue(const Unit& unit, TilePos pos);
/// With `addRandom`, a value above 0 takes four draws.
int artilleryValue(const Unit& unit, TilePos pos, bool addRandom);
/// Whether it bombards, and survives doing so.
inline bool hasGuns(const Unit& unit)
{
    return unit.unitType().bombardStrength > 0 && !unit.hasAbility(Ability::CruiseMissile);
}
/// The best target within its bombard range, with the draws.
std::optional<TilePos> bestBombardTarget(const Unit& unit);
/// The cost of the unit that the missile would hit, if that is more than its own.
int missileTargetValue(const Unit& missile, TilePos pos);
/// With `retaliationOnly`, nothing but a nuclear attack or boundless hatred makes a city a target.
int nuclearTargetValue(const Unit& unit, const City& city, bool retaliationOnly);

} // namespace ai
