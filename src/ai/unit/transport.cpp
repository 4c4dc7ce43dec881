// Transport ships land settlers and invaders, and otherwise wait in the ports where a ferry is most wanted.
#include "ai/player/queries.h"
#include "ai/unit/actions.h"
#include "ai/unit/escorts.h"
#include "ai/unit/roles.h"
#include "ai/unit/site_claims.h"
#include "ai/unit/target_values.h"

namespace ai {
namespace {

constexpr int kShortVoyageTurns = 7;
/// Shared out among the owner's cities on a continent, and added to the way to each port there.
constexpr int kFerryCostOfContinent = 100;

/// Where cargo goes ashore, and the water from which it does.
struct Landing {
    TilePos site;
    TilePos anchorage;
};

/// Whether a port has to be on a continent that has no other transport.
enum class Ferry { WhereThereIsNone, Anywhere };

void putAshore(Unit& ship, TilePos site)
{
    ship.settlePos = core::kNoTile;
    ship.setTarget(-1);
    ship.unloadAt(site);
}

/// Takes a step, and lands the cargo if that brings it alongside its site.
bool sail(Unit& ship, int direction)
{
    if (!step(ship, direction))
        return false;
    const rules::World& world = ship.state().world;
    if (!ship.isRemoved() && world.inBounds(ship.settlePos) && world.stepDistance(ship.pos, ship.settlePos) == 1)
        putAshore(ship, ship.settlePos);
    return true;
}

/// A damaged ship risks no more than this turn's sailing.
bool makeLanding(Unit& ship, std::optional<Landing> landing)
{
    if (!landing)
        return false;
    if (ship.isAt(landing->anchorage)) {
        putAshore(ship, landing->site);
        return true;
    }
    if (ship.damage > 0 && !isReachableThisTurn(ship, landing->anchorage))
        return false;
    ship.settlePos = landing->site;
    return sail(ship, planRoute(ship, landing->anchorage));
}

/// The landing on a tile, if that lies on the body of water and the cargo can stand there.
std::optional<Landing> landingOn(const Unit& ship, int body, TilePos site)
{
    const rules::World& world = ship.state().world;
    const rules::AdjacentWater water = world.findAdjacentWater(site, ship.owner);
    if (water.direction == 0 || water.waterBody != body || !canLandOn(ship, site, true))
        return std::nullopt;
    return Landing{site, *world.neighbour(site, water.direction)};
}

/// The best first; of equals, the first on the map.
std::vector<Landing> citySitesByWorth(const Unit& ship)
{
    const rules::World& world = ship.state().world;
    const int body = ship.continent();
    const SiteClaims claims(ship);
    std::vector<std::pair<int, Landing>> rated;
    for (const GameTile& tile : world.tiles()) {
        const TilePos pos = tile.pos();
        if (tile.isWater() || pos.y == 0 || pos.y == world.height - 1 ||
            (tile.owner() != 0 && tile.owner() != ship.owner))
            continue;
        const std::optional<Landing> landing = landingOn(ship, body, pos);
        if (const int value = landing && !ship.isForeignHeld(pos) ? claims.valueOf(pos) : 0; value > 0)
            rated.emplace_back(value, *landing);
    }
    std::ranges::stable_sort(rated, std::greater(), &std::pair<int, Landing>::first);

    std::vector<Landing> sites;
    for (const auto& [value, landing] : rated)
        sites.push_back(landing);
    return sites;
}

std::optional<Landing> chooseCitySite(Unit& ship)
{
    const std::vector<Landing> sites = citySitesByWorth(ship);
    for (const int turns : {1, kShortVoyageTurns, kOutOfReach}) {
        for (const Landing& landing : sites) {
            if (ship.isAt(landing.anchorage) || pathTo(ship, landing.anchorage, {}, costWithin(ship, turns)))
                return landing;
        }
    }
    return std::nullopt;
}

bool landSettlers(Unit& ship)
{
    const bool hasGuard = countAboard(ship, Strategy::Defence) > 0 || countAboard(ship, Strategy::Offence) > 0;
    return hasGuard && countAboard(ship, Strategy::Settle) > 0 && makeLanding(ship, chooseCitySite(ship));
}

/// The landing nearest to the city. Only amphibious troops land against the enemy.
std::optional<Landing> beachheadFor(const Unit& ship, const City& target)
{
    const GameState& state = ship.state();
    const int body = ship.continent();
    const bool canStorm =
        countUnitsOnTile(state, ship.pos, {.role = UnitRole::AmphibiousAttacker, .container = ship.id}) > 0;

    Cheapest<Landing> best;
    for (const int index : state.world.continentTiles(target.continent())) {
        const TilePos pos = state.world.tileAtIndex(index).pos();
        const int distance = state.world.distance(pos, target.pos());
        const std::optional<Landing> landing = distance < best.value ? landingOn(ship, body, pos) : std::nullopt;
        if (!landing)
            continue;
        const int occupant = occupantAt(state, pos, ship.owner, false);
        if (occupant == -1 || occupant == ship.owner || (canStorm && isEnemyOrTarget(ship.leader(), occupant)))
            best.offer(*landing, distance);
    }
    return best.item;
}

/// What the nearest of the places comes to, as `worth` rates a place by its index and the cost of the way there; 0
/// when the ship is at one. No place that comes to more can be the best, so none need be searched for farther away.
/// Below 0 when no place is within reach.
template <typename Worth>
int worthOfNearest(Unit& ship, const Tiles& places, Worth worth)
{
    if (std::ranges::count(places, ship.pos) > 0)
        return 0;
    const std::optional<TilePos> place = nearest(ship, places);
    if (!place)
        return -1;
    const auto index = std::ranges::find(places, *place) - places.begin();
    return worth(static_cast<int>(index), pathTo(ship, *place).cost);
}

bool invade(Unit& ship)
{
    if (ship.countCargo() == 0 || countAboard(ship, Strategy::Settle) > 0 || ship.leader().countEnemies(true) == 0)
        return false;

    const GameState& state = ship.state();
    std::vector<Landing> landings;
    Tiles anchorages;
    std::vector<int> weights; ///< The way to a small continent counts double.
    for (int continent = 0; continent < state.world.continentCount(); ++continent) {
        if (state.game.citiesPerContinent[continent] == 0)
            continue;
        const City* target = state.cities.objectAt(ship.leader().chooseTargetCity(continent));
        if (const std::optional<Landing> landing = target ? beachheadFor(ship, *target) : std::nullopt) {
            landings.push_back(*landing);
            anchorages.push_back(landing->anchorage);
            weights.push_back(state.world.continent(continent).size < kSmallContinent ? 2 : 1);
        }
    }

    // The search for the first anchorage would otherwise go as far as that one lies, however near the best is.
    const int worthMost = worthOfNearest(ship, anchorages, [&](int i, int cost) { return weights[i] * cost; });
    Cheapest<Landing> best;
    for (std::size_t i = 0; i < landings.size(); ++i) {
        const int cost = pathTo(ship, anchorages[i], {}, std::min(best.value, worthMost)).cost;
        if (cost >= 0)
            best.offer(landings[i], weights[i] * cost);
    }
    return makeLanding(ship, best.item);
}

template <typename Predicate>
void unloadInPort(const Unit& ship, Predicate leaves)
{
    if (!ship.isInCity())
        return;
    for (Unit* passenger : ship.cargo()) {
        if (leaves(*passenger))
            passenger->disembarkTo();
    }
}

/// What makes a port a poor place for a ferry: few cities behind it, and being cut off from the capital. The way there
/// costs (path cost + `share`) * `factor`.
struct FerryCost {
    int share = 0;
    int factor = 1;

    explicit FerryCost(const City& port)
    {
        const Leader& owner = port.owner();
        // The port itself is one of the cities there; a count that says otherwise must not divide by zero.
        share = kFerryCostOfContinent / std::max(owner.continentCities[port.continent()], 1);
        if (const City* capital = owner.capital()) {
            if (!shareRoadNetwork(owner, port.pos(), capital->pos()))
                factor *= 2;
            if (port.continent() != capital->continent())
                factor *= 2;
        }
    }

    int of(int pathCost) const { return (pathCost + share) * factor; }
    /// The dearest path whose cost would come to less than `toBeat`; below 0 when none would.
    int mostPathCostBelow(int toBeat) const { return toBeat <= 0 ? -1 : (toBeat - 1) / factor - share; }
};

bool takeFerryStation(Unit& ship, Ferry where)
{
    const auto hasOtherTransport = [&](int continent) {
        return countUnitsWithStrategyOn(ship.leader(), Strategy::NavalTransport, continent) >
               (continentUnder(ship) == continent ? 1 : 0);
    };

    std::vector<const City*> stations;
    Tiles places;
    for (const City* port : portsOf(ship)) {
        const bool isHere = ship.isAt(port->pos());
        if (countWithStrategy(ship.state(), port->pos(), Strategy::NavalTransport) > (isHere ? 1 : 0) ||
            (where == Ferry::WhereThereIsNone && hasOtherTransport(port->continent())))
            continue;
        stations.push_back(port);
        places.push_back(port->pos());
    }

    // The search for the first port would otherwise go as far as that one lies, however near the best is.
    const int worthMost =
        worthOfNearest(ship, places, [&](int i, int cost) { return FerryCost(*stations[i]).of(cost); });
    Cheapest<TilePos> best;
    for (const City* port : stations) {
        if (ship.isAt(port->pos())) {
            best.offer(port->pos(), 0);
            continue;
        }
        const FerryCost cost(*port);
        const int toBeat = std::min(best.value, worthMost + 1);
        if (const rules::Path path = pathTo(ship, port->pos(), {}, cost.mostPathCostBelow(toBeat)))
            best.offer(port->pos(), cost.of(path.cost));
    }
    return best.item == ship.pos ? hold(ship) : stepToward(ship, best.item);
}

/// True while it is on its way to a landing, or has just made one.
bool deliverCargo(Unit& ship)
{
    if (landSettlers(ship))
        return true;
    unloadInPort(ship, [](const Unit& passenger) { return passenger.hasStrategy(Strategy::Settle); });
    if (invade(ship))
        return true;
    unloadInPort(ship, [](const Unit&) { return true; });
    return false;
}

bool findEmployment(Unit& ship)
{
    return healIfDamaged(ship) || takeFerryStation(ship, Ferry::WhereThereIsNone) || standInForWarship(ship) ||
           takeFerryStation(ship, Ferry::Anywhere);
}

} // namespace

void aiNavalTransport(Unit& unit)
{
    const bool isUnderRepair = unit.damage > 0 && unit.canHealAt(unit.pos);
    if (!isUnderRepair && (waitForEscort(unit) || sail(unit, unit.popPathStep())))
        return;

    unit.settlePos = core::kNoTile;
    if (isUnderRepair)
        hold(unit);
    else if (!waitForDamagedEscort(unit) && !deliverCargo(unit) && !findEmployment(unit))
        garrisonOrHold(unit);
}

} // namespace ai
