// Which unit a player gives up when gold runs short: the dearest and least needed, the farther from home the better.
#include "ai/best.h"
#include "ai/player/computer_leader.h"
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/unit/unit.h"
#include "rules/world/map_queries.h"
#include "rules/world/unit_counts.h"

namespace ai {

using core::Strategy;
using rules::ContinentPlan;
using rules::Foreigners;
using rules::Unit;

namespace {

// Keeps the whole-number divisions below from wiping out the differences: a cost of 30 over a need
// of 128 would be 0, but 30 * 1024 / 128 is 240.
constexpr std::int64_t kScale = 1024;
// Serves both for units with the offence role and for defenders outside a city.
constexpr int kNeedOfFieldTroops = 16;

/// How much a role is needed: the unit's score is divided by it.
constexpr std::pair<Strategy, int> kNeedByRole[] = {
    {Strategy::Artillery, 2},     {Strategy::Army, 128},         {Strategy::CruiseMissile, 2},
    {Strategy::AirBombard, 4},    {Strategy::AirDefence, 8},     {Strategy::NavalPower, 16},
    {Strategy::AirTransport, 2},  {Strategy::NavalTransport, 8}, {Strategy::NavalCarrier, 32},
    {Strategy::Terraform, 4},     {Strategy::Settle, 32},        {Strategy::Leader, 128},
    {Strategy::TacticalNuke, 64}, {Strategy::Icbm, 64},          {Strategy::NavalMissileTransport, 16},
};

bool isExpendable(const Unit& unit)
{
    // Armies and their members, units that cost population, those of foreign nationality, escorts
    // and loaded transports are never given up.
    return !unit.getArmy() && unit.unitType().populationCost == 0 && unit.nationality == unit.leader().raceId &&
           unit.escortTarget == -1 && unit.countCargo() == 0;
}

bool isPlanned(const Unit& unit, ContinentPlan plan)
{
    return unit.leader().continentPlan[unit.tile().continentId()].has(plan);
}

/// Halves with each further defender.
int needByGarrisonSize(const Unit& unit)
{
    constexpr int kNeedOfSoleDefender = 64;
    constexpr int kAmpleGarrison = 7;
    // A sole defender is needed 64, two 32 each, three 16, and seven or more 1. The cap keeps the
    // shift at 6 or less. The count must be at least 1, which holds as the question is asked only
    // for a unit that has the defence role itself.
    int defenders = std::min(countUnitsOnTile(unit.state(), unit.pos, {.strategy = Strategy::Defence}), kAmpleGarrison);
    // With an enemy's troops near, a larger garrison counts as two, so each defender keeps a need
    // of 32.
    if (defenders > 2 &&
        unit.leader().isForeignNear(unit.pos, {Foreigners::MilitaryOnly, Foreigners::AtWarOnly}, core::spiralCount[3]))
        defenders = 2;
    return kNeedOfSoleDefender >> (defenders - 1);
}

int needAsDefender(const Unit& unit)
{
    const rules::City* city = unit.city();
    if (!city)
        return kNeedOfFieldTroops;
    // Once there are more of the best type than the city wants, none of them is a chosen guard:
    // with 2 wanted and 3 present, all three lose the factor of 8.
    const bool isChosenGuard =
        unit.type == city->bestDefensiveUnitType(false, false) &&
        countUnitsOnTile(unit.state(), unit.pos, {.type = unit.type}) <= city->desiredDefenders();
    // At most 2 * 8 * 64 = 1024, for the only guard of a capital. That cancels `kScale`, so a unit
    // costing 30 comes down to 30.
    return (city->isCapital() ? 2 : 1) * (isChosenGuard ? 8 : 1) * needByGarrisonSize(unit);
}

std::int64_t discountedForNeed(const Unit& unit, std::int64_t score)
{
    const int urgency = isPlanned(unit, ContinentPlan::Invaded) ? 2 : 1;
    // The divisions add up over all the roles of a unit, so one that both attacks and defends is
    // divided by both needs. An invasion doubles each of these two.
    if (unit.hasStrategy(Strategy::Offence))
        score /= kNeedOfFieldTroops * urgency;
    if (unit.hasStrategy(Strategy::Defence))
        score /= needAsDefender(unit) * urgency;
    for (const auto& [role, need] : kNeedByRole) {
        if (unit.hasStrategy(role))
            score /= need;
    }
    return score;
}

std::int64_t weightedByExperience(const Unit& unit, std::int64_t score)
{
    // Experience says nothing of the worth of workers and the like.
    if (!unit.isCombatant())
        return score;
    switch (unit.experience) {
    case core::Experience::Conscript: return score * 2;
    case core::Experience::Regular: return score;
    case core::Experience::Veteran: return score / 2;
    case core::Experience::Elite: return score / 4;
    }
    return score;
}

/// Distance counts for less with a unit that is away on a campaign.
int remoteness(const Unit& unit)
{
    const rules::NearestCity home = nearestCity(unit.state(), unit.pos, {.owner = unit.owner});
    // Without a city there is no home to be far from.
    if (!home.city)
        return 0;
    const bool isOnCampaign = unit.isCombatant() && (unit.tile().isWater() || isPlanned(unit, ContinentPlan::Attack));
    // A warship or an attacking unit 20 tiles from home counts as 5 away.
    return isOnCampaign ? home.distance / 4 : home.distance;
}

int disbandScore(const Unit& unit)
{
    const rules::Leader& owner = unit.leader();
    // The distance is added unscaled, so it matters most between units whose need has brought
    // their scores low. The 1 keeps the score above 0 when the divisions leave nothing.
    const std::int64_t score =
        weightedByExperience(unit, discountedForNeed(unit, kScale * owner.unitCost(unit.type))) + remoteness(unit) + 1;
    const bool isStranded = unit.tile().isLand() && !owner.hasCityOn(unit.tile().continentId());
    // The doubling is done in 64 bits, and only then is the result held to the range of int.
    return base::saturate(isStranded ? 2 * score : score);
}

} // namespace

Unit* ComputerLeader::chooseUnitToDisband() const
{
    // Stays null when no unit is expendable, so callers have to check.
    Highest<Unit*> best{nullptr, 0};
    for (Unit& unit : units()) {
        if (isExpendable(unit))
            best.offer(&unit, disbandScore(unit));
    }
    return best.item;
}

} // namespace ai
