// Bombers, interceptors and air transports: each chooses a base, and flies its missions from there.
#include "ai/player/queries.h"
#include "ai/unit/actions.h"
#include "ai/unit/air_threats.h"
#include "ai/unit/roles.h"
#include "ai/unit/target_values.h"

namespace ai {
namespace {

/// A city with more bombers than this takes no others as a forward base.
constexpr int kCrowdedForwardBase = 2;
/// A threatened interceptor looks for a better base once in so many turns.
constexpr int kTurnsBetweenReviews = 4;

// Bases

Tiles secureCities(const Leader& owner)
{
    Tiles cities;
    for (const City& city : owner.cities()) {
        if (city.isSecure())
            cities.push_back(city.pos());
    }
    return cities;
}

/// The carriers that have room for the aircraft, and their escort with them.
Tiles carrierBases(const Unit& aircraft)
{
    Tiles bases;
    for (const Unit& carrier : aircraft.leader().units()) {
        if (carrier.isWithBoundUnit() && carrier.canLoadInto(aircraft))
            bases.push_back(carrier.pos);
    }
    return bases;
}

bool isInRange(const Unit& aircraft, TilePos base, const City& target)
{
    return aircraft.state().world.stepDistance(base, target.pos()) <= aircraft.unitType().operationalRange;
}

/// The units with the strategy at the base, the aircraft itself aside.
int countOthersAt(const Unit& aircraft, TilePos base, Strategy strategy)
{
    // The subtraction takes for granted that the aircraft itself has `strategy`; with another one
    // the count would come out one too low.
    return countWithStrategy(aircraft.state(), base, strategy) - (aircraft.isAt(base) ? 1 : 0);
}

// Strikes

std::optional<TilePos> bestStrikeTarget(const Unit& aircraft, const AirThreats& threats)
{
    return bestTargetWithin(aircraft, aircraft.unitType().operationalRange, [&](TilePos pos) {
        const int value = artilleryValue(aircraft, pos, true);
        // Threats discount a target rather than rule it out: a value of 60 falls to 20 under two
        // of them. The 1 added keeps the divisor from being zero where there are none.
        return value > 0 ? value / (threats.countAirThreats(pos) + 1) : 0;
    });
}

/// Precision bombing wrecks a city, so it spares the one that is to be taken.
bool strikeOrRaid(Unit& aircraft, std::optional<TilePos> target)
{
    const City* city = target ? cityAt(aircraft.state(), *target) : nullptr;
    // The null test has to come first, as the later conditions read the city. Without a target
    // `city` is null too, so the empty target is passed on to `fireAt`.
    if (!city || !aircraft.canFlyMission(core::AirMission::PrecisionBombing) ||
        city == targetCityOn(aircraft.leader(), city->continent()) ||
        (city->size <= 1 && !city->hasRemovableImprovement()))
        return fireAt(aircraft, target);
    aircraft.setTarget(-1);
    aircraft.bombCity(*target);
    // The outcome of the raid is not looked at: the bomber counts as having acted, so its caller
    // does not make it hold.
    return true;
}

// Bombers

int importanceOf(const Leader& owner, int continent)
{
    const base::Flags<ContinentPlan> plan = planFor(owner, continent);
    // With 3 in `continentCities` the importance is 4, or 5 when an attack is planned, and an
    // invasion doubles that to 10.
    const int importance = owner.continentCities[continent] + (plan.has(ContinentPlan::Attack) ? 2 : 1);
    return plan.has(ContinentPlan::Invaded) ? 2 * importance : importance;
}

std::optional<TilePos> bestFrontBase(const Unit& bomber, const Tiles& bases)
{
    const std::vector<const City*> targets = targetCities(bomber.leader());
    MostValued<TilePos> best;
    for (const TilePos base : bases) {
        for (const City* target : targets) {
            if (!isInRange(bomber, base, *target))
                continue;
            const int others = countOthersAt(bomber, base, Strategy::AirBombard);
            // Each other bomber at the base takes 1 off, which spreads bombers over the bases. The
            // floor of 1 keeps a crowded base in the running: importance 5 with seven others still
            // offers 1.
            best.offer(base, std::max(importanceOf(bomber.leader(), target->continent()) - others, 1));
        }
    }
    return best.item;
}

std::optional<TilePos> baseNearestToEnemy(const Unit& bomber, Tiles cities, const Tiles& carriers)
{
    // `cities` is the function's own copy, so it can be cut down and extended here. Three other
    // bombers rule a city out, two do not; carriers join afterwards and escape this limit.
    std::erase_if(
        cities, [&](TilePos city) { return countOthersAt(bomber, city, Strategy::AirBombard) > kCrowdedForwardBase; });
    cities.insert(cities.end(), carriers.begin(), carriers.end());

    Cheapest<TilePos> best;
    const core::PlayerSet foes = attackablePlayers(bomber, false).without(core::kBarbarians);
    for (const TilePos base : cities) {
        for (const int foe : foes)
            best.offer(base, nearestCity(bomber.state(), base, {.owner = foe}).stepDistance);
    }
    return best.item;
}

bool isSafelyBased(const Unit& aircraft)
{
    // Each half only applies where the aircraft has such a base, so one that is neither in a city
    // nor on a carrier passes. The first test of each half also guards the pointer read after it.
    return (!aircraft.isInCity() || aircraft.city()->isSecure()) &&
           (!aircraft.carrier() || aircraft.carrier()->isWithBoundUnit());
}

bool actAsBomber(Unit& bomber)
{
    // Gathering the threats goes over all units, so it is skipped when no attack is left.
    const std::optional<TilePos> target =
        bomber.hasAttackLeft() ? bestStrikeTarget(bomber, AirThreats(bomber)) : std::nullopt;
    const Tiles cities = secureCities(bomber.leader());
    const Tiles carriers = carrierBases(bomber);

    std::optional<TilePos> front = bestFrontBase(bomber, cities);
    if (!front)
        front = bestFrontBase(bomber, carriers);
    // A bomber with a front base ends here either way: if it does not fly, it fires plainly. City
    // raids are left to bombers without a front.
    if (front)
        return flyTo(bomber, front) || fireAt(bomber, target);

    const bool staysToStrike = target && isSafelyBased(bomber);
    // Only a bomber with a target and a sound base strikes at once. Any other first tries to move
    // closer to the enemy, and strikes if that flight fails.
    return (!staysToStrike && flyTo(bomber, baseNearestToEnemy(bomber, cities, carriers))) ||
           strikeOrRaid(bomber, target);
}

// Interceptors

std::optional<TilePos> mostThreatenedBase(const Unit& fighter, const AirThreats& threats)
{
    MostValued<TilePos> best;
    const auto consider = [&](TilePos base, const City* city) {
        const int threat = threats.bomberThreat(base);
        if (threat == 0)
            return;
        const int others = countOthersAt(fighter, base, Strategy::AirDefence);
        // An insecure city is offered only while no other fighter defends it. Carriers come with a
        // null city and are exempt.
        if (others == 0 || !city || city->isSecure())
            best.offer(base, threat / (others + 1));
    };
    for (const City& city : fighter.leader().cities())
        consider(city.pos(), &city);
    for (const TilePos carrier : carrierBases(fighter))
        consider(carrier, nullptr);
    return best.item;
}

bool flySortie(Unit& fighter, const AirThreats& threats)
{
    // The fighters on patrol here must at least equal the bomber threat before one leaves to
    // strike. One bomber at war weighs 16 and so calls for 16 of them, while no threat calls for
    // none. The target search comes last because the cheaper tests often settle it.
    return fighter.canFlyMission(core::AirMission::Bombing) && fighter.unitType().bombardStrength > 0 &&
           countUnitsWithOrderAt(fighter.leader(), UnitOrder::AirSuperiority, fighter.pos) >=
               threats.bomberThreat(fighter.pos) &&
           strikeOrRaid(fighter, bestStrikeTarget(fighter, threats));
}

bool leaveStation(Unit& fighter)
{
    const AirThreats threats(fighter);
    // As 4 is a power of two, a review is due when the lowest two bits of id and turn agree, which
    // staggers the fighters. For id 5, turn 8 gives 13 % 4 = 1, not due, and turn 9 gives 12 % 4 =
    // 0, due.
    const bool isReviewDue = (fighter.id ^ fighter.state().game.turn) % kTurnsBetweenReviews == 0;
    return (isReviewDue || threats.bomberThreat(fighter.pos) == 0) &&
           (flyTo(fighter, mostThreatenedBase(fighter, threats)) || flySortie(fighter, threats));
}

// Transports

bool dropTroops(Unit& aircraft)
{
    if (!aircraft.canAirMove())
        return false;
    const AirThreats threats(aircraft);
    return dropOn(aircraft, bestTargetWithin(aircraft, aircraft.unitType().operationalRange, [&](TilePos pos) {
                      // Unlike a strike, a drop is ruled out by a single interceptor or hostile
                      // city defence.
                      return threats.countAirThreats(pos) == 0 ? dropSiteValue(aircraft, pos) : 0;
                  }));
}

int stagingValue(const GameState& state, TilePos base, const City& target)
{
    // Two attackers and one defender give 4, doubled to 8 if no air transport is based there, and
    // to 16 if the target's continent is large. The 1 added lets these doublings count at an empty
    // base too.
    int value =
        countWithStrategy(state, base, Strategy::Offence) + countWithStrategy(state, base, Strategy::Defence) + 1;
    if (countWithStrategy(state, base, Strategy::AirTransport) == 0)
        value *= 2;
    return state.world.continent(target.continent()).size > kSmallContinent ? 2 * value : value;
}

bool moveToStagingCity(Unit& aircraft)
{
    const std::vector<const City*> targets = targetCities(aircraft.leader());
    MostValued<TilePos> best;
    for (const TilePos base : secureCities(aircraft.leader())) {
        for (const City* target : targets) {
            if (!isInRange(aircraft, base, *target))
                continue;
            // Any base in range of a target is good enough to stay at, even if another would score
            // higher. Returning false makes the caller unload and hold here.
            if (aircraft.isAt(base))
                return false;
            best.offer(base, stagingValue(aircraft.state(), base, *target));
        }
    }
    if (!flyTo(aircraft, best.item))
        return false;
    aircraft.unloadAt(aircraft.pos);
    return true;
}

} // namespace

void aiAirBombard(Unit& unit)
{
    if (unit.damage > 0 || !actAsBomber(unit))
        hold(unit);
}

void aiAirDefense(Unit& unit)
{
    if (unit.damage > 0) {
        // A fighter kept by its city never reaches `leaveStation`, so it patrols without a review.
        hold(unit);
    } else if (isKeptByCity(unit, Strategy::AirDefence) || !leaveStation(unit)) {
        unit.setTarget(-1);
        unit.setOrder(UnitOrder::AirSuperiority);
    }
}

void aiAirTransport(Unit& unit)
{
    if (unit.damage == 0 && (dropTroops(unit) || moveToStagingCity(unit)))
        return;
    unit.unloadAt(unit.pos);
    hold(unit);
}

} // namespace ai
