// The improvements in a city: which are in force, and all that follows when one is added or removed.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

namespace {

using core::ImprovementFlag;
using core::WonderFlag;

constexpr int kFreeAdvances = 2;

bool grantsImprovements(const core::Building& building)
{
    return building.gainInEveryCity != -1 || building.gainOnContinent != -1;
}

/// Notes where a wonder stands; a `cityId` of -1 is nowhere.
void placeWonder(Leader& owner, int improvement, int cityId)
{
    const core::Building& building = owner.state.scenario.buildings[improvement];
    if (building.isSmallWonder())
        owner.improvementCity[improvement] = cityId;
    if (building.isWonder())
        owner.state.game.setWonderCity(improvement, cityId);
    if (!building.isAnyWonder())
        return;
    // What is granted costs no upkeep, so the grants must be known first.
    owner.rebuildGrantedImprovements();
    if (grantsImprovements(building) || building.has(WonderFlag::PaysTradeMaintenance))
        owner.recomputeMaintenance();
}

void moveCapitalTo(City& city, int palace)
{
    if (City* former = city.owner().capital(); former && former->hasImprovement(palace, false))
        former->setImprovement(palace, false);
    city.owner().setCapital(&city);
}

void sellReplacedImprovements(City& city, int replacement)
{
    const core::RuleSet& rules = city.state.scenario;
    for (int i = 0; i < rules.buildingCount(); ++i) {
        if (i != replacement && rules.buildings[i].has(ImprovementFlag::ReplacesAll) && city.isImprovementRemovable(i))
            city.sellImprovement(i);
    }
}

void grantFreeAdvance(Leader& player)
{
    const int techs = player.state.scenario.techCount();
    for (const int tech : player.state.game.randomRotation(techs, "City New Wonder Gives Free Techs Rand")) {
        if (tech != player.researching && player.canResearch(tech)) {
            player.grantTech(tech, TechSource::AnnouncedGift);
            return;
        }
    }
}

void addImprovement(City& city, int improvement)
{
    GameState& state = city.state;
    Leader& owner = city.owner();
    const core::Building& building = state.scenario.buildings[improvement];
    if (building.has(ImprovementFlag::CentreOfEmpire))
        moveCapitalTo(city, improvement);

    city.improvements.set(improvement);
    city.improvementsEver.set(improvement);
    city.buildingInfo[improvement] = {state.game.date, city.ownerId};
    ++owner.citiesWithImprovement[improvement];
    city.upkeep += city.improvementUpkeep(improvement);
    city.improvementPollution += building.pollution;

    placeWonder(owner, improvement, city.id);
    if (building.isWonder()) {
        state.game.setWonderBuilt(improvement, true);
        state.history.replay.addEvent(state.game.turn, ReplayEventKind::WonderBuilt, city.ownerId, city.pos(),
                                      building.name);
    }
    if (building.has(ImprovementFlag::ReplacesAll))
        sellReplacedImprovements(city, improvement);
    if (building.isAnyWonder() && city.isLocal())
        state.notifier.wonderCompleted(improvement, city);
    if (!building.isWonder())
        return;
    owner.checkGoldenAge();
    if (building.has(WonderFlag::TwoFreeAdvances)) {
        for (int i = 0; i < kFreeAdvances; ++i)
            grantFreeAdvance(owner);
    }
}

void removeImprovement(City& city, int improvement)
{
    Leader& owner = city.owner();
    city.improvements.set(improvement, false);
    if (owner.citiesWithImprovement[improvement] > 0)
        --owner.citiesWithImprovement[improvement];
    city.upkeep -= city.improvementUpkeep(improvement);
    city.improvementPollution -= city.state.scenario.buildings[improvement].pollution;
    placeWonder(owner, improvement, -1);
}

/// Recomputes whatever the coming or going of the improvement can have changed.
void spreadEffects(City& city, const core::Building& building)
{
    if (building.hasFlags({ImprovementFlag::AllowsWaterTrade, ImprovementFlag::AllowsAirTrade}) ||
        building.has(WonderFlag::SafeSeaTravel))
        city.state.network.rebuildAll(false);
    if (grantsImprovements(building))
        city.owner().updateAllCities();
    if (building.has(ImprovementFlag::CentreOfEmpire) || building.has(core::SmallWonderFlag::ReducesCorruption))
        city.owner().recomputeCities();

    if (building.hasFlags({ImprovementFlag::IncreasesShieldsInWater, ImprovementFlag::IncreasesFoodInWater}) ||
        building.has(WonderFlag::ExtraTrade))
        city.collectTileYields();
    else
        city.recomputeYields();
    if (building.culture > 0)
        city.recomputeCulturePerTurn();
}

} // namespace

bool City::hasImprovement(int improvement, bool includePlayerWide) const
{
    return improvement == -1 || improvements.test(improvement) ||
           (includePlayerWide && owner().grantedImprovements(continent()).test(improvement));
}

core::BitSet City::improvementsInForce() const
{
    return improvements | owner().grantedImprovements(continent());
}

int City::countImprovementsWithFlags(base::Flags<ImprovementFlag> wanted) const
{
    int count = 0;
    for (const int i : improvementsInForce())
        count += state.scenario.buildings[i].hasFlags(wanted);
    return count;
}

bool City::hasImprovementWith(ImprovementFlag flag) const
{
    for (const int i : improvementsInForce()) {
        if (state.scenario.buildings[i].hasFlags(flag))
            return true;
    }
    return false;
}

void City::setImprovement(int improvement, bool present)
{
    const core::Building& building = state.scenario.buildings[improvement];
    if (present && building.isSpaceshipPart()) {
        ++owner().spaceshipParts[building.spaceshipPart];
        if (isLocal())
            state.notifier.spaceshipPartAdded(ownerId);
        return;
    }

    if (present)
        addImprovement(*this, improvement);
    else
        removeImprovement(*this, improvement);
    spreadEffects(*this, building);
}

int City::improvementUpkeep(int improvement) const
{
    const core::Building& building = state.scenario.buildings[improvement];
    if (owner().grantedImprovements(continent()).test(improvement))
        return 0;
    if (building.has(core::CharacterFlag::Commercial) &&
        owner().countWondersWithEffect(WonderFlag::PaysTradeMaintenance) > 0)
        return 0;
    return building.maintenance;
}

int City::yearsSinceBuilt(int improvement) const
{
    return state.game.date - buildingInfo[improvement].builtYear;
}

} // namespace rules
