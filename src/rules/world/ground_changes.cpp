// Terrain that changes and resources that run out while a game is played.

#include "base/math.h"
#include "core/map/shuffle.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "rules/world/colony.h"
#include "rules/world/world.h"

#include <map>

namespace rules {
namespace {

using core::TileFlag;
using core::TilePos;

/// Carries a player's knowledge of the continents over to their new ids, and counts its cities on them afresh.
void renumberContinents(Leader& leader, const std::vector<int>& formerIdOf)
{
    // The three arrays are copied before allocContinentArrays sets them up for the new number of
    // continents. The loop below reads by former id and writes by new id, so working in place
    // could overwrite an entry that is still to be read.
    const auto plans = leader.continentPlan;
    const std::vector<int> values = leader.continentValue;
    const std::vector<int> targets = leader.continentTarget;

    leader.allocContinentArrays(static_cast<int>(formerIdOf.size()));
    for (std::size_t id = 0; id < formerIdOf.size(); ++id) {
        // A continent with no usable predecessor has -1 here, and a former id may also lie past
        // the end of this leader's old arrays. Either way the entry stays as the allocation left
        // it.
        if (const int former = formerIdOf[id]; base::inRange(former, std::ssize(plans))) {
            leader.continentPlan[id] = plans[former];
            leader.continentValue[id] = values[former];
        }
    }
    // A target is a city's id, so it is filed under the continent where that city stands now, not
    // under the successor of its old index. Targets whose city is gone are dropped, and if two
    // land on one continent the later one stays.
    for (const int target : targets) {
        if (const City* city = leader.state.cities.objectAt(target))
            leader.continentTarget[city->continent()] = target;
    }
    for (const City& city : leader.cities())
        ++leader.continentCities[city.continent()];
    leader.rebuildGrantedImprovements();
}

// Draws again until a living player comes up, so at least one slot must be living. Each rejected
// draw also uses up a random number.
int drawDiscoverer(GameState& state)
{
    for (;;) {
        const int player = state.game.random(core::kPlayerSlots, "New Resource Discoverer Rand");
        if (state.isLiving(player))
            return player;
    }
}

/// By preference a tile that the discoverer works, else one that it owns, else any.
GameTile* findNewDeposit(GameState& state, int good)
{
    World& world = state.world;
    // One shuffled order serves all three passes below, so the first match in each is a random
    // pick among the tiles that qualify. The shuffle and the discoverer both draw from the game's
    // generator, so swapping them would change the outcome for the same random state.
    const std::vector<int> order = core::shuffledIndexes(
        world.tileCount(), [&](int n) { return state.game.random(n, "New Resource Tile Shuffle"); });
    const int discoverer = drawDiscoverer(state);

    const auto firstSite = [&](auto isWanted) -> GameTile* {
        for (const int index : order) {
            GameTile& tile = world.tileAtIndex(index);
            if (isWanted(tile) && world.checkResourceSite(tile.pos(), good))
                return &tile;
        }
        return nullptr;
    };
    GameTile* site = firstSite([&](const GameTile& tile) { return tile.owner() == discoverer && tile.workedBy != -1; });
    if (!site)
        site = firstSite([&](const GameTile& tile) { return tile.owner() == discoverer; });
    return site ? site : firstSite([](const GameTile&) { return true; });
}

// With no suitable site the good is simply not replaced. The player is told only if the tile's
// owner is local and can already see this resource.
void discoverDeposit(GameState& state, int good)
{
    GameTile* tile = findNewDeposit(state, good);
    if (!tile)
        return;
    tile->setResource(good);
    ++state.world.goodTileCounts[good];
    if (state.isLocal(tile->owner()) && tile->getVisibleResource(tile->owner()) == good)
        state.notifier.mapMessage(tile->pos(), "GOODAPPEARED", {state.scenario.goods[good].name});
}

} // namespace

void World::tileChanged(TilePos pos)
{
    ++m_terrainChanges;
    tileAt(pos).refreshWorkingCity();
    m_state.network.tileChanged(pos);
    for (const TilePos near : spiral(pos, core::kSightArea))
        computeSightMask(near);
    recountSightAround(m_state, pos);
}

// Expects the tiles to carry their new continent ids already, while `formerIds` holds the old id
// of each tile by tile index.
void World::continentsChanged(const std::vector<int>& formerIds)
{
    m_continentTiles.clear();
    ++m_continentNumbering;

    // Each continent is the successor of the one that gave it the most tiles.
    std::map<std::pair<int, int>, int> shared;
    std::vector<int> formerIdOf(continents.size(), -1);
    for (int index = 0; index < tileCount(); ++index) {
        const int id = tileAtIndex(index).continentId();
        const int count = ++shared[{id, formerIds[index]}];
        // A running maximum: former ids 3, 5, 5 on one new continent make 3 the leader at count 1,
        // then 5 at count 2. A tie keeps the earlier leader. When a continent splits, several new
        // ones may name the same predecessor and each inherits its plan.
        if (count > shared[{id, formerIdOf[id]}])
            formerIdOf[id] = formerIds[index];
    }

    recountSightAtSea(m_state);
    // Must precede the count below, which indexes citiesPerContinent by the new ids.
    m_state.game.resizeContinents(continentCount());
    for (const City& city : m_state.cities)
        ++m_state.game.citiesPerContinent[city.continent()];
    for (int player = 0; player < core::kPlayerSlots; ++player) {
        if (Leader& leader = m_state.leader(player); leader.continentSlots > 0)
            renumberContinents(leader, formerIdOf);
    }
}

void World::setTileTerrain(core::TerrainType terrain, TilePos pos)
{
    const core::TerrainType oldBase = tileAt(pos).baseTerrain();
    setTerrainType(pos, terrain);
    if (tileAt(pos).baseTerrain() == oldBase)
        return;
    // The neighbours carry Pinned only while finishTerrain runs. That call takes no position, so
    // the flags are what marks these tiles out for it.
    for (const TilePos near : neighbours(pos))
        tileAt(near).setFlags(TileFlag::Pinned);
    finishTerrain();
    for (const TilePos near : neighbours(pos))
        tileAt(near).clearFlags(TileFlag::Pinned);
}

void World::depleteResource(TilePos pos, bool notify)
{
    GameTile& tile = tileAt(pos);
    if (!tile.hasResource())
        return;
    const int good = tile.resource();
    tile.setResource(-1);
    --goodTileCounts[good];
    if (Colony* colony = m_state.colonies.objectAt(tile.colonyId()))
        colony->remove();

    // `notify` silences only the loss; a replacement found below is still announced by its own
    // rule.
    if (notify)
        m_state.notifier.mapMessage(pos, "GOODDISAPPEARED", {m_state.scenario.goods[good].name});
    if (m_state.scenario.goods[good].isStrategic())
        discoverDeposit(m_state, good);
    // Comes last so that one update covers both the lost deposit and a new one.
    m_state.network.updateResources();
}

} // namespace rules
