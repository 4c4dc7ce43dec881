/*
 * Brings a unit into play, takes it out again and answers basic questions about what it is and
 * where it stands. A newly constructed unit gets its identity from init and its first tile from
 * enterPlay. Removal runs in a fixed order: ties to other units are cut while the unit still has a
 * tile, then it leaves the map, its owner's record and the table. The queries that follow change
 * nothing; they read the unit's type, its tile and the city there.
 */
#include "rules/unit/unit.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/world/map_queries.h"

namespace rules {

using core::Ability;
using core::TilePos;

namespace {

/// A nation resents it when another uses up its people.
void noteForeignerUsedUp(const Unit& unit)
{
    const int kin = findPlayerByRace(unit.state(), unit.nationality);
    if (kin >= 0 && kin != unit.owner)
        ++unit.state().leader(kin).relations[unit.owner].killedForeignCitizenSlave;
}

// An army's members are lost with it, and a ship's passengers on water. A ship lost in port stands
// on a land tile, so its passengers get off there. An aircraft's go down only when `withCargo` is
// set.
void loseOrLandCargo(const Unit& carrier, int killer, bool withCargo)
{
    const bool lost =
        carrier.isArmy() || (carrier.isAir() && withCargo) || (carrier.isSea() && carrier.tile().isWater());
    for (Unit* passenger : carrier.cargo()) {
        if (lost)
            passenger->remove(killer);
        else
            passenger->disembarkTo();
    }
}

/// The id of a removed unit will be reused, so an army must not go on showing it.
void replaceAsArmyFront(const Unit& member)
{
    Unit* army = member.getArmy();
    if (!army || army->armyFront != member.id)
        return;
    // The lost member is still on the tile here, but it is already marked as removed, so the
    // search passes over it.
    const Unit* successor = unitsAt(member.state(), member.pos).find([&](const Unit& other) {
        return other.container == army->id && !other.isRemoved();
    });
    army->armyFront = successor ? successor->id : -1;
}

} // namespace

Unit::Unit(GameState& state) : m_state(state), m_unitTypes(state.scenario.unitTypes) {}

void Unit::init(int unitId, int unitTypeIndex, int player, int tribe)
{
    // The owner must be set before leader() can supply the race.
    id = unitId;
    type = unitTypeIndex;
    owner = player;
    nationality = leader().raceId;
    tribeName = player == core::kBarbarians && tribe == -1 ? core::kGenericCampName : tribe;
}

void Unit::enterPlay(TilePos where)
{
    m_state.stage.unitAdded(*this);
    moveTo(where);
}

bool Unit::remove(int killer, base::Flags<Removal> how)
{
    if (m_removed)
        return !m_state.isLiving(owner);
    m_removed = true;

    // Read now, because the elimination check needs it after the unit has left its tile.
    const int lostOn = isOnMap() ? tile().continentId() : -1;
    m_state.stage.unitRemoved(*this);
    animating = false;
    if (how.has(Removal::OwnDoing))
        noteForeignerUsedUp(*this);
    // An army's strengths come from its members, so this is worked out before they are lost.
    damage = std::max(getMaxHitPoints(), 0);

    setTarget(-1);
    if (Unit* guard = escort())
        guard->setTarget(-1);
    replaceAsArmyFront(*this);
    if (isOnMap())
        loseOrLandCargo(*this, killer, how.has(Removal::WithCargo));
    moveTo(core::kNoTile);

    leader().unitRemoved(*this);
    m_state.units.remove(id);
    return leader().checkElimination(lostOn, killer);
}

Leader& Unit::leader() const
{
    return m_state.leader(owner);
}

GameTile& Unit::tile() const
{
    return m_state.world.tileAt(pos);
}

City* Unit::city() const
{
    return cityAt(m_state, pos);
}

bool Unit::isMilitary() const
{
    return unitType().isMilitary() || isCombatant();
}

bool Unit::isStrikeWeapon() const
{
    return hasAbility(Ability::NuclearWeapon) || (hasAbility(Ability::CruiseMissile) && unitType().bombardStrength > 0);
}

bool Unit::isInCity() const
{
    return isOnMap() && tile().hasCity();
}

bool Unit::isInItsElement() const
{
    // A ship in a port on land is out of its element, and so is an aircraft over water.
    return isOnMap() && tile().isWater() == isSea();
}

bool Unit::isAtBase() const
{
    const City* here = city();
    return here && here->isBaseFor(unitType().unitClass);
}

bool Unit::isForeignHeld(TilePos where) const
{
    const int occupant = occupantAt(m_state, where, owner, false);
    return occupant != -1 && occupant != owner;
}

} // namespace rules
