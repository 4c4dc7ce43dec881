// What the workers should do with the land around a city.
#include "ai/city/computer_city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/unit_counts.h"

#include <algorithm>

namespace ai {

using core::Job;
using core::TerrainType;
using rules::Foreigners;
using rules::GameState;
using rules::GameTile;
using rules::UnitOrder;

namespace {

int bonusShield(const GameTile& tile, TerrainType terrain)
{
    return terrain == TerrainType::Grassland && tile.isBonusGrassland() ? 1 : 0;
}

/// All that the tile could yield as that terrain.
int potentialOf(const GameState& state, const GameTile& tile, TerrainType type)
{
    // Just the larger of the mining and irrigation bonuses is counted, because the plans below
    // give a tile one or the other.
    const core::Terrain& terrain = state.scenario.terrain(type);
    return terrain.food + terrain.shields + terrain.commerce + terrain.roadBonus +
           std::max(terrain.miningBonus, terrain.irrigationBonus) + bonusShield(tile, type);
}

/// Whether it pays to turn the tile into another terrain.
bool isBetterTerrain(const GameState& state, const GameTile& tile, TerrainType to, bool replace)
{
    const int now = potentialOf(state, tile, tile.terrain());
    const int then = potentialOf(state, tile, to);
    // When existing work is to be left alone, the change must at least double the potential: a
    // tile of 3 needs a terrain of 6.
    if (!replace)
        return then >= 2 * now;
    const auto irrigatedFood = [&](TerrainType type) {
        return state.scenario.terrain(type).food + state.scenario.terrain(type).irrigationBonus;
    };
    // When replacing is allowed, any gain will do, and between equals the terrain with more food
    // under irrigation wins.
    return then > now || (then == now && irrigatedFood(to) > irrigatedFood(tile.terrain()));
}

bool isWorthClearing(const GameState& state, const GameTile& tile, bool replace)
{
    // None is ruled out before the comparison, which looks the terrain up in the rules.
    const TerrainType cleared = tile.clearedTerrain();
    return cleared != TerrainType::None && isBetterTerrain(state, tile, cleared, replace);
}

/// The terrain that the tile will have once the workers are done with it.
TerrainType plannedTerrain(const GameState& state, const GameTile& tile, bool replace)
{
    return isWorthClearing(state, tile, replace) ? tile.clearedTerrain() : tile.terrain();
}

/// Whether the tile, as that terrain, should be irrigated rather than mined.
bool wantsIrrigation(const GameState& state, const GameTile& tile, TerrainType type, bool replace)
{
    const core::Terrain& terrain = state.scenario.terrain(type);
    // Unequal bonuses settle the matter, the larger one winning: irrigation 1 against mining 2
    // means a mine. Where irrigation adds nothing, the answer is no, even if mining adds nothing
    // either.
    if (terrain.irrigationBonus < 1 || terrain.miningBonus != terrain.irrigationBonus)
        return terrain.irrigationBonus > std::max(0, terrain.miningBonus);

    int food = terrain.food;
    int shields = terrain.shields + bonusShield(tile, type);
    if (tile.hasResource()) {
        food += state.scenario.goods[tile.resource()].food;
        shields += state.scenario.goods[tile.resource()].shields;
    }
    const int ration = state.scenario.rules.foodPerCitizen;
    // Both jobs add the same here, so the food of the tile decides. With a ration of 2, a tile of
    // 1 food is irrigated and one of 3 is mined.
    if (food != ration)
        return food < ration;
    if (shields > 1 || tile.pos().y % 2 != 0)
        return true;

    // Tiles that just feed their worker share the jobs: those of even rows are mined amid irrigated neighbours.
    int irrigatedNeighbours = 0;
    // The neighbours are judged by this same function, as the terrain they are planned to become.
    // One in an odd row that reaches the parity test answers there without asking its own
    // neighbours, which stops the recursion.
    for (const int direction : core::kEdgeDirections) {
        if (const std::optional<core::TilePos> pos = state.world.neighbour(tile.pos(), direction)) {
            const GameTile& near = state.world.tileAt(*pos);
            irrigatedNeighbours += wantsIrrigation(state, near, plannedTerrain(state, near, replace), replace);
        }
    }
    // Two irrigated neighbours still allow irrigation here, while three lead to a mine.
    return irrigatedNeighbours <= 2;
}

UnitOrder irrigateOrMine(const rules::Leader& owner, const GameTile& tile, bool replace)
{
    const bool irrigated = tile.hasIrrigation();
    const bool mined = tile.hasMine();
    if (!replace && (irrigated || mined))
        return UnitOrder::None;

    // An improvement that is already there counts as possible, so that the choice falls between
    // what the tile has and what it could have. If the present one wins, there is nothing to
    // order.
    const bool irrigable = irrigated || owner.canTerraformTile(Job::Irrigation, tile.pos());
    const bool mineable = mined || owner.canTerraformTile(Job::Mine, tile.pos());
    // The terrain is the present one and not the planned one, because the order is to be carried
    // out on the tile as it stands.
    if (irrigable && (!mineable || wantsIrrigation(owner.state, tile, tile.terrain(), replace)))
        return irrigated ? UnitOrder::None : UnitOrder::Irrigation;
    return mineable && !mined ? UnitOrder::Mine : UnitOrder::None;
}

/// What the tile will yield to the city once it is improved, food counting most.
int improvedWorth(const rules::City& city, const GameTile& tile, bool replace)
{
    const GameState& state = city.state;
    const rules::World& world = state.world;
    const TerrainType terrain = plannedTerrain(state, tile, replace);
    const bool irrigate = wantsIrrigation(state, tile, terrain, replace);
    const bool mine = !irrigate && state.scenario.terrain(terrain).miningBonus > 0;
    // The weights are 4, 2 and 1: a tile of 3 food, 1 shield and 2 commerce is worth 12 + 2 + 2 =
    // 16.
    const int worth = 4 * world.tileFood(tile.pos(), terrain, city.ownerId, irrigate, &city) +
                      2 * world.tileShields(tile.pos(), terrain, city.ownerId, mine, &city) +
                      world.tileCommerce(tile.pos(), terrain, city.ownerId, true, &city);

    // The tile can carry water to a city that has no source of its own, which opens irrigation
    // beyond this one tile. Its worth is doubled for that, from 16 to 32.
    const bool bringsWater = irrigate && !world.hasIrrigationSource(city.pos(), true) &&
                             (world.hasIrrigationSource(tile.pos(), true) ||
                              city.owner().knowsTechWithFlags(core::TechFlag::IrrigationWithoutWater));
    return bringsWater ? 2 * worth : worth;
}

bool isOpenToWorkers(const rules::City& city, core::TilePos pos)
{
    constexpr base::Flags<Foreigners> kDanger = {Foreigners::MilitaryOnly, Foreigners::AtWarOnly,
                                                 Foreigners::IncludeBarbarians};
    // A tile where a unit is already at work is closed, so that no second one is sent to the same
    // job. A hostile military unit nearby, barbarians included, closes it too.
    return countUnitsOnTile(city.state, pos, {.role = rules::UnitRole::Working}) == 0 &&
           !city.owner().isForeignNear(pos, kDanger, core::spiralCount[3]);
}

} // namespace

bool ComputerCity::hasPollutedWorkableTile() const
{
    return state.world.around(pos(), core::kWorkArea).indexed().any([&](core::SpiralEntry entry) {
        return state.world.tileAt(entry.pos).hasPollution() && canWorkTile(entry.index, true);
    });
}

UnitOrder ComputerCity::tileImprovementNeed(core::TilePos at, bool replace) const
{
    // The tests below run in the order in which the work is to be done. Clearing precedes
    // irrigation and mining, since these are chosen for the terrain that the tile has at that
    // moment.
    const GameTile& tile = state.world.tileAt(at);
    if (tile.isWater() || tile.hasCity() || tile.owner() != ownerId ||
        state.world.neighbourIndex(pos(), at, core::kWorkArea) == -1)
        return UnitOrder::None;

    const rules::Leader& player = owner();
    if (tile.hasPollution() && player.canTerraformTile(Job::ClearPollution, at))
        return UnitOrder::ClearPollution;
    if (isWorthClearing(state, tile, replace)) {
        // If clearing would pay but cannot be done now, the tile still goes on to the road and the
        // later jobs.
        if (const Job job = state.scenario.terrain(tile.terrain()).workerJob; player.canTerraformTile(job, at))
            return rules::orderForJob(job);
    }
    if (player.canTerraformTile(Job::Road, at))
        return UnitOrder::Road;
    if (player.canTerraformTile(Job::Railroad, at))
        return UnitOrder::Railroad;
    return irrigateOrMine(player, tile, replace);
}

int ComputerCity::bestTileToImprove(bool replace) const
{
    const int home = continent();
    // Zero stands for no tile and is also the result when nothing needs work.
    int best = 0;
    int bestWorth = 0;
    for (const auto [index, at] : state.world.around(pos(), core::kWorkArea).indexed()) {
        const GameTile& tile = state.world.tileAt(at);
        const UnitOrder need = tile.continentId() == home ? tileImprovementNeed(at, replace) : UnitOrder::None;
        if (need == UnitOrder::None)
            continue;
        if (need == UnitOrder::ClearPollution) {
            // Pollution goes before all other work: the first open polluted tile in spiral order
            // is returned at once, whatever has been noted so far.
            if (isOpenToWorkers(*this, at))
                return index;
        } else if (const int worth = improvedWorth(*this, tile, replace);
                   worth > bestWorth && isOpenToWorkers(*this, at)) {
            best = index;
            bestWorth = worth;
        }
    }
    return best;
}

int ComputerCity::countTilesWithoutWork(bool replace) const
{
    const int home = continent();
    int finished = 0;
    for (const core::TilePos at : state.world.around(pos(), core::kWorkArea)) {
        const GameTile& tile = state.world.tileAt(at);
        // The answer None is also given for foreign tiles, so ownership is tested here first. An
        // own tile with a city on it counts as finished.
        if (tile.continentId() == home && tile.owner() == ownerId)
            finished += tileImprovementNeed(at, replace) == UnitOrder::None;
    }
    return finished;
}

int ComputerCity::countUnitsHeadingHere() const
{
    // The target decides and not the position, so a unit that has already arrived is counted for
    // as long as it keeps this target.
    return owner().units().count([&](const rules::Unit& unit) { return unit.aiTarget == id; });
}

} // namespace ai
