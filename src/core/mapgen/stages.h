#pragma once

// The stages of the map generator, in the order in which `generateMap` runs them. Each draws from generators of its
// own, seeded from the map's `generatorSeed`.

#include <vector>

namespace core {

class Map;
struct RuleSet;

/// For each tile index, the number of the tile's region within its continent.
using TileRegions = std::vector<int>;
inline constexpr int kNoRegion = -1;

/// Settles the settings that were left to chance.
void resolveCharacteristics(Map& map);
/// Raises grassland from the ocean, with sea over the shallows.
void makeLandAndWater(Map& map);
/// Floods the second largest landmass where it comes close to the largest.
void separateMainLandmasses(Map& map);
/// Lines the land with coast, and the coast with sea.
void makeCoasts(Map& map);
void makeHillsAndMountains(Map& map);
/// Cuts the land into small patches, so that terrain does not change from each tile to the next.
void makeRegions(const Map& map, TileRegions& regions);
/// Gives each region its terrain, plants the forests and caps the mountains with snow.
void makeClimate(Map& map, const TileRegions& regions);
/// Digs a lake into each large landmass that has no fresh water to irrigate from.
void makeLakes(Map& map, const RuleSet& rules);
void makeRivers(Map& map);
/// The end of `makeRivers`: marks the corners of tiles that a river passes through.
void joinRiverCorners(Map& map);
/// The two halves of `Map::finishTerrain`.
void smoothTerrainEdges(Map& map);
void assignTerrainArt(Map& map);
/// Scatters the resources, the goody huts and the bonus grassland.
void placeGoods(Map& map, const RuleSet& rules);

} // namespace core
