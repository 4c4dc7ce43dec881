// How a city chooses what to build.
#include "ai/city/computer_city.h"
#include "ai/city/garrison.h"
#include "ai/city/replacement.h"
#include "ai/city/scoring.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace ai {

using core::BuildPreference;
using core::SmallWonderFlag;
using rules::Build;
using rules::City;

namespace {

/// Stored shields worth this many turns of work are too many to risk on a cheap build.
constexpr int kTurnsWorthSaving = 8;

/// A city without a defender takes the quickest, and so does one of a young nation at peace that has only one.
bool wantsQuickGuard(const City& city)
{
    // Ruling out either of the two roles is enough to leave the choice to the scores.
    if (city.buildNeverRoles.hasAny({BuildPreference::OffensiveUnits, BuildPreference::DefensiveUnits}))
        return false;
    const int defenders = countLandDefenders(city);
    const bool barelyStarted = city.owner().cityCount <= 2 && city.size == 1 && city.foodBox == 0;
    return defenders == 0 ||
           (defenders == 1 && barelyStarted && city.shieldsPerTurn > 1 && city.owner().countEnemies(true) == 0);
}

bool canTakeOver(const City& city, const City& other, const City& capital)
{
    const core::Building* wonder = other.improvementInProduction();
    // Asking for strictly fewer shields also keeps the city from picking itself.
    if (other.shieldsStored >= city.shieldsStored || !wonder || !wonder->isAnyWonder() ||
        !city.canBuildImprovement(other.buildItem, false))
        return false;
    const rules::World& world = city.state.world;
    // A wonder against corruption may move away from the capital or stay as far from it, but not
    // come closer, where it would do less.
    return !wonder->has(SmallWonderFlag::ReducesCorruption) ||
           world.distance(city.pos(), capital.pos()) >= world.distance(other.pos(), capital.pos());
}

/// Of the owner's cities that are less far on with a wonder that this one could build, that with the dearest.
City* findWonderToTakeOver(const City& city)
{
    // Distances are measured from the capital, so without one there is nothing to take over.
    const City* capital = city.owner().capital();
    if (!capital)
        return nullptr;
    City* builder = nullptr;
    int highestCost = 0;
    for (City& other : city.owner().cities()) {
        if (canTakeOver(city, other, *capital) && other.improvementInProduction()->cost > highestCost) {
            builder = &other;
            highestCost = other.improvementInProduction()->cost;
        }
    }
    return builder;
}

} // namespace

void ComputerCity::chooseProduction(bool cheapAllowed)
{
    chooseProduction(cheapAllowed, nullptr);
}

void ComputerCity::chooseProduction(bool cheapAllowed, SurveyMemo* memo)
{
    // Production is emptied before the choice because the survey counts what each city is
    // building; the old build would otherwise pass for a unit on hand and lower the need for its
    // own kind.
    setProduction(Build::nothing(), false);
    clearBuildQueue();
    const bool quick = cheapAllowed && wantsQuickGuard(*this);
    setProduction(quick ? chooseCheapestMilitaryUnit(*this) : chooseProductionByScore(*this, memo), false);
}

void ComputerCity::chooseCostliestBuild(bool allowSpecial)
{
    Build costliest;
    int highestCost = 0;
    const auto consider = [&](Build build) {
        // Among equal costs the later wins, so a unit beats an improvement of the same price. The
        // cheap comparison spares most calls of `canBuild`.
        if (costOf(build) >= highestCost && canBuild(build)) {
            costliest = build;
            highestCost = costOf(build);
        }
    };
    for (int i = 0; i < state.scenario.buildingCount(); ++i) {
        const core::Building& building = state.scenario.buildings[i];
        // The palace-like improvement is left out whatever the caller allows, as cost alone is no
        // reason to move the centre of the empire.
        if (!building.has(core::ImprovementFlag::CentreOfEmpire) &&
            (allowSpecial || !building.has(SmallWonderFlag::ReducesCorruption)))
            consider(Build::improvement(i));
    }
    for (int type = 0; type < state.scenario.unitTypeCount(); ++type)
        consider(Build::unit(type));
    setProduction(costliest, false);
}

void ComputerCity::takeOverWonder()
{
    if (City* builder = findWonderToTakeOver(*this)) {
        // The builder's project must be read before the builder is told to look for another. As it
        // has fewer shields stored than this city, the wonder moves to where it is further along.
        setProduction(builder->getProduction(), false);
        builder->takeOverWonder();
    } else if (shieldsStored < kTurnsWorthSaving * std::max(1, shieldsPerTurn)) {
        // At 5 shields a turn this covers stores below 40; from 40 on the dearest build is taken,
        // to use up the store. A city making nothing is reckoned as making 1.
        chooseProduction(false);
    } else {
        chooseCostliestBuild(false);
    }
}

void ComputerCity::sellSupersededImprovements()
{
    // Leaves the improvements that are in force without standing here, such as those granted by a
    // wonder.
    core::BitSet onlyGranted = improvementsInForce();
    for (const int i : improvements)
        onlyGranted.set(i, false);
    const BestReplacement granted(state.scenario, onlyGranted);

    // Walks a copy, since a sale changes the set.
    for (const int i : core::BitSet(improvements)) {
        const core::Building& building = state.scenario.buildings[i];
        // An exact tie with the granted one counts as superseded. The city's own improvements are
        // not compared with each other here.
        if (building.has(core::ImprovementFlag::ReplacesAll) && isImprovementRemovable(i) &&
            !beatsBestReplacement(building, granted))
            sellImprovement(i);
    }
}

} // namespace ai
