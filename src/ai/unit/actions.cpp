/*
 * Carries out single actions for a unit and reports whether it acted, so that callers can try one
 * after another until one answers true. New orders go through `startOrder`, which judges by the
 * job's result and the order left on the unit. Steps go through `move`, which drops a queued path
 * once a step fails; `stroll` alone moves the unit directly and leaves the queue as it is.
 */
#include "ai/unit/actions.h"

#include "ai/player/queries.h"
#include "ai/unit/target_values.h"

namespace ai {
namespace {

constexpr int kExplorersAtWar = 1;
constexpr int kExplorersAtPeace = 2;

/// The rest of a queued path leads elsewhere once one of its steps has failed.
bool move(Unit& unit, int direction)
{
    const bool moved = unit.moveToNeighbour(direction);
    // Without the reset, `followQueuedPath` would go on popping directions meant for a tile the
    // unit never reached.
    if (!moved)
        unit.pathLength = 0;
    return moved;
}

} // namespace

bool hold(Unit& unit)
{
    unit.setTarget(-1);
    unit.setOrder(UnitOrder::Fortified);
    return true;
}

bool startOrder(Unit& unit, UnitOrder order)
{
    unit.setTarget(-1);
    unit.setOrder(order);
    return unit.performJob() || unit.order != UnitOrder::None;
}

bool takeOrder(Unit& unit, UnitOrder order)
{
    if (startOrder(unit, order))
        return true;
    // An attack that does not advance ends the order as well, and may leave the unit no moves to go on with. Every
    // role rests once nothing is left to do, so the unit rests now rather than act without moves.
    return unit.movesLeft() == 0 && hold(unit);
}

bool garrisonOrHold(Unit& unit)
{
    return startOrder(unit, UnitOrder::Garrison) || hold(unit);
}

bool healIfDamaged(Unit& unit)
{
    return unit.damage > 0 && takeOrder(unit, UnitOrder::Heal);
}

bool joinExplorers(Unit& unit, int continent)
{
    // With an enemy about and one unit already exploring the continent, 1 < 1 fails and no order
    // is given; at peace a second may join.
    const int wanted = unit.leader().countEnemies(true) > 0 ? kExplorersAtWar : kExplorersAtPeace;
    return countUnitsWithOrder(unit.leader(), UnitOrder::Explore, continent) < wanted &&
           takeOrder(unit, UnitOrder::Explore);
}

bool exploreInPeace(Unit& unit)
{
    const int continent = continentUnder(unit);
    return !isFightingOn(unit.leader(), continent) && explorationOf(unit.leader(), continent).none() &&
           joinExplorers(unit, continent);
}

bool joinHunters(Unit& unit, int wanted)
{
    const int continent = continentUnder(unit);
    // `planTargets` sets the Attack plan only where the player has a city or attacking units and
    // has found a target, so a continent marked just for Invasion draws no hunters.
    return planFor(unit.leader(), continent).has(ContinentPlan::Attack) &&
           countUnitsWithOrder(unit.leader(), UnitOrder::Hunt, continent) < wanted && takeOrder(unit, UnitOrder::Hunt);
}

bool step(Unit& unit, int direction)
{
    if (direction == 0)
        return false;
    unit.setTarget(-1);
    // The answer is true even when the move fails; the queued path is then gone.
    move(unit, direction);
    return true;
}

bool stepToward(Unit& unit, std::optional<TilePos> goal, PathFlags flags)
{
    return step(unit, planRoute(unit, goal, flags));
}

bool stepTowardNearest(Unit& unit, std::span<const TilePos> goals, PathFlags flags)
{
    return stepToward(unit, nearest(unit, goals, flags), flags);
}

bool followQueuedPath(Unit& unit)
{
    const int direction = unit.popPathStep();
    if (direction != 0)
        move(unit, direction);
    return direction != 0;
}

bool pursueOrder(Unit& unit, int direction)
{
    // A failed step ends the order but still counts as acting. The move may have removed the unit,
    // and then its order is left alone.
    if (direction != 0 && !move(unit, direction) && !unit.isRemoved())
        unit.setOrder(UnitOrder::None);
    return direction != 0;
}

bool stroll(Unit& unit, std::optional<TilePos> goal)
{
    const int direction = goal ? directionTo(unit, *goal, PathFlag::Attack) : 0;
    if (direction == 0)
        return false;
    unit.setTarget(-1);
    unit.moveToNeighbour(direction, true);
    return true;
}

bool patrolHomeland(Unit& unit, const char* label)
{
    return wander(unit, continentUnder(unit), [&](const GameTile& tile) {
        if (tile.owner() != unit.owner && !tile.hasGoodyHut())
            return 0;
        // Draws run from 0 to 255, so a tile with a hut, at 256 to 511, beats any without one.
        // `roam` takes only weights above 0, so a plain tile that draws 0 is passed over.
        return unit.state().game.random(kWanderDraw, label) + (tile.hasGoodyHut() ? kWanderDraw : 0);
    });
}

bool board(Unit& unit, Unit* carrier)
{
    if (!carrier)
        return false;
    unit.setTarget(-1);
    unit.loadInto(*carrier);
    return true;
}

bool airliftTo(Unit& unit, std::optional<TilePos> city)
{
    // The refusal comes before the target is cleared, so a unit that stays put goes on escorting.
    if (!city || unit.isAt(*city))
        return false;
    unit.setTarget(-1);
    unit.rebase(*city);
    return true;
}

bool flyTo(Unit& unit, std::optional<TilePos> base)
{
    if (!base || unit.isAt(*base))
        return false;
    unit.setTarget(-1);
    unit.moveAndUpdate(*base);
    return true;
}

bool dropOn(Unit& unit, std::optional<TilePos> site)
{
    if (!site)
        return false;
    unit.setTarget(-1);
    unit.airDrop(*site);
    return true;
}

bool fireAt(Unit& unit, std::optional<TilePos> target)
{
    if (!target)
        return false;
    unit.setTarget(-1);
    unit.attackTile(*target);
    return true;
}

bool wantsToPillage(const Unit& unit)
{
    return unit.unitType().has(core::OrderFlag::Pillage) && pillageValue(unit, unit.pos) > 0;
}

bool pillageHere(Unit& unit)
{
    if (!wantsToPillage(unit))
        return false;
    unit.setTarget(-1);
    // Pillaging is carried out as a bombardment of the tile the unit itself stands on.
    unit.bombard(unit.pos, false);
    return true;
}

} // namespace ai
