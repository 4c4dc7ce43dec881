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
/// Whether the player would strike back at another with nuclear weapons: after a nuclear attack on it or its friends,
/// or out of boundless hatred. A choice of targets asks it of the owner of every city that it weighs, and the hatred
/// goes over all the player's units, so each player is asked once: weighing targets changes neither the player's
/// relations nor its units.
class Retaliation {
public:
    explicit Retaliation(const Leader& player) : m_player(player) {}
    bool isDeserved(int other) const;

private:
    const Leader& m_player;
    mutable std::array<std::optional<bool>, core::kPlayerSlots> m_deserved;
};

/// With `retaliationOnly`, nothing but what `retaliation` deserves makes a city a target. `retaliation` is the unit
/// owner's.
int nuclearTargetValue(const Unit& unit, const City& city, bool retaliationOnly, const Retaliation& retaliation);

} // namespace ai
