// A nuclear attack: the wars that it starts, the defence against it and what it leaves.
#include "rules/city/city.h"
#include "rules/player/barbarians.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/tile_units.h"
#include "rules/world/colony.h"
#include "rules/world/map_queries.h"

namespace rules {

using core::PlayerSet;
using core::TileFlag;
using core::TilePos;

namespace {

// Charged once for each victim that is still alive after the blast.
constexpr int kAggressionOfNuclearAttack = 8;
// A roll of 0 out of this many lets the weapon through a missile defence, a chance of 1 in 4.
constexpr int kPassesDefenceOneIn = 4;
constexpr int kImprovementLostOneIn = 4;

/// The living players, other than the attacker, with territory or anything else in the blast.
PlayerSet playersInBlast(const Unit& weapon, TilePos target)
{
    const GameState& state = weapon.state();
    PlayerSet affected;
    for (const TilePos pos : state.world.spiral(target, core::kNeighbourhood)) {
        // The test keeps unowned land out of the set. Units and sites are looked up separately
        // below, since they can stand on land that is not their owner's.
        if (const int landowner = state.world.tileAt(pos).owner(); landowner > 0)
            affected.add(landowner);
        affected.add(occupantAt(state, pos, weapon.owner, false));
    }
    return affected.without(weapon.owner) & state.game.livingPlayers;
}

/// Provokes the victims up to the first who has a missile defence, and returns that one; -1 when none has.
int provokeUntilDefended(const Unit& weapon, PlayerSet victims)
{
    // Victims are taken in the order of the set and the walk stops at the first with a defence.
    // With victims 2, 4 and 5 and a defence at 4, players 2 and 4 are provoked and 5 is not.
    // Alliances count here wherever the target lies.
    for (const int victim : victims) {
        weapon.provoke(victim, true);
        if (weapon.state().leader(victim).countImprovementsWithEffect(core::SmallWonderFlag::MissileDefence) > 0)
            return victim;
    }
    return -1;
}

// False for an empty set, and false when the player is at war with all of the others.
bool isAtPeaceWithAny(const Leader& player, PlayerSet others)
{
    for (const int other : others) {
        if (!player.isAtWarWith(other))
            return true;
    }
    return false;
}

/// The victims and their friends remember it, and the friends may go to war over it.
void outrageTheWorld(GameState& state, int attacker, PlayerSet victims)
{
    for (const int slot : state.game.livingPlayers) {
        Leader& player = state.leader(slot);
        RelationRecord& record = player.relations[attacker];
        // A victim gets this entry alone, even if it is also at peace with another victim.
        if (victims.has(slot)) {
            ++record.nuclearAttackAgainstUs;
        } else if (isAtPeaceWithAny(player, victims)) {
            ++record.nuclearAttackAgainstFriends;
            // Being at peace with a victim is not enough for war: the player must also have met
            // the attacker and hold a grievance against it.
            if (slot != attacker && player.hasContact(attacker) && player.grievance(attacker))
                player.declareWar(attacker, WarReason::provoked());
        }
    }
}

void expend(Unit& weapon, Sequence sequence, TilePos target)
{
    // The weapon leaves its carrier first, and the sequence is played while the unit still exists,
    // since it is passed to the stage.
    if (weapon.carrier())
        weapon.disembarkTo();
    playSequenceIfShown(sequence, weapon, target);
    weapon.remove();
}

void reportInterception(GameState& state, int attacker, int defender, PlayerSet victims)
{
    const Phrase aggressor = state.leader(attacker).nationAdjective();
    // At most one popup appears, for the first role that fits the local player: attacker, then
    // defender, then another of the victims.
    if (state.isLocal(attacker))
        state.notifier.popup("OURNUKEFAILED");
    else if (state.isLocal(defender))
        state.notifier.popup("THEIRNUKEFAILEDBYUS", {aggressor});
    else if (state.localPlayer && victims.has(*state.localPlayer))
        state.notifier.popup("THEIRNUKEFAILEDBYOTHERS", {aggressor, state.leader(defender).nationAdjective()});
}

void wreckImprovements(City& city)
{
    GameState& state = city.state;
    for (int improvement = 0; improvement < state.scenario.buildingCount(); ++improvement) {
        // The roll is made only for improvements that can be removed, so the others use up no
        // random number.
        if (city.isImprovementRemovable(improvement) &&
            state.game.random(kImprovementLostOneIn, "Nuke Destroy Buildings Rand") == 0)
            city.setImprovement(improvement, false);
    }
}

void scorch(GameState& state, GameTile& tile)
{
    if (Colony* colony = state.colonies.objectAt(tile.colonyId()))
        colony->remove();
    if (tile.hasBarbarianCamp()) {
        tile.clearFlags(TileFlag::BarbarianCamp);
        // The tribe's name is released for use before the tile forgets which one it was.
        setTribeInUse(state, tile.campName(), false);
        tile.setCampName(-1);
    }
    // A city keeps its road and railroad and gets no pollution, but the other works on its tile
    // are cleared like anywhere else.
    if (!tile.hasCity())
        tile.clearFlags({TileFlag::Road, TileFlag::Railroad});
    tile.clearFlags({TileFlag::Mine, TileFlag::Irrigation, TileFlag::Fortress, TileFlag::GoodyHut});
    if (tile.isLand() && !tile.hasCity())
        tile.setFlags(TileFlag::Pollution);
}

void irradiateUnits(GameState& state, const GameTile& tile, int attacker)
{
    // Goes through a snapshot because removing a unit changes the list of units on the tile.
    for (Unit* unit : unitsAt(state, tile).snapshot()) {
        if (unit->isRemoved() || unit->hasAbility(core::Ability::NuclearWeapon) || unit->getArmy())
            continue;
        // A unit that can be weakened has an even chance to get away with one point of damage. One
        // that cannot is removed without a roll.
        if (unit->canBeWeakened() && state.game.random(2, "Nuke Kill Unit Rand") != 0) {
            ++unit->damage;
            unit->disturb();
        } else {
            unit->remove(attacker);
        }
    }
}

void devastate(Leader& attacker, TilePos pos, bool groundZero)
{
    GameState& state = attacker.state;
    GameTile& tile = state.world.tileAt(pos);
    // A city of size 7 loses 3 citizens at ground zero and 1 on a tile around it. A city of size 1
    // is left as it is, so the blast does not bring it to 0.
    if (City* city = cityAt(state, pos); city && city->size > 1)
        city->removeCitizens(groundZero ? city->size / 2 : 1, -1, false);
    scorch(state, tile);
    irradiateUnits(state, tile, attacker.id);
    // The terrain changes only when its warmed form is still a land type.
    if (const core::TerrainType fallout = tile.warmedTerrain(); core::isLandBase(fallout))
        state.world.setTileTerrain(fallout, pos);
    attacker.updateVisibility(pos);
}

} // namespace

void Unit::nuclearAttack(TilePos target)
{
    const PlayerSet victims = playersInBlast(*this, target);
    // All confirmations are gathered before anything happens, so a single refusal calls off the
    // attack with no war declared and the weapon unspent.
    for (const int victim : victims) {
        if (!confirmWarDeclaration(victim))
            return;
    }
    const int defender = provokeUntilDefended(*this, victims);
    // Comes before the roll against the defence, so an intercepted weapon causes the same outrage
    // as one that strikes.
    outrageTheWorld(m_state, owner, victims);

    if (defender != -1 && m_state.game.random(kPassesDefenceOneIn, "SDI Defense Rand") != 0) {
        expend(*this, Sequence::MissileDefence, target);
        reportInterception(m_state, owner, defender, victims);
        return;
    }

    // The weapon is removed here, but the steps below still use m_state and leader(). Removal must
    // therefore leave the object and its owner readable.
    expend(*this, Sequence::NuclearStrike, target);
    ++m_state.game.nuclearEvents;
    if (City* struck = cityAt(m_state, target))
        wreckImprovements(*struck);
    for (const TilePos near : m_state.world.spiral(target, core::kNeighbourhood))
        devastate(leader(), near, near == target);
    // The living players are looked up again because the blast may have finished off one of the
    // victims.
    for (const int victim : victims& m_state.game.livingPlayers)
        leader().addAggression(victim, kAggressionOfNuclearAttack);
    redrawIfSeen(m_state, target);
}

} // namespace rules
