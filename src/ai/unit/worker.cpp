// A worker decides what to work on next. It only gives itself an order; the orders do the work.
#include "ai/player/queries.h"
#include "ai/unit/actions.h"
#include "ai/unit/roles.h"
#include "ai/unit/worker_jobs.h"
#include "base/math.h"
#include "rules/world/path_search.h"
#include "rules/world/step_rules.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace ai {
namespace {

// A computer player gives up a cornered worker that is farther than this from its cities.
constexpr int kNativeLeash = 8;
constexpr int kCaptiveLeash = 4;

/// A city with no more food to spare has water led to it.
constexpr int kMeagreSurplus = 1;
/// A city with more workers than this gets none from elsewhere, and with one more it lets its own go.
constexpr int kWorkersPerCity = 1;

// The way to a resource counts so many times shorter when the home city lacks it.
constexpr int kLinkPreference = 2;
constexpr int kColonyPreference = 8;

constexpr int kNoHome = -1;
constexpr std::int8_t kUnasked = -1;

/// A worker goes to help another city without trespassing.
constexpr PathFlags kHelpPath = PathFlag::NoTrespass;

bool giveOrder(Unit& worker, int homeId, UnitOrder order, TilePos goal = core::kNoTile)
{
    worker.aiTarget = homeId;
    worker.setTarget(-1);
    worker.setOrder(order);
    worker.gotoPos = goal;
    return true;
}

/// Takes an order in which it serves no city.
bool leaveHomeFor(Unit& worker, UnitOrder order)
{
    // What follows needs no moves, so it goes on even when the order used them up.
    if (!startOrder(worker, order))
        return false;
    worker.aiTarget = kNoHome;
    return true;
}

void rest(Unit& worker)
{
    giveOrder(worker, kNoHome, UnitOrder::Fortified);
}

rules::NearestCity nearestOwnCity(const Unit& worker)
{
    return nearestCity(worker.state(), worker.pos, {.owner = worker.owner, .continent = continentUnder(worker)});
}

void flee(Unit& worker)
{
    if (leaveHomeFor(worker, UnitOrder::Garrison))
        return;
    const int leash = worker.nationality == worker.leader().raceId ? kNativeLeash : kCaptiveLeash;
    if (!worker.leader().isHuman() && nearestOwnCity(worker).distance > leash)
        worker.disbandInCity();
    else
        rest(worker);
}

void copeWithoutHome(Unit& worker)
{
    worker.aiTarget = kNoHome;
    if (worker.leader().isHuman())
        worker.cancelOrders();
    else if (worker.leader().cityCount == 0)
        rest(worker);
    else
        worker.disbandInCity();
}

/// The search for the next task of a worker that has a home city.
class Foreman {
public:
    Foreman(Unit& worker, City& home)
        : m_worker(worker), m_home(home), m_state(worker.state()), m_world(m_state.world), m_owner(worker.leader()),
          m_continent(continentUnder(worker)), m_replace(mayReplaceWorks(worker))
    {}

    bool assignTask() const
    {
        if (linkLocalResource() || leadWaterHome() || cleanUpHome())
            return true;
        const std::optional<TilePos> homeTile = tileToImprove(m_worker, m_home);
        return (homeTile && isPressingAtHome(*homeTile) && improveAtHome(*homeTile)) || linkDistantResource() ||
               linkCity() || helpOtherCity(!homeTile) || foundColony(Wanted::MissingStrategic) ||
               (homeTile && m_home.countUnitsHeadingHere() <= kWorkersPerCity + 1 && improveAtHome(*homeTile)) ||
               foundColony(Wanted::Any) || fortifyChokepoint() || buildRoadAnywhere();
    }

    void retire() const
    {
        const bool isHome = m_worker.isAt(m_home.pos());
        if (!isHome && (goHome() || leaveHomeFor(m_worker, UnitOrder::Garrison)))
            return;
        if (m_owner.isHuman())
            m_worker.cancelOrders();
        if (!isHome)
            rest(m_worker);
        else if (!m_owner.isHuman() && Unit::cityCanGrow(m_home))
            m_worker.joinCity(m_home);
        else if (!m_owner.isHuman())
            m_worker.disbandInCity();
    }

private:
    enum class Wanted { MissingStrategic, Any };

    bool goHome() const
    {
        return pathTo(m_worker, m_home.pos()) && giveOrder(m_worker, m_home.id, UnitOrder::GoTo, m_home.pos());
    }

    // Roads to resources and cities

    bool canBuild(Job job, TilePos pos) const
    {
        return m_owner.hasTech(m_state.scenario.workerJob(job).requiredTech) && m_owner.hasTerraformResources(job, pos);
    }

    bool canBuildRoadsAt(TilePos pos) const { return canBuild(Job::Road, pos) || canBuild(Job::Railroad, pos); }

    UnitOrder roadOrderFrom(TilePos pos) const
    {
        return canBuild(Job::Railroad, pos) ? UnitOrder::BuildRailroadTo : UnitOrder::BuildRoadTo;
    }

    /// Whether no worker of the owner is bound for the tile. Asked of many tiles, so the tiles that they are bound for
    /// are gathered once: deciding gives no other unit an order.
    bool isUnclaimed(TilePos pos) const
    {
        if (!m_claimed)
            m_claimed = tilesTargeted(m_owner);
        return std::ranges::find(*m_claimed, pos) == m_claimed->end();
    }

    /// A road must start from the home city's network, so a worker that stands off it goes home first.
    bool buildOutward(std::optional<TilePos> goal, UnitOrder order, int homeId) const
    {
        if (!goal || !canBuildRoadsAt(m_home.pos()))
            return false;
        if (m_state.network.reachesTile(m_home, m_worker.pos) && pathTo(m_worker, *goal, PathFlag::AvoidEnemyTerritory))
            return giveOrder(m_worker, homeId, order, *goal);
        return goHome();
    }

    bool linkUp(std::optional<TilePos> goal, int homeId) const
    {
        return goal && buildOutward(goal, roadOrderFrom(m_home.pos()), homeId);
    }

    bool needsLink(TilePos pos) const
    {
        return m_world.tileAt(pos).owner() == m_worker.owner && !m_state.network.reachesTile(m_home, pos) &&
               isUnclaimed(pos);
    }

    template <typename Predicate>
    std::optional<TilePos> bestDeposit(int preference, Predicate suits) const
    {
        Cheapest<TilePos> best;
        for (const Deposit& deposit : deposits()) {
            if (!suits(deposit))
                continue;
            const int divisor = homeHas(deposit.good) ? 1 : preference;
            if (const rules::Path path = pathTo(m_worker, deposit.pos, PathFlag::NoTrespass, best.value * divisor))
                best.offer(deposit.pos, path.cost / divisor);
        }
        return best.item;
    }

    /// Whether the home city has the good. Asked of every deposit that the steps weigh, so each good is asked of the
    /// city once: deciding brings it no good and takes none away.
    bool homeHas(int good) const
    {
        if (!base::inRange(good, m_state.scenario.goodCount()))
            return m_home.hasResource(good);
        if (m_homeGoods.empty())
            m_homeGoods.assign(static_cast<std::size_t>(m_state.scenario.goodCount()), kUnasked);
        std::int8_t& has = m_homeGoods[static_cast<std::size_t>(good)];
        if (has == kUnasked)
            has = m_home.hasResource(good) ? 1 : 0;
        return has != 0;
    }

    /// Those of the continent, gathered once for the several steps that weigh them.
    const std::vector<Deposit>& deposits() const
    {
        if (!m_deposits)
            m_deposits = depositsOn(m_state, m_continent, m_worker.owner);
        return *m_deposits;
    }

    bool linkLocalResource() const
    {
        Tiles missing = tilesAround(m_state, m_home.pos(), m_home.cultureLevel, m_continent);
        std::erase_if(missing, [&](TilePos pos) {
            const std::optional<Deposit> deposit = depositAt(m_state, pos, m_worker.owner);
            return !deposit || homeHas(deposit->good) || !needsLink(pos);
        });
        if (std::ranges::count(missing, m_worker.pos) == 0)
            return linkUp(nearest(m_worker, missing, PathFlag::NoTrespass), m_home.id);

        if (!canBuildRoadsAt(m_home.pos()))
            return false;
        if (canBuildRoadsAt(m_worker.pos) && pathTo(m_worker, m_home.pos(), PathFlag::AvoidEnemyTerritory))
            return giveOrder(m_worker, m_home.id, roadOrderFrom(m_worker.pos), m_home.pos());
        return goHome();
    }

    bool linkDistantResource() const
    {
        return linkUp(bestDeposit(kLinkPreference, [&](const Deposit& deposit) { return needsLink(deposit.pos); }),
                      kNoHome);
    }

    bool isOffNetwork(const City& city) const
    {
        return city.continent() == m_continent && !shareRoadNetwork(m_owner, city.pos(), m_worker.pos);
    }

    /// Whether a road to the foreign city would open trade between the two capitals.
    bool wouldOpenTrade(const City& city) const
    {
        return m_home.isConnectedToCapital() && city.isConnectedToCapital() &&
               !isEnemyOrTarget(m_owner, city.ownerId) &&
               !m_state.network.areConnected(m_owner.capital(), city.owner().capital(), -1) &&
               countUnitsTargetingCitiesOf(m_owner, city.ownerId, m_continent) == 0;
    }

    /// The goals that the worker may ever step onto. A search for a tile that refuses every step, as a foreign city
    /// does, would go over all the land that the worker can reach to find no way.
    Tiles enterable(Tiles goals, PathFlags flags) const
    {
        if (goals.empty())
            return goals;
        const rules::StepRules rules(m_state, &m_worker, m_worker.owner, flags);
        std::erase_if(goals, [&](TilePos goal) {
            if (rules.mayEverEnter(m_world.tileAt(goal)))
                return false;
            m_worker.state().network.checkAnswer(m_worker.pos, goal, m_worker, flags | PathFlag::Cached, false, 0);
            return true;
        });
        return goals;
    }

    /// Leads a road to the nearest of the goals; none when there is no way to any. A worker off the home network goes
    /// home first whichever goal is the nearest, so for it a search need only show that there is one.
    std::optional<bool> linkNearest(const Tiles& goals, PathFlags flags) const
    {
        if (!canBuildRoadsAt(m_home.pos()))
            return false;
        if (!m_state.network.reachesTile(m_home, m_worker.pos))
            return canReachAny(m_worker, goals, flags) ? std::optional(goHome()) : std::nullopt;
        const std::optional<TilePos> goal = nearest(m_worker, goals, flags);
        return goal ? std::optional(linkUp(goal, kNoHome)) : std::nullopt;
    }

    bool linkCity() const
    {
        Tiles own;
        for (const City& city : m_owner.cities()) {
            if (&city != &m_home && isOffNetwork(city) && isUnclaimed(city.pos()))
                own.push_back(city.pos());
        }
        if (const std::optional<bool> linked = linkNearest(own, PathFlag::NoTrespass))
            return *linked;

        Tiles foreign;
        for (const City& city : m_state.cities) {
            if (city.ownerId != m_worker.owner && isOffNetwork(city) && wouldOpenTrade(city))
                foreign.push_back(city.pos());
        }
        return linkNearest(enterable(std::move(foreign), PathFlag::AvoidEnemyTerritory), PathFlag::AvoidEnemyTerritory)
            .value_or(false);
    }

    bool foundColony(Wanted wanted) const
    {
        if (m_owner.isHuman() || m_owner.continentCities[m_continent] <= 1 || !m_home.isConnectedToCapital())
            return false;
        const auto suits = [&](const Deposit& deposit) {
            return (wanted == Wanted::Any || (deposit.isStrategic && !homeHas(deposit.good))) &&
                   !m_world.tileAt(deposit.pos).has(core::TileFlag::InWorkArea) &&
                   m_world.checkColonySite(deposit.pos, m_worker.owner) == core::SiteCheck::Allowed &&
                   isUnclaimed(deposit.pos);
        };
        return buildOutward(bestDeposit(wanted == Wanted::Any ? kColonyPreference : 1, suits), UnitOrder::BuildColony,
                            m_home.id);
    }

    // The cities' land

    bool leadWaterHome() const
    {
        if (m_home.foodSurplus > kMeagreSurplus || !lacksWater(m_home))
            return false;
        const int formerHome = std::exchange(m_worker.aiTarget, m_home.id);
        if (startOrder(m_worker, UnitOrder::IrrigateForCity))
            return true;
        m_worker.aiTarget = formerHome;
        return false;
    }

    bool cleanUpHome() const
    {
        return m_home.hasPollutedWorkableTile() && leaveHomeFor(m_worker, UnitOrder::AutoClearPollution);
    }

    bool isInUseOrPolluted(TilePos pos) const
    {
        return m_world.tileAt(pos).workedBy != -1 || m_world.tileAt(pos).hasPollution();
    }

    bool isPressingAtHome(TilePos pos) const
    {
        const int citizensSoon = m_home.size + (m_home.isCapital() ? 2 : 1);
        return isInUseOrPolluted(pos) || m_home.countTilesWithoutWork(m_replace) <= citizensSoon;
    }

    bool improveAtHome(TilePos pos) const
    {
        if (m_worker.isAt(pos))
            return giveOrder(m_worker, m_home.id, m_home.tileImprovementNeed(pos, m_replace));
        return canGetTo(pos) && giveOrder(m_worker, m_home.id, UnitOrder::GoTo, pos);
    }

    /// Whether there is a path to the tile. A step onto a neighbour is one, found without a search.
    bool canGetTo(TilePos pos) const
    {
        return m_world.stepDistance(m_worker.pos, pos) == 1 ? hasPathToNeighbour(m_worker, pos)
                                                            : bool(pathTo(m_worker, pos));
    }

    bool helpOtherCity(bool isHomeFinished) const
    {
        // The units that head for each city, by its id, counted in one pass rather than in one for each city.
        std::vector<int> heading(m_state.cities.lastIndex() + 1);
        for (const Unit& unit : m_owner.units()) {
            if (m_state.cities.objectAt(unit.aiTarget))
                ++heading[unit.aiTarget];
        }

        // Where the shared search for such paths has gone over all that the worker can reach, a city none of whose
        // land it closed has no tile that the worker could get to.
        const rules::PathSearch& shared = m_state.network.lastSearch(true);
        const bool hasReachedAll = shared.query() == rules::PathSearch::Query{m_worker.pos, m_worker.id, m_worker.owner,
                                                                              kHelpPath | PathFlag::Cached} &&
                                   shared.hasClosedAll();
        const auto isCutOff = [&](const City& city) {
            return hasReachedAll && !m_world.around(city.pos(), core::kWorkArea).any([&](TilePos at) {
                return shared.closedCost(at).has_value();
            });
        };

        Tiles tiles;
        std::vector<int> cityIds;
        for (const City& city : m_owner.cities()) {
            if (&city == &m_home || city.continent() != m_continent || heading[city.id] > kWorkersPerCity)
                continue;
            if (isCutOff(city)) {
                checkCutOff(city);
                continue;
            }
            const std::optional<TilePos> tile = tileToImprove(m_worker, city);
            if (tile &&
                (isHomeFinished || isInUseOrPolluted(*tile) || city.countTilesWithoutWork(m_replace) < city.size)) {
                tiles.push_back(*tile);
                cityIds.push_back(city.id);
            }
        }
        const std::optional<TilePos> goal = nearest(m_worker, tiles, kHelpPath);
        return goal &&
               giveOrder(m_worker, cityIds[std::ranges::find(tiles, *goal) - tiles.begin()], UnitOrder::GoTo, *goal);
    }

    /// With searches checked, that the tile that a city left out would have asked for is out of reach.
    void checkCutOff(const City& city) const
    {
        if (!m_state.network.checksSearches())
            return;
        if (const std::optional<TilePos> tile = tileToImprove(m_worker, city))
            m_worker.state().network.checkAnswer(m_worker.pos, *tile, m_worker, kHelpPath | PathFlag::Cached, false, 0,
                                                 kOutOfReach - 1);
    }

    // The rest of the owner's land

    /// Starts the job if its own tile needs it, else goes to one of the listed tiles of the continent that does.
    template <typename Predicate>
    bool workSomewhere(Job job, std::span<const int> tiles, Predicate needsIt) const
    {
        const auto isWaiting = [&](const GameTile& tile) {
            return tile.owner() == m_worker.owner && needsIt(tile) && !isBeingWorked(m_state, tile.pos());
        };
        if (isWaiting(m_worker.tile()))
            return giveOrder(m_worker, kNoHome, rules::orderForJob(job));
        const auto isWaitingHere = [&](const GameTile& tile) {
            return tile.continentId() == m_continent && isWaiting(tile);
        };
        const std::optional<TilePos> goal = leastCrowded(m_worker, tiles, isWaitingHere, {}, 0);
        return goal && giveOrder(m_worker, kNoHome, UnitOrder::GoTo, *goal);
    }

    bool fortifyChokepoint() const
    {
        return workSomewhere(Job::Fort, m_world.chokepointTiles(m_continent), [&](const GameTile& tile) {
            return tile.isChokepoint() && countGarrison(m_state, tile.pos(), Strategy::Defence) > 0 &&
                   m_owner.canTerraformTile(Job::Fort, tile.pos());
        });
    }

    bool buildRoadAnywhere() const
    {
        const Job jobHere = m_owner.canTerraformTile(Job::Railroad, m_worker.pos) ? Job::Railroad : Job::Road;
        const std::span<const int> ownLand = territoryToSearch(m_state, m_worker.owner, m_continent);
        return workSomewhere(jobHere, ownLand, [&](const GameTile& tile) {
            return m_owner.canTerraformTile(Job::Road, tile.pos()) ||
                   m_owner.canTerraformTile(Job::Railroad, tile.pos());
        });
    }

    Unit& m_worker;
    City& m_home;
    const GameState& m_state;
    const rules::World& m_world;
    const Leader& m_owner;
    int m_continent;
    bool m_replace;
    mutable std::optional<Tiles> m_claimed;
    mutable std::optional<std::vector<Deposit>> m_deposits;
    mutable std::vector<std::int8_t> m_homeGoods; ///< By good: 1 where the home city has it, 0 where not.
};

} // namespace

void aiTerraform(Unit& unit)
{
    if (isThreatened(unit, kWorkerAlarmRange))
        return flee(unit);

    City* home = unit.state().cities.objectAt(unit.aiTarget);
    if (!home)
        home = nearestOwnCity(unit).city;
    if (!home)
        return copeWithoutHome(unit);

    const Foreman foreman(unit, *home);
    if (!foreman.assignTask())
        foreman.retire();
}

} // namespace ai
