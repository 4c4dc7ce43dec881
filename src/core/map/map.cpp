/*
 * Creates, copies and clears the tiles of a map, and searches the surroundings of a position.
 * Tiles are reached through the pointers in m_tiles, and new ones come from the virtual
 * newTiles(), so a derived map can supply its own kind. Whoever calls newTiles() must store its
 * result in m_tiles, because the former addresses no longer hold.
 */
#include "core/map/map.h"

#include "base/math.h"
#include "core/scenario/rule_set.h"

namespace core {

Map& Map::operator=(const Map& other)
{
    if (this == &other)
        return *this;
    header() = other.header();
    characteristics = other.characteristics;
    goodTileCounts = other.goodTileCounts;
    continents = other.continents;
    // Only the Tile part is copied into the new tiles. When the copy constructor gets here, the
    // call runs Map's own newTiles(), as virtual calls do during construction.
    m_tiles = newTiles(other.tileCount());
    for (int index = 0; index < tileCount(); ++index)
        tileAtIndex(index) = other.tileAtIndex(index);
    return *this;
}

std::vector<Tile*> Map::newTiles(int count)
{
    m_storage.assign(count, Tile());
    std::vector<Tile*> tiles;
    tiles.reserve(count);
    for (Tile& tile : m_storage)
        tiles.push_back(&tile);
    return tiles;
}

bool Map::createTiles(int count)
{
    // A grid holds width * height / 2 tiles, hence the halved limit.
    const bool possible = count > 0 && count <= kMaxMapSide * kMaxMapSide / 2;
    m_tiles = newTiles(possible ? count : 0);
    tileCountRoot = base::intSqrt(tileCount());
    return possible;
}

void Map::reset(const RuleSet& rules)
{
    goodTileCounts.assign(rules.goods.size(), 0);
    createAllTiles();
    wrapFlags = kDefaultWrap;
}

void Map::release()
{
    goodTileCounts.clear();
    continents.clear();
    landmassCount = -1;
    m_tiles = newTiles(0);
}

void Map::setDefaults()
{
    MapHeader defaults;
    // These two describe the tiles and continents that the map already has, which this call leaves
    // alone.
    defaults.landmassCount = landmassCount;
    defaults.tileCountRoot = tileCountRoot;
    header() = defaults;
}

void Map::clear(TerrainType terrain, bool recompute)
{
    reserved = 0;
    generatorSeed = 0;
    // The count stays but the tiles are replaced, so references to the old ones must not be kept.
    m_tiles = newTiles(tileCount());
    for (Tile* tile : m_tiles)
        tile->reset(terrain);
    if (recompute) {
        // Without this step `continents` still describes the terrain from before.
        computeContinents();
        finishTerrain();
    }
}

void Map::setTerrainType(TilePos pos, TerrainType terrain)
{
    tileAt(pos).setTerrainType(terrain);
    tileChanged(pos);
}

bool Map::lakeNear(TilePos pos, int count) const
{
    // Relies on up-to-date continents. The water test comes first because a small island would
    // pass the size test too.
    return spiral(pos, count).any([this](TilePos near) {
        return tileAt(near).isWater() && continentAt(near).size <= kMaxLakeSize;
    });
}

bool Map::riverNear(TilePos pos, int count) const
{
    return spiral(pos, count).any([this](TilePos near) { return tileAt(near).hasRiver(); });
}

bool Map::waterNear(TilePos pos, int count) const
{
    return spiral(pos, count).any([this](TilePos near) { return tileAt(near).isWater(); });
}

} // namespace core
