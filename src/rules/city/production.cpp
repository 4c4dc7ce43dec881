// The current build and the queue behind it.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

// How a human player's change of build shifts its governors' taste.
constexpr int kTrendForChosen = 128;
// Half the size of the gain, so switching from A to B and back to A leaves both 64 higher.
constexpr int kTrendForDropped = -64;

/// The answer to "CONFIRMSWITCH" that accepts the loss of shields.
constexpr int kSwitchAnyway = 0;

// A build the city cannot make is refused without a question. The player is asked only when
// shields would be lost: with 50 stored and a cost of 30, the question names 20. Dropping to
// nothing needs no consent.
bool playerConfirms(const City& city, Build build)
{
    if (!build.isNothing() && !city.canBuild(build))
        return false;
    const int lost = city.shieldsStored - city.costOf(build);
    return build.isNothing() || lost <= 0 ||
           city.state.prompter.ask("CONFIRMSWITCH", {city.nameOf(build), lost}) == kSwitchAnyway;
}

} // namespace

const core::Building* City::improvementInProduction() const
{
    return buildKind == BuildKind::Improvement ? &state.scenario.buildings[buildItem] : nullptr;
}

const core::UnitType* City::unitInProduction() const
{
    return buildKind == BuildKind::Unit ? &state.scenario.unitTypes[buildItem] : nullptr;
}

bool City::isCapitalizing() const
{
    const core::Building* building = improvementInProduction();
    return building && building->has(core::ImprovementFlag::Capitalization);
}

std::string_view City::nameOf(Build build) const
{
    if (build.isNothing())
        return {};
    return build.isUnit() ? state.scenario.unitTypes[build.item].name : state.scenario.buildings[build.item].name;
}

int City::costOf(Build build) const
{
    if (build.isNothing())
        return 0;
    return build.isUnit() ? owner().unitCost(build.item) : owner().improvementCost(build.item);
}

// Shields above the cost of production are lost, not carried over.
void City::setStoredShields(int shields)
{
    shieldsStored = std::min(shields, productionCost());
}

// The flag makes canBuildImprovement refuse special builds while more than one shield is stored.
void City::addOutsideShields(int shields)
{
    flags.set(CityFlag::OutsideShields);
    setStoredShields(shieldsStored + shields);
}

// Rounds up: 10 missing shields at 4 a turn take 3 turns. Even a build already paid for takes 1
// turn. The first test also keeps the division from meeting zero.
int City::turnsToComplete(Build build, bool subtractStored) const
{
    if (shieldsPerTurn <= 0)
        return kNeverCompleted;
    const int missing = costOf(build) - (subtractStored ? shieldsStored : 0);
    return std::max(1, (missing + shieldsPerTurn - 1) / shieldsPerTurn);
}

// Returns false when nothing changed, either because the build is the same or because the local
// player did not agree. Without ask, canBuild is not consulted here, so the caller answers for the
// choice.
bool City::setProduction(Build build, bool ask)
{
    const Build former = getProduction();
    if (build == former || (ask && isLocal() && !playerConfirms(*this, build)))
        return false;

    // Must be read before the kind and item are overwritten, since isCapitalizing looks at the
    // current build.
    const bool wasCapitalizing = isCapitalizing();
    buildKind = build.kind;
    buildItem = build.item;
    // Switching to nothing skips the cap, so the stored shields stay whole.
    if (!build.isNothing())
        setStoredShields(shieldsStored);
    if (wasCapitalizing || isCapitalizing())
        recomputeYields();

    // The owner's tallies follow every change in pairs, one down and one up. Setting buildKind or
    // buildItem elsewhere without this would leave them wrong.
    countBuild(former, -1);
    countBuild(build, 1);
    if (ask) {
        addToTrend(former, kTrendForDropped);
        addToTrend(build, kTrendForChosen);
    }

    if (build.isImprovement() && improvementInProduction()->isWonder())
        state.notifier.wonderStarted(ownerId, build.item);
    if (isLocal())
        state.stage.redrawCityScreen();
    return true;
}

void City::countBuild(Build build, int change)
{
    Leader& player = owner();
    if (build.isImprovement()) {
        player.citiesBuildingImprovement[build.item] += change;
    } else if (build.isUnit()) {
        player.citiesBuildingUnit[build.item] += change;
        // Strategies are kept for units alone, and removal takes a positive number, so a change of
        // -1 is passed on as 1.
        if (change > 0)
            player.addBuildStrategies(build.item, change);
        else
            player.removeBuildStrategies(build.item, -change);
    }
}

void City::addToTrend(Build build, int change)
{
    if (!build.isNothing() && owner().isHuman())
        (build.isUnit() ? owner().unitTrend : owner().improvementTrend)[build.item] += change;
}

bool City::isInBuildQueue(Build build) const
{
    const std::span<const Build> queued = buildQueue();
    return std::find(queued.begin(), queued.end(), build) != queued.end();
}

bool City::editBuildQueue(Build build, int index)
{
    if (index < 0 || index >= kBuildQueueLength)
        return false;
    // An index past the end appends instead of leaving a gap: with 2 entries, index 5 fills slot 2
    // and the count becomes 3. In a full queue every valid index overwrites, so the count cannot
    // pass the limit.
    queue[index < queueCount ? index : queueCount++] = build;
    return true;
}

void City::removeFromBuildQueue(int index)
{
    if (index < 0 || index >= queueCount)
        return;
    std::shift_left(queue.begin() + index, queue.begin() + queueCount, 1);
    --queueCount;
}

bool City::insertIntoBuildQueue(Build build, int index, bool force)
{
    if (index < 0)
        index = queueCount;
    // Without force an entry can only be appended, and a full queue refuses it. With force it may
    // push others back, and in a full queue the last one drops off.
    if (!force && (index < queueCount || index >= kBuildQueueLength))
        return false;
    index = std::min({index, queueCount, kBuildQueueLength - 1});
    // The count grows before the shift so that the range includes the new slot; otherwise the last
    // entry would be lost even with room to spare.
    queueCount = std::min(queueCount + 1, kBuildQueueLength);
    std::shift_right(queue.begin() + index, queue.begin() + queueCount, 1);
    queue[index] = build;
    return true;
}

void City::clearBuildQueue()
{
    queueCount = 0;
    queue.fill({});
}

// Entries the city cannot build now are discarded for good. True means a buildable entry was taken
// from the queue and handed to setProduction.
bool City::advanceBuildQueue()
{
    while (queueCount > 0) {
        // Copied, because the removal moves the later entries forward over the front slot.
        const Build next = queue.front();
        removeFromBuildQueue(0);
        if (canBuild(next)) {
            setProduction(next, true);
            return true;
        }
    }
    return false;
}

} // namespace rules
