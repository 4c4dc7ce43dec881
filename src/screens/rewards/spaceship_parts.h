#pragma once

#include "screens/rewards/reward_sheets.h"

#include <array>

namespace rules {
class City;
class Leader;
} // namespace rules

namespace screens {

/// How far one kind of spaceship part has come for a player.
struct ShipPartState {
    /// The improvement that is this part; -1 when the rules have none.
    int improvement = -1;
    bool built = false;
    /// The city that builds it or has it queued; -1 for none.
    int cityId = -1;
    /// 0 while it is the city's current build, n for the nth entry of its queue, -1 for none.
    int queuePlace = -1;
    /// 1 once built; while in production the share of its cost in store.
    float progress = 0;

    bool isAssigned() const { return cityId >= 0; }
};

using ShipParts = std::array<ShipPartState, kSpaceshipPartKinds>;

/// Whether the rules give the ship the parts that the screen shows: ten kinds of one part each.
bool hasDrawnSpaceship(const rules::Leader& player);

/// The player's parts as they stand. Where several cities build or queue a kind, the one with the highest id counts.
ShipParts shipPartsOf(const rules::Leader& player);

/// Where the part stands in the city's plans: 0 current, n queued nth, -1 not at all.
int queuePlaceOf(const rules::City& city, int improvement);

/// Takes the part out of the city's plans: out of its queue, or, as its current build, for the next that it can
/// build, or a new choice.
void withdrawPart(rules::City& city, int improvement);

/// Where a part goes in the plans of the city that is to build it.
enum class PartPlace { Now, FirstInQueue, LastInQueue };

/// Gives the part to the city, as its build or in its queue, and takes it out of the plans of the city that had it
/// (none: nullptr). When the city turns it down, the part stays where it was.
void movePart(rules::City* planner, rules::City& city, int improvement, PartPlace place);

} // namespace screens
