// Defenders keep cities, colonies and chokepoints manned, escort what is weak, and fight only at good odds.
#include "ai/unit/actions.h"
#include "ai/unit/attacks.h"
#include "ai/unit/boarding.h"
#include "ai/unit/escorts.h"
#include "ai/unit/roles.h"
#include "ai/unit/target_values.h"
#include "rules/world/colony.h"

namespace ai {
namespace {

/// With more cities than this, the capital says how many defenders stay in it.
constexpr int kFledglingCities = 2;
constexpr int kTurnsToUnguardedPlace = 3;
constexpr int kHuntersWanted = 2;
constexpr int kPillageDraw = 128;
constexpr int kFullGarrison = 8;

bool isOnlyDefender(const Unit& unit)
{
    // A count of 1 is taken to be the unit itself, so with two defenders on a tile neither is the
    // only one.
    return countGarrison(unit.state(), unit.pos, Strategy::Defence) == 1;
}

/// Whether its city needs it more than a leader or a settler does.
bool isIndispensable(const Unit& unit)
{
    const City* city = unit.city();
    if (!city)
        return false;
    const Leader& owner = unit.leader();
    // On an invaded continent, or in the capital once there are 3 or more cities, the city says
    // whether it wants this type. Elsewhere only a sole defender is indispensable.
    const bool cityDecides = planFor(owner, continentUnder(unit)).has(ContinentPlan::Invaded) ||
                             (city->isCapital() && owner.cityCount > kFledglingCities);
    return cityDecides ? city->wantsDefender(unit.type) : isOnlyDefender(unit);
}

bool isOnPost(const Unit& unit)
{
    // Inside a city its wish is enough. The second test covers colonies and chokepoints, where one
    // defender will do.
    if (unit.isInCity() && unit.city()->wantsDefender(unit.type))
        return true;
    return (isLinkedColony(unit.tile(), unit.owner) || isChokepointOpenTo(unit, unit.tile())) && isOnlyDefender(unit);
}

bool protectWhatIsDear(Unit& unit)
{
    // The order ranks the duties. An indispensable unit stays whatever happens, while one that is
    // merely on its post still leaves it to escort a leader or a settler.
    return (isIndispensable(unit) && hold(unit)) || escortNearest(unit, Strategy::Leader) ||
           escortNearest(unit, Strategy::Settle) || (isOnPost(unit) && hold(unit));
}

/// The owner's cities on the unit's continent that other nations mean to attack, in the order of those nations.
std::vector<const City*> threatenedCities(const Unit& unit)
{
    std::vector<const City*> cities;
    for (const int player : unit.state().livingNations()) {
        // A city that two nations mean to attack is listed twice. The users of the list only
        // search it or pick from it, so this does no harm.
        const City* target = targetCityOn(unit.state().leader(player), continentUnder(unit));
        if (target && target->ownerId == unit.owner)
            cities.push_back(target);
    }
    return cities;
}

bool airliftToThreatenedCity(Unit& unit)
{
    if (!unit.canPerformAction(core::OrderFlag::Airlift))
        return false;
    std::vector<const City*> airports = threatenedCities(unit);
    std::erase_if(airports, [](const City* city) { return !city->isBaseFor(core::UnitClass::Air); });
    // A unit already in one of these cities is not flown out to another. Outside a city the
    // pointer is null and matches nothing, since the list holds no null.
    if (airports.empty() || std::ranges::count(airports, unit.city()) > 0)
        return false;

    const GameState& state = unit.state();
    // Defenders are compared first and distance only breaks ties, so a city with 2 defenders 9
    // tiles away goes before one with 3 next door. The list must not be empty here, which the test
    // above ensures.
    const City* weakest = std::ranges::min(airports, {}, [&](const City* city) {
        return std::pair(countLandDefenders(state, city->pos()), state.world.distance(unit.pos, city->pos()));
    });
    return airliftTo(unit, weakest->pos());
}

bool useCity(Unit& unit)
{
    // Boarding a ship comes before healing, so a damaged defender still embarks, but it rests
    // before it takes to the air.
    return unit.isInCity() && (boardShipInPort(unit) || (unit.damage > 0 && hold(unit)) ||
                               airliftToThreatenedCity(unit) || board(unit, findAirTransportAt(unit, unit.pos)));
}

bool coverTheWeak(Unit& unit)
{
    return step(unit, stepTowardUnguardedPlace(unit, Unguarded::OwnOrForeign, kTurnsToUnguardedPlace)) ||
           escortNearest(unit, Strategy::Army, WardTerm::NotFaster) ||
           escortNearest(unit, Strategy::Artillery, WardTerm::NotFortifiedInCity);
}

bool stepToPlunder(Unit& unit)
{
    MostValued<TilePos> best;
    for (const TilePos pos : tilesAround(unit.state(), unit.pos, 1, continentUnder(unit))) {
        const int value = pillageValue(unit, pos);
        // Tiles without value are dropped before the draw, or luck alone could send the unit to a
        // tile with nothing to pillage.
        if (value == 0)
            continue;
        const int weight = value + unit.state().game.random(kPillageDraw, "Unit AI Defensive Pillage Move Rand");
        // The draw can outweigh the value: 10 with a draw of 90 beats 50 with a draw of 20. The
        // path is searched only for a tile that would take the lead.
        if (weight > best.value && pathTo(unit, pos))
            best.offer(pos, weight);
    }
    return stepToward(unit, best.item);
}

bool harassEnemy(Unit& unit)
{
    // A good fight comes before healing, but a damaged unit heals before it joins a hunt or looks
    // for plunder.
    return attackAtGoodOdds(unit) || healIfDamaged(unit) || joinHunters(unit, kHuntersWanted) || pillageHere(unit) ||
           stepToPlunder(unit);
}

bool manColony(Unit& unit)
{
    const GameState& state = unit.state();
    Tiles colonies;
    for (const rules::Colony& colony : state.colonies) {
        const GameTile& tile = state.world.tileAt(colony.pos);
        // Only linked colonies on the unit's own continent without a defender qualify, so a manned
        // one draws no second unit.
        if (colony.owner == unit.owner && tile.continentId() == continentUnder(unit) &&
            isLinkedColony(tile, unit.owner) && countGarrison(state, colony.pos, Strategy::Defence) == 0)
            colonies.push_back(colony.pos);
    }
    return stepTowardNearest(unit, colonies);
}

bool manChokepoint(Unit& unit)
{
    const GameState& state = unit.state();
    const auto isUnguarded = [&](const GameTile& tile) {
        // Mirrors the test in isOnPost: a unit that arrives alone at such a chokepoint finds
        // itself on its post there and holds.
        return isChokepointOpenTo(unit, tile) && countGarrison(state, tile.pos(), Strategy::Defence, unit.owner) == 0;
    };
    return stepTowardNearest(unit, chokepointsOn(state, continentUnder(unit), isUnguarded));
}

bool seekPlunder(Unit& unit)
{
    // Barbarians are taken out, so their tiles do not draw defenders across the continent.
    const core::PlayerSet foes = attackablePlayers(unit, false).without(core::kBarbarians);
    const auto isWorthPillaging = [&](const GameTile& tile) {
        return foes.has(tile.owner()) && pillageValue(unit, tile.pos()) > 0;
    };
    // With no foe left the scan of the whole continent is skipped.
    return foes.any() && stepTowardNearest(unit, tilesOn(unit.state(), continentUnder(unit), isWorthPillaging));
}

bool reinforceThreatenedCity(Unit& unit)
{
    Tiles undermanned;
    for (const City* city : threatenedCities(unit)) {
        // A unit that is already in a threatened city stays, even if the garrison is full. Cities
        // earlier in the list do not draw it away, since the steps are taken only after the loop.
        if (unit.isAt(city->pos()))
            return hold(unit);
        // A city with 7 land defenders still calls for help, one with 8 does not.
        if (countLandDefenders(unit.state(), city->pos()) < kFullGarrison)
            undermanned.push_back(city->pos());
    }
    return stepTowardNearest(unit, undermanned);
}

bool findEmployment(Unit& unit)
{
    // Reached only when nothing nearby needs the unit. These choices look across the continent,
    // and reinforcing a threatened city comes last.
    return stepTowardArmy(unit) || manColony(unit) || manChokepoint(unit) || exploreInPeace(unit) ||
           escortNearest(unit, Strategy::Offence, WardTerm::NotFaster) || seekPlunder(unit) ||
           reinforceThreatenedCity(unit);
}

bool actAsDefender(Unit& unit)
{
    // Duties to cities and wards come before joining an army, because a unit that has boarded one
    // no longer guards its tile. Each choice is tried only if those before it left the unit as it
    // was.
    return followQueuedPath(unit) || protectWhatIsDear(unit) || joinArmyHere(unit) || useCity(unit) ||
           coverTheWeak(unit) || harassEnemy(unit) || findEmployment(unit);
}

} // namespace

void aiDefense(Unit& unit)
{
    // Without an attack left the whole list is skipped, including the choices that involve no
    // fighting.
    if (!unit.hasAttackLeft() || !actAsDefender(unit))
        garrisonOrHold(unit);
}

} // namespace ai
