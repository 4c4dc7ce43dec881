/*
 * Gives a continent of at least `kLargeContinentSize` one lake tile when none of its fields has
 * fresh water and a site can be found. The tiles of each continent are shuffled beforehand, so
 * taking the first match is a random choice.
 */
#include "core/map/map.h"
#include "core/mapgen/map_random.h"
#include "core/mapgen/stages.h"
#include "core/scenario/rule_set.h"

#include <algorithm>

namespace core {
namespace {

constexpr std::uint32_t kLakeSeed = 1984;

/// As it is, or once it has been cleared.
bool isIrrigable(const Tile& tile, const RuleSet& rules)
{
    const bool canBeCleared = tile.clearedTerrain(rules) != TerrainType::None;
    return rules.terrain(canBeCleared ? tile.baseTerrain() : tile.terrain()).irrigationBonus > 0;
}

/// The lake goes inland, where it can amid fields.
void ensureFreshWater(Map& map, const RuleSet& rules, const std::vector<TilePos>& landmass)
{
    const auto isField = [&](TilePos pos) { return isIrrigable(map.tileAt(pos), rules); };
    const auto isWateredField = [&](TilePos pos) { return map.hasFreshWater(pos) && isField(pos); };
    const auto isInland = [&](TilePos pos) {
        return !map.tileAt(pos).hasRiver() && !map.waterNear(pos, kNeighbourhood);
    };
    const auto isAmidFields = [&](TilePos pos) {
        return isInland(pos) && !map.spiral(pos, kNeighbourhood).any([&](TilePos near) { return !isField(near); });
    };

    // One field that already has fresh water is enough to leave the landmass alone.
    if (std::any_of(landmass.begin(), landmass.end(), isWateredField))
        return;
    // A site amid fields needs the whole of `kNeighbourhood` irrigable. Failing that, any inland
    // tile will do, and without one the landmass gets no lake.
    auto site = std::find_if(landmass.begin(), landmass.end(), isAmidFields);
    if (site == landmass.end())
        site = std::find_if(landmass.begin(), landmass.end(), isInland);
    if (site != landmass.end())
        map.tileAt(*site).setTerrainType(TerrainType::Coast);
}

} // namespace

void makeLakes(Map& map, const RuleSet& rules)
{
    std::vector<std::vector<TilePos>> shuffledByContinent(map.continents.size());
    for (const TilePos pos : MapRandom(map.generatorSeed + kLakeSeed, 3).shuffledTiles(map))
        shuffledByContinent[map.tileAt(pos).continentId()].push_back(pos);

    for (int id = 0; id < map.continentCount(); ++id) {
        if (map.continent(id).size >= kLargeContinentSize)
            ensureFreshWater(map, rules, shuffledByContinent[id]);
    }
    // Recomputed only after the loop, because `shuffledByContinent` is grouped by the old ids.
    map.computeContinents();
}

} // namespace core
