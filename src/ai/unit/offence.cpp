// Attackers and armies: they seek battle, and gather before the city that their owner means to take.
#include "ai/unit/actions.h"
#include "ai/unit/attacks.h"
#include "ai/unit/boarding.h"
#include "ai/unit/escorts.h"
#include "ai/unit/roles.h"
#include "ai/unit/target_values.h"
#include "rules/world/step_rules.h"

namespace ai {
namespace {

constexpr int kHuntersWanted = 1;
constexpr int kTurnsToNearbyShip = 4;

// An army rests, where it can, after losing one part in so many of its hit points; it leaves the war to do so at
// the second.
constexpr int kArmyRestsAt = 6;
constexpr int kArmyWithdrawsAt = 3;

bool holdAsLastGuard(Unit& unit)
{
    return countTroops(unit.state(), unit.pos) == 1 && hold(unit);
}

bool protectWhatIsDear(Unit& unit)
{
    return (unit.isInCity() && holdAsLastGuard(unit)) || escortNearest(unit, Strategy::Leader) ||
           (!unit.leader().hasCityOn(continentUnder(unit)) && escortNearest(unit, Strategy::Settle)) ||
           (isLinkedColony(unit.tile(), unit.owner) && holdAsLastGuard(unit));
}

bool airliftToFront(Unit& unit)
{
    if (!unit.canPerformAction(core::OrderFlag::Airlift))
        return false;
    const rules::World& world = unit.state().world;
    Cheapest<TilePos> best;
    for (const City& city : unit.leader().cities()) {
        const City* target = targetCityOn(unit.leader(), city.continent());
        if (!target || !city.isBaseFor(core::UnitClass::Air))
            continue;
        const int steps = world.stepDistance(city.pos(), target->pos());
        best.offer(city.pos(), world.continent(city.continent()).size < kSmallContinent ? 2 * steps : steps);
    }
    return airliftTo(unit, best.item);
}

bool parachute(Unit& unit)
{
    return unit.canPerformAction(core::OrderFlag::Airdrop) &&
           dropOn(unit, bestTargetWithin(unit, unit.unitType().operationalRange,
                                         [&](TilePos pos) { return dropSiteValue(unit, pos); }));
}

bool useCity(Unit& unit)
{
    return unit.isInCity() && (boardShipInPort(unit) || (unit.damage > 0 && hold(unit)) || airliftToFront(unit) ||
                               parachute(unit) || board(unit, findAirTransportAt(unit, unit.pos)));
}

/// The target city is left for the joint assault unless the odds are good.
bool attackNearby(Unit& unit)
{
    const MostValued<TilePos> best = findNearbyAttack(unit, continentUnder(unit), attackThreshold(unit.leader()));
    const bool isTargetCity = best.item && unit.state().world.tileAt(*best.item).holdsContinentCity(unit.owner);
    return !(isTargetCity && best.value < siegeThreshold(unit.leader())) &&
           stepToward(unit, best.item, PathFlag::Attack);
}

/// The movement points that the unit's queued path takes to lead it to `goal`, if every step of it is one that a
/// search would take now. A search then finds a way that costs no more: it finds the cheapest, since a unit that comes
/// to a tile later never gets on from it sooner. Not for a unit that could sink, whose steps a search may refuse by
/// the moves that it has left.
std::optional<int> queuedPathCost(const Unit& unit, TilePos goal, PathFlags flags)
{
    const GameState& state = unit.state();
    const rules::World& world = state.world;
    const int fullMoves = unit.getMaxMoves();
    if (unit.pathLength == 0 || unit.isAt(goal) || unit.isRemoved() || fullMoves <= 0 ||
        rules::risksSinking(unit.leader(), unit.unitType(), core::TerrainType::Sea) ||
        rules::risksSinking(unit.leader(), unit.unitType(), core::TerrainType::Ocean))
        return std::nullopt;
    const rules::StepRules rules(state, &unit, unit.owner, flags);
    int movesLeft = unit.movesLeft() > 0 ? unit.movesLeft() : fullMoves;
    int cost = 0;
    TilePos pos = unit.pos;
    for (int i = unit.pathLength - 1; i >= 0 && pos != goal; --i) {
        const int direction = unit.path[i];
        const std::optional<TilePos> next = world.neighbour(pos, direction);
        if (!next)
            return std::nullopt;
        const GameTile& from = world.tileAt(pos);
        const GameTile& to = world.tileAt(*next);
        if (!rules.mayLeave(from) || rules.isGamble(to) || !rules.mayEnter(from, to, direction))
            return std::nullopt;
        // A step takes whatever is left of the turn when that is less than it costs.
        const int points = std::min(rules.cost(from, to, direction), movesLeft);
        movesLeft = points == movesLeft ? fullMoves : movesLeft - points;
        cost += points;
        pos = *next;
    }
    return pos == goal ? std::optional(cost) : std::nullopt;
}

/// Whether `hasPathApart` would find an attack path within `maxCost`. The unit's queued path, which it may have
/// found for the same goal, spares the search when it is such a path.
bool hasAttackPathWithin(Unit& unit, TilePos goal, int maxCost)
{
    if (const std::optional<int> cost = queuedPathCost(unit, goal, PathFlag::Attack); cost && *cost <= maxCost) {
        unit.state().network.checkAnswer(unit.pos, goal, unit, PathFlag::Attack, true, 0, maxCost);
        return true;
    }
    return hasPathApart(unit, goal, PathFlag::Attack, maxCost);
}

/// Whether other attackers can get to the city, but none as soon as this one.
bool isAheadOfComrades(const Unit& unit, TilePos city, int turns)
{
    std::vector<Unit*> comrades;
    for (Unit& other : unit.leader().units()) {
        if (&other != &unit && other.hasStrategy(Strategy::Offence) &&
            (other.order == UnitOrder::None || other.isHolding()) && continentUnder(other) == continentUnder(unit))
            comrades.push_back(&other);
    }
    // Each has a search of its own, so the likeliest are asked first. The searches leave the unit's own to be taken
    // up again for its step.
    std::ranges::sort(comrades, {},
                      [&](const Unit* other) { return unit.state().world.stepDistance(other->pos, city); });

    const auto arrivesWithin = [&](int limit) {
        return [=](Unit* other) { return hasAttackPathWithin(*other, city, costWithin(*other, limit)); };
    };
    return std::ranges::none_of(comrades, arrivesWithin(turns)) &&
           std::ranges::any_of(comrades, arrivesWithin(kOutOfReach));
}

bool marchOnTargetCity(Unit& unit)
{
    const City* target = targetCityOn(unit.leader(), continentUnder(unit));
    const rules::Path path = target ? pathTo(unit, target->pos(), PathFlag::Attack) : rules::Path{};
    if (!path)
        return false;
    if (countLandDefenders(unit.state(), target->pos(), unit.owner) > 0 &&
        isAheadOfComrades(unit, target->pos(), turnsToCover(unit, path.cost)))
        return hold(unit);
    return stepToward(unit, target->pos(), PathFlag::Attack);
}

bool seizeChances(Unit& unit)
{
    return step(unit, stepTowardUnguardedPlace(unit, Unguarded::OwnOrForeign, 1)) ||
           (unit.leader().countContacts() == 0 && escortNearest(unit, Strategy::Settle)) || attackNearby(unit);
}

bool campaign(Unit& unit)
{
    return pillageHere(unit) || stepTowardArmy(unit) || marchOnTargetCity(unit) || joinHunters(unit, kHuntersWanted) ||
           stepTowardShip(unit, kTurnsToNearbyShip);
}

bool findEmployment(Unit& unit)
{
    const int continent = continentUnder(unit);
    const BarbarianPrey barbarians = planFor(unit.leader(), continent).has(ContinentPlan::Attack)
                                         ? BarbarianPrey::Ignored
                                         : BarbarianPrey::WithoutTrespass;
    return escortNearest(unit, Strategy::Settle) || exploreInPeace(unit) ||
           huntAcross(unit, continent, true, barbarians) || stepTowardShip(unit) ||
           patrolHomeland(unit, "Unit AI Offensive Move Goody Hut Rand");
}

bool actAsAttacker(Unit& unit)
{
    return followQueuedPath(unit) || protectWhatIsDear(unit) || joinArmyHere(unit) || useCity(unit) ||
           seizeChances(unit) || healIfDamaged(unit) || waitForDamagedEscort(unit) || campaign(unit) ||
           findEmployment(unit);
}

bool hasLost(const Unit& army, int onePartIn)
{
    return army.damage >= army.getMaxHitPoints() / onePartIn;
}

bool leadAssault(Unit& army)
{
    const City* target = targetCityOn(army.leader(), continentUnder(army));
    return target && stepToward(army, target->pos(), PathFlag::Attack);
}

bool actAsArmy(Unit& army)
{
    return (army.canHealAt(army.pos) && hasLost(army, kArmyRestsAt) && hold(army)) || followQueuedPath(army) ||
           step(army, stepTowardUnguardedPlace(army, Unguarded::Foreign, 1)) || attackAtGoodOdds(army) ||
           (hasLost(army, kArmyWithdrawsAt) && takeOrder(army, UnitOrder::Heal)) || leadAssault(army) ||
           healIfDamaged(army) || huntAcross(army, continentUnder(army), true, BarbarianPrey::Ignored) ||
           boardShipInPort(army) || stepTowardShip(army) || patrolHomeland(army, "Unit AI Army Move Rand");
}

} // namespace

void aiOffense(Unit& unit)
{
    if (!unit.hasAttackLeft() || !actAsAttacker(unit))
        garrisonOrHold(unit);
}

void aiArmy(Unit& unit)
{
    if (unit.freeRoom() > 0 || !unit.hasAttackLeft() || !actAsArmy(unit))
        garrisonOrHold(unit);
}

} // namespace ai
