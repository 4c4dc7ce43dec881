// When a city drops what it is doing to arm itself, and when it hurries.
#include "ai/city/computer_city.h"
#include "ai/city/garrison.h"
#include "ai/city/survey.h"
#include "ai/player/queries.h"
#include "rules/player/leader.h"
#include "rules/unit/tile_units.h"
#include "rules/world/map_queries.h"

namespace ai {

using core::Strategy;
using rules::City;

namespace {

// Decides both which units in a threatened city are upgraded and which production is hurried in a
// war review.
constexpr base::Flags<Strategy> kSoldiers = {Strategy::Offence, Strategy::Defence};

// Refers to whatever is in production at the moment of the call, so ask again after the production
// changes.
int turnsLeft(const City& city)
{
    return city.turnsToComplete(city.getProduction());
}

bool usesForcedLabour(const City& city)
{
    return city.owner().government().hurrying == core::Hurrying::ForcedLabour;
}

/// A city without a defender keeps a wider watch. Barbarians do not alarm it.
bool isThreatened(const City& city)
{
    const rules::GameState& state = city.state;
    const int home = city.continent();
    const int radius = countInCity(city, Strategy::Defence) > 0 ? 2 : 4;
    return state.world.around(city.pos(), core::spiralCount[radius]).any([&](core::TilePos near) {
        const rules::GameTile& tile = state.world.tileAt(near);
        // Only units standing on the city's own continent count, so a fleet offshore raises no
        // alarm.
        if (!tile.hasUnits() || tile.continentId() != home)
            return false;
        const int player = combatUnitOwnerAt(state, near, city.ownerId, true);
        return player > core::kBarbarians && city.owner().isAtWarWith(player);
    });
}

/// Defenders first, then attackers for the continent, then one defender more; -1 when it has all that.
int unitAgainstThreat(const City& city, int defender)
{
    const bool isTrueDefender = city.state.scenario.unitTypes[defender].has(Strategy::Defence);
    // The best defender on offer may lack the Defence strategy. Counting by strategy would then
    // miss the very units being built, so land defenders are counted instead.
    const int guards = isTrueDefender ? countInCity(city, Strategy::Defence) : countLandDefenders(city);
    if (guards < city.desiredDefenders())
        return defender;
    const int home = city.continent();
    // With three cities on the continent, attackers are still picked at a count of 6 and no longer
    // at 7.
    if (countUnitsWithStrategyOn(city.owner(), Strategy::Offence, home) <= 2 * city.owner().continentCities[home])
        return city.bestOffensiveUnitType();
    // If two defenders are desired, the second guard leads on to attackers, then a third guard is
    // built, and with three the answer is -1.
    return guards == city.desiredDefenders() ? defender : -1;
}

void buildAgainstThreat(City& city)
{
    const int defender = city.bestDefensiveUnitType(false, true);
    if (defender == -1)
        return;
    const int pick = unitAgainstThreat(city, defender);
    // A project holding at least twice the unit's cost is left alone: for a unit costing 20, that
    // is from 40 shields on. A city with no land defender at all switches regardless.
    if (pick != -1 && (city.shieldsStored < 2 * city.owner().unitCost(pick) || countLandDefenders(city) == 0))
        city.setProduction(rules::Build::unit(pick), false);

    // Must come after the switch above, since the turns depend on the new item.
    const int turns = turnsLeft(city);
    // Forced labour is paid for in citizens, so a city with its full guard waits out the last
    // three turns. Other governments, and cities short of guards, hurry whenever more than one
    // turn is left.
    const bool sparesLives =
        usesForcedLabour(city) && turns <= 3 && countLandDefenders(city) >= city.desiredDefenders();
    if (city.shieldsStored > 0 && turns > 1 && !sparesLives)
        city.hurryProduction();
}

// Drafts up to two defenders beyond the desired number, stopping as soon as a draft is refused or
// fails. Drafting comes first so that the new units are among those considered for an upgrade.
void callToArms(City& city)
{
    while (countInCity(city, Strategy::Defence) < city.desiredDefenders() + 2 && city.canDraft() && city.draft()) {
    }
    // Walks a copy of the unit list, so that upgrading cannot disturb the loop; units removed
    // since the copy was taken are skipped.
    for (rules::Unit* unit : unitsAt(city.state, city.pos()).snapshot()) {
        if (!unit->isRemoved() && unit->unitType().aiStrategies.hasAny(kSoldiers))
            unit->upgradeIfPossible();
    }
}

/// The city's first culture, its way to grow, and its link to the capital are worth paying for.
bool isUrgent(const City& city, const core::Building& building)
{
    using core::ImprovementFlag;
    // The patience differs by case: with three turns left a first source of culture is hurried,
    // while the improvement for growth is not until four are left.
    const int turns = turnsLeft(city);
    if (turns > 2 && building.culture > 0 && city.culturePerTurn == 0)
        return true;
    if (turns > 3 && city.buildItem == city.neededSizeImprovement())
        return true;
    return turns > 4 && building.hasFlags({ImprovementFlag::AllowsWaterTrade, ImprovementFlag::AllowsAirTrade}) &&
           !city.isConnectedToCapital();
}

/// So are the first transport on the ocean, and a warship for one that sails unescorted.
bool isUrgent(const City& city, const core::UnitType& type)
{
    if (!type.aiStrategies.hasAny({Strategy::NavalTransport, Strategy::NavalPower}))
        return false;
    // The landmass count serves here as the id of a body of water, and is compared with both the
    // city's water and the units' continent.
    const int ocean = city.state.world.landmassCount;
    if (ocean == -1 || city.largestAdjacentWaterBody() != ocean)
        return false;

    const rules::Leader& owner = city.owner();
    if (type.has(Strategy::NavalTransport)) {
        // Any transport on that ocean settles the matter. A type that is both transport and
        // warship returns here and is never judged as an escort.
        return turnsLeft(city) > 2 && !owner.units().any([&](const rules::Unit& unit) {
            return unit.hasStrategy(Strategy::NavalTransport) && unit.continent() == ocean;
        });
    }
    return turnsLeft(city) > 1 && (countUnescortedWithStrategyOn(owner, Strategy::NavalCarrier, ocean) > 0 ||
                                   countUnescortedWithStrategyOn(owner, Strategy::NavalTransport, ocean) > 0);
}

} // namespace

// The threat is dealt with first because it may replace the production, and the item examined
// afterwards must be the current one.
void ComputerCity::manageBuild()
{
    if (isThreatened(*this)) {
        buildAgainstThreat(*this);
        callToArms(*this);
    }
    if (shieldsStored <= 0)
        return;
    const core::Building* building = improvementInProduction();
    const core::UnitType* type = unitInProduction();
    if ((building && isUrgent(*this, *building)) || (type && isUrgent(*this, *type)))
        hurryProduction();
}

// For a single city. When several are reviewed in one round, pass the same memo to the other
// overload so they share its answers.
void ComputerCity::reviewProductionForWar()
{
    SurveyMemo memo(owner());
    reviewProductionForWar(memo);
}

void ComputerCity::reviewProductionForWar(SurveyMemo& memo)
{
    const core::Building* building = improvementInProduction();
    // Wonders and spaceship parts stay in production; anything else, units included, is chosen
    // anew.
    if (!building || !(building->isAnyWonder() || building->isSpaceshipPart()))
        chooseProduction(false, &memo);

    const core::UnitType* type = unitInProduction();
    if (shieldsStored <= 0 || !type || !type->aiStrategies.hasAny(kSoldiers))
        return;
    // Forced labour takes no gold, so the reserve matters only to the other governments.
    const bool canAfford = usesForcedLabour(*this) || owner().gold > goldReserve(owner(), kSmallReserve);
    if (canAfford && turnsLeft(*this) > 2)
        hurryProduction();
}

} // namespace ai
