/*
 * Carries out the orders of units that work the land, one call at a time. The order functions work
 * the tile under the unit where they can, and otherwise hand a goal to travel, which uses up the
 * queued path before it plans a new one. What must last between calls is kept in the unit itself:
 * its order, job, gotoPos, aiTarget and queued path. The queries near the end choose goals by path
 * cost and by how many workers are already there.
 */
#include "ai/unit/worker_jobs.h"

#include "ai/player/queries.h"
#include "ai/unit/actions.h"

namespace ai {
namespace {

/// Roads are laid over easy ground, and not through the land of an enemy.
constexpr PathFlags kRoadPath = {PathFlag::PreferEasyTerrain, PathFlag::AvoidEnemyTerritory};
// For links inside the owner's own land, where NoTrespass takes the place of AvoidEnemyTerritory.
constexpr PathFlags kHomeRoadPath = {PathFlag::PreferEasyTerrain, PathFlag::NoTrespass};
constexpr PathFlags kWatercourse = {PathFlag::IrrigableOnly, PathFlag::NoTrespass};

void endOrder(Unit& unit)
{
    unit.setOrder(UnitOrder::None);
}

/// The next step of the queued path, or else of a new one. The order ends when there is none.
void travel(Unit& unit, std::optional<TilePos> goal, PathFlags flags = {})
{
    // The second half runs only when the queued step could not be taken, so a path that still
    // serves is not searched for again on each call.
    if (!pursueOrder(unit, unit.popPathStep()) && !pursueOrder(unit, planRoute(unit, goal, flags)))
        endOrder(unit);
}

bool workIfPossible(Unit& unit, Job job)
{
    // A unit already at this job skips the check, so work once begun goes on even if a fresh start
    // would now be refused.
    if (unit.job != job && !unit.leader().canTerraformTile(job, unit.pos))
        return false;
    doTerrainJob(unit, job);
    return true;
}

bool layTrack(Unit& unit)
{
    // Railroad is tried only where no road can be worked. False means that neither can be done
    // here, which tells the caller to move on.
    return workIfPossible(unit, Job::Road) || workIfPossible(unit, Job::Railroad);
}

bool hasDestination(const Unit& unit)
{
    // A position outside the map, such as kNoTile, stands for having no destination.
    return unit.state().world.inBounds(unit.gotoPos);
}

const City* homeOf(const Unit& unit)
{
    // Null when aiTarget names no city; both callers end the order then.
    return unit.state().cities.objectAt(unit.aiTarget);
}

std::optional<TilePos> nearestWaterSource(Unit& unit, const City& city)
{
    const auto canIrrigate = [&](const GameTile& tile) {
        return unit.leader().canTerraformTile(Job::Irrigation, tile.pos());
    };
    Cheapest<TilePos> best;
    for (const TilePos pos : tilesOn(unit.state(), continentUnder(unit), canIrrigate)) {
        // Each search is handed the best cost so far less 1: after a find of 12, the next gets 11.
        // Costs of 0 or less are not offered.
        if (const int cost = pathFrom(unit, city.pos(), pos, kWatercourse, best.value - 1).cost; cost > 0)
            best.offer(pos, cost);
    }
    return best.item;
}

/// What the roads of `base` should be led to next: a resource before a city.
std::optional<TilePos> chooseLink(Unit& unit, const City& base, bool unclaimedOnly)
{
    const GameState& state = unit.state();
    const Leader& owner = unit.leader();
    // Tiles already targeted by the owner's units are left out on request, which spreads workers
    // over different links.
    const Tiles claimed = unclaimedOnly ? tilesTargeted(owner) : Tiles{};
    Cheapest<TilePos> best;
    const auto consider = [&](TilePos pos, int divisor) {
        if (std::ranges::count(claimed, pos) > 0)
            return;
        if (const rules::Path path = pathFrom(unit, base.pos(), pos, kHomeRoadPath))
            best.offer(pos, path.cost / divisor);
    };

    // A good that the city lacks has its path cost halved, rounding down. At a cost of 9 it weighs
    // 4, and so beats a good the city has at a cost of 5.
    for (const Deposit& deposit : depositsOn(state, base.continent(), unit.owner)) {
        if (state.world.tileAt(deposit.pos).owner() == unit.owner && !state.network.reachesTile(base, deposit.pos))
            consider(deposit.pos, base.hasResource(deposit.good) ? 1 : 2);
    }
    if (best.item)
        return best.item;
    for (const City& city : owner.cities()) {
        if (city.continent() == base.continent() && !shareRoadNetwork(owner, city.pos(), base.pos()))
            consider(city.pos(), 1);
    }
    return best.item;
}

void startLink(Unit& unit, const City& base)
{
    // Links nobody is heading for come first; a second look takes in the claimed ones, so a worker
    // helps there rather than stopping.
    std::optional<TilePos> link = chooseLink(unit, base, true);
    if (!link)
        link = chooseLink(unit, base, false);

    if (!link) {
        endOrder(unit);
    } else if (unit.state().network.reachesTile(base, unit.pos)) {
        // A link must start from a tile already on the base's network. Setting gotoPos here makes
        // autoWork lay track from the next call on. Off the network, gotoPos stays unset and the
        // unit only walks to the base.
        unit.gotoPos = *link;
        travel(unit, link, kHomeRoadPath);
    } else {
        travel(unit, base.pos());
    }
}

template <typename Predicate>
void clearAway(Unit& unit, Job job, Predicate needsIt)
{
    const auto isWanted = [&](const GameTile& tile) { return tile.owner() == unit.owner && needsIt(tile); };
    // Whether others work here is not asked, so the unit joins them, or carries on with its own
    // work.
    if (isWanted(unit.tile()))
        return doTerrainJob(unit, job);
    // The queued path is followed before any new search, but a wanted tile met on the way has
    // already been dealt with above.
    if (pursueOrder(unit, unit.popPathStep()))
        return;

    const int continent = continentUnder(unit);
    const auto isWaiting = [&](const GameTile& tile) {
        return tile.continentId() == continent && isWanted(tile) && !isBeingWorked(unit.state(), tile.pos());
    };
    // This holds the owner's land on every continent, so isWaiting has to test the continent of
    // each tile.
    const std::span<const int> ownLand = territoryToSearch(unit.state(), unit.owner, continent);
    // The last argument of 1 refuses goals whose path costs nothing, and turns off the neighbour
    // shortcut in hasPathCosting.
    const std::optional<TilePos> goal = leastCrowded(unit, ownLand, isWaiting, PathFlag::NoTrespass, 1);
    travel(unit, goal, PathFlag::NoTrespass);
}

} // namespace

void goToTarget(Unit& unit)
{
    travel(unit, unit.gotoPos, isSteeredByComputer(unit) ? PathFlags{} : PathFlag::ThroughUnexplored);
}

void buildRoadTo(Unit& unit)
{
    // The tile underfoot is finished before the unit moves, so no gap is left behind it.
    if (!(unit.order == UnitOrder::BuildRailroadTo ? layTrack(unit) : workIfPossible(unit, Job::Road)))
        travel(unit, unit.gotoPos, kRoadPath);
}

void buildColonyAt(Unit& unit)
{
    // The site is checked again on each call, so the order ends as soon as the site is no longer
    // allowed.
    if (!hasDestination(unit) ||
        unit.state().world.checkColonySite(unit.gotoPos, unit.owner) != core::SiteCheck::Allowed)
        return endOrder(unit);
    // Track is laid on the way. At the site the Fort job comes first, and the colony is founded
    // only when that job cannot be worked.
    if (!unit.isAt(unit.gotoPos)) {
        if (!layTrack(unit))
            travel(unit, unit.gotoPos, kRoadPath);
    } else if (!workIfPossible(unit, Job::Fort)) {
        unit.buildColony();
    }
}

void irrigateForCity(Unit& unit)
{
    const City* home = homeOf(unit);
    if (!home || !lacksWater(*home))
        return endOrder(unit);
    // The source is chosen once and kept in gotoPos; later calls go on with the same one.
    if (!hasDestination(unit))
        unit.gotoPos = nearestWaterSource(unit, *home).value_or(core::kNoTile);
    if (!hasDestination(unit))
        return endOrder(unit);
    if (workIfPossible(unit, Job::Irrigation))
        return;

    // From an irrigated tile or a city other than home, water can be led onward, so the unit turns
    // homeward over irrigable tiles. Until then it makes for the source.
    const bool hasWaterBehindIt = !unit.isAt(home->pos()) && (unit.tile().hasIrrigation() || unit.isInCity());
    if (hasWaterBehindIt)
        travel(unit, home->pos(), kWatercourse | PathFlag::PreferEasyTerrain);
    else
        travel(unit, unit.gotoPos, PathFlag::NoTrespass);
}

void improveCityTiles(Unit& unit)
{
    const City* home = homeOf(unit);
    // The choice is made anew on each call, so it follows changes in what the city needs.
    const std::optional<TilePos> tile = home ? tileToImprove(unit, *home) : std::nullopt;
    if (!tile)
        endOrder(unit);
    else if (unit.isAt(*tile))
        doTerrainJob(unit, jobOfOrder(home->tileImprovementNeed(*tile, mayReplaceWorks(unit))));
    else
        travel(unit, tile, PathFlag::NoTrespass);
}

void autoWork(Unit& unit)
{
    // gotoPos tells two phases apart. While it is set, the unit lays track on each tile on its way
    // there; while it is unset, the unit follows its queue or asks startLink for a link.
    if (hasDestination(unit) && layTrack(unit))
        return;
    const GameState& state = unit.state();
    const City* base = nearestCity(state, unit.pos, {.owner = unit.owner, .continent = continentUnder(unit)}).city;
    if (!base)
        endOrder(unit);
    else if (hasDestination(unit))
        travel(unit, unit.gotoPos, state.world.tileAt(unit.gotoPos).owner() == unit.owner ? kHomeRoadPath : kRoadPath);
    else if (!pursueOrder(unit, unit.popPathStep()))
        startLink(unit, *base);
}

void clearForests(Unit& unit)
{
    clearAway(unit, Job::ClearForest, [](const GameTile& tile) { return tile.terrain() == core::TerrainType::Forest; });
}

void clearJungles(Unit& unit)
{
    clearAway(unit, Job::ClearJungle, [](const GameTile& tile) { return tile.terrain() == core::TerrainType::Jungle; });
}

void clearPollution(Unit& unit)
{
    clearAway(unit, Job::ClearPollution, [](const GameTile& tile) { return tile.hasPollution(); });
}

bool lacksWater(const City& city)
{
    // A tech flagged IrrigationWithoutWater makes this false for each city of its owner, which
    // also ends irrigateForCity orders under way.
    return !city.state.world.hasIrrigationSource(city.pos(), true) && city.neededSizeImprovement() == core::kNone &&
           !city.owner().knowsTechWithFlags(core::TechFlag::IrrigationWithoutWater);
}

bool mayReplaceWorks(const Unit& unit)
{
    return !unit.flags.has(rules::UnitFlag::KeepsImprovements);
}

std::optional<TilePos> tileToImprove(const Unit& unit, const City& city)
{
    // The result is an index among the tiles around the city; 0 or less means that there is no
    // tile to improve.
    const int workIndex = city.bestTileToImprove(mayReplaceWorks(unit));
    return workIndex > 0 ? unit.state().world.neighbour(city.pos(), workIndex) : std::nullopt;
}

bool isBeingWorked(const GameState& state, TilePos pos)
{
    return countUnitsOnTile(state, pos, {.role = UnitRole::Working}) > 0;
}

bool hasPathCosting(Unit& unit, TilePos goal, PathFlags flags, int leastCost)
{
    // Where any path will do, the step straight onto a neighbour is one, found without a search.
    if (leastCost <= 0 && unit.state().world.stepDistance(unit.pos, goal) == 1)
        return hasPathToNeighbour(unit, goal, flags);
    const rules::Path path = pathTo(unit, goal, flags);
    return path && path.cost >= leastCost;
}

std::optional<TilePos> leastCrowdedOf(Unit& unit, std::span<const CrowdedTile> tiles, PathFlags flags, int leastCost)
{
    Cheapest<TilePos> best;
    for (const CrowdedTile& tile : tiles) {
        // A cost of 5 with 2 workers weighs 12 and loses to a cost of 9 with 1 worker, which
        // weighs 10. The added 1 lets the number of workers count even where the path costs 0.
        if (const rules::Path path = pathTo(unit, tile.pos, flags); path && path.cost >= leastCost)
            best.offer(tile.pos, (path.cost + 1) * tile.workers);
    }
    return best.item;
}

} // namespace ai
