/*
 * Ties the plain tile to the running game. The flag and overlay setters note the old state, let
 * `core::Tile` make the change, then report to the world what differs; the flag setters also tell
 * the trade network and the cities. The questions look up the tile's city or colony by id and
 * answer -1 where there is none.
 */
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

static_assert(sizeof(GameTile) == 64, "a tile no longer fits one cache line");

GameTile::GameTile(World& world, core::TilePos pos)
    : m_x(static_cast<std::int16_t>(pos.x)), m_y(static_cast<std::int16_t>(pos.y)), m_world(&world)
{}

GameState& GameTile::state() const
{
    return m_world->m_state;
}

bool GameTile::hasOverlay(core::Overlay kind) const
{
    // Asked through `hasRoad` and `hasRailroad`, so one that the city or colony here could not
    // build reads as absent.
    if (kind == core::Overlay::Road)
        return hasRoad();
    return kind == core::Overlay::Railroad ? hasRailroad() : Tile::hasOverlay(kind);
}

bool GameTile::holderCanBuild(core::Job job) const
{
    // A job that needs no technology, such as a road, is open to any holder, who then need not be found.
    const int tech = state().scenario.workerJob(job).requiredTech;
    if (tech < 0)
        return true;
    // Read off the table of who knows what rather than the holder's own record, which a search along railroads would
    // otherwise fetch for every city that it passes.
    const int holder = hasCity() ? cityOwner() : colonyOwner();
    const std::vector<core::PlayerSet>& knownBy = state().game.techKnownBy;
    // An id that leads to no holder leaves the job open, while a technology past the end of the
    // table counts as known to nobody: with 80 entries, number 80 fails.
    return holder < 0 || (tech < std::ssize(knownBy) && knownBy[tech].has(holder));
}

int GameTile::cityOwner() const
{
    const City* city = state().cities.objectAt(cityId());
    return city ? city->ownerId : -1;
}

int GameTile::colonyOwner() const
{
    const Colony* colony = state().colonies.objectAt(colonyId());
    return colony ? colony->owner : -1;
}

int GameTile::getVisibleResource(int player) const
{
    // The good is looked up only once the tile is known to have one.
    const bool known = hasResource() && state().leader(player).hasTech(state().scenario.goods[resource()].requiredTech);
    return known ? resource() : -1;
}

bool GameTile::hasUsableRoad(int player) const
{
    // This asks for the true road, not the one the player remembers. Barbarians use any road, and
    // on land of owner 0 no war is looked for.
    return hasRoad() && (player == core::kBarbarians || owner() == 0 || !state().leader(player).isAtWarWith(owner()));
}

bool GameTile::holdsContinentCity(int player) const
{
    return hasCity() && state().leader(player).continentTarget[continentId()] == cityId();
}

core::TerrainType GameTile::clearedTerrain() const
{
    return Tile::clearedTerrain(state().scenario);
}

core::TerrainType GameTile::warmedTerrain() const
{
    return Tile::warmedTerrain(state().scenario);
}

void GameTile::refreshWorkingCity()
{
    if (City* city = state().cities.objectAt(workedBy))
        city->collectTileYields();
}

void GameTile::setFlags(core::TileFlags mask)
{
    const bool hadRoad = hasRoad();
    const core::TileFlags before = overlays();
    Tile::setFlags(mask);
    if (overlays() != before)
        m_world->overlaysChanged(*this, before);
    if (mask.has(TileFlag::Chokepoint))
        m_world->chokepointsChanged();
    // Only a tile that had no usable road is news to the network: a railroad laid over a road
    // changes overlays and yields but is not reported here.
    if (mask.hasAny(kRoads) && !hadRoad)
        state().network.roadChanged(pos());
    if (mask.hasAny(kYieldImprovements))
        refreshWorkingCity();
    if (City* city = state().cities.objectAt(workedBy); city && mask.has(TileFlag::Pollution)) {
        // The city knows its tiles by their place in its own spiral, so the index is counted from
        // the city, not from here.
        city->stopWorkingTile(m_world->neighbourIndex(city->pos(), pos(), core::kWorkArea));
        city->arrangeWorkers(false);
    }
}

void GameTile::clearFlags(core::TileFlags mask)
{
    const bool hadRoad = hasRoad();
    const core::TileFlags before = overlays();
    Tile::clearFlags(mask);
    if (overlays() != before)
        m_world->overlaysChanged(*this, before);
    if (mask.has(TileFlag::Chokepoint))
        m_world->chokepointsChanged();
    // `hadRoad` was read before the change, as the road may be gone by now. Losing just the
    // railroad is reported too, though the road remains.
    if (mask.hasAny(kRoads) && hadRoad)
        state().network.roadChanged(pos());
    if (mask.hasAny(kYieldImprovements))
        refreshWorkingCity();
    if (!mask.has(TileFlag::Pollution))
        return;
    // Pollution drove the worker off, so `workedBy` need not name a city that wants the tile back;
    // those near enough to work it are asked instead.
    for (const core::TilePos near : m_world->around(pos(), core::kWorkArea)) {
        if (City* city = state().cities.objectAt(m_world->tileAt(near).cityId()))
            city->arrangeWorkers(false);
    }
}

void GameTile::setOverlay(core::Overlay kind)
{
    const core::TileFlags before = overlays();
    Tile::setOverlay(kind);
    if (overlays() != before)
        m_world->overlaysChanged(*this, before);
}

void GameTile::clearOverlay(core::Overlay kind)
{
    const core::TileFlags before = overlays();
    const core::TerrainType terrainBefore = terrain();
    Tile::clearOverlay(kind);
    if (overlays() != before)
        m_world->overlaysChanged(*this, before);
    // A flood plain that loses its river is desert again, and the world hears of it as of any change of terrain.
    if (terrain() != terrainBefore)
        m_world->tileChanged(pos());
}

void GameTile::setResource(int good)
{
    Tile::setResource(good);
    // The world's kept list of resource tiles is out of date now. Players' access to goods is not
    // shared out anew here; `TradeNetwork::updateResources` does that.
    m_world->m_resourceTiles.reset();
    refreshWorkingCity();
}

void GameTile::setTerrainType(core::TerrainType terrain)
{
    // Unlike the other setters, this leaves even the change itself to the world.
    m_world->setTerrainType(pos(), terrain);
}

} // namespace rules
