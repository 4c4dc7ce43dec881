// Warships escort the fleet, fight, hold straits, blockade and bombard, and explore when there is nothing else to do.
#include "ai/unit/actions.h"
#include "ai/unit/attacks.h"
#include "ai/unit/escorts.h"
#include "ai/unit/roles.h"
#include "ai/unit/target_values.h"

namespace ai {
namespace {

/// A patrol keeps nearer than this to some city of its owner.
constexpr int kPatrolDistance = 10;

/// What a warship asks of a ward, from the most to the least that it will settle for.
constexpr std::array<base::Flags<WardTerm>, 4> kWardTerms = {{
    {WardTerm::NotFaster, WardTerm::NotFortifiedInCity, WardTerm::Carrying},
    {WardTerm::NotFaster, WardTerm::NotFortifiedInCity},
    {WardTerm::NotFaster},
    {},
}};

int countWarships(const GameState& state, TilePos pos, int viewer = -1)
{
    return countUnitsOnTile(state, pos,
                            {.visibleTo = viewer, .role = UnitRole::Combat, .unitClass = core::UnitClass::Sea});
}

bool isOnStation(const Unit& ship)
{
    const rules::World& world = ship.state().world;
    return ship.tile().isChokepoint() || world.neighbours(ship.pos).any([&](TilePos near) {
        return world.tileAt(near).holdsContinentCity(ship.owner);
    });
}

bool escortFleet(Unit& ship)
{
    return std::ranges::any_of(kWardTerms, [&](base::Flags<WardTerm> terms) {
        return escortNearest(ship, Strategy::NavalTransport, terms) ||
               escortNearest(ship, Strategy::NavalCarrier, terms);
    });
}

bool attackNearby(Unit& ship)
{
    const MostValued<TilePos> best = findNearbyAttack(ship, ship.continent(), attackThreshold(ship.leader()));
    return stepToward(ship, best.item, PathFlag::Attack);
}

bool holdStrait(Unit& ship)
{
    const GameState& state = ship.state();
    if (isChokepointOpenTo(ship, ship.tile()) && countWarships(state, ship.pos) == 1)
        return hold(ship);
    const auto isUnguardedStrait = [&](const GameTile& tile) {
        return isChokepointOpenTo(ship, tile) && countWarships(state, tile.pos(), ship.owner) == 0;
    };
    return stepTowardNearest(ship, chokepointsOn(state, ship.continent(), isUnguardedStrait));
}

/// A port cannot be closed while it opens onto other water, or while a ship that is not its enemy lies off it.
bool canBlockade(const Unit& ship, const City& port)
{
    const GameState& state = ship.state();
    const int body = ship.continent();
    if (!planFor(ship.leader(), port.continent()).has(ContinentPlan::Attack) ||
        !ship.mayAttackPlayer(port.ownerId, false) || !port.bordersWaterBody(body) || !port.hasWaterTrade())
        return false;

    return !state.world.neighbours(port.pos()).any([&](TilePos near) {
        const GameTile& tile = state.world.tileAt(near);
        if (tile.isLand())
            return false;
        return tile.continentId() != body ||
               (combatUnitOwnerAt(state, near, ship.owner, true) != -1 &&
                !port.owner().isAtWarWith(combatUnitOwnerAt(state, near, port.ownerId, false)));
    });
}

bool blockade(Unit& ship)
{
    const GameState& state = ship.state();
    Tiles gaps;
    for (const City* port : targetCities(ship.leader())) {
        if (!canBlockade(ship, *port))
            continue;
        for (const TilePos pos : tilesAround(state, port->pos(), 1, ship.continent())) {
            if (ship.isAt(pos) && countWarships(state, pos) == 1)
                return hold(ship);
            if (countWarships(state, pos, ship.owner) == 0)
                gaps.push_back(pos);
        }
    }
    return stepTowardNearest(ship, gaps);
}

/// The tiles outside the territory of foes that may be worth firing at, in index order: those with units where a unit
/// shows the flag of a foe or a foe's city stands, and those of the ground of a foe who has left the game, should any
/// be claimed still. A tile with units whose holder may not be struck is worth no more than a raid on its ground.
std::vector<int> heldTargets(const Unit& ship, core::PlayerSet foes)
{
    const GameState& state = ship.state();
    const rules::World& world = state.world;
    std::vector<int> held;
    // A unit of hidden nationality shows the flag of the barbarians, and the others that of their owner.
    for (const int player : state.game.livingPlayers.without(ship.owner)) {
        const Leader& owner = state.leader(player);
        if (!foes.has(player) && !(foes.has(core::kBarbarians) && owner.hasDisguisedUnits()))
            continue;
        for (const Unit& unit : owner.units()) {
            if (world.inBounds(unit.pos) && foes.has(unit.visibleOwner(ship.owner)))
                held.push_back(world.indexOf(unit.pos));
        }
    }
    for (const int foe : foes) {
        for (const City& city : state.leader(foe).cities())
            held.push_back(world.indexOf(city.pos()));
    }
    for (int player = core::kBarbarians + 1; player < core::kPlayerSlots; ++player) {
        if (!state.isLiving(player) && ship.mayAttackPlayer(player, false))
            held.insert(held.end(), world.territoryTiles(player).begin(), world.territoryTiles(player).end());
    }
    std::ranges::sort(held);
    const auto [last, end] = std::ranges::unique(held);
    held.erase(last, end);
    std::erase_if(held, [&](int index) { return !world.tileAtIndex(index).hasUnits(); });
    return held;
}

/// The coast tiles from which it has something to fire at, in index order. Targets are tiles with units and the
/// territory of foes, so it goes over those alone.
Tiles firingPositions(const Unit& ship)
{
    const GameState& state = ship.state();
    const rules::World& world = state.world;
    const core::PlayerSet foes = attackablePlayers(ship, false);
    const core::PlayerSet landowners = foes.without(core::kBarbarians);
    const int body = ship.continent();
    const int inRange = spiralWithin(ship.unitType().bombardRange);

    Tiles positions;
    std::vector<bool> isPosition(world.tileCount());
    // A target without a coast of its water in range has no position from which to fire at it.
    const rules::TileBits nearCoast = world.tilesNearCoast(body, inRange);
    const auto consider = [&](int targetIndex) {
        if (!nearCoast.has(targetIndex))
            return;
        const GameTile& target = world.tileAtIndex(targetIndex);
        if (artilleryValue(ship, target.pos(), false) == 0)
            return;
        for (const TilePos pos : world.around(target.pos(), inRange)) {
            const GameTile& tile = world.tileAt(pos);
            const int index = world.indexOf(pos);
            if (tile.terrain() == core::TerrainType::Coast && tile.continentId() == body && !isPosition[index]) {
                isPosition[index] = true;
                positions.push_back(pos);
            }
        }
    };
    for (int player = 0; player < core::kPlayerSlots; ++player) {
        if (!landowners.has(player))
            continue;
        for (const int index : world.territoryTiles(player))
            consider(index);
    }
    for (const int index : heldTargets(ship, foes)) {
        if (!landowners.has(world.tileAtIndex(index).owner()))
            consider(index);
    }
    std::ranges::sort(positions, {}, [&](TilePos pos) { return world.indexOf(pos); });
    return positions;
}

bool canExploreFurther(const Unit& ship)
{
    const base::Flags<Explored> explored = explorationOf(ship.leader(), ship.continent());
    const auto opensUp = [&](Explored depth, core::TerrainType terrain) {
        return !explored.has(depth) && !risksSinking(ship.leader(), ship.unitType(), terrain);
    };
    return explored.none() || opensUp(Explored::Seas, core::TerrainType::Sea) ||
           opensUp(Explored::Oceans, core::TerrainType::Ocean);
}

bool patrolHomeWaters(Unit& ship)
{
    GameState& state = ship.state();
    return wander(ship, ship.continent(), [&](const GameTile& tile) {
        const bool isNearHome = ship.leader().cities().any(
            [&](const City& city) { return state.world.distance(city.pos(), tile.pos()) < kPatrolDistance; });
        return isNearHome ? state.game.random(kWanderDraw, "Unit AI Naval Power City Rand") : 0;
    });
}

bool commandTheSea(Unit& ship)
{
    return (hasGuns(ship) && fireAt(ship, bestBombardTarget(ship))) || holdStrait(ship) || blockade(ship) ||
           (hasGuns(ship) && stepTowardNearest(ship, firingPositions(ship)));
}

bool cruise(Unit& ship)
{
    return (canExploreFurther(ship) && joinExplorers(ship, ship.continent())) ||
           huntAcross(ship, ship.continent(), false, BarbarianPrey::WithinFourTurns) || patrolHomeWaters(ship);
}

bool actAsWarship(Unit& ship)
{
    if (!ship.hasAttackLeft())
        return isOnStation(ship) && hold(ship);
    return (ship.damage > 0 && ship.canHealAt(ship.pos) && hold(ship)) || followQueuedPath(ship) || escortFleet(ship) ||
           attackNearby(ship) || healIfDamaged(ship) || commandTheSea(ship) || cruise(ship);
}

} // namespace

void aiNavalPower(Unit& unit)
{
    if (!actAsWarship(unit))
        garrisonOrHold(unit);
}

bool standInForWarship(Unit& unit)
{
    const Leader& owner = unit.leader();
    if (owner.unitsWithStrategy(Strategy::NavalPower) > 0 || owner.buildsWithStrategy(Strategy::NavalPower) > 0 ||
        unit.getAttackStrength() == 0 || unit.getDefenceStrength() == 0 || unit.countCargo() > 0)
        return false;
    aiNavalPower(unit);
    return true;
}

} // namespace ai
