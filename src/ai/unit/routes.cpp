#include "ai/unit/routes.h"

#include "base/math.h"
#include "rules/world/step_rules.h"

namespace ai {
namespace {

bool liesOverseas(const Unit& unit, TilePos start, TilePos goal)
{
    const GameTile& from = unit.state().world.tileAt(start);
    return unit.isLand() && from.isLand() && unit.state().world.tileAt(goal).continentId() != from.continentId();
}

/// Such a goal takes a search of its own, which finds the way to it that does not end with the crossing.
bool liesBehindRiver(const rules::World& world, TilePos goal)
{
    return world.neighbours(goal).indexed().any([&](core::SpiralEntry near) {
        return world.tileAt(near.pos).hasRiverTowards(core::oppositeDirection(near.index));
    });
}

/// Whether the step straight onto a neighbour is the first of the path that the search finds to it: the unit may take
/// it, no step into the neighbour costs less, and no step into it weighs so much less as to make up for the penalty
/// of the tile that it comes from. Then no way round is cheaper, and the search opens the neighbour from the start
/// before anything else.
bool isStraightStepBest(Unit& unit, TilePos neighbour, int direction, PathFlags flags)
{
    const GameState& state = unit.state();
    const rules::World& world = state.world;
    const GameTile& from = unit.tile();
    const GameTile& to = world.tileAt(neighbour);
    if (unit.isRemoved() || rules::risksSinking(unit.leader(), unit.unitType(), to.terrain()))
        return false;
    const rules::StepRules rules(state, &unit, unit.owner, flags);
    if (!rules.mayLeave(from) || rules.isGamble(to) || !rules.mayEnter(from, to, direction))
        return false;
    // A search for this goal alone weighs its last step by where it comes from.
    const bool weighsLastStep = liesBehindRiver(world, neighbour);
    const auto lastPenalty = [&](const GameTile& side, int inward) {
        return weighsLastStep ? rules.goalPenalty(side, to, inward) : rules.penalty(to);
    };
    const int straight = rules.cost(from, to, direction);
    const int straightPenalty = lastPenalty(from, direction);
    return !world.neighbours(neighbour).indexed().any([&](core::SpiralEntry entry) {
        const GameTile& side = world.tileAt(entry.pos);
        const int inward = core::oppositeDirection(entry.index);
        return rules.cost(side, to, inward) < straight ||
               rules.penalty(side) + lastPenalty(side, inward) < straightPenalty;
    });
}

/// The goals that do not lie overseas.
Tiles goalsNotOverseas(const Unit& unit, std::span<const TilePos> goals)
{
    Tiles possible(goals.begin(), goals.end());
    std::erase_if(possible, [&](TilePos goal) { return liesOverseas(unit, unit.pos, goal); });
    return possible;
}

int movesPerTurn(const Unit& unit)
{
    return std::max(unit.getMaxMoves(), 1);
}

} // namespace

rules::Path pathTo(Unit& unit, TilePos goal, PathFlags flags, int maxCost)
{
    return pathFrom(unit, unit.pos, goal, flags, maxCost);
}

rules::Path pathFrom(Unit& unit, TilePos start, TilePos goal, PathFlags flags, int maxCost)
{
    if (liesOverseas(unit, start, goal))
        return {};
    return unit.state().network.findPath(start, goal, &unit, unit.owner, flags | PathFlag::Cached, maxCost);
}

bool hasPathApart(Unit& unit, TilePos goal, PathFlags flags, int maxCost)
{
    // A search for one goal may end on it by another last step than the shared search would, but not at another cost.
    return !liesOverseas(unit, unit.pos, goal) &&
           unit.state().network.findPath(unit.pos, goal, &unit, unit.owner, flags.without(PathFlag::Cached), maxCost);
}

bool hasPathToNeighbour(Unit& unit, TilePos neighbour, PathFlags flags)
{
    if (liesOverseas(unit, unit.pos, neighbour))
        return false;
    // The search would open the neighbour from the start, and so reach it, whenever the unit may end on it and the
    // step is allowed.
    const GameState& state = unit.state();
    const bool mayEndThere = !unit.isRemoved() && !rules::risksSinking(unit.leader(), unit.unitType(),
                                                                       state.world.tileAt(neighbour).terrain());
    const int direction = state.world.neighbourIndex(unit.pos, neighbour);
    if (mayEndThere &&
        state.network.stepCost(unit.pos, neighbour, &unit, unit.owner, flags | PathFlag::Cached, direction) >= 0) {
        unit.state().network.checkAnswer(unit.pos, neighbour, unit, flags | PathFlag::Cached, true, 0);
        return true;
    }
    return bool(pathTo(unit, neighbour, flags));
}

int turnsToCover(const Unit& unit, int pathCost)
{
    const int perTurn = movesPerTurn(unit);
    return pathCost <= 0 ? 0 : (pathCost + perTurn - unit.movesLeft() - 1) / perTurn + 1;
}

int costWithin(const Unit& unit, int turns)
{
    return turns <= 0 ? 0 : base::saturate(std::int64_t{turns - 1} * movesPerTurn(unit) + unit.movesLeft());
}

bool isReachableThisTurn(Unit& unit, TilePos goal, PathFlags flags)
{
    return pathTo(unit, goal, flags, costWithin(unit, 1)).cost > 0;
}

std::optional<TilePos> nearest(Unit& unit, std::span<const TilePos> goals, PathFlags flags, int maxCost)
{
    const Tiles possible = goalsNotOverseas(unit, goals);
    const auto found = unit.state().network.findNearest(unit, possible, flags | PathFlag::Cached, maxCost);
    return found ? std::optional(found->pos) : std::nullopt;
}

bool canReachAny(Unit& unit, std::span<const TilePos> goals, PathFlags flags, int maxCost)
{
    return unit.state().network.hasPathToAny(unit, goalsNotOverseas(unit, goals), flags | PathFlag::Cached, maxCost);
}

std::optional<int> soonest(Unit& unit, std::span<const TilePos> goals, PathFlags flags, int maxTurns)
{
    const std::optional<TilePos> first = nearest(unit, goals, flags, costWithin(unit, maxTurns));
    if (!first)
        return std::nullopt;
    const int asSoon = costWithin(unit, turnsToCover(unit, pathTo(unit, *first, flags).cost));
    int last = static_cast<int>(goals.size()) - 1;
    while (!pathTo(unit, goals[last], flags, asSoon))
        --last;
    return last;
}

int directionTo(Unit& unit, TilePos goal, PathFlags flags)
{
    const rules::World& world = unit.state().world;
    // Across a seam that does not wrap, a tile may lie next to the unit's in its index but not on the map.
    const int neighbourDirection = world.neighbourIndex(unit.pos, goal);
    const bool isStraight = neighbourDirection > 0 && world.neighbour(unit.pos, neighbourDirection) == goal &&
                            isStraightStepBest(unit, goal, neighbourDirection, flags);
    flags.set(PathFlag::Cached, !liesBehindRiver(world, goal));
    if (isStraight) {
        unit.state().network.checkAnswer(unit.pos, goal, unit, flags, true, neighbourDirection);
        // The path that the search would queue is that step alone.
        if (flags.has(PathFlag::StoreInUnit) && !unit.state().isHuman(unit.owner)) {
            unit.pathLength = 0;
            unit.pushPathStep(neighbourDirection);
        }
        return neighbourDirection;
    }
    return unit.state().network.findPath(unit.pos, goal, &unit, unit.owner, flags).direction;
}

int planRoute(Unit& unit, std::optional<TilePos> goal, PathFlags flags)
{
    const int direction = goal ? directionTo(unit, *goal, flags | PathFlag::StoreInUnit) : 0;
    if (direction != 0)
        unit.popPathStep();
    return direction;
}

} // namespace ai
