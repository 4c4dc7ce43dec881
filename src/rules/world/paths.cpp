// The path finding of the trade network.

#include "rules/game/game_state.h"
#include "rules/unit/unit.h"
#include "rules/world/path_search.h"
#include "rules/world/step_rules.h"
#include "rules/world/trade_network.h"

#include <fmt/core.h>

#include <algorithm>

namespace rules {

using core::TilePos;

namespace {

bool mayStayOn(const Unit& unit, TilePos goal)
{
    return !unit.isRemoved() &&
           !risksSinking(unit.leader(), unit.unitType(), unit.state().world.tileAt(goal).terrain());
}

/// Whether a step onto the tile may be allowed at all: a land unit keeps off water, any other but an aircraft keeps to
/// water, and each may enter its owner's cities. Steps taken at any cost, or gambled on unexplored tiles, are not
/// judged.
bool mayStepOnto(const Unit& unit, const GameTile& tile, PathFlags flags)
{
    if (unit.isAir() || flags.hasAny({PathFlag::CostOnly, PathFlag::ThroughUnexplored}) ||
        (tile.hasCity() && tile.cityOwner() == unit.owner))
        return true;
    return unit.isLand() ? !tile.isWater() : tile.isWater();
}

/// The goals that the unit may end on, other than its own tile.
std::vector<TilePos> possibleGoals(const Unit& unit, std::span<const TilePos> goals)
{
    std::vector<TilePos> possible(goals.begin(), goals.end());
    std::erase_if(possible, [&](TilePos goal) { return unit.isAt(goal) || !mayStayOn(unit, goal); });
    return possible;
}

/// Where no goal can be stepped onto, a search would only go everywhere else to find none.
void dropUnenterable(std::vector<TilePos>& goals, const Unit& unit, PathFlags flags)
{
    std::erase_if(goals, [&](TilePos goal) { return !mayStepOnto(unit, unit.state().world.tileAt(goal), flags); });
}

PathSearch::Query queryFor(TilePos from, const Unit* unit, int player, PathFlags flags)
{
    return {from, unit ? unit->id : -1, player, flags.without(PathFlag::StoreInUnit)};
}

/// All that a caller may read of the way to a goal: its cost, and each step of it, from the goal back.
struct FoundWay {
    int cost = -1;
    std::vector<int> stepsBack;

    bool operator==(const FoundWay&) const = default;
};

/// The way to `to` as the search has it, or ending as `end` says and from there on as the search has it.
FoundWay foundWay(const World& world, const PathSearch& search, TilePos from, TilePos to, bool reached,
                  const std::optional<PathSearch::WayEnd>& end = std::nullopt)
{
    FoundWay way;
    if (!reached)
        return way;
    way.cost = end ? end->cost : search.costTo(to);
    // A chain that went round would be a fault of its own, and is cut off.
    for (TilePos pos = to; pos != from && std::ssize(way.stepsBack) <= world.tileCount();) {
        const int back = end && pos == to ? end->back : search.directionBackFrom(pos);
        way.stepsBack.push_back(back);
        pos = world.wrap(pos + core::tileSpiral[back]);
    }
    return way;
}

} // namespace

int TradeNetwork::stepCost(TilePos from, TilePos to, const Unit* unit, int player, PathFlags flags, int direction) const
{
    const World& world = m_state.world;
    if (!world.inBounds(from) || !world.inBounds(to) || world.stepDistance(from, to) != 1 || direction < 1 ||
        direction > core::kDirectionCount)
        return -1;

    const StepRules rules(m_state, unit, player, flags);
    const GameTile& origin = world.tileAt(from);
    const GameTile& destination = world.tileAt(to);
    if (!rules.mayLeave(origin))
        return -1;
    if (rules.isGamble(destination))
        return std::min(m_state.scenario.rules.roadMovementRate, unit->movesLeft());
    return rules.mayEnter(origin, destination, direction) ? rules.cost(origin, destination, direction) : -1;
}

PathSearch& TradeNetwork::searchFor(TilePos from, const Unit* unit, int player, PathFlags flags)
{
    const PathSearch::Query query = queryFor(from, unit, player, flags);
    PathSearch& search = flags.has(PathFlag::Cached) ? *m_cachedSearch : *m_scratchSearch;
    if (!flags.has(PathFlag::Cached) || search.query() != query)
        search.start(query);
    return search;
}

Path TradeNetwork::findPath(TilePos from, TilePos to, Unit* unit, int player, PathFlags flags, int maxCost)
{
    const World& world = m_state.world;
    if (from == to)
        return {.direction = 0, .cost = 0};
    if (!world.isTile(from) || !world.isTile(to) || (unit && !mayStayOn(*unit, to)))
        return {};

    const bool isTakenUp = checksTakingUp(from, unit, player, flags);
    // A search for this goal alone may read its way off the shared search of the same start, when that has closed the
    // goal, instead of searching all those tiles again.
    std::optional<PathSearch::WayEnd> end;
    if (!flags.has(PathFlag::Cached) &&
        m_cachedSearch->query() == queryFor(from, unit, player, flags | PathFlag::Cached))
        end = m_cachedSearch->wayEndAlone(to);
    PathSearch* answer = end ? m_cachedSearch.get() : &searchFor(from, unit, player, flags);
    bool reached = end ? end->cost <= maxCost : answer->reach(to, maxCost);
    // The shared search weighs no step into a goal as the last; where that may matter, the way ends as that of a
    // search for this goal alone would, or is searched for alone.
    if (flags.has(PathFlag::Cached) && reached && answer->weighsGoalApart(to)) {
        end = answer->wayEndAlone(to);
        if (!end) {
            if (!m_aloneSearch)
                m_aloneSearch = std::make_unique<PathSearch>(m_state);
            answer = m_aloneSearch.get();
            answer->start(queryFor(from, unit, player, flags), PathSearch::Goals::One);
            reached = answer->reach(to, maxCost);
        }
    }
    const PathSearch& search = *answer;
    if (isTakenUp || (end && m_checkSearch)) {
        m_checkSearch->start(queryFor(from, unit, player, flags), PathSearch::Goals::One);
        const bool reachedAfresh = m_checkSearch->reach(to, maxCost);
        if (foundWay(world, search, from, to, reached, end) != foundWay(world, *m_checkSearch, from, to, reachedAfresh))
            m_searchFaults.push_back(fmt::format("unit {}, taking up {} search from ({}, {}), finds another way to "
                                                 "({}, {}) than a fresh search",
                                                 unit ? unit->id : -1, end ? "the shared" : "its", from.x, from.y, to.x,
                                                 to.y));
    }
    if (!reached)
        return {};
    const int cost = end ? end->cost : search.costTo(to);
    const int backFromGoal = end ? end->back : search.directionBackFrom(to);
    if (!unit)
        return {core::oppositeDirection(backFromGoal), cost};

    if (flags.has(PathFlag::StoreInUnit) && !m_state.isHuman(player)) {
        unit->pathLength = 0;
        for (TilePos pos = to; pos != from;) {
            const int back = pos == to ? backFromGoal : search.directionBackFrom(pos);
            unit->pushPathStep(core::oppositeDirection(back));
            pos = world.wrap(pos + core::tileSpiral[back]);
        }
    }
    return {end ? end->first : search.firstStepTo(to), cost};
}

std::optional<Destination> TradeNetwork::findNearest(const Unit& unit, std::span<const TilePos> goals, PathFlags flags,
                                                     int maxCost)
{
    std::vector<TilePos> possible = possibleGoals(unit, goals);
    if (possible.empty())
        return std::nullopt;
    const bool isTakenUp = checksTakingUp(unit.pos, &unit, unit.owner, flags);
    PathSearch& search = searchFor(unit.pos, &unit, unit.owner, flags);
    dropUnenterable(possible, unit, flags);
    if (possible.empty())
        return std::nullopt;
    const std::optional<Destination> nearest = search.reachNearest(possible, maxCost);
    if (isTakenUp) {
        m_checkSearch->start(*search.query());
        const std::optional<Destination> afresh = m_checkSearch->reachNearest(possible, maxCost);
        const auto goalOf = [](const std::optional<Destination>& found) { return found ? found->pos : core::kNoTile; };
        if (goalOf(nearest) != goalOf(afresh))
            m_searchFaults.push_back(fmt::format("unit {}, taking up its search, finds another nearest goal than a "
                                                 "fresh search",
                                                 unit.id));
    }
    return nearest;
}

bool TradeNetwork::hasPathToAny(const Unit& unit, std::span<const TilePos> goals, PathFlags flags, int maxCost)
{
    std::vector<TilePos> possible = possibleGoals(unit, goals);
    if (possible.empty())
        return false;
    PathSearch& search = searchFor(unit.pos, &unit, unit.owner, flags);
    dropUnenterable(possible, unit, flags);
    if (possible.empty())
        return false;
    const bool found = search.reachAny(possible, maxCost);
    if (m_checkSearch) {
        m_checkSearch->start(*search.query());
        if (found != m_checkSearch->reachNearest(possible, maxCost).has_value())
            m_searchFaults.push_back(fmt::format("unit {} {} a goal that a search for the nearest {}", unit.id,
                                                 found ? "finds" : "finds no", found ? "does not" : "does"));
    }
    return found;
}

// Checking the searches

void TradeNetwork::checkSearches(bool on)
{
    m_checkSearch = on ? std::make_unique<PathSearch>(m_state) : nullptr;
}

bool TradeNetwork::checksTakingUp(TilePos from, const Unit* unit, int player, PathFlags flags) const
{
    return m_checkSearch && flags.has(PathFlag::Cached) &&
           m_cachedSearch->query() == queryFor(from, unit, player, flags);
}

void TradeNetwork::checkAnswer(TilePos from, TilePos to, Unit& unit, PathFlags flags, bool found, int direction,
                               int maxCost)
{
    if (!m_checkSearch)
        return;
    bool reached = false;
    if (from != to && mayStayOn(unit, to)) {
        m_checkSearch->start(queryFor(from, &unit, unit.owner, flags), PathSearch::Goals::One);
        reached = m_checkSearch->reach(to, maxCost);
    }
    if (reached != found || (reached && direction != 0 && m_checkSearch->firstStepTo(to) != direction))
        m_searchFaults.push_back(
            fmt::format("unit {} answers the way from ({}, {}) to ({}, {}) otherwise than a search", unit.id, from.x,
                        from.y, to.x, to.y));
}

int TradeNetwork::pathDirectionAt(TilePos pos, bool cached) const
{
    return (cached ? m_cachedSearch : m_scratchSearch)->recordedDirection(pos);
}

void TradeNetwork::resetPathCache()
{
    m_cachedSearch->forgetQuery();
}

} // namespace rules
