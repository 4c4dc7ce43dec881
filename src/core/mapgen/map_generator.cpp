/*
 * Runs the terrain stages in turn on one shared map, each building on what earlier ones left
 * there. Flood plains need the rivers, which need land and climate. Start locations come last,
 * once the ground is settled.
 */
#include "core/mapgen/map_generator.h"

#include "core/map/map.h"
#include "core/mapgen/stages.h"

namespace core {
namespace {

void makeFloodPlains(Map& map)
{
    for (const TilePos pos : map.positions()) {
        Tile& tile = map.tileAt(pos);
        if (tile.hasRiver() && tile.terrain() == TerrainType::Desert)
            tile.setTerrainType(TerrainType::FloodPlain);
    }
}

} // namespace

void generateMap(Map& map, const RuleSet& rules, std::uint32_t seed, const GeneratorHooks& hooks)
{
    const auto progress = [&hooks] {
        if (hooks.showProgress)
            hooks.showProgress();
    };

    map.clear(TerrainType::Ocean, false);
    // Set before the first stage, because the stages seed their draws from it.
    map.generatorSeed = seed;
    resolveCharacteristics(map);
    progress();
    makeLandAndWater(map);
    if (map.characteristics.landForm.actual == LandForm::Continents)
        separateMainLandmasses(map);
    progress();
    makeCoasts(map);
    progress();
    makeHillsAndMountains(map);
    progress();
    {
        // Must start as all `kNoRegion`, since `makeRegions` skips any tile already numbered.
        TileRegions regions(map.tileCount(), kNoRegion);
        progress();
        makeRegions(map, regions);
        progress();
        makeClimate(map, regions);
        progress();
    }
    progress();
    makeLakes(map, rules);
    progress();
    makeRivers(map);
    progress();
    makeFloodPlains(map);
    progress();
    map.finishTerrain();
    progress();
    placeGoods(map, rules);
    progress();
    const SiteValue byTerrain = [&](TilePos pos) { return terrainSiteValue(map, rules, pos); };
    // Slot 0 gets no new location here, but still joins the shuffle.
    placeStartLocations(map, rules, hooks.siteValue ? hooks.siteValue : byTerrain, 1, 0);
    // The fourteenth call, matching `kGeneratorSteps`; a stage added with its own call must raise
    // that constant.
    progress();
}

} // namespace core
