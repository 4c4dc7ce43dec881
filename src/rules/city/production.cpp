// The current build and the queue behind it.
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace rules {

namespace {

// How a human player's change of build shifts its governors' taste.
constexpr int kTrendForChosen = 128;
constexpr int kTrendForDropped = -64;

/// The answer to "CONFIRMSWITCH" that accepts the loss of shields.
constexpr int kSwitchAnyway = 0;

bool playerConfirms(const City& city, Build build)
{
    if (!build.isNothing() && !city.canBuild(build))
        return false;
    const int lost = city.m_iShieldsStored - city.costOf(build);
    return build.isNothing() || lost <= 0 ||
           city.state.prompter.ask("CONFIRMSWITCH", {city.nameOf(build), lost}) == kSwitchAnyway;
}

} // namespace

const core::Building* City::improvementInProduction() const
{
    return m_iBuildKind == BuildKind::Improvement ? &state.scenario.buildings[m_iBuildItem] : nullptr;
}

const core::UnitType* City::unitInProduction() const
{
    return m_iBuildKind == BuildKind::Unit ? &state.scenario.unitTypes[m_iBuildItem] : nullptr;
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

void City::setStoredShields(int shields)
{
    m_iShieldsStored = std::min(shields, productionCost());
}

void City::addOutsideShields(int shields)
{
    m_uFlags.set(CityFlag::OutsideShields);
    setStoredShields(m_iShieldsStored + shields);
}

int City::turnsToComplete(Build build, bool subtractStored) const
{
    if (m_iShieldsPerTurn <= 0)
        return kNeverCompleted;
    const int missing = costOf(build) - (subtractStored ? m_iShieldsStored : 0);
    return std::max(1, (missing + m_iShieldsPerTurn - 1) / m_iShieldsPerTurn);
}

bool City::setProduction(Build build, bool ask)
{
    const Build former = getProduction();
    if (build == former || (ask && isLocal() && !playerConfirms(*this, build)))
        return false;

    const bool wasCapitalizing = isCapitalizing();
    m_iBuildKind = build.kind;
    m_iBuildItem = build.item;
    if (!build.isNothing())
        setStoredShields(m_iShieldsStored);
    if (wasCapitalizing || isCapitalizing())
        recomputeYields();

    countBuild(former, -1);
    countBuild(build, 1);
    if (ask) {
        addToTrend(former, kTrendForDropped);
        addToTrend(build, kTrendForChosen);
    }

    if (build.isImprovement() && improvementInProduction()->isWonder())
        state.notifier.wonderStarted(m_cOwner, build.item);
    if (isLocal())
        state.stage.redrawCityScreen();
    return true;
}

void City::countBuild(Build build, int change)
{
    Leader& player = owner();
    if (build.isImprovement()) {
        player.m_asCitiesBuildingImprovement[build.item] += change;
    } else if (build.isUnit()) {
        player.m_asCitiesBuildingUnit[build.item] += change;
        if (change > 0)
            player.addBuildStrategies(build.item, change);
        else
            player.removeBuildStrategies(build.item, -change);
    }
}

void City::addToTrend(Build build, int change)
{
    if (!build.isNothing() && owner().isHuman())
        (build.isUnit() ? owner().m_asUnitTrend : owner().m_asImprovementTrend)[build.item] += change;
}

bool City::isInBuildQueue(Build build) const
{
    const std::span<const Build> queue = buildQueue();
    return std::find(queue.begin(), queue.end(), build) != queue.end();
}

bool City::editBuildQueue(Build build, int index)
{
    if (index < 0 || index >= kBuildQueueLength)
        return false;
    m_aQueue[index < m_iQueueCount ? index : m_iQueueCount++] = build;
    return true;
}

void City::removeFromBuildQueue(int index)
{
    if (index < 0 || index >= m_iQueueCount)
        return;
    std::shift_left(m_aQueue.begin() + index, m_aQueue.begin() + m_iQueueCount, 1);
    --m_iQueueCount;
}

bool City::insertIntoBuildQueue(Build build, int index, bool force)
{
    if (index < 0)
        index = m_iQueueCount;
    if (!force && (index < m_iQueueCount || index >= kBuildQueueLength))
        return false;
    index = std::min({index, m_iQueueCount, kBuildQueueLength - 1});
    m_iQueueCount = std::min(m_iQueueCount + 1, kBuildQueueLength);
    std::shift_right(m_aQueue.begin() + index, m_aQueue.begin() + m_iQueueCount, 1);
    m_aQueue[index] = build;
    return true;
}

void City::clearBuildQueue()
{
    m_iQueueCount = 0;
    m_aQueue.fill({});
}

bool City::advanceBuildQueue()
{
    while (m_iQueueCount > 0) {
        const Build next = m_aQueue.front();
        removeFromBuildQueue(0);
        if (canBuild(next)) {
            setProduction(next, true);
            return true;
        }
    }
    return false;
}

} // namespace rules
