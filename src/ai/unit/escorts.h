#pragma once

#include "ai/unit/common.h"
#include "ai/unit/routes.h"

// How a unit chooses a ward to escort and keeps with it, and how a ward waits for its escort.

namespace ai {

/// What a unit may ask of a ward.
enum class WardTerm {
    NotFaster = 0x1,
    NotFortifiedInCity = 0x2,
    Carrying = 0x4,
};

/// Becomes the escort of the nearest own unit with the strategy that it would be of use to.
bool escortNearest(Unit& unit, Strategy strategy, base::Flags<WardTerm> terms = {});
/// One action of an escort. False for a unit that has no ward, or no way to it. `waysToWard` are the ways to its ward
/// that its last action, a step toward the ward, has left it on, if any; only such a step keeps them.
bool aiEscort(Unit& unit, KnownWays& waysToWard);

/// Whether the unit defends better than the other, or as well at a smaller risk.
bool outclasses(const Unit& unit, const Unit& other);
/// Whether its escort is with it, has moves left and is in no need of a rest that it could take here.
bool isEscortReady(const Unit& ward);
/// A ship holds while its escort is elsewhere or has no moves left.
bool waitForEscort(Unit& ward);
/// Stays, and pillages if it can, while its escort heals beside it.
bool waitForDamagedEscort(Unit& ward);

} // namespace ai
