#include "rules/world/game_tile.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "rules/world/colony.h"

namespace rules {
namespace {

using core::TileFlag;

constexpr core::TileFlags kRoads = {TileFlag::Road, TileFlag::Railroad};
constexpr core::TileFlags kYieldImprovements = {TileFlag::Road, TileFlag::Railroad, TileFlag::Mine,
                                                TileFlag::Irrigation};

} // namespace

GameTile::GameTile(GameState& state, core::TilePos pos)
    : m_x(static_cast<std::int16_t>(pos.x)), m_y(static_cast<std::int16_t>(pos.y)), m_state(&state)
{
    tradeNetworkIds.fill(-1);
}

bool GameTile::hasOverlay(core::Overlay kind) const
{
    if (kind == core::Overlay::Road)
        return hasRoad();
    return kind == core::Overlay::Railroad ? hasRailroad() : Tile::hasOverlay(kind);
}

bool GameTile::holderCanBuild(core::Job job) const
{
    const int holder = hasCity() ? cityOwner() : colonyOwner();
    return holder < 0 || m_state->leader(holder).hasTech(m_state->scenario.workerJob(job).requiredTech);
}

int GameTile::cityOwner() const
{
    const City* city = m_state->cities.objectAt(cityId());
    return city ? city->m_cOwner : -1;
}

int GameTile::colonyOwner() const
{
    const Colony* colony = m_state->colonies.objectAt(colonyId());
    return colony ? colony->owner : -1;
}

int GameTile::getVisibleResource(int player) const
{
    const bool known =
        hasResource() && m_state->leader(player).hasTech(m_state->scenario.goods[resource()].requiredTech);
    return known ? resource() : -1;
}

bool GameTile::hasUsableRoad(int player) const
{
    return hasRoad() && (player == core::kBarbarians || owner() == 0 || !m_state->leader(player).isAtWarWith(owner()));
}

bool GameTile::holdsContinentCity(int player) const
{
    return hasCity() && m_state->leader(player).m_aiContinentTarget[continentId()] == cityId();
}

core::TerrainType GameTile::clearedTerrain() const
{
    return Tile::clearedTerrain(m_state->scenario);
}

core::TerrainType GameTile::warmedTerrain() const
{
    return Tile::warmedTerrain(m_state->scenario);
}

void GameTile::refreshWorkingCity()
{
    if (City* city = m_state->cities.objectAt(workedBy))
        city->collectTileYields();
}

void GameTile::setFlags(core::TileFlags mask)
{
    const bool hadRoad = hasRoad();
    Tile::setFlags(mask);
    if (mask.hasAny(kRoads) && !hadRoad)
        m_state->network.roadChanged(pos());
    if (mask.hasAny(kYieldImprovements))
        refreshWorkingCity();
    if (City* city = m_state->cities.objectAt(workedBy); city && mask.has(TileFlag::Pollution)) {
        city->stopWorkingTile(m_state->world.neighbourIndex(city->pos(), pos(), core::kWorkArea));
        city->arrangeWorkers(false);
    }
}

void GameTile::clearFlags(core::TileFlags mask)
{
    const bool hadRoad = hasRoad();
    Tile::clearFlags(mask);
    if (mask.hasAny(kRoads) && hadRoad)
        m_state->network.roadChanged(pos());
    if (mask.hasAny(kYieldImprovements))
        refreshWorkingCity();
    if (!mask.has(TileFlag::Pollution))
        return;
    for (const core::TilePos near : m_state->world.around(pos(), core::kWorkArea)) {
        if (City* city = m_state->cities.objectAt(m_state->world.tileAt(near).cityId()))
            city->arrangeWorkers(false);
    }
}

void GameTile::setResource(int good)
{
    Tile::setResource(good);
    m_state->world.m_resourceTiles.reset();
    refreshWorkingCity();
}

void GameTile::setTerrainType(core::TerrainType terrain)
{
    m_state->world.setTerrainType(pos(), terrain);
}

} // namespace rules
