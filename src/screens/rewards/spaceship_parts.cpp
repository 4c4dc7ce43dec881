/*
 * Works out how a player's ship stands from the rules, the parts already built and the plans of
 * the cities, and moves a part from one city's plans to another's. Builds are turned into part
 * kinds by one range-checked helper, so a kind that is not negative can index the parts directly.
 * Nothing is kept between calls: after a change to a city's plans the parts must be asked for
 * again.
 */
#include "screens/rewards/spaceship_parts.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace screens {
namespace {

/// The part kind that a build is, or -1.
int partKindOf(const core::RuleSet& rules, rules::Build build)
{
    if (!build.isImprovement() || build.item < 0 || build.item >= std::ssize(rules.buildings))
        return -1;
    const int kind = rules.buildings[build.item].spaceshipPart;
    return kind >= 0 && kind < kSpaceshipPartKinds ? kind : -1;
}

} // namespace

bool hasDrawnSpaceship(const rules::Leader& player)
{
    const std::vector<int>& needed = player.state.scenario.rules.spaceshipPartCounts;
    return std::ssize(needed) == kSpaceshipPartKinds &&
           std::ranges::all_of(needed, [](int count) { return count == 1; });
}

ShipParts shipPartsOf(const rules::Leader& player)
{
    const core::RuleSet& rules = player.state.scenario;
    ShipParts parts;
    for (int building = 0; building < std::ssize(rules.buildings); ++building) {
        if (const int kind = partKindOf(rules, rules::Build::improvement(building)); kind >= 0)
            parts[kind].improvement = building;
    }
    for (int kind = 0; kind < kSpaceshipPartKinds; ++kind) {
        // The player's list may be shorter than the ten kinds; a kind past its end counts as
        // unbuilt.
        if (kind < std::ssize(player.spaceshipParts) && player.spaceshipParts[kind] >= 1) {
            parts[kind].built = true;
            parts[kind].progress = 1;
        }
    }

    std::vector<const rules::City*> cities;
    for (const rules::City& city : player.cities())
        cities.push_back(&city);
    // Later cities overwrite earlier ones below, so the order decides: with cities 3 and 8 both
    // building a kind, city 8 is recorded.
    std::ranges::sort(cities, {}, &rules::City::id);
    for (const rules::City* city : cities) {
        if (const int kind = partKindOf(rules, city->getProduction()); kind >= 0) {
            ShipPartState& part = parts[kind];
            const int cost = city->productionCost();
            // A part that costs nothing is as good as done.
            part.progress = cost > 0 ? static_cast<float>(city->shieldsStored) / static_cast<float>(cost) : 1.0F;
            part.cityId = city->id;
            part.queuePlace = 0;
        }
        const std::span<const rules::Build> queue = city->buildQueue();
        // Queued entries leave the progress alone, since the shields in store count towards the
        // current build.
        for (int entry = 0; entry < std::ssize(queue); ++entry) {
            if (const int kind = partKindOf(rules, queue[entry]); kind >= 0) {
                parts[kind].cityId = city->id;
                parts[kind].queuePlace = entry + 1;
            }
        }
    }
    return parts;
}

int queuePlaceOf(const rules::City& city, int improvement)
{
    const rules::Build build = rules::Build::improvement(improvement);
    if (city.getProduction() == build)
        return 0;
    const std::span<const rules::Build> queue = city.buildQueue();
    const auto entry = std::ranges::find(queue, build);
    return entry == queue.end() ? -1 : static_cast<int>(entry - queue.begin()) + 1;
}

void withdrawPart(rules::City& city, int improvement)
{
    const int place = queuePlaceOf(city, improvement);
    // Goes back from the place, which counts from 1, to the queue's index: place 2 is entry 1. A
    // part that is not planned gives -1 and changes nothing.
    if (place > 0)
        city.removeFromBuildQueue(place - 1);
    else if (place == 0 && !city.advanceBuildQueue())
        city.chooseProduction(/*cheapAllowed=*/false);
}

void movePart(rules::City* planner, rules::City& city, int improvement, PartPlace place)
{
    const rules::Build part = rules::Build::improvement(improvement);
    // Stays -1 without a planner, or when the planner is the receiving city itself, and every step
    // on the planner below is then skipped.
    const int plannedAt = planner && planner != &city ? queuePlaceOf(*planner, improvement) : -1;
    // The planner lets go of the part first, since no other city may take the last one needed; it chooses its next
    // work only once the part has gone, so that it cannot choose the part again.
    if (plannedAt == 0)
        planner->setProduction(rules::Build::nothing(), /*ask=*/false);
    else if (plannedAt > 0)
        planner->removeFromBuildQueue(plannedAt - 1);

    const bool taken = place == PartPlace::Now
                           ? city.setProduction(part, /*ask=*/true)
                           : city.insertIntoBuildQueue(part, place == PartPlace::FirstInQueue ? 0 : -1, /*force=*/true);
    // A refusal puts the part back where it was: as the current build, or at its old index. A part
    // at place 3 was removed as entry 2 and is inserted at 2 again.
    if (plannedAt == 0 && !taken)
        planner->setProduction(part, /*ask=*/false);
    else if (plannedAt == 0 && !planner->advanceBuildQueue())
        planner->chooseProduction(/*cheapAllowed=*/false);
    else if (plannedAt > 0 && !taken)
        planner->insertIntoBuildQueue(part, plannedAt - 1, /*force=*/true);
}

} // namespace screens
