// Air missions, airlifts and air drops, and the defences that meet them.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"
#include "rules/world/tile_scan.h"

namespace rules {

using core::AirMission;
using core::TilePos;

namespace {

constexpr int kPercent = 100;
// The odds that bombCity strikes a second time.
constexpr int kSecondStrikeOneIn = 32;
constexpr int kPauseAfterAirDropMs = 500;

bool hasAirport(const City* city)
{
    return city && city->isBaseFor(core::UnitClass::Air);
}

// True means that the mission is over, not that the aircraft was lost: it may have been met by
// fire and survived. Without a hostile city that has air power, no random number is drawn.
bool stoppedFromTheGround(Unit& aircraft, TilePos target, int chance)
{
    GameState& state = aircraft.state();
    const City* city = cityAt(state, target);
    const int airPower = city && city->owner().isAtWarWithUnit(aircraft) ? city->airPower() : 0;
    if (airPower <= 0 || state.game.random(kPercent, "SAM Interception Rand") >= chance)
        return false;

    aircraft.spendMove();
    const int defence = aircraft.getDefenceStrength();
    // The chance to be shot down is the air power's share of the sum: with air power 4 and defence
    // 2, it is 4 in 6.
    if (state.game.random(airPower + defence, "SAM Combat Rand") >= defence) {
        // Shown, like every mission, only where the local player follows it: the fire lends sight of the tiles.
        playSequenceIfShown(Sequence::AntiAirFire, aircraft, target);
        tellOwner(aircraft, target, "AIRSAMINTERCEPTED");
        aircraft.remove(0, Removal::WithCargo);
    }
    return true;
}

bool stoppedInTheAir(Unit& aircraft, TilePos target, int chance)
{
    GameState& state = aircraft.state();
    // Each eligible interceptor gets its own roll, in list order, and the first to succeed fights
    // alone. Several patrols in reach therefore make interception likelier.
    for (Unit& interceptor : state.units) {
        if (interceptor.order != UnitOrder::AirSuperiority || !interceptor.isAir() ||
            !interceptor.leader().isAtWarWithUnit(aircraft) ||
            !TileScan::isWithinRadius(state, interceptor.pos, target, interceptor.interceptionReach()))
            continue;
        if (state.game.random(kPercent, "Interception Rand") >= chance)
            continue;

        aircraft.spendMove();
        // The interceptor gives up its remaining moves and its order before the fight, so it must
        // be ordered to patrol again before it can meet another aircraft.
        interceptor.movesUsed = interceptor.getMaxMoves();
        interceptor.setOrder(UnitOrder::None);
        state.combat.airCombat(interceptor, aircraft, target);
        return true;
    }
    return false;
}

void dropCargo(Unit& aircraft, TilePos target)
{
    // An intercepted aircraft drops nobody, even if it survived.
    if (aircraft.interceptionCheck(target))
        return;
    const bool shown = playSequenceIfShown(Sequence::AirDropFlight, aircraft, target);
    for (Unit* passenger : aircraft.cargo()) {
        if (!passenger->isRemoved())
            passenger->airDrop(target);
    }
    if (shown)
        aircraft.state().stage.pause(kPauseAfterAirDropMs);
    aircraft.spendMove();
}

// Serves both passengers dropped by an aircraft and units that jump from a city by themselves. The
// landing scene is played only for the latter, as dropCargo has its own.
void parachute(Unit& unit, TilePos target)
{
    GameState& state = unit.state();
    if (unit.unitType().has(core::OrderFlag::Airdrop) && !unit.carrier())
        playSequenceIfShown(Sequence::Paradrop, unit, target);

    // A unit dropped on water or on a tile held by foreigners is lost.
    if (state.world.tileAt(target).isWater() || unit.isForeignHeld(target)) {
        tellOwner(unit, target, "AIRDROPFAILED");
        unit.remove(0, Removal::OwnDoing);
        return;
    }
    if (!state.isLocal(unit.owner) && (localSeesTile(state, target) || localSeesEverything(state)))
        state.notifier.mapMessage(target, "MADEAIRDROP", {unit.leader().nationAdjective()});
    unit.moveTo(target);
    // The landing takes all its moves, however far the drop was.
    unit.movesUsed = unit.getMaxMoves();
}

} // namespace

bool Unit::canFlyMission(AirMission mission) const
{
    if (!unitType().has(mission) || !isOnMap())
        return false;
    switch (mission) {
    case AirMission::Bombing: return hasAttackLeft();
    case AirMission::PrecisionBombing: return hasAttackLeft() && ownerHasPrecisionBombing();
    case AirMission::Recon:
    case AirMission::Interception:
    case AirMission::Rebase: return true;
    }
    return false;
}

bool Unit::ownerHasPrecisionBombing() const
{
    return leader().knowsTechWithFlags(core::TechFlag::PrecisionBombing);
}

int Unit::interceptionReach() const
{
    const int range = unitType().operationalRange;
    // Half the operational range, but at least 1 for an aircraft that has any: 8 gives 4, 1 gives
    // 1 and 0 stays 0.
    return range > 0 ? std::max(range / 2, 1) : 0;
}

bool Unit::canAirliftFromCity() const
{
    const City* here = city();
    return hasAirport(here) && !here->has(CityFlag::Airlifted);
}

bool Unit::canAirMove() const
{
    // An aircraft needs somebody to drop; any other unit must not have moved yet and must start
    // from a city with an airport.
    return isAir() ? countCargo() > 0 : movesUsed == 0 && hasAirport(city());
}

void Unit::rebase(TilePos destination)
{
    // The flag belongs to the city being left, so it is set before moveTo changes the unit's
    // position. It then bars further airlifts from that city through canAirliftFromCity.
    if (City* here = city())
        here->flags.set(CityFlag::Airlifted);
    moveTo(destination);
    movesUsed = getMaxMoves();
}

void Unit::airDrop(TilePos target)
{
    if (isAir())
        dropCargo(*this, target);
    else
        parachute(*this, target);
}

bool Unit::interceptionCheck(TilePos target)
{
    const core::GeneralRules& rules = m_state.scenario.rules;
    const int chance = hasAbility(core::Ability::Stealth) ? rules.stealthInterceptChance : rules.airInterceptChance;
    // The air is tried only if the ground did not engage, so an aircraft meets at most one defence
    // per check. The order matters, as ground fire may already have removed it. Callers must drop
    // the mission on true.
    return stoppedFromTheGround(*this, target, chance) || stoppedInTheAir(*this, target, chance);
}

void Unit::flyBombingMission(TilePos target)
{
    if (!interceptionCheck(target))
        attackTile(target);
}

void Unit::flyReconMission(TilePos target)
{
    if (interceptionCheck(target))
        return;
    flags.set(UnitFlag::Reconnoitring);
    reconPos = target;
    gotoPos = target;
    updateVision();
    movesUsed = getMaxMoves();
}

void Unit::bombCity(TilePos target)
{
    City* struck = cityAt(m_state, target);
    // With no city at the target, the mission ends before any interception is rolled.
    if (!struck || interceptionCheck(target) || !confirmWarDeclaration(struck->ownerId))
        return;
    provoke(struck->ownerId, true);
    playSequenceIfShown(Sequence::BombingRun, *this, target);

    const auto strike = [&] {
        // Chosen anew for each strike: if the first destroys the last removable improvement, the
        // second hits the population.
        const auto kind = struck->hasRemovableImprovement() ? CityTarget::Improvements : CityTarget::Population;
        m_state.combat.bombardCity(*this, *struck, kind);
    };
    strike();
    if (m_state.game.random(kSecondStrikeOneIn, "") == 0)
        strike();
    // Paid once, even when the aircraft struck twice.
    spendAttack();
}

} // namespace rules
