/*
 * Reads the map, the units on it and the owner's plans, so that unit orders can choose a move.
 * Searches over tiles and deposits go to the world. The unit counts are filters over
 * `countUnitsOnTile` and `hasUnitOnTile`, built on one another so that related questions share
 * their conditions. The plans come from the leader's arrays, indexed by continent. Nothing is kept
 * between calls, so they may come in any order.
 */
#include "ai/unit/surroundings.h"

namespace ai {

Tiles tilesAround(const GameState& state, TilePos centre, int range, int continent)
{
    Tiles found;
    // Room for the case that every tile of the spiral belongs to the continent.
    found.reserve(spiralWithin(range));
    for (const TilePos pos : state.world.around(centre, spiralWithin(range))) {
        if (state.world.tileAt(pos).continentId() == continent)
            found.push_back(pos);
    }
    return found;
}

std::optional<Deposit> depositAt(const GameState& state, TilePos pos, int viewer)
{
    const int good = state.world.tileAt(pos).getVisibleResource(viewer);
    // The test for `kNone` has to come first, since `good` indexes the scenario's goods right
    // after it.
    if (good == core::kNone || !state.scenario.goods[good].isTradeable())
        return std::nullopt;
    return Deposit{pos, good, state.scenario.goods[good].isStrategic()};
}

std::vector<Deposit> depositsOn(const GameState& state, int continent, int viewer)
{
    std::vector<Deposit> deposits;
    for (const int index : state.world.resourceTiles()) {
        const GameTile& tile = state.world.tileAtIndex(index);
        if (tile.continentId() != continent)
            continue;
        if (const std::optional<Deposit> deposit = depositAt(state, tile.pos(), viewer))
            deposits.push_back(*deposit);
    }
    return deposits;
}

std::vector<const City*> portsOf(const Unit& ship)
{
    const int body = ship.continent();
    std::vector<const City*> ports;
    for (const City& city : ship.leader().cities()) {
        if (city.bordersWaterBody(body))
            ports.push_back(&city);
    }
    // The sort has to be stable: ports of one continent keep the order in which `cities()` gave
    // them.
    std::ranges::stable_sort(ports, {}, &City::continent);
    return ports;
}

int countWithStrategy(const GameState& state, TilePos pos, Strategy strategy)
{
    return countUnitsOnTile(state, pos, {.strategy = strategy});
}

int countGarrison(const GameState& state, TilePos pos, Strategy strategy, int viewer)
{
    return countUnitsOnTile(state, pos, {.visibleTo = viewer, .role = UnitRole::NotEscorting, .strategy = strategy});
}

int countTroops(const GameState& state, TilePos pos)
{
    return countGarrison(state, pos, Strategy::Defence) + countGarrison(state, pos, Strategy::Offence);
}

// With one defender and two attackers on the tile, none of them escorting, a defender gets 1 and
// any other unit 3.
int countGuardsLike(const Unit& unit, TilePos pos)
{
    return unit.hasStrategy(Strategy::Defence) ? countGarrison(unit.state(), pos, Strategy::Defence)
                                               : countTroops(unit.state(), pos);
}

bool hasGuardsLike(const Unit& unit, TilePos pos)
{
    const auto hasGarrison = [&](Strategy strategy) {
        return hasUnitOnTile(unit.state(), pos, {.role = UnitRole::NotEscorting, .strategy = strategy});
    };
    return hasGarrison(Strategy::Defence) || (!unit.hasStrategy(Strategy::Defence) && hasGarrison(Strategy::Offence));
}

namespace {

// One filter for the count and for the yes-or-no question, so that the two cannot come to
// disagree.
rules::UnitFilter landDefenders(int viewer)
{
    return {.visibleTo = viewer, .role = UnitRole::Defender, .unitClass = core::UnitClass::Land};
}

} // namespace

int countLandDefenders(const GameState& state, TilePos pos, int viewer)
{
    return countUnitsOnTile(state, pos, landDefenders(viewer));
}

bool hasLandDefender(const GameState& state, TilePos pos, int viewer)
{
    return hasUnitOnTile(state, pos, landDefenders(viewer));
}

int countAboard(const Unit& carrier, Strategy strategy)
{
    // The container narrows the count to this carrier's own cargo; other units on the same tile do
    // not count.
    return countUnitsOnTile(carrier.state(), carrier.pos, {.strategy = strategy, .container = carrier.id});
}

bool isKeptByCity(const Unit& unit, Strategy strategy)
{
    const City* city = unit.city();
    // The count takes in the unit itself if it has the strategy. Alone in a city larger than a
    // town it is kept (1 <= 1), and with a second of its kind it is free (2 > 1). A smaller city
    // keeps none, so there the unit may leave at once.
    return city && countWithStrategy(unit.state(), unit.pos, strategy) <= (city->isLargerThanTown() ? 1 : 0);
}

core::PlayerSet attackablePlayers(const Unit& unit, bool includeTargets)
{
    core::PlayerSet players;
    for (const int player : unit.state().game.livingPlayers.without(unit.owner))
        players.set(player, unit.mayAttackPlayer(player, includeTargets));
    return players;
}

bool isEnemyOrTarget(const Leader& player, int other)
{
    return player.isAtWarWith(other) || player.relationFlags[other].has(rules::RelationFlag::WarTarget);
}

bool isThreatened(const Unit& unit, int range)
{
    using rules::Foreigners;
    base::Flags<Foreigners> feared = {Foreigners::MilitaryOnly, Foreigners::IncludeBarbarians};
    feared.set(Foreigners::AtWarOnly, !unit.hasAbility(Ability::HiddenNationality));
    // `isForeignNear` takes a number of spiral tiles, not a range, hence the conversion.
    return unit.leader().isForeignNear(unit.pos, feared, spiralWithin(range));
}

base::Flags<ContinentPlan> planFor(const Leader& player, int continent)
{
    // -1 would index outside the array, so it stands for no plans at all.
    return continent == -1 ? base::Flags<ContinentPlan>{} : player.continentPlan[continent];
}

bool isFightingOn(const Leader& player, int continent)
{
    return planFor(player, continent).hasAny({ContinentPlan::Invaded, ContinentPlan::Attack});
}

City* targetCityOn(const Leader& player, int continent)
{
    // The array holds city ids. An id that finds no city gives null, which callers must test for.
    return player.state.cities.objectAt(player.continentTarget[continent]);
}

std::vector<const City*> targetCities(const Leader& player)
{
    std::vector<const City*> targets;
    for (const int id : player.continentTarget) {
        if (const City* city = player.state.cities.objectAt(id))
            targets.push_back(city);
    }
    return targets;
}

base::Flags<Explored> explorationOf(const Leader& player, int continent)
{
    // The leader stores the flags as a plain number; no bits set means nothing explored.
    return base::Flags<Explored>::fromBits(continent == -1 ? 0 : player.continentValue[continent]);
}

} // namespace ai
