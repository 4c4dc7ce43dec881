// The path finding of the trade network.

#include "rules/game/game_state.h"
#include "rules/unit/unit.h"
#include "rules/world/path_search.h"
#include "rules/world/step_rules.h"
#include "rules/world/trade_network.h"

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
    const PathSearch::Query query = {from, unit ? unit->id : -1, player, flags.without(PathFlag::StoreInUnit)};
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

    PathSearch& search = searchFor(from, unit, player, flags);
    if (!search.reach(to, maxCost))
        return {};
    if (!unit)
        return {core::oppositeDirection(search.directionBackFrom(to)), search.costTo(to)};

    if (flags.has(PathFlag::StoreInUnit) && !m_state.isHuman(player)) {
        unit->pathLength = 0;
        for (TilePos pos = to; pos != from;) {
            const int back = search.directionBackFrom(pos);
            unit->pushPathStep(core::oppositeDirection(back));
            pos = world.wrap(pos + core::tileSpiral[back]);
        }
    }
    return {search.firstStepTo(to), search.costTo(to)};
}

std::optional<Destination> TradeNetwork::findNearest(const Unit& unit, std::span<const TilePos> goals, PathFlags flags,
                                                     int maxCost)
{
    std::vector<TilePos> possible(goals.begin(), goals.end());
    std::erase_if(possible, [&](TilePos goal) { return unit.isAt(goal) || !mayStayOn(unit, goal); });
    if (possible.empty())
        return std::nullopt;
    PathSearch& search = searchFor(unit.pos, &unit, unit.owner, flags);
    // Where no goal can be stepped onto, a search would only go everywhere else to find none.
    std::erase_if(possible, [&](TilePos goal) { return !mayStepOnto(unit, m_state.world.tileAt(goal), flags); });
    if (possible.empty())
        return std::nullopt;
    return search.reachNearest(possible, maxCost);
}

int TradeNetwork::pathDirectionAt(TilePos pos, bool cached) const
{
    return (cached ? m_cachedSearch : m_scratchSearch)->directionBackFrom(pos);
}

void TradeNetwork::resetPathCache()
{
    m_cachedSearch->forgetQuery();
}

} // namespace rules
