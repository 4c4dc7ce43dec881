// Aircraft carriers and missile submarines bring their cargo within range of enemy cities.
#include "ai/unit/actions.h"
#include "ai/unit/escorts.h"
#include "ai/unit/roles.h"
#include "ai/unit/target_values.h"

namespace ai {
namespace {

bool isWithin(const Unit& ship, int range, const City& city)
{
    return ship.state().world.stepDistance(ship.pos, city.pos()) <= range;
}

/// The ship's water within range of the city, where no other with the strategy lies.
Tiles stationsOff(const Unit& ship, const City& city, int range, Strategy strategy)
{
    Tiles stations = tilesAround(ship.state(), city.pos(), range, ship.continent());
    // Both callers ask for stations only while the ship is out of range of the city, so its own
    // tile is not among them and it cannot shut itself out here.
    std::erase_if(stations, [&](TilePos pos) { return countWithStrategy(ship.state(), pos, strategy) > 0; });
    return stations;
}

bool keepFormation(Unit& ship)
{
    // Waiting for the escort comes before the queued path, or the ship would sail on and leave its
    // escort behind. A damaged ship finishes a queued path before it heals.
    return waitForEscort(ship) || followQueuedPath(ship) || healIfDamaged(ship) || waitForDamagedEscort(ship);
}

// Aircraft carriers

int shortestBomberRange(const Leader& owner)
{
    // The shortest range among the bomber types that the owner has, so that each type can reach
    // the target: with ranges 6 and 8 the answer is 6. Without bombers it stays at kMaxRange,
    // which is why actAsCarrier checks for bombers first.
    const core::RuleSet& rules = owner.state.scenario;
    int range = core::UnitType::kMaxRange;
    for (int type = 0; type < rules.unitTypeCount(); ++type) {
        if (owner.unitsOfType[type] > 0 && rules.unitTypes[type].has(Strategy::AirBombard))
            range = std::min(range, rules.unitTypes[type].operationalRange);
    }
    return range;
}

bool coverAnyOf(Unit& carrier, const std::vector<const City*>& cities)
{
    const int range = shortestBomberRange(carrier.leader());
    Tiles stations;
    for (const City* city : cities) {
        // One city in range is enough to stay, even if stations off earlier cities have been
        // gathered by then.
        if (isWithin(carrier, range, *city))
            return hold(carrier);
        const Tiles off = stationsOff(carrier, *city, range, Strategy::NavalCarrier);
        // Stations off all the cities go into one list, so the ship heads for the nearest station
        // and not for a station off the nearest city.
        stations.insert(stations.end(), off.begin(), off.end());
    }
    return stepTowardNearest(carrier, stations);
}

bool coverTargetCity(Unit& carrier)
{
    const Leader& owner = carrier.leader();
    std::vector<const City*> targets = targetCities(owner);
    // Drops target cities on continents where the owner's plan is not to attack, so carriers go
    // where land forces are to strike.
    std::erase_if(targets,
                  [&](const City* city) { return !planFor(owner, city->continent()).has(ContinentPlan::Attack); });
    return coverAnyOf(carrier, targets);
}

bool coverEnemyPort(Unit& carrier)
{
    const int body = carrier.continent();
    Cheapest<const City*> port;
    for (const City& city : carrier.state().cities) {
        // The port must border the water body that the carrier is in, or no station off it could
        // be reached. Nearness is plain distance here, not the length of the voyage.
        if (isEnemyOrTarget(carrier.leader(), city.ownerId) && city.bordersWaterBody(body))
            port.offer(&city, carrier.state().world.distance(carrier.pos, city.pos()));
    }
    return port.item && coverAnyOf(carrier, {*port.item});
}

bool actAsCarrier(Unit& carrier)
{
    const bool hasBombers = carrier.leader().unitsWithStrategy(Strategy::AirBombard) > 0;
    // Formation is kept with or without bombers. A carrier whose owner has none skips both
    // searches and stands in for a warship.
    return keepFormation(carrier) || (hasBombers && (coverTargetCity(carrier) || coverEnemyPort(carrier))) ||
           standInForWarship(carrier);
}

// Missile transports

/// The missiles board it of their own accord once it lies in their port.
bool fetchMissiles(Unit& ship)
{
    const GameState& state = ship.state();
    Tiles arsenals;
    for (const City* port : portsOf(ship)) {
        const bool isHere = ship.isAt(port->pos());
        if (countWithStrategy(state, port->pos(), Strategy::TacticalNuke) == 0 ||
            countWithStrategy(state, port->pos(), Strategy::NavalMissileTransport) != (isHere ? 1 : 0))
            continue;
        if (isHere)
            return hold(ship);
        arsenals.push_back(port->pos());
    }
    return stepTowardNearest(ship, arsenals);
}

int launchRange(const Unit& ship)
{
    // The missile with the shortest range decides, so that the whole cargo can reach the city. An
    // empty ship would get kMaxRange, but prepareStrike is called only with cargo aboard.
    int range = core::UnitType::kMaxRange;
    for (const Unit* missile : ship.cargo())
        range = std::min(range, missile->unitType().bombardRange);
    return range;
}

/// Of the cities in id order, each that is worth more, and is in range or nearer, replaces the one before.
std::optional<TilePos> chooseLaunchPoint(Unit& ship, bool retaliationOnly)
{
    const int range = launchRange(ship);
    const Retaliation retaliation(ship.leader());
    MostValued<TilePos> best;
    int costToBeat = kOutOfReach;
    for (const City& city : ship.state().cities) {
        const int value = nuclearTargetValue(ship, city, retaliationOnly, retaliation);
        // The value to beat starts at 0, so a city worth nothing is passed over before any path is
        // searched.
        if (value <= best.value)
            continue;
        const std::optional<TilePos> point =
            isWithin(ship, range, city)
                ? ship.pos
                : nearest(ship, stationsOff(ship, city, range, Strategy::NavalMissileTransport), {}, costToBeat - 1);
        // After a city at cost 9, the search for a more valuable one is limited to 8. A city worth
        // more at cost 12 is therefore passed over, and the final choice need not be the most
        // valuable city.
        if (point) {
            best.offer(*point, value);
            costToBeat = pathTo(ship, *point).cost;
        }
    }
    return best.item;
}

bool prepareStrike(Unit& ship)
{
    // Targets for retaliation come first. Other cities are considered only if that gives no launch
    // point at all.
    std::optional<TilePos> point = chooseLaunchPoint(ship, true);
    if (!point)
        point = chooseLaunchPoint(ship, false);
    // An empty point also differs from the ship's place, so the lines below are reached only when
    // the ship already lies at its launch point.
    if (point != ship.pos)
        return stepToward(ship, point);
    // Missile transports have their round just before the tactical nukes, so woken missiles can
    // still act in the same turn.
    ship.wakeCargo();
    return hold(ship);
}

bool lurk(Unit& ship)
{
    return roam(ship, ship.continent(), [&](const GameTile& tile) {
        const int holder = unitOwnerAt(ship.state(), tile.pos(), ship.owner, true);
        // Water held by somebody else weighs 0, while free water (-1) and the owner's own get a
        // random draw.
        if (holder != -1 && holder != ship.owner)
            return 0;
        return ship.state().game.random(kWanderDraw, "Unit AI Naval Missile Trans Patrol Rand");
    });
}

bool actAsMissileTransport(Unit& ship)
{
    if (keepFormation(ship))
        return true;
    // The cargo picks one of two separate lists: an empty ship fetches missiles or plays warship,
    // and a loaded one strikes or lurks. A loaded ship does not go back for more.
    return ship.countCargo() == 0 ? fetchMissiles(ship) || standInForWarship(ship) : prepareStrike(ship) || lurk(ship);
}

} // namespace

void aiNavalCarrier(Unit& unit)
{
    if (!actAsCarrier(unit))
        garrisonOrHold(unit);
}

void aiNavalMissileTransport(Unit& unit)
{
    if (!actAsMissileTransport(unit))
        garrisonOrHold(unit);
}

} // namespace ai
