#include "ai/unit/routes.h"

#include "base/math.h"
#include "rules/world/path_search.h"
#include "rules/world/step_rules.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <tuple>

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

using rules::PathSearch;
using Cost = PathSearch::Cost;

int pointsOf(Cost cost)
{
    return base::saturate(cost >> PathSearch::kPenaltyBits);
}

/// What a step adds to the cost of a path, for a unit that arrived at its tile with so many moves left, as the shared
/// search counts it; none where it is refused.
std::optional<Cost> stepCost(const rules::StepRules& rules, const GameTile& from, const GameTile& to, int direction,
                             int movesLeft)
{
    if (!rules.mayLeave(from) || !rules.mayEnter(from, to, direction))
        return std::nullopt;
    int points = rules.cost(from, to, direction);
    if (points >= movesLeft) {
        if (rules.maySinkOn(to))
            return std::nullopt;
        points = movesLeft;
    }
    return (Cost{points} << PathSearch::kPenaltyBits) + rules.penalty(to);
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
    // The shared search serves every goal: where a last step across a river weighs apart, it ends the way as a
    // search for that goal alone would.
    flags.set(PathFlag::Cached);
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

// A search takes the tiles by the fewest movement points that get the unit there, and of equals by the least penalty,
// and finds each of those least: a tile's points and the moves that the unit has left there follow from the points of
// the tile before, whatever the penalty. So two searches that give every tile the same points, as those from two tiles
// between which the unit can go and come back at no cost with the same moves, step alike from every tile, and where the
// way through the second tile is a cheapest way of the first search, they find it cheapest too. This is so as well
// within the first turn of a unit that has spent points to get to the second tile, where points add up. Then only the
// tiles that a cheapest way reaches through the second tile can lie on its way to the goal, each costing the second
// search so much less as the second tile costs the first. They take their turns by their costs and, of equal costs, in
// the order of the tiles that they are reached from, whatever other tiles the search goes over, so a search over those
// tiles alone finds the same way.

void KnownWays::learn(const Unit& unit, TilePos goal)
{
    forget();
    const GameState& state = unit.state();
    const rules::World& world = state.world;
    const PathFlags flags = PathFlag::Cached;
    const PathSearch& search = state.network.lastSearch(true);
    const PathSearch::Query query{unit.pos, unit.id, unit.owner, flags};
    const int movesLeft = unit.movesLeft();
    if (state.isHuman(unit.owner) || movesLeft <= 0 || world.stepDistance(unit.pos, goal) < 2 ||
        search.query() != query)
        return;
    const std::optional<Cost> goalCost = search.closedCost(goal);
    const rules::StepRules rules(state, &unit, unit.owner, flags);
    if (!goalCost || rules.looksForThreats())
        return;

    // From the goal back, the tiles from which a step makes a cheapest way to one of the ways.
    m_unitId = unit.id;
    m_goal = goal;
    m_flags = flags;
    m_movesLeft = movesLeft;
    m_isWithinTurn = pointsOf(*goalCost) < movesLeft;
    m_leadsBackFree = true;
    m_tiles[world.indexOf(goal)].cost = *goalCost;
    std::vector<TilePos> toDo{goal};
    while (!toDo.empty()) {
        const TilePos pos = toDo.back();
        toDo.pop_back();
        const int tile = world.indexOf(pos);
        const Cost cost = m_tiles[tile].cost;
        for (const auto [direction, near] : world.neighbours(pos).indexed()) {
            const std::optional<Cost> nearCost = search.closedCost(near);
            if (!nearCost || *nearCost >= cost)
                continue;
            const std::optional<Cost> step = stepCost(rules, world.tileAt(near), world.tileAt(pos),
                                                      core::oppositeDirection(direction), search.movesOnArrival(near));
            if (!step || *nearCost + *step != cost)
                continue;
            const auto [entry, isNew] = m_tiles.try_emplace(world.indexOf(near), Tile{.cost = *nearCost});
            entry->second.ahead.push_back(tile);
            if (isNew)
                toDo.push_back(near);
        }
    }
}

void KnownWays::arrive(const Unit& unit)
{
    if (m_tiles.empty() || !m_leadsBackFree)
        return;
    const GameState& state = unit.state();
    const int direction = state.world.neighbourIndex(unit.pos, unit.previousPos);
    const rules::StepRules rules(state, &unit, unit.owner, PathFlag::Cached);
    const std::optional<TilePos> back = direction > 0 ? state.world.neighbour(unit.pos, direction) : std::nullopt;
    const std::optional<Cost> cost =
        back == unit.previousPos ? stepCost(rules, unit.tile(), state.world.tileAt(*back), direction, m_movesLeft)
                                 : std::nullopt;
    m_leadsBackFree = cost && pointsOf(*cost) == 0;
}

int KnownWays::nextStep(const Unit& unit, TilePos goal) const
{
    const rules::World& world = unit.state().world;
    const int start = world.indexOf(unit.pos);
    const auto found = m_tiles.find(start);
    if (unit.id != m_unitId || goal != m_goal || found == m_tiles.end() || unit.pos == goal)
        return 0;
    const int points = pointsOf(found->second.cost);
    const bool costsAlike = (m_isWithinTurn && unit.movesLeft() == m_movesLeft - points) ||
                            (m_leadsBackFree && points == 0 && unit.movesLeft() == m_movesLeft);
    if (!costsAlike)
        return 0;

    // The search over the ways from here: the cheapest first, and of equals the first to come.
    struct Open {
        Cost cost;
        int arrival;
        int tile;
        bool operator>(const Open& other) const
        {
            return std::tie(cost, arrival) > std::tie(other.cost, other.arrival);
        }
    };
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    std::unordered_map<int, int> firstStep{{start, 0}};
    int arrivals = 0;
    open.push({found->second.cost, arrivals++, start});
    const int goalTile = world.indexOf(goal);
    while (!open.empty()) {
        const int tile = open.top().tile;
        open.pop();
        if (tile == goalTile)
            return firstStep[tile];
        const Tile& record = m_tiles.at(tile);
        const TilePos pos = world.positionOf(tile);
        for (const int direction : PathSearch::kSearchOrder) {
            const std::optional<TilePos> near = world.neighbour(pos, direction);
            if (!near)
                continue;
            const int next = world.indexOf(*near);
            // Each step along the ways reaches its tile at that tile's cost, so the first to come stays.
            if (std::ranges::find(record.ahead, next) == record.ahead.end() || firstStep.contains(next))
                continue;
            firstStep[next] = tile == start ? direction : firstStep[tile];
            open.push({m_tiles.at(next).cost, arrivals++, next});
        }
    }
    return 0;
}

int directionAlong(Unit& unit, TilePos goal, KnownWays& ways)
{
    if (const int known = ways.nextStep(unit, goal); known != 0) {
        unit.state().network.checkAnswer(unit.pos, goal, unit, ways.m_flags, true, known);
        return known;
    }
    const int direction = directionTo(unit, goal);
    ways.forget();
    // The shared search weighs no step into a goal as the last, so the ways to one behind a river are not its own.
    if (direction != 0 && !liesBehindRiver(unit.state().world, goal))
        ways.learn(unit, goal);
    return direction;
}

} // namespace ai
