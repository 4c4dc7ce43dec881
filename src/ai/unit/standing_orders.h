#pragma once

// The standing orders that take judgement. Each call either moves the unit one step and leaves the order in force,
// or ends the order: by a rest for the turn, or by none, which hands the unit back to its role or its player.

namespace rules {
class Unit;
}

namespace ai {

/// Also records, when nothing is left to find, that the owner has explored the continent.
void aiExplore(rules::Unit& unit);
void aiHeal(rules::Unit& unit);
/// Rests, but takes refuge in a city when danger is near and its escort is not.
void aiGuard(rules::Unit& unit);
/// Makes for the nearest city, by preference one in which it is safe.
void aiGarrison(rules::Unit& unit);
/// Raids the enemy's resources, and fights only when it cannot lose.
void aiHunt(rules::Unit& unit);

} // namespace ai
