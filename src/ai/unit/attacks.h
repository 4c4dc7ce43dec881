#pragma once

#include "ai/unit/common.h"

// How the fighting roles choose what to attack. Odds are out of `rules::kOddsScale`.

namespace ai {

/// The least odds at which the owner's attackers and warships seek a fight.
int attackThreshold(const Leader& owner);
/// The least odds for its defenders and armies, and for the storming of a target city.
int siegeThreshold(const Leader& owner);

/// Whether the unit surely cannot get to `goal` within so many turns, this one the first. A step onto a tile without a
/// road or railroad costs at least a move, or all that the unit has left of its turn, and so does one onto the ground
/// of a player whose borders are closed to its owner, where roads do not help. When all the tiles within as many steps
/// of the goal as the unit could take of those in that time are such ground, and it stands farther off, the way there
/// takes longer.
bool isSurelyOutOfReach(const Unit& unit, TilePos goal, int turns);

/// Which places without a guard a unit makes for.
enum class Unguarded { Foreign, OwnOrForeign };

// These three plan the way to the nearest place on the unit's continent, an own one before any of an enemy or a war
// target, and give the first direction, or 0.
int stepTowardUnguardedCity(Unit& unit, Unguarded whose, int maxTurns);
int stepTowardUnguardedColony(Unit& unit, Unguarded whose, int maxTurns);
/// A city or, failing that, a colony.
int stepTowardUnguardedPlace(Unit& unit, Unguarded whose, int maxTurns);

/// The first tile within range on which it beats a unit of the `foes` for certain, and this turn.
std::optional<TilePos> findCertainKill(Unit& unit, core::PlayerSet foes, int range);
/// The best fight within eight tiles that it can have this turn or by the owner's territory. The score is the odds,
/// with a bonus for a city.
MostValued<TilePos> findNearbyAttack(Unit& unit, int continent, int threshold);
/// Makes for such a fight on land, at the siege threshold.
bool attackAtGoodOdds(Unit& unit);

/// What a hunter makes of barbarians. When it goes for them at all, they are worth half as much as other prey.
enum class BarbarianPrey { Ignored, WithoutTrespass, WithinFourTurns };

/// Heads for prey anywhere on the continent: of the tiles in index order, each that is nearer and at odds no worse
/// replaces the one before.
bool huntAcross(Unit& unit, int continent, bool includeTargets, BarbarianPrey barbarians);

} // namespace ai
