/*
 * Builds whole worlds from fixed recipes and judges them in two ways: against recorded checksums,
 * and against rules that a sound map keeps. A recipe passes through generate, which sets up an
 * ocean map and runs generateMap on it, and checksumOf then condenses the result into one number.
 * The soundness helpers walk tiles, neighbours and continents for several sizes of world. The last
 * two tests bypass the full generator and call makeLakes and placeStartLocations on small uniform
 * maps, where the outcome can be worked out by hand.
 */
#include "core/mapgen/map_generator.h"

#include "base/bytes.h"
#include "core/mapgen/stages.h"
#include "tests/core/map/small_map.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace core {
namespace {

// The tests fill this by position, so the order of the fields matters. Leaving out wrap gives
// kDefaultWrap, whereas an explicit {} gives an empty set of flags.
struct Recipe {
    std::uint32_t seed;
    int width, height, startCount, startDistance;
    base::Flags<WrapFlag> wrap = kDefaultWrap;
};

/// With every setting left to chance.
Map generate(const Recipe& recipe, const GeneratorHooks& hooks = {})
{
    Map map = uniformMap(TerrainType::Ocean, recipe.width, recipe.height);
    map.startCount = recipe.startCount;
    map.startDistance = recipe.startDistance;
    map.wrapFlags = recipe.wrap;
    map.characteristics = {{Climate::Random},       {BarbarianActivity::Random}, {LandForm::Random},
                           {OceanCoverage::Random}, {Temperature::Random},       {WorldAge::Random}};
    generateMap(map, mapRules(), recipe.seed, hooks);
    return map;
}

// Goes through text, so the layout of TileData in memory has no influence. The order of tiles and
// fields does: adding, dropping or reordering a field changes the recorded checksums even if the
// worlds stay the same.
std::uint64_t checksumOf(const Map& map)
{
    std::string text;
    for (const TilePos pos : map.positions()) {
        const TileData& tile = map.tileAt(pos).data();
        text += fmt::format("{} {} {} {} {}\n", tile.flags.bits(), tile.riverFlags, tile.resource, tile.terrainArt,
                            tile.continentId);
    }
    for (const int start : map.startTiles)
        text += fmt::format("{}\n", start);
    return base::checksum(base::asBytes(text));
}

// Players share seeds, so the world that a seed stands for must never change.
TEST(MapGenerator, ASeedAlwaysGivesTheSameWorld)
{
    const std::pair<Recipe, std::uint64_t> worlds[] = {
        {{1, 60, 60, 4, 12}, 0x044fcc40103b8fdd},                             // pangaea
        {{2, 100, 100, 8, 16}, 0x4fd8dc8cfac984fc},                           // archipelago
        {{3, 80, 64, 6, 10, {WrapFlag::X, WrapFlag::Y}}, 0x3170e2600f3360c1}, // continents
        {{4, 16, 16, 3, 4}, 0x4f46e014023b3517},
        {{5, 48, 40, 5, 8, {}}, 0x94836d9b08cd881d},
    };
    for (const auto& [recipe, checksum] : worlds) {
        int steps = 0;
        // The first hook depends on nothing but the position, which keeps the world repeatable:
        // (3, 2) gives (21 + 26) % 23 = 1. The second counts calls, and the total must be
        // kGeneratorSteps whatever the size of the map.
        const Map map = generate(recipe, {[](TilePos pos) { return (pos.x * 7 + pos.y * 13) % 23; }, [&] { ++steps; }});
        EXPECT_EQ(checksumOf(map), checksum) << "seed " << recipe.seed;
        EXPECT_EQ(steps, kGeneratorSteps);
    }
}

void expectSoundTile(const Map& map, TilePos pos)
{
    const Tile& tile = map.tileAt(pos);
    EXPECT_EQ(map.continentAt(pos).isLand != 0, tile.isLand());
    EXPECT_FALSE(tile.terrain() == TerrainType::Desert && tile.hasRiver());
    // The art number packs two parts, split at the low byte, and each has its own limit. 0x0850 is
    // the highest that passes: 8 above the low byte and 80 in it.
    EXPECT_LE(tile.terrainArt() >> 8, 8);
    EXPECT_LE(tile.terrainArt() & 0xFF, 80);
    for (const auto [direction, near] : map.neighbours(pos).indexed()) {
        const Tile& other = map.tileAt(near);
        // Rivers run along tile edges, so neighbours that touch at a corner are left out.
        if (isEdgeDirection(direction) && tile.hasRiverTowards(direction)) {
            EXPECT_TRUE(other.hasRiverTowards(oppositeDirection(direction))) << "a river has two banks";
        }
        // Looking from the land side is enough, as the caller visits every position of the map.
        if (tile.isLand()) {
            EXPECT_TRUE(other.isLand() || other.terrain() == TerrainType::Coast) << "land meets the open sea";
        }
        if (tile.baseTerrain() == TerrainType::Tundra && other.isLand()) {
            EXPECT_TRUE(other.baseTerrain() == TerrainType::Tundra || other.baseTerrain() == TerrainType::Grassland)
                << "tundra meets dry land";
        }
    }
}

/// Landmasses come first, the largest first, and each luxury keeps to one of them.
void expectSoundContinents(const Map& map, const RuleSet& rules)
{
    for (int id = 1; id < map.continentCount(); ++id) {
        const Continent& before = map.continent(id - 1);
        const Continent& after = map.continent(id);
        // Pairs compare isLand first and size second. The sequence (1, 20), (1, 12), (0, 300)
        // passes, because a large sea ranks below the smallest landmass.
        EXPECT_GE(std::pair(before.isLand, before.size), std::pair(after.isLand, after.size));
    }
    EXPECT_EQ(map.landmassCount, std::ranges::count(map.continents, 1, &Continent::isLand));
    std::vector<std::set<int>> continentsOfGood(rules.goods.size());
    for (const TilePos pos : map.positions()) {
        if (const int good = map.tileAt(pos).resource(); good >= 0 && rules.goods[good].isLuxury())
            continentsOfGood[good].insert(map.tileAt(pos).continentId());
    }
    // A luxury that lies nowhere on the map has an empty set and passes too.
    for (const std::set<int>& continents : continentsOfGood)
        EXPECT_LE(continents.size(), 1U);
}

TEST(MapGenerator, WorldsOfEverySizeAreSound)
{
    const RuleSet rules = mapRules();
    // The unsigned arithmetic wraps on purpose: the first seed is 4294954951, the second
    // 4294962870, and the third passes 2^32 and becomes 3493. Sizes that occur twice therefore get
    // different worlds.
    std::uint32_t seed = 0U - 12345; // This one makes a fractal field's own seed 0.
    for (const int side : {40, 60, 60, 80, 80, 100, 100, 130, 160, 256}) {
        SCOPED_TRACE(seed);
        const Recipe recipe = {seed, side, side, 8, side / 8};
        const Map map = generate(recipe);
        // The second world is built from scratch, so a difference would mean that something
        // besides the recipe has an influence.
        EXPECT_EQ(checksumOf(map), checksumOf(generate(recipe)));
        EXPECT_TRUE(map.characteristics.isValid());

        std::vector<int> goods(rules.goods.size());
        for (const TilePos pos : map.positions()) {
            expectSoundTile(map, pos);
            if (map.tileAt(pos).hasResource())
                ++goods[map.tileAt(pos).resource()];
        }
        // Compares whole vectors, so the map's table must also have one entry for each good of the
        // rules.
        EXPECT_EQ(goods, map.goodTileCounts);
        expectSoundContinents(map, rules);

        // Players start at slot 1, hence the + 1. The set drops duplicates, so its size equals
        // startCount only if all the starts differ.
        const std::set<int> starts(map.startTiles.begin() + 1, map.startTiles.begin() + 1 + recipe.startCount);
        EXPECT_EQ(std::ssize(starts), recipe.startCount);
        for (const int start : starts)
            EXPECT_TRUE(start >= 0 && map.tileAtIndex(start).isLand() && map.tileAtIndex(start).isStartingLocation());
        seed += 7919;
    }
}

TEST(MapGenerator, ALandmassWithoutFreshWaterGetsOneLake)
{
    Map map = uniformMap(TerrainType::Sea);
    paint(map, {4, 4}, {27, 27}, TerrainType::Hills);
    for (const TilePos pos : map.spiral({10, 10}, kNeighbourhood))
        map.setTerrainType(pos, TerrainType::Forest);

    // The second run finds the lake of the first and must not add another. The count stays at 3:
    // the sea, the landmass and the lake.
    for (int run = 0; run < 2; ++run) {
        makeLakes(map, mapRules());
        EXPECT_EQ(map.continentCount(), 3);
        EXPECT_TRUE(map.continentAt({10, 10}).isLake()) << "amid the only land that could be irrigated";
    }
}

TEST(StartLocations, KeepApartWhileTheyCanAndSlotOneGetsAPoorerSite)
{
    Map map = uniformMap(TerrainType::Plains);
    map.startCount = 4;
    map.startDistance = 6;
    // By value. The first lies in the top row, and the third is too close to the second until the last pass.
    const std::vector<TilePos> sites = {{20, 0}, {4, 4}, {6, 4}, {20, 10}, {10, 24}};
    // Sites are worth 5 down to 1 in list order. For any other tile, find returns the end, which
    // makes the value 0.
    const auto value = [&](TilePos pos) {
        return static_cast<int>(sites.end() - std::find(sites.begin(), sites.end(), pos));
    };
    placeStartLocations(map, mapRules(), value, 1, 0);

    // Of the five sites, the one in the top row is passed over. {6, 4} lies two columns from {4,
    // 4}, less than the distance of 6, so it is taken last, and the last site goes to slot 1.
    EXPECT_EQ(map.positionOf(map.startTiles[1]), sites[2]) << "the site that was placed last";
    // Compared as sets, because the order within slots 2 to 4 is of no concern here.
    EXPECT_EQ(std::set(map.startTiles.begin() + 2, map.startTiles.begin() + 5),
              (std::set{map.indexOf(sites[1]), map.indexOf(sites[3]), map.indexOf(sites[4])}));
    // Slot 0 and the slots after startCount hold -1 for no start.
    EXPECT_EQ(map.startTiles[0], -1);
    EXPECT_EQ(map.startTiles[5], -1);
}

} // namespace
} // namespace core
