// The shape of the world: its settings, land and water, coasts and relief.

#include "base/math.h"
#include "core/map/map.h"
#include "core/mapgen/fractal_field.h"
#include "core/mapgen/map_random.h"
#include "core/mapgen/stages.h"

#include <algorithm>

namespace core {
namespace {

constexpr std::uint32_t kSettingsSeed = 52376;
constexpr std::uint32_t kLandSeed = 52376;
constexpr std::uint32_t kMaskSeed = 12345;
constexpr std::uint32_t kReliefSeed = 10101010;

// `Choice::Random` must come right after the real choices, as its number serves as their count. A
// fixed setting draws nothing, which shifts the draws of the settings resolved after it.
template <typename Choice>
void resolve(WorldSetting<Choice>& setting, MapRandom& random)
{
    setting.actual = setting.selected == Choice::Random ? static_cast<Choice>(random.below(base::toInt(Choice::Random)))
                                                        : setting.selected;
}

/// How much of the height field lies below the land, and below the shallows.
struct SeaLevel {
    // A pair of 82 and 67 leaves about 18 percent of the field as land and 15 as shallow sea.
    int landPercent;
    int shallowPercent;
};
/// By `OceanCoverage`.
constexpr std::array<SeaLevel, 3> kSeaLevels = {{{82, 67}, {72, 57}, {62, 47}}};
/// Above this share of the height field, a tile now and then is an inland sea.
constexpr int kHighlandPercent = 96;
constexpr int kInlandSeaOdds = 50;

FractalField buildHeights(const Map& map, std::uint32_t seed)
{
    const LandForm form = map.characteristics.landForm.actual;
    FractalFlags flags = {FractalFlag::PeriodicX, map.wrapsY() ? FractalFlag::PeriodicY : FractalFlag::LowPoles};
    flags.set(FractalFlag::SecondChannel, form == LandForm::Continents);
    if (form == LandForm::Archipelago)
        return FractalField::build(map.width, map.height, 3, flags, ~seed);

    // Without `LowPoles` the mask keeps its noise at the top and bottom edges, so the channels
    // meander there too.
    const auto mask = FractalField::build(map.width, map.height, 2, flags & FractalFlag::PeriodicY, seed + kMaskSeed);
    FractalField heights = FractalField::build(map.width, map.height, 2, flags, ~seed, &mask);
    // Both fields carry the channels of the same mask, so their mean keeps them deep; an unmasked
    // field would fill them halfway.
    if (form == LandForm::Continents)
        heights.blendWith(FractalField::build(map.width, map.height, 3, flags, seed, &mask));
    return heights;
}

/// Builds height fields until one has its shore away from the middle heights, and is less choosy as it goes on.
FractalField chooseHeights(const Map& map, int landPercent)
{
    constexpr std::uint32_t kSeedStep = 113;
    constexpr int kStrictAttempts = 10;
    constexpr int kLastAttempt = 15;
    constexpr int kMiddleLevel = 100;
    for (int attempt = 0;; ++attempt) {
        FractalField heights = buildHeights(map, map.generatorSeed + attempt * kSeedStep);
        const int margin = attempt < kStrictAttempts ? 30 : 20;
        // Attempts 0 to 9 need a shore level under 70 or over 130, attempts 10 to 14 one under 80
        // or over 120. Attempt 15 is taken whatever it holds, which ends the loop.
        if (attempt == kLastAttempt || std::abs(heights.levelForPercent(landPercent) - kMiddleLevel) > margin)
            return heights;
    }
}

/// Shares of the relief field. Hills lie in a thin band of low ground and below the mountains; the very top is flat.
struct Relief {
    int lowHillsFrom;
    int lowHillsTo;
    int hillsFrom;
    int mountainsFrom;
    int mountainsTo;
};
/// By `WorldAge`.
constexpr std::array<Relief, 3> kReliefPercents = {{{18, 28, 55, 65, 77}, {20, 25, 63, 70, 77}, {21, 24, 66, 70, 74}}};

TerrainType terrainAtHeight(int height, const Relief& levels)
{
    // The top is tested first, since its heights would also pass the tests below. With levels 50,
    // 64, 160, 180 and 200, a height of 60 or 170 is hills, 190 is mountains, and 100 or 210 is
    // grassland.
    if (height > levels.mountainsTo)
        return TerrainType::Grassland;
    if (height >= levels.mountainsFrom)
        return TerrainType::Mountains;
    if (height >= levels.hillsFrom || (height >= levels.lowHillsFrom && height <= levels.lowHillsTo))
        return TerrainType::Hills;
    return TerrainType::Grassland;
}

} // namespace

void resolveCharacteristics(Map& map)
{
    MapRandom random(map.generatorSeed + kSettingsSeed, 3);
    WorldCharacteristics& settings = map.characteristics;
    // The order of these calls fixes which draw each setting gets, so moving one changes the
    // worlds that come from a seed.
    resolve(settings.oceanCoverage, random);
    resolve(settings.climate, random);
    resolve(settings.age, random);
    resolve(settings.landForm, random);
    resolve(settings.temperature, random);
    resolve(settings.barbarianActivity, random);
}

void makeLandAndWater(Map& map)
{
    const SeaLevel seaLevel = kSeaLevels[base::toInt(map.characteristics.oceanCoverage.actual)];
    const FractalField heights = chooseHeights(map, seaLevel.landPercent);
    const int highland = heights.levelForPercent(kHighlandPercent);
    const int shore = heights.levelForPercent(seaLevel.landPercent);
    const int shallows = heights.levelForPercent(seaLevel.shallowPercent);
    // Looks at heights and not at tiles already set, so the order of the positions does not matter
    // here. A lone tile above the shore keeps the terrain it had, as does one at or below the
    // shallows.
    const auto isAboveShore = [&](TilePos pos) { return heights.sample(pos) > shore; };

    MapRandom random(map.generatorSeed + kLandSeed, 2);
    for (const TilePos pos : map.positions()) {
        const int height = heights.sample(pos);
        // Draws a number only above the highland level, so lower tiles leave the random stream
        // alone.
        const bool isInlandSea = height > highland && random.oneIn(kInlandSeaOdds);
        if (isInlandSea || (height > shallows && height <= shore))
            map.tileAt(pos).setTerrainType(TerrainType::Sea);
        else if (height > shore && map.neighbours(pos).any(isAboveShore))
            map.tileAt(pos).setTerrainType(TerrainType::Grassland);
    }
    map.computeContinents();
}

void separateMainLandmasses(Map& map)
{
    constexpr int kLargest = 0;
    constexpr int kSecondLargest = 1;
    // A map of 100 by 100 gives index 2 + 4 = 6. The index is 4 for the smallest maps and stops at
    // 8 once width and height add up to 400.
    const int reach = spiralCount[std::min((map.width + map.height) / 100, 4) + 4];
    const auto isOnLargest = [&](TilePos pos) { return map.tileAt(pos).continentId() == kLargest; };
    for (const TilePos pos : map.positions()) {
        // Only tiles with id 1 are sunk, so the largest landmass keeps its shape, and the ids stay
        // valid for the test until they are recomputed after the loop.
        if (map.tileAt(pos).continentId() == kSecondLargest && map.around(pos, reach).any(isOnLargest))
            map.tileAt(pos).setTerrainType(TerrainType::Sea);
    }
    map.computeContinents();
}

void makeCoasts(Map& map)
{
    const auto isLand = [&](TilePos pos) { return map.tileAt(pos).isLand(); };
    const auto isCoast = [&](TilePos pos) { return map.tileAt(pos).terrain() == TerrainType::Coast; };
    for (const TilePos pos : map.positions()) {
        if (!isLand(pos) && map.neighbours(pos).any(isLand))
            map.tileAt(pos).setTerrainType(TerrainType::Coast);
    }
    // A second pass, because it needs all coasts in place. It looks for coast and not for sea, so
    // the sea it adds is one tile wide and does not spread.
    for (const TilePos pos : map.positions()) {
        Tile& tile = map.tileAt(pos);
        if (tile.terrain() == TerrainType::Ocean && !tile.has(TileFlag::Pinned) && map.neighbours(pos).any(isCoast))
            tile.setTerrainType(TerrainType::Sea);
    }
}

void makeHillsAndMountains(Map& map)
{
    // There is no `LowPoles` here, so hills and mountains may reach the top and bottom edges.
    const auto heights =
        FractalField::build(map.width, map.height, 2, FractalFlag::PeriodicX, map.generatorSeed + kReliefSeed);
    const Relief& percents = kReliefPercents[base::toInt(map.characteristics.age.actual)];
    // The shares are turned into heights of this very field, so hills and mountains cover much the
    // same part of it whatever the seed.
    const Relief levels = {heights.levelForPercent(percents.lowHillsFrom), heights.levelForPercent(percents.lowHillsTo),
                           heights.levelForPercent(percents.hillsFrom), heights.levelForPercent(percents.mountainsFrom),
                           heights.levelForPercent(percents.mountainsTo)};
    for (const TilePos pos : map.positions()) {
        Tile& tile = map.tileAt(pos);
        // Only grassland, which `makeLandAndWater` lays down as its land, takes relief; water is
        // left as it is.
        if (tile.terrain() == TerrainType::Grassland)
            tile.setTerrainType(terrainAtHeight(heights.sample(pos), levels));
    }
}

} // namespace core
