#pragma once

#include "core/map/characteristics.h"
#include "core/map/map_grid.h"
#include "core/map/tile.h"

#include <array>
#include <cstdint>
#include <vector>

namespace core {

struct RuleSet;

/// The largest body of water that counts as a lake.
inline constexpr int kMaxLakeSize = 20;
/// The smallest landmass that gets luxuries, camps, a lake of its own and, by preference, starting locations.
inline constexpr int kLargeContinentSize = 75;

/// A landmass or a body of water.
struct Continent {
    std::int32_t isLand = 1;
    std::int32_t size = 0;

    bool isLake() const { return isLand == 0 && size <= kMaxLakeSize; }
    bool operator==(const Continent&) const = default;
};

/// Why a city or a colony may not stand on a tile.
enum class SiteCheck { Allowed, NoResource, Occupied, Water, Mountains, NextToCity, InTerritory };

/// What files say about a map as a whole.
struct MapHeader : MapGrid {
    /// A tile index for each player slot, -1 for none.
    using StartTiles = std::array<std::int32_t, 32>;
    static constexpr StartTiles kNoStarts = [] {
        StartTiles tiles{};
        tiles.fill(-1);
        return tiles;
    }();

    std::int32_t landmassCount = -1; ///< Also the id of the largest body of water; -1 when there is none.
    std::int32_t startDistance = 1;
    std::int32_t startCount = 1;
    std::int32_t tileCountRoot = 0;
    std::int32_t reserved = 0;
    StartTiles startTiles = kNoStarts;
    std::uint32_t generatorSeed = 0;

    bool operator==(const MapHeader&) const = default;
};

/// A grid of tiles with its continents: the map of a scenario, of the editor, and the base of the game's world.
/// Positions and indexes are not checked; pass them wrapped and on the map.
class Map : public MapHeader {
public:
    WorldCharacteristics characteristics;
    std::vector<std::int32_t> goodTileCounts; ///< For each good, the number of tiles that carry it.
    std::vector<Continent> continents;        ///< By id. Once sorted, landmasses come first, and larger before smaller.

    Map() = default;
    Map(const Map& other) : MapHeader() { *this = other; }
    /// Copies into tiles of this map's own kind, so a world can take over a scenario's map.
    Map& operator=(const Map& other);
    virtual ~Map() = default;

    MapHeader& header() { return *this; }
    const MapHeader& header() const { return *this; }

    // Making a map

    /// Replaces the tiles by `count` new ones, all ocean. False, leaving none, for a count that no map has.
    bool createTiles(int count);
    bool createAllTiles() { return createTiles(width * height / 2); }
    /// New tiles for the present size, the default wrapping, and a count of 0 for each good.
    void reset(const RuleSet& rules);
    /// Frees the tiles, the continents and the counts of goods.
    void release();
    /// Gives the header the values of a new map; `landmassCount` and `tileCountRoot` stay.
    void setDefaults();
    /// Makes every tile a bare one of `terrain`; with `recompute`, also redoes the continents and the art.
    void clear(TerrainType terrain, bool recompute);

    // Tiles

    int tileCount() const { return static_cast<int>(m_tiles.size()); }
    Tile& tileAtIndex(int index) { return *m_tiles[index]; }
    const Tile& tileAtIndex(int index) const { return *m_tiles[index]; }
    Tile& tileAt(TilePos pos) { return tileAtIndex(indexOf(pos)); }
    const Tile& tileAt(TilePos pos) const { return tileAtIndex(indexOf(pos)); }
    /// `Tile::setTerrainType`, followed by `tileChanged`.
    void setTerrainType(TilePos pos, TerrainType terrain);

    int goodTileCount(int good) const { return goodTileCounts[good]; }
    void setGoodTileCount(int good, int count) { goodTileCounts[good] = count; }

    // Continents and terrain art

    int continentCount() const { return static_cast<int>(continents.size()); }
    const Continent& continent(int id) const { return continents[id]; }
    const Continent& continentAt(TilePos pos) const { return continent(tileAt(pos).continentId()); }
    /// Finds the landmasses and bodies of water, sorts them, and gives each tile the id of its own.
    void computeContinents();
    /// Removes the neighbourhoods that the art cannot draw, then chooses every tile's `terrainArt`. May change
    /// terrain and, where that turns land into water or back, renumber the continents.
    void finishTerrain();

    // Surroundings. `count` is the length of the spiral that is searched, the tile itself included.

    bool lakeNear(TilePos pos, int count) const;
    bool riverNear(TilePos pos, int count) const;
    bool waterNear(TilePos pos, int count) const;
    /// A river on the tile, or a lake on or beside it.
    bool hasFreshWater(TilePos pos) const { return tileAt(pos).hasRiver() || lakeNear(pos, kNeighbourhood); }

    // Sites

    SiteCheck checkCitySite(TilePos pos, int player) const;
    SiteCheck checkColonySite(TilePos pos, const RuleSet& rules) const;
    bool checkHutSite(TilePos pos) const;
    bool checkCampSite(TilePos pos) const;
    bool checkResourceSite(TilePos pos, int good, const RuleSet& rules) const;

protected:
    /// Replaces the storage of the tiles by `count` new ones, and gives their addresses.
    virtual std::vector<Tile*> newTiles(int count);
    /// Called after `setTerrainType`.
    virtual void tileChanged(TilePos /*pos*/) {}
    /// Called after `computeContinents`, with the id that each tile had before.
    virtual void continentsChanged(const std::vector<int>& /*formerIds*/) {}
    /// The owner of the colony on a tile; -1 on a map that knows no players.
    virtual int colonyOwnerAt(TilePos /*pos*/) const { return -1; }

private:
    Continent fillContinent(TilePos start, int id);
    void sortContinents();

    std::vector<Tile> m_storage;
    std::vector<Tile*> m_tiles; ///< Into `m_storage`, or into a derived map's richer tiles.
};

} // namespace core
