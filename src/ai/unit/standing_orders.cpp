/*
 * Carries out the orders to heal, guard, garrison and hunt, one action a call. Each handler tries
 * its choices from the most to the least pressing and settles on an order such as fortified or
 * none when nothing else applies. Longer trips are planned once through `planRoute`, which queues
 * the later steps in a computer player's unit; later calls take these up with `popPathStep` before
 * they search anew. Guarding passes to garrisoning when threatened.
 */
#include "ai/unit/standing_orders.h"

#include "ai/unit/actions.h"
#include "ai/unit/attacks.h"

namespace ai {
namespace {

using rules::Foreigners;

constexpr int kShelterRange = 3;
constexpr int kRestingPlaceRange = 4;
constexpr int kGuardRange = 4;
constexpr int kKillRange = 4;
/// A hunter goes so many times farther for a strategic resource than for a luxury.
constexpr int kStrategicPreference = 4;

// Both searches must get the same flags, or the goal picked as nearest might have no route.
// Without a reachable goal the direction is 0.
bool makeForNearest(Unit& unit, const Tiles& goals, PathFlags flags = {})
{
    return pursueOrder(unit, planRoute(unit, nearest(unit, goals, flags), flags));
}

// Healing

bool needsShelter(const Unit& unit)
{
    constexpr base::Flags<Foreigners> kEnemies = {Foreigners::MilitaryOnly, Foreigners::AtWarOnly,
                                                  Foreigners::IncludeBarbarians, Foreigners::IgnoreLoneCamps};
    // A single point of damage is not enough to look for shelter; enemies within range are, even
    // for a healthy unit.
    return unit.damage > 1 || unit.leader().isForeignNear(unit.pos, kEnemies, spiralWithin(kShelterRange));
}

bool stepTowardShelter(Unit& unit)
{
    const rules::World& world = unit.state().world;
    // Stops at the first city that the unit actually moves toward; a failed move lets the scan go
    // on. A unit lost in the move counts as done, so that `aiHeal` gives it no further order.
    return world.around(unit.pos, spiralWithin(kShelterRange)).any([&](TilePos pos) {
        return world.tileAt(pos).hasCity() && unit.canHealAt(pos) && isReachableThisTurn(unit, pos) &&
               (unit.moveToNeighbour(directionTo(unit, pos)) || unit.isRemoved());
    });
}

template <typename Positions>
bool makeForRestingPlace(Unit& unit, Positions positions)
{
    Tiles places;
    for (const TilePos pos : positions) {
        if (unit.canHealAt(pos))
            places.push_back(pos);
    }
    return makeForNearest(unit, places);
}

/// Anywhere on the map. A ship can sail into no land but its owner's cities, so it need look at no other tile.
bool makeForFarRestingPlace(Unit& unit)
{
    const rules::World& world = unit.state().world;
    if (!unit.isSea())
        return makeForRestingPlace(unit, world.positions());
    Tiles ports;
    for (const City& city : unit.leader().cities())
        ports.push_back(city.pos());
    // The search keeps the first of equally near goals, so sorting sends ties to the lowest tile
    // index, not to whichever city the owner lists first.
    std::ranges::sort(ports, {}, [&](TilePos pos) { return world.indexOf(pos); });
    return makeForRestingPlace(unit, ports);
}

// Taking refuge

bool isSafeIn(const Unit& unit, TilePos city)
{
    // A unit that can defend makes any city safe by its own presence; one that cannot needs a land
    // defender there.
    return unit.getDefenceStrength() > 0 || countLandDefenders(unit.state(), city) > 0;
}

bool dashIntoCity(Unit& unit, Tiles cities)
{
    // A path that costs nothing does not count as reachable this turn, so such a city is left to
    // `fleeToCity`.
    std::erase_if(cities, [&](TilePos city) { return !isReachableThisTurn(unit, city, PathFlag::IgnoreDanger); });
    return makeForNearest(unit, cities, PathFlag::IgnoreDanger);
}

/// Around danger if it can, else through it.
bool fleeToCity(Unit& unit, const Tiles& cities)
{
    return makeForNearest(unit, cities, PathFlag::MayFlee) || makeForNearest(unit, cities, PathFlag::IgnoreDanger);
}

bool makeForCity(Unit& unit)
{
    Tiles all;
    Tiles safe;
    for (const City& city : unit.leader().cities()) {
        all.push_back(city.pos());
        if (isSafeIn(unit, city.pos()))
            safe.push_back(city.pos());
    }
    // Safe cities come first, those within this turn's reach even straight through danger.
    // Undefended ones are a last resort for a unit in the open: one already in a city gains
    // nothing by changing to another.
    return dashIntoCity(unit, safe) || fleeToCity(unit, safe) || (!unit.isInCity() && fleeToCity(unit, all));
}

// Hunting

bool isWorthRaiding(const Unit& unit, const Deposit& deposit)
{
    const GameTile& tile = unit.state().world.tileAt(deposit.pos);
    // On unowned land the colony's owner counts as the holder. The resource must be visible to
    // that holder and connected to its trade network, so that pillaging cuts it off.
    const int holder = tile.owner() != 0 ? tile.owner() : tile.colonyOwner();
    if (holder == -1 || !unit.mayAttackPlayer(holder, true) || tile.getVisibleResource(holder) != deposit.good ||
        !isOnTradeNetwork(tile, holder))
        return false;
    const int guard = combatUnitOwnerAt(unit.state(), deposit.pos, unit.owner, true);
    return guard == -1 || guard == unit.owner;
}

bool raidResource(Unit& unit)
{
    std::vector<Deposit> deposits = depositsOn(unit.state(), continentUnder(unit), unit.owner);
    std::erase_if(deposits, [&](const Deposit& deposit) { return !isWorthRaiding(unit, deposit); });
    // This comes before the check of hit points: a unit with one left still pillages where it
    // stands, but sets out for no other deposit.
    if (std::ranges::count(deposits, unit.pos, &Deposit::pos) > 0)
        return pillageHere(unit);
    if (unit.hitPointsLeft() <= 1)
        return false;

    Cheapest<TilePos> best;
    for (const Deposit& deposit : deposits) {
        // A luxury's cost counts fourfold, so a strategic resource at cost 8 beats a luxury at
        // cost 3, which counts as 12. The best value so far can cap the search, because weighting
        // never makes a path cheaper.
        if (const rules::Path path = pathTo(unit, deposit.pos, PathFlag::Attack, best.value))
            best.offer(deposit.pos, deposit.isStrategic ? path.cost : path.cost * kStrategicPreference);
    }
    return pursueOrder(unit, planRoute(unit, best.item, PathFlag::Attack));
}

bool makeCertainKill(Unit& unit)
{
    const std::optional<TilePos> prey = findCertainKill(unit, attackablePlayers(unit, false), kKillRange);
    return pursueOrder(unit, planRoute(unit, prey, PathFlag::Attack));
}

} // namespace

void aiHeal(Unit& unit)
{
    const rules::World& world = unit.state().world;
    if (unit.canHealAt(unit.pos)) {
        // A unit that can heal here fortifies unless it both needs shelter and gets under way to
        // it.
        if (!needsShelter(unit) || !stepTowardShelter(unit))
            unit.setOrder(UnitOrder::Fortified);
    } else if (!pursueOrder(unit, unit.popPathStep()) &&
               !makeForRestingPlace(unit, world.around(unit.pos, spiralWithin(kRestingPlaceRange))) &&
               !makeForFarRestingPlace(unit)) {
        unit.setOrder(UnitOrder::None);
    }
}

void aiGuard(Unit& unit)
{
    base::Flags<Foreigners> feared = {Foreigners::MilitaryOnly, Foreigners::IncludeBarbarians};
    // Settlers and units of hidden nationality fear all foreign troops, others only those at war
    // with their owner.
    feared.set(Foreigners::AtWarOnly,
               !unit.hasAbility(Ability::HiddenNationality) && !unit.hasStrategy(Strategy::Settle));
    if (!unit.isWithBoundUnit() && unit.leader().isForeignNear(unit.pos, feared, spiralWithin(kGuardRange)))
        aiGarrison(unit);
    else
        unit.setOrder(UnitOrder::Fortified);
}

void aiGarrison(Unit& unit)
{
    const bool hasArrived = unit.isInCity() && isSafeIn(unit, unit.pos);
    // If no route is found, a unit in an undefended city fortifies there all the same; outside a
    // city it is left without an order.
    if (hasArrived || !(pursueOrder(unit, unit.popPathStep()) || makeForCity(unit)))
        unit.setOrder(unit.isInCity() ? UnitOrder::Fortified : UnitOrder::None);
}

void aiHunt(Unit& unit)
{
    // A queued route is followed to its end before new prey is considered. After that come
    // unguarded places, then certain kills, then resources, and the hunt ends when all fail.
    if (!pursueOrder(unit, unit.popPathStep()) &&
        !pursueOrder(unit, stepTowardUnguardedPlace(unit, Unguarded::Foreign, 1)) && !makeCertainKill(unit) &&
        !raidResource(unit))
        unit.setOrder(UnitOrder::None);
}

} // namespace ai
