// The turn's production, and what happens when a build is complete.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/unit.h"

#include <algorithm>
#include <utility>

namespace rules {

namespace {

constexpr int kTrendForCompleted = 2;

/// The answer to "WONDERCHANGE" that asks for the city screen.
constexpr int kViewChangedBuild = 0;

/// The answers to "ABANDONBASE".
enum class AbandonChoice { Wait, ViewCity, Abandon };

bool playerChoosesBuilds(const City& city)
{
    return city.owner().isHuman() && !city.has(core::GovernorFlag::ManageProduction);
}

Slots& addLink(Slots& slots, int slot, const City& city, Build build)
{
    if (build.isNothing())
        return slots.link(slot, {}, {});
    const core::RuleSet& rules = city.state.scenario;
    const std::string& page =
        build.isUnit() ? rules.unitTypes[build.item].lorecodexKey : rules.buildings[build.item].lorecodexKey;
    return slots.link(slot, city.nameOf(build), page);
}

void announceAbroad(const City& city, Build completed)
{
    GameState& state = city.state;
    if (!state.localPlayer)
        return;
    const core::Building& building = state.scenario.buildings[completed.item];
    if (building.isWonder()) {
        Slots slots = {city.name, city.owner().nationAdjective()};
        state.notifier.popup("WONDERPRODUCE", addLink(slots, 0, city, completed));
    } else if (building.isSpaceshipPart()) {
        state.notifier.summary("SUMMARY_THEIR_SPACESHIP_PART", {city.owner().nationName(), building.name});
    }
}

/// Foreigners make up the number, nation by nation; the unit belongs to the last nation that gave any.
void enlistForeigners(City& city, Unit& unit, int count)
{
    GameState& state = city.state;
    for (const int slot : state.game.randomNationOrder("City Foreign Citizens Disappear Who Offset Rand")) {
        Leader& nation = state.leader(slot);
        const int taken = nation.raceId >= 0 ? city.removeCitizens(count, nation.raceId, false) : 0;
        if (taken == 0)
            continue;
        unit.nationality = nation.raceId;
        if (city.size == 0)
            ++nation.relations[city.ownerId].razedCity;
        count -= taken;
        if (count == 0)
            return;
    }
    // Citizens of a nation that none of these players leads would stay, and the unit would come cheaper.
    city.removeCitizens(count, -1, false);
}

void payPopulationCost(City& city, Unit& unit, int cost)
{
    city.foodBox = std::max(0, city.foodBox);
    const int needed = std::min(cost, city.size);
    const int natives = city.removeCitizens(needed, city.owner().raceId, false);
    if (natives < needed)
        enlistForeigners(city, unit, needed - natives);
}

} // namespace

void City::produce()
{
    if (isCapitalizing()) {
        shieldsStored = 0;
        if (!advanceBuildQueue() && !playerChoosesBuilds(*this))
            chooseProduction(true);
        return;
    }

    if (shieldsPerTurn > 0)
        setStoredShields(shieldsStored + shieldsPerTurn);
    if (buildKind == BuildKind::Improvement)
        completeImprovement();
    else if (buildKind == BuildKind::Unit)
        completeUnit();
}

void City::completeImprovement()
{
    const Build build = getProduction();
    if (improvementInProduction()->isWonder() && state.game.wonderBuilt(build.item)) {
        giveUpWonder();
        return;
    }
    if (hasImprovement(build.item, true) && !playerChoosesBuilds(*this)) {
        if (!advanceBuildQueue())
            chooseProduction(false);
        return;
    }
    if (shieldsStored < productionCost())
        return;

    flags.clear(CityFlag::OutsideShields);
    shieldsStored = 0;
    addToTrend(build, kTrendForCompleted);
    // The player may have ordered a second one of what a capture or a new capital has since put here.
    if (!hasImprovement(build.item, false))
        setImprovement(build.item, true);
    // A spaceship part shows the player the ship, where the city may already have been given its next work.
    if (getProduction() == build && !advanceBuildQueue())
        chooseProduction(true);

    if (isLocal())
        announceCompletion(build, playerChoosesBuilds(*this));
    else
        announceAbroad(*this, build);
}

void City::giveUpWonder()
{
    const Build lost = getProduction();
    if (owner().isHuman())
        chooseCostliestBuild(true);
    else
        takeOverWonder();
    if (!isLocal())
        return;
    Slots slots = {name};
    addLink(slots, 0, *this, lost);
    addLink(slots, 1, *this, getProduction());
    if (state.prompter.ask("WONDERCHANGE", slots) == kViewChangedBuild)
        cityScreenWanted = true;
}

void City::completeUnit()
{
    const Build build = getProduction();
    const core::UnitType& type = *unitInProduction();
    if (shieldsStored < productionCost() || (type.populationCost >= size && !mayUseUpCity()))
        return;

    // The shields are spent before the unit appears, since its arrival has the workers placed anew.
    const int shields = std::exchange(shieldsStored, 0);
    Unit* unit = owner().createUnit(build.item, pos());
    if (!unit) {
        shieldsStored = shields;
        return;
    }
    flags.clear(CityFlag::OutsideShields);
    addToTrend(build, kTrendForCompleted);
    unit->experience = veteranLevelFor(type.unitClass);

    if (type.populationCost > 0)
        payPopulationCost(*this, *unit, type.populationCost);
    if (size == 0) {
        abandon();
        return;
    }

    if (!advanceBuildQueue())
        chooseProduction(true);
    if (isLocal())
        announceCompletion(build, playerChoosesBuilds(*this) && type.populationCost > 0);
}

bool City::mayUseUpCity()
{
    if (foodSurplus > 0)
        return false;
    if (isLocal()) {
        const AbandonChoice choice{state.prompter.ask("ABANDONBASE", {name, nameOf(getProduction())})};
        if (choice == AbandonChoice::ViewCity)
            cityScreenWanted = true;
        return choice >= AbandonChoice::Abandon;
    }
    if (owner().isHuman())
        return true;
    chooseProduction(false);
    return false;
}

void City::announceCompletion(Build completed, bool askForNext)
{
    state.notifier.updateMusic();
    if (askForNext)
        askNextBuild(completed);
    else
        state.notifier.mapMessage(pos(), "CITYPRODUCE", {name, nameOf(completed)});
    redrawIfSeen(state, pos());
}

void City::askNextBuild(Build completed)
{
    Slots slots = {owner().nationName(), name};
    addLink(slots, 0, *this, completed);
    state.stage.centreIfOffscreen(pos());
    const NextBuildAnswer answer = state.prompter.askNextBuild("IMPROVEMENT_COMPLETE", slots, *this, completed);
    if (answer.chosen)
        setProduction(*answer.chosen, true);
    if (answer.viewCity)
        cityScreenWanted = true;
}

} // namespace rules
