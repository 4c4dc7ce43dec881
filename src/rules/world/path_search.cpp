#include "rules/world/path_search.h"

#include "base/math.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"
#include "rules/world/step_rules.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace rules {
namespace {

using core::TilePos;

/// Edges before corners, which decides between paths that cost the same.
constexpr std::array<int, core::kDirectionCount> kSearchOrder = {core::kNorthEast, core::kSouthEast, core::kSouthWest,
                                                                 core::kNorthWest, core::kEast,      core::kSouth,
                                                                 core::kWest,      core::kNorth};

constexpr int kRefused = -1;

} // namespace

PathSearch::PathSearch(const GameState& state) : m_state(state), m_records(state.world.tileCount()) {}

void PathSearch::start(const Query& query)
{
    m_query = query;
    ++m_search;
    m_arrivals = 0;
    m_open.clear();
    m_threats.assign(m_records.size(), StepRules::kUnknownThreat);

    const Unit* unit = m_state.units.objectAt(query.unitId);
    m_fullMoves = unit ? unit->getMaxMoves() : 0;
    const int movesLeft = unit ? unit->movesLeft() : 0;
    open(m_state.world.indexOf(query.start), {.movesLeft = movesLeft > 0 ? movesLeft : m_fullMoves});
}

bool PathSearch::reach(TilePos goal)
{
    const int goalTile = m_state.world.indexOf(goal);
    if (isClosed(goalTile) || m_open.empty())
        return isClosed(goalTile);

    const StepRules rules(m_state, m_state.units.objectAt(m_query->unitId), m_query->player, m_query->flags, m_threats);
    while (!isClosed(goalTile) && !m_open.empty()) {
        std::pop_heap(m_open.begin(), m_open.end(), std::greater());
        const int tile = m_open.back().tile;
        m_open.pop_back();
        if (!std::exchange(m_records[tile].closed, true))
            expand(rules, tile, goalTile);
    }
    return isClosed(goalTile);
}

void PathSearch::open(int tile, const Record& record)
{
    m_records[tile] = record;
    m_records[tile].search = m_search;
    m_open.push_back({record.cost, m_arrivals++, tile});
    std::push_heap(m_open.begin(), m_open.end(), std::greater());
}

void PathSearch::expand(const StepRules& rules, int tile, int goal)
{
    const World& world = m_state.world;
    const GameTile& from = world.tileAtIndex(tile);
    const Record here = m_records[tile];
    if (!rules.mayLeave(from))
        return;

    for (const int direction : kSearchOrder) {
        const std::optional<TilePos> near = world.neighbour(from.pos(), direction);
        if (!near)
            continue;
        const int next = world.indexOf(*near);
        if (isClosed(next))
            continue;
        const GameTile& to = world.tileAtIndex(next);
        const int points = stepCost(rules, from, to, direction, here.movesLeft);
        if (points == kRefused)
            continue;
        const Cost cost = here.cost + (Cost{points} << kPenaltyBits) + rules.penalty(from, to, direction, next == goal);
        // Asking for leave is the dear part, so it comes last.
        const bool isBetter = m_records[next].search != m_search || cost < m_records[next].cost;
        if (!isBetter || !(rules.isGamble(to) || rules.mayEnter(from, to)))
            continue;
        open(next, {.cost = cost,
                    .movesLeft = points == here.movesLeft ? m_fullMoves : here.movesLeft - points,
                    .first = here.first != 0 ? here.first : static_cast<std::uint8_t>(direction),
                    .back = static_cast<std::uint8_t>(core::oppositeDirection(direction))});
    }
}

/// A unit can take any step with whatever it has left, but a ship will not end its turn where it could sink.
int PathSearch::stepCost(const StepRules& rules, const GameTile& from, const GameTile& to, int direction,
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
