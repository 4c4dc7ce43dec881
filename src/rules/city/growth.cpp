// The food box: growth, its limits, and famine.
#include "base/math.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

namespace {

using core::ImprovementFlag;

/// A city that cannot grow asks for what it lacks once in this many turns.
constexpr int kSizeReminderPeriod = 16;

/// The answers to "POPULATION_LIMIT".
enum class SizeChoice { BuildNow, BuildNext };

void offerSizeImprovement(City& city, int improvement)
{
    const Build build = Build::improvement(improvement);
    if (!city.canBuild(build) || city.isInBuildQueue(build) || city.getProduction() == build)
        return;
    const Slots slots = {city.owner().rulerTitle(), city.name, city.nameOf(build), city.nameOf(city.getProduction())};
    switch (SizeChoice{city.state.prompter.ask("POPULATION_LIMIT", slots)}) {
    case SizeChoice::BuildNow: city.setProduction(build, true); break;
    case SizeChoice::BuildNext: city.insertIntoBuildQueue(build, 0, true); break;
    }
}

} // namespace

int City::foodBoxCapacity() const
{
    return 2 * owner().costFactor() * (base::toInt(sizeClass()) + 1);
}

int City::neededSizeImprovement() const
{
    const core::RuleSet& rules = state.scenario;
    const auto& limits = rules.rules.citySizeLimits;
    if (size >= limits[0] && !hasImprovementWith(ImprovementFlag::AllowsSizeLevel2) &&
        !state.world.hasFreshWater(pos())) {
        if (const int needed = rules.firstBuildingWith(ImprovementFlag::AllowsSizeLevel2); needed != -1)
            return needed;
    }
    if (size >= limits[1] && !hasImprovementWith(ImprovementFlag::AllowsSizeLevel3))
        return rules.firstBuildingWith(ImprovementFlag::AllowsSizeLevel3);
    return -1;
}

void City::growOrStarve()
{
    foodBox += foodSurplus;
    if (foodBox < 0) {
        starve();
        return;
    }
    if (foodBox < foodBoxCapacity())
        return;

    const int needed = neededSizeImprovement();
    if (needed == -1) {
        grow();
        return;
    }
    foodBox = foodBoxCapacity();
    if (isLocal() && state.game.turn % kSizeReminderPeriod == 0)
        offerSizeImprovement(*this, needed);
}

void City::grow()
{
    addCitizens(1);
    if (owner().countWondersWithEffect(core::WonderFlag::DoubleGrowth) > 0 && neededSizeImprovement() == -1)
        addCitizens(1);
    foodBox = hasImprovementWith(ImprovementFlag::DoublesGrowthRate) ? foodBoxCapacity() / 2 : 0;
    state.stage.redrawIfShown(pos());
}

void City::starve()
{
    report("STARVE");
    removeCitizens(1, -1, true);
    if (size == 0) {
        abandon();
        return;
    }
    foodBox = 0;
    state.stage.redrawIfShown(pos());
}

} // namespace rules
