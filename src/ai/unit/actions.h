#pragma once

#include "ai/unit/routes.h"
#include "ai/unit/surroundings.h"

// The plain things that a unit does. Each answers whether it acted; with nothing to act on (no direction, tile or
// carrier) it does not. A unit that acts gives up escorting, unless it only carries on with a path or an order.

namespace ai {

/// The range of a draw that chooses among the neighbouring tiles.
inline constexpr int kWanderDraw = 256;

// Orders

/// Rests for the turn. Always true.
bool hold(Unit& unit);
/// Takes a standing order and starts on it. True when the unit keeps the order or was destroyed; false when the order
/// found nothing to do, so that the caller goes on with something that needs no moves.
bool startOrder(Unit& unit, UnitOrder order);
/// The same, but when the order ends having used up the unit's moves, the unit holds and the result is true: a caller
/// that went on would act without them.
bool takeOrder(Unit& unit, UnitOrder order);
/// Makes for a city, or else rests where it is. Always true.
bool garrisonOrHold(Unit& unit);
bool healIfDamaged(Unit& unit);
/// Explores, unless enough of the owner's units already do so on the continent.
bool joinExplorers(Unit& unit, int continent);
/// The same for a soldier, on a continent that is unexplored and at peace.
bool exploreInPeace(Unit& unit);
/// Hunts where the owner attacks a city, unless so many of its units already do.
bool joinHunters(Unit& unit, int wanted);

// Steps

bool step(Unit& unit, int direction);
/// Queues the path, and takes its first step.
bool stepToward(Unit& unit, std::optional<TilePos> goal, PathFlags flags = {});
bool stepTowardNearest(Unit& unit, std::span<const TilePos> goals, PathFlags flags = {});
bool followQueuedPath(Unit& unit);
/// A step in the service of its order, which ends when the step fails.
bool pursueOrder(Unit& unit, int direction);
/// A step that is never free, so that a unit with nowhere to go does not ride the railroads for ever.
bool stroll(Unit& unit, std::optional<TilePos> goal);

/// Strolls to the neighbouring tile of the continent that `weigh` rates highest, above 0.
template <typename Weigh>
bool roam(Unit& unit, int continent, Weigh weigh)
{
    MostValued<TilePos> best;
    for (const TilePos pos : tilesAround(unit.state(), unit.pos, 1, continent)) {
        const int weight = weigh(unit.state().world.tileAt(pos));
        if (weight > best.value && hasPathToNeighbour(unit, pos, PathFlag::Attack))
            best.offer(pos, weight);
    }
    return stroll(unit, best.item);
}

/// Roams, but never back to where it came from.
template <typename Weigh>
bool wander(Unit& unit, int continent, Weigh weigh)
{
    return roam(unit, continent,
                [&](const GameTile& tile) { return tile.pos() == unit.previousPos ? 0 : weigh(tile); });
}

/// Wanders in the owner's territory, or onto a goody hut. `label` names the draws.
bool patrolHomeland(Unit& unit, const char* label);

// Other deeds

bool board(Unit& unit, Unit* carrier);
/// Unless it is there already.
bool airliftTo(Unit& unit, std::optional<TilePos> city);
/// Flies to another base, unless it is there already.
bool flyTo(Unit& unit, std::optional<TilePos> base);
/// Drops itself or, being an aircraft, its cargo.
bool dropOn(Unit& unit, std::optional<TilePos> site);
bool fireAt(Unit& unit, std::optional<TilePos> target);
/// Whether it can pillage its tile, and that is worth doing.
bool wantsToPillage(const Unit& unit);
bool pillageHere(Unit& unit);

} // namespace ai
