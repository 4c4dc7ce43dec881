// Pillage, bombardment and cruise missiles: choosing what a unit's fire falls on.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"
#include "rules/world/unit_counts.h"

namespace rules {

using core::Ability;
using core::TileFlag;
using core::TileFlags;
using core::TilePos;

namespace {

bool isSettled(const GameTile& tile)
{
    return tile.hasCity() || tile.hasColony();
}

/// What the next blow destroys: a railroad, else the works on the land, else a fortress. None when the tile is bare.
TileFlags nextToBeDestroyed(const GameTile& tile)
{
    constexpr TileFlags kWorks{TileFlag::Road, TileFlag::Railroad, TileFlag::Mine, TileFlag::Irrigation};
    if (tile.has(TileFlag::Railroad))
        return TileFlag::Railroad;
    if (tile.overlays().hasAny(kWorks))
        return kWorks;
    return tile.overlays() & TileFlag::Fortress;
}

/// Whether the unit goes ahead against the improvements of a tile, whoever's they are.
bool confirmRavaging(const Unit& unit, TilePos target)
{
    const GameTile& tile = unit.state().world.tileAt(target);
    return isSettled(tile) || unit.confirmWarDeclaration(tile.owner());
}

/// The owner of the land takes it as an act of war; on unowned land, the neighbours take offence.
void offendLandowner(const Unit& unit, const GameTile& tile)
{
    GameState& state = unit.state();
    if (tile.owner() > 0) {
        unit.provoke(tile.owner(), true);
        return;
    }
    for (const int player : state.livingNations().without(unit.owner)) {
        if (state.world.ownsTileNear(tile.pos(), player))
            ++state.leader(player).relations[unit.owner].actOfAggression;
    }
}

void reportRavagedLand(const Unit& unit, const GameTile& tile, bool bombarded)
{
    GameState& state = unit.state();
    if (!state.isLocal(tile.owner()) || tile.owner() == unit.owner)
        return;
    if (const City* near = nearestCity(state, tile.pos(), {.owner = tile.owner()}).city) {
        state.notifier.mapMessage(tile.pos(), bombarded ? "HAVEARTYDESTROYED" : "HAVEDESTROYED",
                                  {unit.leader().nationNoun(), near->name, unit.leader().nationAdjective()});
    }
}

void ravage(Unit& unit, TilePos target, bool withRoll)
{
    GameState& state = unit.state();
    GameTile& tile = state.world.tileAt(target);
    if (isSettled(tile))
        return;
    offendLandowner(unit, tile);
    unit.spendAttack();

    const TileFlags destroyed = nextToBeDestroyed(tile);
    if (destroyed.none())
        return;
    if (withRoll && !state.combat.bombardDestroys(unit)) {
        tellOwner(unit, target, unit.isAir() ? "BOMBFAILED" : "BOMBARDFAILED");
        return;
    }

    unit.leader().addAggression(tile.owner(), 1);
    tile.clearFlags(destroyed);
    if (tile.isExploredBy(unit.owner))
        unit.leader().updateVisibility(target);
    if (withRoll)
        tellOwner(unit, target, unit.isAir() ? "BOMBSUCCEEDED" : "BOMBARDSUCCEEDED");
    reportRavagedLand(unit, tile, withRoll);
    redrawIfSeen(state, target);
}

/// The other player whose city, or else whose units, the unit can make out on the tile; -1 for none.
int foreignerAt(const Unit& unit, TilePos target)
{
    int player = cityOwnerAt(unit.state(), target);
    if (player == -1)
        player = unitOwnerAt(unit.state(), target, unit.owner, true);
    return player == unit.owner ? -1 : player;
}

/// The target's spiral index as seen from the unit; -1 out of range.
int indexInRange(const Unit& unit, TilePos target)
{
    const int range = unit.isAir() ? unit.unitType().operationalRange : unit.unitType().bombardRange;
    return unit.state().world.neighbourIndex(unit.pos, target, core::spiralCount[std::clamp(range, 0, core::kMaxRing)]);
}

void showFire(Unit& unit, TilePos target)
{
    GameState& state = unit.state();
    if (unit.isAir()) {
        playSequenceIfShown(Sequence::BombingRun, unit, target);
    } else if (state.game.prefers(Preference::AnimateBattles) && localWatches(unit, unit.pos)) {
        const ActionScope acting(unit);
        state.stage.showBombardStrike(unit, target);
    }
}

void bombardForeigner(Unit& unit, TilePos target, int victim)
{
    const int index = indexInRange(unit, target);
    // Fire cannot fall beyond the unit's range, and no war is declared for a shot that cannot be fired.
    if (index < 0 || !unit.confirmWarDeclaration(victim))
        return;
    unit.provokeAt(victim, target);
    showFire(unit, target);
    unit.state().combat.bombard(unit, index);
    unit.spendAttack();
}

void launch(Unit& missile, TilePos target)
{
    if (missile.carrier())
        missile.disembarkTo();
    playSequenceIfShown(Sequence::MissileFlight, missile, target);
}

} // namespace

bool Unit::canPillageAt(TilePos target) const
{
    const GameTile& there = m_state.world.tileAt(target);
    return hasAttackLeft() && !isSettled(there) && nextToBeDestroyed(there).any();
}

void Unit::bombard(TilePos target, bool withRoll)
{
    if (confirmRavaging(*this, target))
        ravage(*this, target, withRoll);
}

void Unit::attackTile(TilePos target)
{
    if (hasAbility(Ability::NuclearWeapon))
        return nuclearAttack(target);
    if (hasAbility(Ability::CruiseMissile))
        return missileStrike(target);

    const int victim = foreignerAt(*this, target);
    const UnitFilter canBeHit{.visibleTo = owner, .role = UnitRole::HealthyDefender};
    if (victim != -1 && (cityAt(m_state, target) || countUnitsOnTile(m_state, target, canBeHit) > 0)) {
        bombardForeigner(*this, target, victim);
    } else if (confirmRavaging(*this, target)) {
        showFire(*this, target);
        ravage(*this, target, true);
    }
}

void Unit::missileStrike(TilePos target)
{
    const int index = indexInRange(*this, target);
    if (index < 0)
        return;

    if (const int victim = foreignerAt(*this, target); victim != -1) {
        if (!confirmWarDeclaration(victim))
            return;
        provokeAt(victim, target);
        launch(*this, target);
        m_state.combat.cruiseMissileStrike(*this, index);
    } else if (confirmRavaging(*this, target)) {
        launch(*this, target);
        ravage(*this, target, true);
        remove();
    }
}

} // namespace rules
