// What a unit may do besides moving, and the peaceful ones of those things.
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/tile_units.h"

namespace rules {

using core::Job;
using core::OrderFlag;

namespace {

/// A unit that is disbanded in a city gives back one part in so many of its cost.
constexpr int kDisbandRefundDivisor = 4;

// Tests only the circumstances of the moment. That the unit's type has the order and that the unit
// is on the map is settled beforehand by canPerformAction, since many cases look up the tile at
// `pos`.
bool isActionPossible(const Unit& unit, OrderFlag action)
{
    const World& world = unit.state().world;
    const auto canWork = [&](Job job) { return unit.leader().canTerraformTile(job, unit.pos); };

    switch (action) {
    case OrderFlag::SkipTurn:
    case OrderFlag::Wait:
    case OrderFlag::Fortify:
    case OrderFlag::Disband:
    case OrderFlag::GoTo:
    case OrderFlag::Automate: return true;
    case OrderFlag::Load: return unit.findTransport(unit.pos) != nullptr;
    case OrderFlag::Unload: return unit.countCargo() > 0 && unit.tile().isLand() && !unit.isArmy();
    case OrderFlag::Airlift: return unit.canAirliftFromCity();
    case OrderFlag::Pillage: return unit.canPillageAt(unit.pos);
    case OrderFlag::Bombard:
        // A land unit aboard a ship cannot bombard: on water it takes a sea unit or a tactical
        // missile.
        return unit.hasAttackLeft() &&
               (unit.tile().isLand() || unit.isSea() || unit.hasAbility(core::Ability::TacticalMissile));
    case OrderFlag::Airdrop: return unit.canAirMove();
    case OrderFlag::BuildArmy: return unit.mayBuildArmyHere();
    case OrderFlag::FinishImprovements: return unit.isInCity();
    case OrderFlag::Upgrade: return unit.canUpgrade();
    case OrderFlag::BuildColony: return world.checkColonySite(unit.pos, unit.owner) == core::SiteCheck::Allowed;
    case OrderFlag::BuildCity: return world.checkCitySite(unit.pos, unit.owner) == core::SiteCheck::Allowed;
    case OrderFlag::BuildRoad: return canWork(Job::Road);
    case OrderFlag::BuildRailroad: return canWork(Job::Railroad);
    case OrderFlag::BuildFort: return canWork(Job::Fort);
    case OrderFlag::BuildMine: return canWork(Job::Mine);
    case OrderFlag::Irrigate: return canWork(Job::Irrigation);
    case OrderFlag::ClearForest: return canWork(Job::ClearForest);
    case OrderFlag::ClearJungle: return canWork(Job::ClearJungle);
    case OrderFlag::PlantForest: return canWork(Job::PlantForest);
    case OrderFlag::ClearPollution: return canWork(Job::ClearPollution);
    case OrderFlag::JoinCity: return unit.isInCity() && Unit::cityCanGrow(*unit.city());
    }
    // Reached by an order that the switch does not list, which counts as impossible.
    return false;
}

} // namespace

bool Unit::canPerformAction(OrderFlag action) const
{
    return unitType().has(action) && isOnMap() && isActionPossible(*this, action);
}

City* Unit::foundCity(std::string_view cityName, int cityId)
{
    if (localWatches(*this, pos)) {
        const ActionScope acting(*this);
        m_state.stage.showFounding(*this);
    }
    // The tile's owner is read before the city is created, while the tile still belongs to whoever
    // held it.
    provoke(tile().owner(), true);

    City* founded = leader().createCity(pos, nationality, cityId, cityName);
    // No city came of it, so the unit stays in the game. Its pose is reset because showFounding
    // has stopped drawing it.
    if (!founded) {
        m_state.stage.resetPose(*this);
        return nullptr;
    }
    remove(0, Removal::OwnDoing);
    founded->chooseProduction(true);
    return founded;
}

void Unit::buildColony()
{
    // The unit is used up only if the colony was founded.
    if (!leader().foundColony(pos))
        return;
    redrawIfExplored(m_state, pos);
    remove(0, Removal::OwnDoing);
}

bool Unit::cityCanGrow(const City& city)
{
    return city.neededSizeImprovement() == core::kNone;
}

void Unit::joinCity(City& city)
{
    // Room is tested again before each citizen, since the one just added may have filled the city.
    // A unit worth 2 that joins a city with room for 1 adds 1, and the other is lost with the
    // unit.
    for (int i = 0; i < unitType().populationCost && cityCanGrow(city); ++i)
        city.addCitizens(1, nationality);
    redrawIfExplored(m_state, pos);
    remove();
}

void Unit::disbandInCity()
{
    City* here = city();
    // The division rounds down: a unit that cost 30 gives back 7 shields, and one that cost less
    // than 4 gives none. The unit is removed in either case.
    const int shields = leader().unitCost(type) / kDisbandRefundDivisor;
    if (here && here->acceptsShields() && shields > 0) {
        here->addOutsideShields(shields);
        if (m_state.isLocal(owner)) {
            m_state.notifier.mapMessage(pos, "DISBANDSHIELDS", {unitType().name, shields});
            m_state.stage.redrawMap();
        }
    }
    remove(0, Removal::OwnDoing);
}

bool Unit::mayBuildArmyHere() const
{
    const Leader& player = leader();
    // The army about to be built is counted too: with 4 cities per army and 1 army already there,
    // the player needs 8 cities.
    return isInCity() && player.cityCount >= (player.armyCount + 1) * m_state.scenario.rules.citiesPerArmy;
}

Unit* Unit::buildArmy()
{
    // The army is created before this unit is removed, so a failure leaves the unit as it was and
    // returns null.
    Unit* army = leader().createUnit(m_state.scenario.rules.buildArmyUnit, pos);
    if (army) {
        army->nationality = nationality;
        remove();
    }
    return army;
}

void Unit::completeCityProduction()
{
    if (City* here = city()) {
        // Adds the whole cost of the build, whatever the city has already stored. Outside a city
        // nothing is added, yet the unit is still used up.
        here->addOutsideShields(here->productionCost());
        if (m_state.isLocal(here->ownerId))
            m_state.stage.redrawMap();
    }
    remove(0, Removal::OwnDoing);
}

// With a government rate of 100, an industrious player who knows the doubling technology gets 400,
// and a worker of foreign nationality 200. The lower bound of 1 lets jobTurnsLeft divide by the
// sum of these rates.
int Unit::workRate() const
{
    const Leader& player = leader();
    int rate = player.government().workerRate;
    if (player.hasTrait(core::Trait::Industrious))
        rate *= 2;
    if (player.knowsTechWithFlags(core::TechFlag::DoublesWorkRate))
        rate *= 2;
    if (nationality != player.raceId)
        rate /= 2;
    return std::max(rate, 1);
}

int Unit::workNeeded(Job work) const
{
    return m_state.scenario.workerJob(work).turns * m_state.scenario.terrain(tile().terrain()).movementCost;
}

// Counts the crew already on the job, plus this unit even if it has not taken the job yet, so the
// answer also serves as a forecast. With 12 units of work, 4 of them done, and two workers of rate
// 2 who both have moves left, 4 remain after this turn: (4 + 4 - 1) / 4 + 1 = 2 turns.
int Unit::jobTurnsLeft(Job work) const
{
    int workLeft = workNeeded(work);
    int crewRate = 0;
    for (const Unit& worker : unitsAt(m_state, pos)) {
        if (worker.job == work)
            workLeft -= worker.jobProgress;
        else if (&worker != this)
            continue;
        const int rate = worker.workRate();
        crewRate += rate;
        // A worker with moves left still adds its work this turn, which is the turn that the final
        // + 1 stands for.
        if (worker.movesLeft() > 0)
            workLeft -= rate;
    }
    // Work beyond what the job needs finishes it no sooner than this turn.
    return (std::max(workLeft, 0) + crewRate - 1) / crewRate + 1;
}

} // namespace rules
