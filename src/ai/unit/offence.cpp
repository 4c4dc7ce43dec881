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

/// A way that a unit could take, step by step, and its cost in movement points as a search counts it, while every step
/// is one that a search would take now. A search then finds a way that costs no more: it finds the cheapest, since a
/// unit that comes to a tile later never gets on from it sooner. Not for a unit that could sink, whose steps a search
/// may refuse by the moves that it has left.
class Walk {
public:
    Walk(const Unit& unit, PathFlags flags)
        : m_world(unit.state().world), m_rules(unit.state(), &unit, unit.owner, flags), m_fullMoves(unit.getMaxMoves()),
          m_movesLeft(unit.movesLeft() > 0 ? unit.movesLeft() : m_fullMoves), m_pos(unit.pos),
          m_isOpen(!unit.isRemoved() && m_fullMoves > 0 &&
                   !rules::risksSinking(unit.leader(), unit.unitType(), core::TerrainType::Sea) &&
                   !rules::risksSinking(unit.leader(), unit.unitType(), core::TerrainType::Ocean))
    {}

    /// False while the walk holds.
    bool hasFailed() const { return !m_isOpen; }
    TilePos pos() const { return m_pos; }
    int cost() const { return m_cost; }

    /// Ends the walk when a search would not take the step.
    void step(int direction)
    {
        const std::optional<TilePos> next = m_isOpen ? m_world.neighbour(m_pos, direction) : std::nullopt;
        const GameTile& from = m_world.tileAt(m_pos);
        if (!next || !m_rules.mayLeave(from) || m_rules.isGamble(m_world.tileAt(*next)) ||
            !m_rules.mayEnter(from, m_world.tileAt(*next), direction)) {
            m_isOpen = false;
            return;
        }
        // A step takes whatever is left of the turn when that is less than it costs.
        const int points = std::min(m_rules.cost(from, m_world.tileAt(*next), direction), m_movesLeft);
        m_movesLeft = points == m_movesLeft ? m_fullMoves : m_movesLeft - points;
        m_cost += points;
        m_pos = *next;
    }

private:
    const rules::World& m_world;
    rules::StepRules m_rules;
    int m_fullMoves;
    int m_movesLeft;
    TilePos m_pos;
    bool m_isOpen;
    int m_cost = 0;
};

/// What the unit's queued path costs it if it leads to `goal` and holds.
std::optional<int> queuedPathCost(const Unit& unit, TilePos goal, PathFlags flags)
{
    Walk walk(unit, flags);
    for (int i = unit.pathLength - 1; i >= 0 && walk.pos() != goal && !walk.hasFailed(); --i)
        walk.step(unit.path[i]);
    return !unit.isAt(goal) && !walk.hasFailed() && walk.pos() == goal ? std::optional(walk.cost()) : std::nullopt;
}

/// What it costs the unit to go by the way of `guide`, whose shared search has just found the goal: back along that
/// search's way to where the unit stands, if it came there, and on along the guide's way to the goal.
std::optional<int> costByWayOf(const Unit& unit, const Unit& guide, TilePos goal, PathFlags flags)
{
    const rules::World& world = unit.state().world;
    const rules::TradeNetwork& network = unit.state().network;
    const int mostSteps = world.tileCount();
    std::vector<int> ahead;
    for (TilePos pos = goal; pos != guide.pos; pos = world.wrap(pos + core::tileSpiral[ahead.back()])) {
        if (std::ssize(ahead) == mostSteps || network.pathDirectionAt(pos, true) == 0)
            return std::nullopt;
        ahead.push_back(network.pathDirectionAt(pos, true));
    }
    Walk walk(unit, flags);
    for (int steps = 0; walk.pos() != guide.pos && !walk.hasFailed(); ++steps) {
        const int back = network.pathDirectionAt(walk.pos(), true);
        if (back == 0 || steps == mostSteps)
            return std::nullopt;
        walk.step(back);
    }
    for (auto back = ahead.rbegin(); back != ahead.rend() && !walk.hasFailed(); ++back)
        walk.step(core::oppositeDirection(*back));
    return !unit.isAt(goal) && !walk.hasFailed() ? std::optional(walk.cost()) : std::nullopt;
}

/// What it costs the unit to join the way of `guide` to the goal, whose shared search has just found it, at the tile
/// of that way nearest the goal that is the unit's own or next to it, and to follow it from there.
std::optional<int> costJoiningWayOf(const Unit& unit, const Unit& guide, TilePos goal, PathFlags flags)
{
    const rules::World& world = unit.state().world;
    const rules::TradeNetwork& network = unit.state().network;
    // The guide's way from the goal back: each step back leads from one tile to the next.
    Tiles way{goal};
    std::vector<int> stepsBack;
    while (way.back() != guide.pos) {
        const int back = network.pathDirectionAt(way.back(), true);
        if (back == 0 || std::ssize(way) > world.tileCount())
            return std::nullopt;
        stepsBack.push_back(back);
        way.push_back(world.wrap(way.back() + core::tileSpiral[back]));
    }
    for (std::size_t joint = 0; joint < way.size(); ++joint) {
        // Across a seam that does not wrap, a tile may lie next to the unit's in its index but not on the map.
        const int direction = world.neighbourIndex(unit.pos, way[joint]);
        if (direction < 0 || (direction > 0 && world.neighbour(unit.pos, direction) != way[joint]))
            continue;
        Walk walk(unit, flags);
        if (direction > 0)
            walk.step(direction);
        for (std::size_t i = joint; i > 0 && !walk.hasFailed(); --i)
            walk.step(core::oppositeDirection(stepsBack[i - 1]));
        return !unit.isAt(goal) && !walk.hasFailed() ? std::optional(walk.cost()) : std::nullopt;
    }
    return std::nullopt;
}

/// Whether `hasPathApart` would find an attack path to the goal within `maxCost`. A way that the unit may have queued
/// for the goal, or the way of `guide`, which has just searched for it, spares the search when the unit could take it
/// at no more cost.
bool hasAttackPathWithin(Unit& unit, const Unit& guide, TilePos goal, int maxCost)
{
    const auto isWithin = [&](std::optional<int> cost) { return cost && *cost <= maxCost; };
    if (isWithin(queuedPathCost(unit, goal, PathFlag::Attack)) ||
        isWithin(costJoiningWayOf(unit, guide, goal, PathFlag::Attack)) ||
        isWithin(costByWayOf(unit, guide, goal, PathFlag::Attack))) {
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
    // Each has a search of its own, so the likeliest are asked first, and none for one that surely cannot get there in
    // time. The searches leave the unit's own to be taken up again for its step.
    std::ranges::sort(comrades, {},
                      [&](const Unit* other) { return unit.state().world.stepDistance(other->pos, city); });

    const auto arrivesWithin = [&](int limit) {
        return [=, &unit](Unit* other) {
            const int maxCost = costWithin(*other, limit);
            if (isSurelyOutOfReach(*other, city, limit)) {
                other->state().network.checkAnswer(other->pos, city, *other, PathFlag::Attack, false, 0, maxCost);
                return false;
            }
            return hasAttackPathWithin(*other, unit, city, maxCost);
        };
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
