// A turn's work on a tile, and what the finished work changes.
#include "ai/unit/surroundings.h"
#include "ai/unit/worker_jobs.h"
#include "rules/unit/onlooker.h"
#include "rules/unit/tile_units.h"

namespace ai {
namespace {

bool isWorkDone(const Unit& unit, Job job)
{
    int done = 0;
    // All workers on the tile with the same job pool their progress: two with 3 each finish a job
    // that needs 6.
    for (const Unit& worker : unitsAt(unit.state(), unit.pos))
        done += worker.job == job ? worker.jobProgress : 0;
    return done >= unit.workNeeded(job);
}

void releaseCrew(const Unit& unit, Job job)
{
    for (Unit& worker : unitsAt(unit.state(), unit.pos)) {
        if (worker.job == job) {
            worker.jobProgress = 0;
            worker.job = Job::None;
        }
        // The order is tested apart from the job, since a worker may hold the order without having
        // `job` set to it. It would otherwise begin the finished work again.
        if (worker.order == rules::orderForJob(job))
            worker.setOrder(UnitOrder::None);
    }
}

/// The timber goes to one city only.
void harvestForest(const Unit& unit)
{
    GameState& state = unit.state();
    const int shields = state.scenario.rules.forestShields;
    if (shields <= 0)
        return;
    for (const TilePos pos : state.world.around(unit.pos, core::kWorkArea)) {
        City* city = cityAt(state, pos);
        // A city that cannot take the shields is passed over for the next one in spiral order; if
        // none can, they are lost.
        if (city && city->ownerId == unit.owner && city->acceptsShields()) {
            city->addOutsideShields(shields);
            tellOwner(unit, unit.pos, "HARVEST_FOREST", {city->name, shields});
            return;
        }
    }
}

void changeTile(const Unit& unit, Job job)
{
    GameState& state = unit.state();
    GameTile& tile = unit.tile();
    // Noted before the terrain changes, as it cannot be told afterwards. Work that leaves the
    // forest standing yields no timber.
    const bool wasForest = tile.terrain() == core::TerrainType::Forest;
    if (state.scenario.terrain(tile.terrain()).workerJob == job)
        state.world.setTileTerrain(tile.clearedTerrain(), unit.pos);
    tile.clearFlags(core::jobEffect(job).removesOverlays);
    // Setting comes after clearing, so a flag that is in both sets ends up set.
    tile.setFlags(core::jobEffect(job).addsOverlays);
    if (wasForest && tile.terrain() != core::TerrainType::Forest)
        harvestForest(unit);
}

} // namespace

void doTerrainJob(Unit& unit, Job job)
{
    GameState& state = unit.state();
    if (unit.isInCity() || (isSteeredByComputer(unit) && isThreatened(unit, kWorkerAlarmRange))) {
        unit.setOrder(UnitOrder::None);
        return;
    }

    unit.jobProgress += unit.workRate();
    unit.job = job;
    // The turn is spent even if this work finishes the job.
    unit.movesUsed = unit.getMaxMoves();
    if (state.localPlayer && state.isLiving(*state.localPlayer))
        state.stage.showWork(unit, job);
    if (!isWorkDone(unit, job))
        return;

    // This resets `unit.job` along with the rest of the crew, so what follows relies on the `job`
    // parameter.
    releaseCrew(unit, job);
    changeTile(unit, job);
    redrawIfExplored(state, unit.pos);
    state.stage.resetPose(unit);
}

} // namespace ai
