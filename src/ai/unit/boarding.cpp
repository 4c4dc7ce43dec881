/*
 * Finds a ship, aircraft or army for a unit to ride in, either on a given tile or elsewhere on its
 * continent, then boards it or takes a step toward it. The functions that find a carrier change
 * nothing and return null when none suits. Those that answer true or false act on what was found,
 * so a role can list them as choices and go on to the next on false. Boarding and approaching
 * share the same tests of a carrier, so a unit sets out just for carriers that would take it as
 * things stand.
 */
#include "ai/unit/boarding.h"

#include "ai/unit/actions.h"
#include "rules/unit/tile_units.h"

namespace ai {
namespace {

// One point of damage is enough to rule a carrier out, as is another owner, even where there is
// room aboard.
bool isReadyToCarry(const Unit& carrier, Strategy strategy, const Unit& passenger)
{
    return carrier.hasStrategy(strategy) && carrier.owner == passenger.owner && carrier.damage == 0 &&
           carrier.canLoadInto(passenger);
}

// Decides by what is already aboard. A passenger with both fighting strategies is judged as
// offence, since that is tested first, and one that neither fights nor settles is welcome on any
// ship.
bool hasUseFor(const Unit& ship, const Unit& passenger)
{
    const int settlers = countAboard(ship, Strategy::Settle);
    const bool atWar = ship.leader().countEnemies(true) > 0;
    if (passenger.hasStrategy(Strategy::Offence))
        return settlers > 0 || atWar;
    // Without settlers aboard, defenders may not outnumber attackers: in wartime, a ship with 2
    // attackers and 1 defender takes one more, but with 2 of each it takes none.
    if (passenger.hasStrategy(Strategy::Defence))
        return settlers > 0 || (atWar && countAboard(ship, Strategy::Defence) < countAboard(ship, Strategy::Offence));
    // Settlers fill at most half the ship. With capacity 4 the third is refused, and with capacity
    // 1 the half rounds down to 0, so none may board.
    return !passenger.hasStrategy(Strategy::Settle) || settlers < ship.transportCapacity() / 2;
}

bool isArmyFor(const Unit& army, const Unit& recruit)
{
    return army.isArmy() && army.canLoadInto(recruit) && army.wantsArmyMember(recruit);
}

template <typename Predicate>
Unit* fullestCarrierAt(const GameState& state, TilePos pos, Predicate suits)
{
    Unit* fullest = nullptr;
    for (Unit& carrier : unitsAt(state, pos)) {
        // The strict comparison keeps the first of several equally full carriers. An empty one is
        // still chosen if nothing fuller suits.
        if (suits(carrier) && (!fullest || carrier.countCargo() > fullest->countCargo()))
            fullest = &carrier;
    }
    return fullest;
}

} // namespace

Unit* findTransportAt(const Unit& unit, TilePos pos)
{
    // Unlike for aircraft and armies, the last suitable ship on the tile wins, however full it is.
    Unit* last = nullptr;
    for (Unit& ship : unitsAt(unit.state(), pos)) {
        if (isReadyToCarry(ship, Strategy::NavalTransport, unit) && hasUseFor(ship, unit))
            last = &ship;
    }
    return last && unit.state().world.findAdjacentWater(pos).found ? last : nullptr;
}

Unit* findAirTransportAt(const Unit& unit, TilePos pos)
{
    return fullestCarrierAt(unit.state(), pos,
                            [&](const Unit& other) { return isReadyToCarry(other, Strategy::AirTransport, unit); });
}

Tiles portsWithTransport(const Unit& unit)
{
    if (unit.leader().unitsWithStrategy(Strategy::NavalTransport) == 0)
        return {};
    Tiles ports;
    for (const City& city : unit.leader().cities()) {
        // The continent is compared first, which spares the search through the units of cities
        // that the unit could not walk to.
        if (city.continent() == continentUnder(unit) && findTransportAt(unit, city.pos()))
            ports.push_back(city.pos());
    }
    return ports;
}

bool boardShipInPort(Unit& unit)
{
    return unit.isInCity() && board(unit, findTransportAt(unit, unit.pos));
}

bool stepTowardShip(Unit& unit, int maxTurns)
{
    const Tiles ports = portsWithTransport(unit);
    // The answer is an index into ports, not a tile, and is empty if no port can be reached within
    // maxTurns, so it must be tested before use.
    const std::optional<int> port = soonest(unit, ports, PathFlag::NoTrespass, maxTurns);
    return port && stepToward(unit, ports[*port], PathFlag::NoTrespass);
}

bool joinArmyHere(Unit& unit)
{
    return board(unit,
                 fullestCarrierAt(unit.state(), unit.pos, [&](const Unit& army) { return isArmyFor(army, unit); }));
}

bool stepTowardArmy(Unit& unit)
{
    if (unit.leader().armyCount == 0)
        return false;
    Tiles camps;
    for (const Unit& army : unit.leader().units()) {
        // The army must have room for this unit and want its kind, or the unit would walk to a
        // camp that turns it away.
        if (isArmyFor(army, unit) && continentUnder(army) == continentUnder(unit))
            camps.push_back(army.pos);
    }
    return stepTowardNearest(unit, camps);
}

} // namespace ai
