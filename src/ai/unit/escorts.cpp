#include "ai/unit/escorts.h"

#include "ai/unit/actions.h"
#include "ai/unit/attacks.h"
#include "rules/unit/tile_units.h"

#include <utility>

namespace ai {
namespace {

bool canEscort(const Unit& unit)
{
    return unit.damage == 0 && unit.getDefenceStrength() > 0 && !unit.hasAbility(Ability::HiddenNationality);
}

bool meetsTerms(const Unit& ward, const Unit& escort, base::Flags<WardTerm> terms)
{
    return !(terms.has(WardTerm::NotFaster) && ward.getMaxMoves() > escort.getMaxMoves()) &&
           !(terms.has(WardTerm::NotFortifiedInCity) && ward.isHolding() && ward.isInCity()) &&
           !(terms.has(WardTerm::Carrying) && ward.countCargo() == 0);
}

bool needsEscort(const Unit& ward, const Unit& escort)
{
    return !ward.hasAbility(Ability::Submarine) && !outclasses(ward, escort) && !ward.keepsEscort(escort);
}

const Unit* chooseWard(Unit& unit, Strategy strategy, base::Flags<WardTerm> terms)
{
    std::vector<const Unit*> wards;
    Tiles places;
    for (const Unit& ward : unit.leader().units()) {
        if (!ward.hasStrategy(strategy) || !meetsTerms(ward, unit, terms) || !needsEscort(ward, unit))
            continue;
        if (ward.isAt(unit.pos))
            return &ward;
        wards.push_back(&ward);
        places.push_back(ward.pos);
    }
    const std::optional<int> chosen = soonest(unit, places, {});
    return chosen ? wards[*chosen] : nullptr;
}

bool isRecovering(const Unit& unit)
{
    return unit.damage > 0 && unit.canHealAt(unit.pos);
}

bool standsInUnguardedCity(const Unit& unit)
{
    if (!unit.isInCity())
        return false;
    if (unit.hasStrategy(Strategy::Offence))
        return countTroops(unit.state(), unit.pos) == 0;
    return unit.hasStrategy(Strategy::Defence) && countGarrison(unit.state(), unit.pos, Strategy::Defence) == 0;
}

/// A step by which it remains an escort.
bool stepAsEscort(Unit& unit, int direction)
{
    if (direction != 0)
        unit.moveToNeighbour(direction);
    return direction != 0;
}

/// Whether a step onto the tile changes nothing that a search of the unit reads but the unit's own place, as long as it
/// leaves the unit unharmed: a step on land onto a tile where nothing of another player's stands, nor a colony, a camp
/// or a hut, and from which the unit comes to see no camp that its owner does not know of, nor the place of one that it
/// remembers: what a search asks of the owner's memory of the tiles.
bool isQuietStep(const Unit& unit, TilePos pos)
{
    const rules::World& world = unit.state().world;
    const GameTile& tile = world.tileAt(pos);
    if (!unit.isLand() || !unit.tile().isLand() || !tile.isLand() || tile.hasColony() || tile.hasBarbarianCamp() ||
        tile.hasGoodyHut() || (tile.hasCity() && tile.cityOwner() != unit.owner))
        return false;
    for (const Unit& other : rules::unitsAt(unit.state(), tile)) {
        if (other.owner != unit.owner)
            return false;
    }
    // A unit on land sees no farther than its sight area.
    return !world.spiral(pos, core::kSightArea).any([&](TilePos near) {
        const GameTile& seen = world.tileAt(near);
        return seen.hasBarbarianCamp(unit.owner) != seen.hasBarbarianCamp();
    });
}

/// A step toward the ward, along the known ways if they lead on from here. They are kept past a quiet step that leaves
/// the unit as it was but for its place and its moves, with no order and no escort of its own to move before its next
/// action: all else stands still until then.
bool stepTowardWard(Unit& unit, TilePos goal, KnownWays& ways)
{
    const int direction = directionAlong(unit, goal, ways);
    if (direction == 0)
        return false;
    const std::optional<TilePos> next = unit.state().world.neighbour(unit.pos, direction);
    const bool isQuiet = next && isQuietStep(unit, *next);
    const int damage = unit.damage;
    const bool moved = unit.moveToNeighbour(direction);
    if (moved && isQuiet && !unit.isRemoved() && unit.damage == damage && unit.order == UnitOrder::None &&
        !unit.escort())
        ways.arrive(unit);
    else
        ways.forget();
    return true;
}

void stayWith(Unit& unit, const Unit& ward)
{
    Unit* ship = ward.carrier();
    if (unit.isLand() && ship && !ship->isArmy() && ship->canLoadInto(unit))
        unit.loadInto(*ship);
    else if (unit.isLand() && ward.movesLeft() == 0 && wantsToPillage(unit))
        unit.bombard(unit.pos, false);
    else
        unit.setOrder(UnitOrder::Fortified);
}

} // namespace

bool escortNearest(Unit& unit, Strategy strategy, base::Flags<WardTerm> terms)
{
    if (unit.leader().unitsWithStrategy(strategy) == 0 || unit.hasStrategy(strategy) || !canEscort(unit))
        return false;
    const Unit* ward = chooseWard(unit, strategy, terms);
    if (!ward)
        return false;
    unit.setTarget(ward->id);
    unit.setOrder(UnitOrder::None);
    return true;
}

bool aiEscort(Unit& unit, KnownWays& waysToWard)
{
    KnownWays ways = std::exchange(waysToWard, {});
    const Unit* ward = unit.ward();
    if (!ward)
        return false;
    if (standsInUnguardedCity(unit))
        return hold(unit);
    if (unit.isLand() && stepAsEscort(unit, stepTowardUnguardedCity(unit, Unguarded::Foreign, 1)))
        return true;
    if (!unit.isAt(ward->pos)) {
        const bool stepped = stepTowardWard(unit, ward->pos, ways);
        waysToWard = std::move(ways);
        return stepped;
    }
    stayWith(unit, *ward);
    return true;
}

bool outclasses(const Unit& unit, const Unit& other)
{
    return rules::Combat::isBetterDefender(unit, unit.defenceValue(), &other, other.defenceValue());
}

bool isEscortReady(const Unit& ward)
{
    return ward.isWithBoundUnit() && ward.escort()->movesLeft() > 0 && !isRecovering(*ward.escort());
}

bool waitForEscort(Unit& ward)
{
    const Unit* escort = ward.escort();
    return escort && (escort->movesLeft() == 0 || !escort->isAt(ward.pos)) && hold(ward);
}

bool waitForDamagedEscort(Unit& ward)
{
    return ward.isWithBoundUnit() && isRecovering(*ward.escort()) && (pillageHere(ward) || hold(ward));
}

} // namespace ai
