/*
 * Works out what a city offers to build, how each choice is titled and whether it is dimmed, and
 * edits the city's build queue. The queue and its cursor live in the city and the stored template
 * in its owner, so these functions keep no state of their own. Loading a template adds its entries
 * through queueAtCursor(), under the same rules as a single choice.
 */
#include "screens/city/build_orders.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"

#include <fmt/core.h>

#include <algorithm>

namespace screens {

using rules::Build;
using rules::City;
using rules::kBuildQueueLength;

std::vector<Build> offeredBuilds(const City& city)
{
    std::vector<Build> builds;
    for (int type = 0; type < city.state.scenario.unitTypeCount(); ++type) {
        if (city.canBuildUnit(type, /*ask=*/true))
            builds.push_back(Build::unit(type));
    }
    for (int improvement = 0; improvement < city.state.scenario.buildingCount(); ++improvement) {
        // Asked less strictly than in isDimmed(), which passes true: an improvement can therefore
        // be in the list and yet be dimmed.
        if (city.canBuildImprovement(improvement, /*ask=*/false))
            builds.push_back(Build::improvement(improvement));
    }
    return builds;
}

bool isPlanned(const City& city, Build build)
{
    // Unit types never count as planned, so the same one can be queued repeatedly.
    return build.isImprovement() && (city.getProduction() == build || city.isInBuildQueue(build));
}

bool isDimmed(const City& city, Build build)
{
    return isPlanned(city, build) || (build.isImprovement() && !city.canBuildImprovement(build.item, /*ask=*/true));
}

std::string buildTitle(const City& city, Build build)
{
    if (!build.isUnit())
        return std::string(city.nameOf(build));
    const core::RuleSet& ruleSet = city.state.scenario;
    const core::UnitType& type = ruleSet.unitTypes[build.item];
    const std::string bombard = type.bombardStrength > 0 ? fmt::format("({})", type.bombardStrength) : "";
    // Movement is kept in fractions of a move: with a road rate of 3, 6 points show as 2.
    const int moves = rules::movePoints(city.state, type, city.ownerId) / ruleSet.rules.roadMovementRate;
    return fmt::format("{}  {}{}.{}.{}", type.name, type.attack, bombard, type.defence, moves);
}

int queueRowCount(const City& city)
{
    return std::min(city.queueCount + 1, kBuildQueueLength);
}

int queueCursor(const City& city)
{
    // The stored cursor can lie beyond a queue that has become shorter: with two entries and a
    // cursor of 5, the free row 2 is selected.
    return std::clamp(city.queueScroll, 0, queueRowCount(city) - 1);
}

bool queueAtCursor(City& city, Build build)
{
    if (isPlanned(city, build))
        return false;
    const int row = queueCursor(city);
    city.editBuildQueue(build, row);
    // After the last row the cursor returns to the first.
    city.queueScroll = (row + 1) % kBuildQueueLength;
    return true;
}

void saveQueueTemplate(City& city)
{
    auto& queueTemplate = city.owner().storedQueue;
    // Emptied first, or a shorter queue would leave the end of the old template behind it.
    queueTemplate.fill({});
    std::ranges::copy(city.buildQueue(), queueTemplate.begin());
}

void loadQueueTemplate(City& city)
{
    city.clearBuildQueue();
    city.queueScroll = 0;
    for (const Build build : city.owner().storedQueue) {
        // An entry that is skipped here or refused as planned does not move the cursor, so it
        // leaves no gap in the queue.
        if ((build.isImprovement() && city.canBuildImprovement(build.item, /*ask=*/true)) ||
            (build.isUnit() && city.canBuildUnit(build.item, /*ask=*/true)))
            queueAtCursor(city, build);
    }
}

} // namespace screens
