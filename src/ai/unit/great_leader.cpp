// A great leader is spent on a wonder or on an army, and travels only under escort.
#include "ai/unit/actions.h"
#include "ai/unit/escorts.h"
#include "ai/unit/roles.h"

namespace ai {
namespace {

/// A wonder that takes no longer is not worth a leader.
constexpr int kLongWonderTurns = 10;
constexpr int kAlarmRange = 3;

// The limit is strict: with 10 turns left a wonder does not count, with 11 it does. Without an
// improvement in production the answer is false.
bool isBuildingLongWonder(const City& city)
{
    const core::Building* building = city.improvementInProduction();
    return building && building->isAnyWonder() && city.turnsToComplete(city.getProduction()) > kLongWonderTurns;
}

bool completeBuild(Unit& unit)
{
    unit.completeCityProduction();
    return true;
}

// Only buildArmy acts, and it comes last, so a failed check leaves the leader free for the later
// steps of actAsLeader.
bool raiseArmy(Unit& unit)
{
    const int continent = continentUnder(unit);
    return unit.state().world.continent(continent).size >= core::kLargeContinentSize &&
           unit.leader().countRivalsOnContinent(continent) > 0 && unit.mayBuildArmyHere() && unit.buildArmy();
}

// A long wonder comes first: raiseArmy is tried only in a city that is not building one.
bool serveCity(Unit& unit)
{
    const City* city = unit.city();
    return city && (isBuildingLongWonder(*city) ? completeBuild(unit) : raiseArmy(unit));
}

bool stepTowardWonder(Unit& unit)
{
    Tiles sites;
    for (const City& city : unit.leader().cities()) {
        if (city.continent() == continentUnder(unit) && isBuildingLongWonder(city))
            sites.push_back(city.pos());
    }
    return stepTowardNearest(unit, sites);
}

bool travelUnderEscort(Unit& unit)
{
    if (followQueuedPath(unit) || stepTowardWonder(unit))
        return true;
    const City* city = unit.city();
    // serveCity has failed by now, so a build completed here is no long wonder; stored shields
    // send the leader to garrison instead.
    return city && city->shieldsStored == 0 ? completeBuild(unit) : takeOrder(unit, UnitOrder::Garrison);
}

bool actAsLeader(Unit& unit)
{
    if (serveCity(unit))
        return true;
    // A leader with its bound unit does not get to the alarm check: while the escort is not ready,
    // this gives false and aiLeader holds.
    if (unit.isWithBoundUnit())
        return isEscortReady(unit) && travelUnderEscort(unit);
    return isThreatened(unit, kAlarmRange) && takeOrder(unit, UnitOrder::Guard);
}

} // namespace

void aiLeader(Unit& unit)
{
    if (!unit.leader().hasCityOn(continentUnder(unit)))
        unit.disbandInCity();
    else if (!actAsLeader(unit))
        hold(unit);
}

} // namespace ai
