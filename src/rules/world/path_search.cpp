#include "rules/world/path_search.h"

#include "base/math.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"
#include "rules/world/step_rules.h"

#include <algorithm>

namespace rules {
namespace {

using core::TilePos;

/// The direction back from each neighbour in the search order.
constexpr NeighbourTable::Order kBackOrder = [] {
    NeighbourTable::Order back{};
    std::ranges::transform(PathSearch::kSearchOrder, back.begin(), core::oppositeDirection);
    return back;
}();

constexpr int kRefused = -1;
constexpr int kNoGoal = -1;

} // namespace

PathSearch::PathSearch(const GameState& state)
    : m_state(state), m_neighbours(kSearchOrder), m_marks(state.world.tileCount()), m_records(m_marks.size()),
      m_threats(m_records.size())
{}

void PathSearch::start(const Query& query)
{
    start(query, query.flags.has(PathFlag::Cached) ? Goals::Many : Goals::One);
}

void PathSearch::start(const Query& query, Goals goals)
{
    m_query = query;
    m_goals = goals;
    liftBars();
    if (++m_search > kLastSearch) {
        std::ranges::fill(m_marks, kUnmarked);
        m_search = 1;
    }
    m_neighbours.fit(m_state.world);
    m_open.clear();
    m_closed = 0;
    m_threats.forget();

    const Unit* unit = m_state.units.objectAt(query.unitId);
    m_hasUnit = query.unitId != -1;
    m_fullMoves = unit ? unit->getMaxMoves() : 0;
    const int movesLeft = unit ? unit->movesLeft() : 0;
    open(m_state.world.indexOf(query.start), {.movesLeft = movesLeft > 0 ? movesLeft : m_fullMoves});
}

bool PathSearch::reach(TilePos goal, int maxCost)
{
    const int goalTile = m_state.world.indexOf(goal);
    if (!isClosed(goalTile) && hasOpenWithin(maxCost)) {
        const StepRules rules = stepRules();
        if (!hasEntrance(rules, goal))
            return false;
        const bool servesManyGoals = m_goals == Goals::Many;
        while (!isClosed(goalTile) && hasOpenWithin(maxCost))
            closeNext(rules, servesManyGoals ? kNoGoal : goalTile);
    }
    return isReached(goal, maxCost);
}

std::optional<Destination> PathSearch::reachNearest(std::span<const TilePos> goals, int maxCost)
{
    const World& world = m_state.world;
    m_isGoal.assign(m_records.size(), false);
    for (const TilePos goal : goals) {
        m_isGoal[world.indexOf(goal)] = true;
        if (isReached(goal, maxCost))
            maxCost = costTo(goal);
    }

    // The goals are closed cheapest first, so the cost of the first one closed is that of the nearest, and a goal
    // passed over here for costing more never comes within it. Once every goal before one within it is closed, that one
    // is the first of the nearest, whatever is closed after.
    std::size_t firstOpen = 0;
    const auto isSettled = [&] {
        for (; firstOpen < goals.size() && isClosed(world.indexOf(goals[firstOpen])); ++firstOpen) {
            if (costTo(goals[firstOpen]) <= maxCost)
                return true;
        }
        return false;
    };
    const StepRules rules = stepRules();
    bool isKnown = isSettled();
    while (!isKnown && hasOpenWithin(maxCost)) {
        if (const int tile = closeNext(rules, kNoGoal); m_isGoal[tile]) {
            maxCost = std::min(maxCost, costTo(world.positionOf(tile)));
            isKnown = isSettled();
        }
    }
    for (const TilePos goal : goals) {
        if (isReached(goal, maxCost))
            return Destination{goal, costTo(goal)};
    }
    return std::nullopt;
}

bool PathSearch::reachAny(std::span<const TilePos> goals, int maxCost)
{
    const auto isWithin = [&](int tile) {
        return wasReached(tile) && base::saturate(m_records[tile].cost >> kPenaltyBits) <= maxCost;
    };
    m_isGoal.assign(m_records.size(), false);
    for (const TilePos goal : goals) {
        const int tile = m_state.world.indexOf(goal);
        if (isWithin(tile))
            return true;
        m_isGoal[tile] = true;
    }

    // A goal is opened only from a neighbour as that is closed.
    const StepRules rules = stepRules();
    while (hasOpenWithin(maxCost)) {
        for (const int near : m_neighbours[closeNext(rules, kNoGoal)]) {
            if (near != NeighbourTable::kOffMap && m_isGoal[near] && isWithin(near))
                return true;
        }
    }
    return false;
}

std::optional<PathSearch::WayEnd> PathSearch::wayEndAlone(TilePos goal)
{
    const int goalTile = m_state.world.indexOf(goal);
    if (!isClosed(goalTile) || m_query->start == goal)
        return std::nullopt;
    const std::span<const GameTile> tiles = m_state.world.tiles();
    const GameTile& to = tiles[goalTile];
    const Cost goalCost = m_records[goalTile].cost;
    const StepRules rules = stepRules();
    const bool isGamble = rules.isGamble(to);

    // A search for the goal alone pushes it from each neighbour that it closes, as this one did, with the last step's
    // own penalty. Of the tiles closed for less than the goal's cost here it closes the same ones in the same order;
    // a step in from any other costs at least the goal's cost and that step's penalty.
    std::optional<Cost> best;
    Record bestFrom;
    bool isTied = false;
    WayEnd end;
    Cost latecomers = std::numeric_limits<Cost>::max();
    const NeighbourTable::Neighbours& neighbours = m_neighbours[goalTile];
    for (int i = 0; i < core::kDirectionCount; ++i) {
        const int near = neighbours[i];
        if (near == NeighbourTable::kOffMap)
            continue;
        const GameTile& from = tiles[near];
        const int inward = kBackOrder[i];
        const int penalty = rules.goalPenalty(from, to, inward);
        const Record& record = m_records[near];
        if (!isClosed(near) || record.cost >= goalCost) {
            latecomers = std::min(latecomers, goalCost + penalty);
            continue;
        }
        if (!rules.mayLeave(from))
            continue;
        const int points = stepCost(rules, from, to, inward, isGamble, record.movesLeft);
        if (points == kRefused || (!isGamble && (!rules.mayEverEnter(to) || !rules.mayStepInto(from, to, inward))))
            continue;
        const Cost cost = record.cost + (Cost{points} << kPenaltyBits) + penalty;
        const auto take = [&] {
            best = cost;
            bestFrom = record;
            end = {.cost = base::saturate(cost >> kPenaltyBits),
                   .first = record.first != 0 ? record.first : inward,
                   .back = m_neighbours.direction(i)};
        };
        if (!best || cost < *best) {
            take();
            isTied = false;
        } else if (cost == *best) {
            // Of equal costs the step from the tile closed first comes first.
            const std::optional<bool> isFirst = closesFirst(record, bestFrom);
            if (!isFirst)
                isTied = true;
            else if (*isFirst)
                take();
        }
    }
    if (!best || isTied || *best < goalCost || *best >= latecomers)
        return std::nullopt;
    return end;
}

bool PathSearch::weighsGoalApart(TilePos goal)
{
    if (m_goals == Goals::One)
        return false;
    const World& world = m_state.world;
    // Only a step across a river weighs otherwise as the last.
    const auto crossesRiver = [&](core::SpiralEntry near) {
        return world.tileAt(near.pos).hasRiverTowards(core::oppositeDirection(near.index));
    };
    if (!world.neighbours(goal).indexed().any(crossesRiver))
        return false;
    const GameTile& to = world.tileAt(goal);
    const StepRules rules = stepRules();
    const int penalty = rules.penalty(to);
    for (const auto [direction, near] : world.neighbours(goal).indexed()) {
        if (rules.goalPenalty(world.tileAt(near), to, core::oppositeDirection(direction)) != penalty)
            return true;
    }
    return false;
}

std::optional<bool> PathSearch::closesFirst(const Record& first, const Record& second)
{
    if (first.cost != second.cost)
        return first.cost < second.cost;
    if (first.closedAs == 0 || second.closedAs == 0)
        return std::nullopt;
    return first.closedAs < second.closedAs;
}

bool PathSearch::isReached(TilePos pos, int maxCost) const
{
    return isClosed(m_state.world.indexOf(pos)) && costTo(pos) <= maxCost;
}

StepRules PathSearch::stepRules()
{
    liftBars();
    return {m_state, m_state.units.objectAt(m_query->unitId), m_query->player, m_query->flags, &m_threats};
}

/// A tile is barred only while the game stands still, and only where the search had not reached it.
void PathSearch::liftBars()
{
    for (const int tile : m_barred)
        m_marks[tile] = kUnmarked;
    m_barred.clear();
}

/// Spares searching the whole map for a tile that cannot be entered from any side.
bool PathSearch::hasEntrance(const StepRules& rules, TilePos goal) const
{
    const World& world = m_state.world;
    const GameTile& to = world.tileAt(goal);
    if (rules.isGamble(to))
        return true;
    for (const auto [direction, near] : world.neighbours(goal).indexed()) {
        if (rules.mayEnter(world.tileAt(near), to, core::oppositeDirection(direction)))
            return true;
    }
    return false;
}

int PathSearch::closeNext(const StepRules& rules, int goal)
{
    const int tile = m_open.pop().tile;
    if (!isClosed(tile)) {
        m_marks[tile] = closedMark();
        ++m_closed;
        m_records[tile].closedAs =
            m_closed <= std::numeric_limits<std::uint16_t>::max() ? static_cast<std::uint16_t>(m_closed) : 0;
        expand(rules, tile, goal);
    }
    return tile;
}

inline void PathSearch::open(int tile, const Record& record)
{
    m_marks[tile] = openMark();
    m_records[tile] = record;
    m_open.push(static_cast<OpenQueue::Cost>(record.cost), tile);
}

void PathSearch::expand(const StepRules& rules, int tile, int goal)
{
    const std::span<const GameTile> tiles = m_state.world.tiles();
    const GameTile& from = tiles[tile];
    if (!rules.mayLeave(from))
        return;

    const Record here = m_records[tile];
    const StepRules::Departure departure = rules.departure(from, tile, m_neighbours, tiles);
    // The least that a step out could come to, as `stepCost` has it: a unit can always take a step with what it has.
    const Cost leastCost =
        here.cost +
        (Cost{m_hasUnit ? std::min(departure.leastCost, here.movesLeft) : departure.leastCost} << kPenaltyBits);
    const Mark opened = openMark();
    const Mark closed = closedMark();
    const Mark barred = barredMark();
    // Closed or barred, the mark after it: nothing is left to do with the tile.
    const auto isSettled = [closed](Mark mark) { return static_cast<Mark>(mark - closed) <= 1; };
    const NeighbourTable::Neighbours& neighbours = m_neighbours[tile];
    // Written out once for each neighbour: this loop runs for every tile that a search closes.
#pragma GCC unroll 8
    for (int i = 0; i < core::kDirectionCount; ++i) {
        const int next = neighbours[i];
        if (next == NeighbourTable::kOffMap)
            continue;
        const Mark mark = m_marks[next];
        if (isSettled(mark))
            continue;
        const int direction = m_neighbours.direction(i);
        const GameTile& to = tiles[next];
        const int penalty = next == goal ? rules.goalPenalty(from, to, direction) : rules.penalty(to);
        // A tile open for no more than the cheapest step would make it is left as it is: on a railroad, most open
        // neighbours are.
        if (mark == opened && leastCost + penalty >= m_records[next].cost)
            continue;
        const bool isGamble = rules.isGamble(to);
        const int points = stepCost(rules, departure, to, direction, isGamble, here.movesLeft);
        if (points == kRefused)
            continue;
        const Cost cost = here.cost + (Cost{points} << kPenaltyBits) + penalty;
        if (mark == opened && cost >= m_records[next].cost)
            continue;
        // Asking for leave is the dear part, so it comes last; a tile that refuses every step is not asked again.
        if (!isGamble && !rules.mayEverEnter(to)) {
            if (mark != opened) {
                m_marks[next] = barred;
                m_barred.push_back(next);
            }
            continue;
        }
        if (!isGamble && !rules.mayStepInto(departure, to, direction, next))
            continue;
        open(next, {.cost = cost,
                    .movesLeft = points == here.movesLeft ? m_fullMoves : here.movesLeft - points,
                    .first = here.first != 0 ? here.first : static_cast<std::uint8_t>(direction),
                    .back = static_cast<std::uint8_t>(kBackOrder[i])});
    }
}

/// A unit can take any step with whatever it has left, but a ship will not end its turn where it could sink.
template <typename From>
int PathSearch::stepCost(const StepRules& rules, const From& from, const GameTile& to, int direction, bool isGamble,
                         int movesLeft) const
{
    const int points = isGamble ? m_state.scenario.rules.roadMovementRate : rules.cost(from, to, direction);
    if (!m_hasUnit || points < movesLeft)
        return points;
    return rules.maySinkOn(to) ? kRefused : movesLeft;
}

int PathSearch::costTo(TilePos pos) const
{
    return base::saturate(m_records[m_state.world.indexOf(pos)].cost >> kPenaltyBits);
}

std::optional<PathSearch::Cost> PathSearch::closedCost(TilePos pos) const
{
    const int tile = m_state.world.indexOf(pos);
    return isClosed(tile) ? std::optional(m_records[tile].cost) : std::nullopt;
}

int PathSearch::movesOnArrival(TilePos pos) const
{
    return m_records[m_state.world.indexOf(pos)].movesLeft;
}

int PathSearch::firstStepTo(TilePos pos) const
{
    return m_records[m_state.world.indexOf(pos)].first;
}

int PathSearch::directionBackFrom(TilePos pos) const
{
    const int tile = m_state.world.indexOf(pos);
    return wasReached(tile) ? m_records[tile].back : 0;
}

int PathSearch::recordedDirection(TilePos pos) const
{
    const int tile = m_state.world.indexOf(pos);
    if (!wasReached(tile))
        return 0;
    return m_records[tile].back != 0 ? m_records[tile].back : core::kNorthEast;
}

} // namespace rules
