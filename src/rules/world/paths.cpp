// The path finding of the trade network.

#include "rules/game/game_state.h"
#include "rules/unit/unit.h"
#include "rules/world/path_search.h"
#include "rules/world/step_rules.h"
#include "rules/world/trade_network.h"

#include <algorithm>

namespace rules {

using core::TilePos;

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
    return rules.mayEnter(origin, destination) ? rules.cost(origin, destination, direction) : -1;
}

Path TradeNetwork::findPath(TilePos from, TilePos to, Unit* unit, int player, PathFlags flags)
{
    const World& world = m_state.world;
    if (from == to)
        return {.direction = 0, .cost = 0};
    if (!world.isTile(from) || !world.isTile(to))
        return {};
    if (unit && (unit->isRemoved() || risksSinking(unit->leader(), unit->unitType(), world.tileAt(to).terrain())))
        return {};

    const PathSearch::Query query = {from, unit ? unit->id : -1, player, flags.without(PathFlag::StoreInUnit)};
    PathSearch& search = flags.has(PathFlag::Cached) ? *m_cachedSearch : *m_scratchSearch;
    if (!flags.has(PathFlag::Cached) || search.query() != query)
        search.start(query);
    if (!search.reach(to))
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

int TradeNetwork::pathDirectionAt(TilePos pos, bool cached) const
{
    return (cached ? m_cachedSearch : m_scratchSearch)->directionBackFrom(pos);
}

void TradeNetwork::resetPathCache()
{
    m_cachedSearch->forgetQuery();
}

} // namespace rules
