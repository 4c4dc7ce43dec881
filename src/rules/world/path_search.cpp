#include "rules/world/path_search.h"

#include "base/math.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"
#include "rules/world/step_rules.h"

#include <algorithm>
#include <utility>

namespace rules {
namespace {

using core::TilePos;

/// Edges before corners, which decides between paths that cost the same.
constexpr NeighbourTable::Order kSearchOrder = {core::kNorthEast, core::kSouthEast, core::kSouthWest, core::kNorthWest,
                                                core::kEast,      core::kSouth,     core::kWest,      core::kNorth};

constexpr int kRefused = -1;
constexpr int kNoGoal = -1;

} // namespace

PathSearch::PathSearch(const GameState& state)
    : m_state(state), m_neighbours(kSearchOrder), m_records(state.world.tileCount()),
      m_threats(m_records.size(), StepRules::kUnknownThreat)
{}

void PathSearch::start(const Query& query)
{
    m_query = query;
    ++m_search;
    m_neighbours.fit(m_state.world);
    m_open.clear();
    if (std::exchange(m_threatsWritten, false))
        m_threats.assign(m_records.size(), StepRules::kUnknownThreat);

    const Unit* unit = m_state.units.objectAt(query.unitId);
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
        const bool servesManyGoals = m_query->flags.has(PathFlag::Cached);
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

    const StepRules rules = stepRules();
    while (hasOpenWithin(maxCost)) {
        if (const int tile = closeNext(rules, kNoGoal); m_isGoal[tile])
            maxCost = std::min(maxCost, costTo(world.positionOf(tile)));
    }
    for (const TilePos goal : goals) {
        if (isReached(goal, maxCost))
            return Destination{goal, costTo(goal)};
    }
    return std::nullopt;
}

bool PathSearch::isReached(TilePos pos, int maxCost) const
{
    return isClosed(m_state.world.indexOf(pos)) && costTo(pos) <= maxCost;
}

StepRules PathSearch::stepRules()
{
    StepRules rules(m_state, m_state.units.objectAt(m_query->unitId), m_query->player, m_query->flags, m_threats);
    m_threatsWritten = m_threatsWritten || rules.looksForThreats();
    return rules;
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
    if (!std::exchange(m_records[tile].closed, true))
        expand(rules, tile, goal);
    return tile;
}

void PathSearch::open(int tile, const Record& record)
{
    m_records[tile] = record;
    m_records[tile].search = m_search;
    m_open.push(static_cast<OpenQueue::Cost>(record.cost), tile);
}

void PathSearch::expand(const StepRules& rules, int tile, int goal)
{
    const World& world = m_state.world;
    const GameTile& from = world.tileAtIndex(tile);
    const Record here = m_records[tile];
    if (!rules.mayLeave(from))
        return;

    const NeighbourTable::Neighbours neighbours = m_neighbours[tile];
    for (int i = 0; i < core::kDirectionCount; ++i) {
        const int next = neighbours[i];
        if (next == NeighbourTable::kOffMap || isClosed(next))
            continue;
        const int direction = m_neighbours.direction(i);
        const GameTile& to = world.tileAtIndex(next);
        const int points = stepCost(rules, from, to, direction, here.movesLeft);
        if (points == kRefused)
            continue;
        const int penalty = next == goal ? rules.goalPenalty(from, to, direction) : rules.penalty(to);
        const Cost cost = here.cost + (Cost{points} << kPenaltyBits) + penalty;
        // Asking for leave is the dear part, so it comes last.
        const bool isBetter = m_records[next].search != m_search || cost < m_records[next].cost;
        if (!isBetter || !(rules.isGamble(to) || rules.mayEnter(from, to, direction)))
            continue;
        open(next, {.cost = cost,
                    .movesLeft = points == here.movesLeft ? m_fullMoves : here.movesLeft - points,
                    .first = here.first != 0 ? here.first : static_cast<std::uint8_t>(direction),
                    .back = static_cast<std::uint8_t>(core::oppositeDirection(direction))});
    }
}

/// A unit can take any step with whatever it has left, but a ship will not end its turn where it could sink.
inline int PathSearch::stepCost(const StepRules& rules, const GameTile& from, const GameTile& to, int direction,
                                int movesLeft) const
{
    const int points = rules.isGamble(to) ? m_state.scenario.rules.roadMovementRate : rules.cost(from, to, direction);
    if (m_query->unitId == -1 || points < movesLeft)
        return points;
    return rules.maySinkOn(to) ? kRefused : movesLeft;
}

int PathSearch::costTo(TilePos pos) const
{
    return base::saturate(m_records[m_state.world.indexOf(pos)].cost >> kPenaltyBits);
}

int PathSearch::firstStepTo(TilePos pos) const
{
    return m_records[m_state.world.indexOf(pos)].first;
}

int PathSearch::directionBackFrom(TilePos pos) const
{
    const Record& record = m_records[m_state.world.indexOf(pos)];
    return record.search == m_search ? record.back : 0;
}

} // namespace rules
