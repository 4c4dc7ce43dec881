/*
 * Prepares a battlefield on which the computer decides for its units, and supplies the steps that
 * tests use to shape the map and run turns. The constructor founds a city for each nation, clears
 * the units away, gives the unit types their roles and defines further ships, aircraft and
 * missiles. Helpers then declare war, mark a target, alter terrain or place goods. Finally `play`
 * gives turns to one unit and `playAll` to all of ours, while other nations stay as the test left
 * them.
 */
#include "tests/ai/unit/campaign.h"

#include "ai/player/computer_strategist.h"

namespace ai {

using core::OrderFlag;
using core::UnitClass;

Campaign::Campaign() : Battlefield(std::make_unique<ComputerStrategist>())
{
    // `goToWar` reads the position of both warring capitals, so these cities must exist before a
    // test calls it.
    for (const int slot : {kHuman, kRival, kThird})
        addCity(slot, state.world.positionOf(state.world.startTiles[slot]));
    // From the top, so that the units of a test get ascending ids.
    for (int id = state.units.lastIndex(); id >= 0; --id)
        state.units.objectAt(id)->remove();

    const std::pair<int, Strategy> roles[] = {
        {spears, Strategy::Defence},
        {swords, Strategy::Offence},
        {riders, Strategy::Offence},
        {guns, Strategy::Artillery},
        {crew, Strategy::Terraform},
        {hero, Strategy::Leader},
        {host, Strategy::Army},
        {jet, Strategy::AirBombard},
        {ferry, Strategy::NavalTransport},
        {rocket, Strategy::CruiseMissile},
        {warhead, Strategy::Icbm},
    };
    for (const auto& [type, role] : roles) {
        typeOf(type).aiStrategies = role;
        // Computed for each type, so Pillage is also withdrawn from types that are not on land or
        // cannot attack.
        typeOf(type).orders.set(OrderFlag::Pillage, typeOf(type).attack > 0 && typeOf(type).isLand());
    }

    typeOf(folk).orders.set(OrderFlag::BuildCity);

    // Works on a copy and returns it, so the definitions below need not state the moves and class
    // that all ships share.
    const auto ship = [](core::UnitType type) {
        type.moves = 3;
        type.unitClass = UnitClass::Sea;
        return type;
    };
    scouts = define({.name = "Scouts", .aiStrategies = Strategy::Explore});
    frigate = define(ship({.name = "Frigate",
                           .bombardStrength = 2,
                           .bombardRange = 1,
                           .defence = 2,
                           .attack = 3,
                           .rateOfFire = 1,
                           .aiStrategies = Strategy::NavalPower}));
    flattop = define(ship({.name = "Flattop",
                           .capacity = 2,
                           .defence = 1,
                           .attack = 1,
                           .abilities = Ability::AircraftCarrier,
                           .aiStrategies = Strategy::NavalCarrier}));
    sub = define(ship({.name = "Sub",
                       .capacity = 1,
                       .abilities = Ability::CarriesTacticalMissiles,
                       .aiStrategies = Strategy::NavalMissileTransport}));
    fighter = define({.name = "Fighter",
                      .defence = 2,
                      .attack = 4,
                      .operationalRange = 4,
                      .aiStrategies = Strategy::AirDefence,
                      .unitClass = UnitClass::Air});
    chopper = define({.name = "Chopper",
                      .capacity = 2,
                      .operationalRange = 4,
                      .aiStrategies = Strategy::AirTransport,
                      .unitClass = UnitClass::Air});
    tactical = define({.name = "Tactical",
                       .bombardRange = 3,
                       .abilities = {Ability::NuclearWeapon, Ability::TacticalMissile},
                       .aiStrategies = Strategy::TacticalNuke});

    state.scenario.governments[us().governmentId].workerRate = 1;
    for (core::WorkerJob& job : state.scenario.workerJobs)
        job.turns = 2;
    // A city of size 7 is just past the first limit, which the test of interceptors relies on.
    state.scenario.rules.citySizeLimits = {6, 12, 255};
    revealMap(kHuman);
}

City& Campaign::addGuardedCity(int owner, TilePos pos, int size)
{
    City& city = addCity(owner, pos, size);
    addUnit(owner, spears, pos);
    return city;
}

// Call it before a capital is destroyed, since the position of each is read here.
void Campaign::goToWar()
{
    us().makeContact(kThird);
    us().declareWar(kThird);
    for (const int slot : {kRival, kThird})
        addUnit(slot, spears, player(slot).capital()->pos());
}

// Target and plan are kept per continent, so a second call for a city on the same one replaces the
// first.
void Campaign::aimAt(const City& city)
{
    us().continentTarget[city.continent()] = city.id;
    us().continentPlan[city.continent()] = ContinentPlan::Attack;
}

void Campaign::revealMap(int slot)
{
    for (const TilePos pos : state.world.positions())
        player(slot).updateVisibility(pos);
}

void Campaign::digChannel(int x)
{
    // Odd rows are shifted by one, so the column zigzags: a channel at 30 takes (30, 0), (31, 1),
    // (30, 2) and so on.
    for (int y = 0; y < state.world.height; ++y)
        paint({x + y % 2, y}, TerrainType::Coast);
    // Water may split a landmass. Ids read before this point may no longer fit, so look them up
    // afterwards.
    state.world.computeContinents();
}

void Campaign::layRoad(TilePos from, int toX)
{
    // Neighbours in a row are two apart in x. The tile at `toX` is included if the steps land on
    // it.
    for (; from.x <= toX; from.x += 2)
        tile(from).setFlags(TileFlag::Road);
}

int Campaign::placeGood(TilePos pos, core::GoodType type)
{
    // Each call takes the next slot, so two placed goods are never the same one. The world's count
    // is raised to match the tile.
    const int index = m_goodsPlaced++;
    state.scenario.goods[index] = {.type = type};
    tile(pos).setResource(index);
    ++state.world.goodTileCounts[index];
    return index;
}

void Campaign::play(Unit& unit, int turns)
{
    // A unit may be lost in its own turn, and then gets no more of them. The object can still be
    // read, which lets tests ask whether it was removed.
    for (int turn = 0; turn < turns && !unit.isRemoved(); ++turn) {
        unit.startTurn();
        unit.takeTurn();
    }
}

void Campaign::playAll(int turns)
{
    for (int turn = 0; turn < turns; ++turn) {
        // Moves are restored once, before both rounds, so the second round works with what the
        // first has left.
        us().startUnitsTurn();
        us().moveUnits(0);
        us().moveUnits(1);
    }
}

} // namespace ai
