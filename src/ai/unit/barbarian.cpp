// The barbarians raid whatever is near, and drift about when nothing is.
#include "ai/unit/actions.h"
#include "ai/unit/attacks.h"
#include "ai/unit/roles.h"
#include "ai/unit/target_values.h"

namespace ai {
namespace {

constexpr int kKillRange = 2;
constexpr int kRaidRange = 6;
constexpr int kRaidTurns = 2;
constexpr int kWeightPerStepFromCity = 16;

/// On land, a city counts as half as far as units in the open.
bool closeInOnEnemy(Unit& unit)
{
    // Looks at tiles within 6 of the unit on its own continent and steps toward the cheapest one
    // to reach that an enemy holds.
    const GameState& state = unit.state();
    const core::PlayerSet enemies = unit.leader().enemies();
    Cheapest<TilePos> best;
    for (const TilePos pos : tilesAround(state, unit.pos, kRaidRange, continentUnder(unit))) {
        if (!enemies.has(unitOwnerAt(state, pos, unit.owner, true)))
            continue;
        // The cost to beat goes into each search, so it shrinks as better targets turn up. A land
        // unit offers a target in the open at twice its path cost: at cost 3 it counts as 6 and
        // loses to a city at cost 5. Ships compare plain costs.
        if (const rules::Path path = pathTo(unit, pos, PathFlag::Attack, best.value))
            best.offer(pos, unit.isLand() && !cityAt(state, pos) ? 2 * path.cost : path.cost);
    }
    return stepToward(unit, best.item, PathFlag::Attack);
}

bool driftAwayFromCities(Unit& ship)
{
    GameState& state = ship.state();
    return wander(ship, continentUnder(ship), [&](const GameTile& tile) {
        const rules::NearestCity near = nearestCity(state, tile.pos());
        // A tile 3 steps from the nearest city gets 48 on top of its draw, one next to a city gets
        // 16. Without any city the draw decides alone.
        return state.game.random(kWanderDraw, "Barbarian Unit AI Naval Power City Rand") +
               (near.city ? kWeightPerStepFromCity * near.stepDistance : 0);
    });
}

bool raidBySea(Unit& ship)
{
    return followQueuedPath(ship) || (hasGuns(ship) && fireAt(ship, bestBombardTarget(ship))) || closeInOnEnemy(ship) ||
           driftAwayFromCities(ship);
}

bool guardCamp(Unit& unit)
{
    if (!unit.tile().hasBarbarianCamp())
        return false;
    const GameState& state = unit.state();
    // The basic barbarian type counts just its own kind, so another defender beside it does not
    // release it from the camp. Other types count every land defender there.
    const int guards = unit.type == state.scenario.rules.basicBarbarian
                           ? countUnitsOnTile(state, unit.pos, {.type = unit.type})
                           : countLandDefenders(state, unit.pos);
    // A count of 1 is taken to be the unit itself. With a second guard present, either may leave
    // to raid.
    return guards == 1 && hold(unit);
}

bool drift(Unit& unit)
{
    return wander(unit, continentUnder(unit), [&](const GameTile&) {
        return unit.state().game.random(kWanderDraw, "Unit AI Offensive Move Goody Hut Rand");
    });
}

bool raidByLand(Unit& unit)
{
    // The camp comes first because each later choice may take the unit off its tile. Healing comes
    // after kills and pillage, so a damaged unit still takes a certain kill within 2.
    return guardCamp(unit) || followQueuedPath(unit) ||
           stepToward(unit, findCertainKill(unit, unit.leader().enemies(), kKillRange), PathFlag::Attack) ||
           step(unit, stepTowardUnguardedPlace(unit, Unguarded::Foreign, kRaidTurns)) || pillageHere(unit) ||
           healIfDamaged(unit) || closeInOnEnemy(unit) || drift(unit);
}

} // namespace

void aiBarbarian(Unit& unit)
{
    const bool canRaid =
        unit.getAttackStrength() > 0 && unit.getDefenceStrength() > 0 && !unit.isAir() && unit.hasAttackLeft();
    if (!canRaid || !(unit.isSea() ? raidBySea(unit) : raidByLand(unit)))
        hold(unit);
}

} // namespace ai
