// Units that ride in other units.
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"

namespace rules {

using core::Ability;
using core::TilePos;

namespace {

/// The answers of the "DISEMBARK" popup. A unit of the list answers with its id, counted from kFirstUnit.
constexpr int kUnloadAll = 1;
constexpr int kFirstUnit = 2;

/// Whether the carrier is built for units of that kind.
bool carriesKindOf(const Unit& carrier, const Unit& passenger)
{
    // An aircraft carrier takes only air units, and every other carrier only land units.
    if (carrier.hasAbility(Ability::AircraftCarrier) ? !passenger.isAir() : !passenger.isLand())
        return false;
    if (carrier.isArmy() && (passenger.unitType().unitClass != carrier.unitType().unitClass ||
                             passenger.getAttackStrength() < 1 || passenger.getDefenceStrength() < 1))
        return false;
    if (carrier.hasAbility(Ability::CarriesFootUnitsOnly) &&
        !(passenger.isLand() && passenger.hasAbility(Ability::FootSoldier)))
        return false;
    // The equality works both ways: a missile carrier takes nothing but tactical missiles, and
    // other carriers refuse them.
    return carrier.hasAbility(Ability::CarriesTacticalMissiles) == passenger.hasAbility(Ability::TacticalMissile);
}

Choice describeTransport(const Unit& carrier)
{
    const std::string room = carrier.state().host.label(Label::FreeRoom) + " " + std::to_string(carrier.freeRoom());
    // The answer is the bare id, without the kFirstUnit offset, because findTransport looks it up
    // directly.
    return {carrier.unitType().name + " (" + room + ")", carrier.id};
}

Choice describePassenger(const Unit& passenger)
{
    std::string text;
    if (passenger.isMilitary()) {
        text = passenger.experienceLevel().name + " ";
        // Army members show no hit points of their own, since mergeMoves has handed their damage
        // to the army.
        if (!passenger.getArmy())
            text += "(" + std::to_string(passenger.hitPointsLeft()) + "/" +
                    std::to_string(passenger.getMaxHitPoints()) + ") ";
    }
    return {text + passenger.unitType().name, passenger.id + kFirstUnit};
}

void unloadAll(const Unit& carrier, TilePos target)
{
    // An attacker that is beaten back stays aboard and may try again, while an immobile passenger never leaves.
    for (bool changed = true; changed;) {
        changed = false;
        // The list from cargo is a copy, so passengers may leave during the walk. One of them may
        // also be removed before its turn comes, hence the check.
        for (Unit* passenger : carrier.cargo()) {
            if (passenger->isRemoved())
                continue;
            const int movesBefore = passenger->movesUsed;
            passenger->disembarkTo(target);
            changed |= passenger->container != carrier.id || passenger->movesUsed != movesBefore;
        }
    }
}

void unloadAsChosen(const Unit& carrier, TilePos target)
{
    std::vector<Choice> choices;
    for (const Unit* passenger : carrier.cargo()) {
        if (passenger->canDisembarkTo(target))
            choices.push_back(describePassenger(*passenger));
    }
    if (choices.empty())
        return;

    GameState& state = carrier.state();
    const int answer = state.prompter.choose("DISEMBARK", {}, choices);
    // A unit with id 5 answers 7, which is turned back into 5 here. An answer that names no unit
    // aboard this carrier does nothing.
    if (answer == kUnloadAll)
        unloadAll(carrier, target);
    else if (Unit* chosen = state.units.objectAt(answer - kFirstUnit); chosen && chosen->container == carrier.id)
        chosen->disembarkTo(target);
}

} // namespace

Unit* Unit::carrier() const
{
    return m_state.units.objectAt(container);
}

Unit* Unit::getArmy() const
{
    Unit* holder = carrier();
    return holder && holder->isArmy() ? holder : nullptr;
}

// Lists direct passengers only: an army aboard a ship is one entry, and its members are not
// included.
std::vector<Unit*> Unit::cargo() const
{
    if (!isCarrier())
        return {};
    return unitsAt(m_state, pos).byId([&](const Unit& unit) { return unit.container == id; });
}

// Counts passengers within passengers too, so an army of three aboard a ship fills 4 places. The
// recursion ends at units that are not carriers.
int Unit::countCargo() const
{
    if (!isCarrier())
        return 0;
    int count = 0;
    for (const Unit& unit : unitsAt(m_state, pos)) {
        if (unit.container == id)
            count += 1 + unit.countCargo();
    }
    return count;
}

int Unit::transportCapacity() const
{
    const bool enlarged = isArmy() && leader().countImprovementsWithEffect(core::SmallWonderFlag::LargerArmies) > 0;
    return unitType().capacity + (enlarged ? 1 : 0);
}

// Called on the carrier, with the passenger as argument. Neither owner nor position is checked, so
// the caller must do that, as findTransport does. A carrier that is itself aboard another takes
// nobody.
bool Unit::canLoadInto(const Unit& passenger) const
{
    if (&passenger == this || !isCarrier() || carrier())
        return false;
    // An army is the only carrier that can be carried, and not by another army.
    if (passenger.isCarrier() && (!passenger.isArmy() || isArmy()))
        return false;
    // The passenger's own cargo needs room as well: an army of three requires 1 + 3 = 4 free
    // places.
    return carriesKindOf(*this, passenger) && freeRoom() >= 1 + passenger.countCargo();
}

Unit* Unit::findTransport(TilePos where, bool ask) const
{
    const auto accepts = [&](const Unit& unit) { return unit.owner == owner && unit.canLoadInto(*this); };
    const TileUnits there = unitsAt(m_state, where);
    // Without a question to ask, the first match in the chain wins, which is the suitable carrier
    // placed on the tile last.
    if (!ask || !m_state.isLocal(owner) || there.count(accepts) <= 1)
        return there.find(accepts);

    std::vector<Choice> choices;
    for (const Unit& unit : there) {
        if (accepts(unit))
            choices.push_back(describeTransport(unit));
    }
    Unit* chosen = m_state.units.objectAt(m_state.prompter.choose("SELECT_TRANSPORT", {}, choices));
    // The answer is checked again, because it may name no unit or one that does not qualify.
    return chosen && chosen->isAt(where) && accepts(*chosen) ? chosen : nullptr;
}

// Called on the passenger, unlike canLoadInto, and checks neither room nor kind. It does not move
// the unit, which must share the carrier's tile for cargo to find it.
void Unit::loadInto(Unit& newCarrier)
{
    if (m_removed || newCarrier.isRemoved())
        return;
    // Set before mergeMoves, which compares defenders and needs the new member to count as part of
    // the army.
    container = newCarrier.id;
    setOrder(UnitOrder::Fortified);
    if (newCarrier.isArmy())
        newCarrier.mergeMoves(*this);
}

bool Unit::canAttackFromCarrier() const
{
    return hasAbility(Ability::Amphibious) && getAttackStrength() > 0 && hasAttackLeft();
}

bool Unit::canDisembarkTo(TilePos target) const
{
    // Leaving the carrier without changing tile costs no moves, so it is allowed even to a unit
    // that has none left.
    if (!m_state.world.inBounds(target) || isAt(target))
        return true;
    return movesLeft() > 0 && (!isForeignHeld(target) || canAttackFromCarrier());
}

void Unit::disembarkTo(TilePos target)
{
    if (!m_state.world.inBounds(target) || isAt(target)) {
        container = -1;
        setOrder(UnitOrder::None);
        setSettleTarget(pos);
    } else if (canDisembarkTo(target)) {
        // A step ashore takes moves, so a unit without any stays aboard even where it could attack.
        moveToNeighbour(m_state.world.neighbourIndex(pos, target));
    }
    // The move may have ended in a lost fight, so only a unit with hit points left gets its pose
    // reset.
    if (hitPointsLeft() > 0)
        m_state.stage.resetPose(*this);
}

void Unit::unloadAt(TilePos target)
{
    if (m_state.isLocal(owner))
        unloadAsChosen(*this, target);
    else
        unloadAll(*this, target);
}

void Unit::wakeCargo()
{
    // Undoes the fortified order that loadInto gave the passengers; they stay aboard.
    for (Unit* passenger : cargo())
        passenger->setOrder(UnitOrder::None);
}

} // namespace rules
