/*
 * Exercises the map as a whole: copying, grouping tiles into continents, the checks for where
 * cities, huts, camps and resources may go, and the pass that makes terrain fit its surroundings.
 * The cases start from a map of one terrain, change single tiles or paint rectangles, then ask the
 * map or run `finishTerrain`. Distances in the site checks are counted in rings, (|dx| + |dy|) /
 * 2. `setTerrainType` on its own leaves the continents as they were, so a case that needs them
 * calls `computeContinents` or goes through `paint`, which does so.
 */
#include "tests/core/map/small_map.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using enum TerrainType;
using testing::ElementsAre;

TEST(Map, ACopyHasTilesOfItsOwn)
{
    const Map first = uniformMap(Plains);
    Map copy = first;
    copy.setTerrainType({4, 4}, Hills);
    EXPECT_EQ(first.tileAt({4, 4}).terrain(), Plains);
    // A tile that neither map touched still holds equal data, so the copy takes the contents along
    // and does not start afresh.
    EXPECT_EQ(copy.tileAt({6, 4}).data(), first.tileAt({6, 4}).data());
    EXPECT_EQ(copy.continents, first.continents);
}

TEST(Continents, LandJoinsAtCornersAndWaterDoesNot)
{
    Map map = uniformMap(Coast, 16, 16);
    // A ring of four land tiles, touching at their corners, around one of water; and two tiles across the seam.
    for (const TilePos pos : {TilePos{7, 7}, {9, 7}, {9, 9}, {7, 9}, {0, 2}, {14, 2}})
        map.setTerrainType(pos, Plains);
    map.computeContinents();

    // Land comes before water in the list. Of 128 tiles six are land; the other 122 split into 121
    // and the one at {8, 8}, which touches more coast only at its corners.
    EXPECT_THAT(map.continents, ElementsAre(Continent{1, 4}, Continent{1, 2}, Continent{0, 121}, Continent{0, 1}));
    EXPECT_EQ(map.landmassCount, 2);
    EXPECT_EQ(map.tileAt({8, 8}).continentId(), 3);
    // {7, 7} borders the enclosed single tile of water, while {0, 2} has only the large body
    // beside it.
    EXPECT_TRUE(map.hasFreshWater({7, 7}));
    EXPECT_FALSE(map.hasFreshWater({0, 2}));
    // `uniformMap` never computes continents, and until that is done the count is -1, not 0.
    EXPECT_EQ(uniformMap(Plains).landmassCount, -1);
}

TEST(Sites, ACityNeedsFreeLowLandAwayFromOthers)
{
    Map map = uniformMap(Plains);
    map.tileAt({10, 10}).setCityId(0);
    map.setTerrainType({11, 11}, Mountains);
    map.setTerrainType({9, 9}, Coast);
    map.tileAt({20, 20}).setOverlay(Overlay::BarbarianCamp);
    map.tileAt({22, 22}).setColonyId(0);
    // The order of the checks shows here: {9, 9} and {11, 11} both touch the city, yet water and
    // mountains are reported ahead of `NextToCity`. {13, 11} is two rings away, which is enough.
    const std::pair<TilePos, SiteCheck> cases[] = {{{10, 10}, SiteCheck::Occupied},  {{20, 20}, SiteCheck::Occupied},
                                                   {{22, 22}, SiteCheck::Occupied},  {{9, 9}, SiteCheck::Water},
                                                   {{11, 11}, SiteCheck::Mountains}, {{12, 10}, SiteCheck::NextToCity},
                                                   {{13, 11}, SiteCheck::Allowed}};
    for (const auto& [pos, check] : cases)
        EXPECT_EQ(map.checkCitySite(pos, 1), check) << pos.x << ", " << pos.y;
}

TEST(Sites, HutsAndCampsKeepTheirDistance)
{
    Map map = uniformMap(Plains, 48, 48);
    map.tileAt({10, 10}).setOverlay(Overlay::GoodyHut);
    // {16, 10} is three rings from the hut and {18, 10} four, so the fourth ring is the first one
    // free.
    EXPECT_FALSE(map.checkHutSite({16, 10}));
    EXPECT_TRUE(map.checkHutSite({18, 10}));

    // At this size: two rings from any border, and five from another camp.
    map.tileAt({10, 30}).setOwner(1);
    EXPECT_FALSE(map.checkCampSite({14, 30}));
    EXPECT_TRUE(map.checkCampSite({16, 30}));
    map.tileAt({30, 10}).setOverlay(Overlay::BarbarianCamp);
    // Ten rows apart is five rings, still too near; {30, 22} is the sixth ring.
    EXPECT_FALSE(map.checkCampSite({30, 20}));
    EXPECT_TRUE(map.checkCampSite({30, 22}));
}

TEST(Sites, ResourcesShunOtherKinds)
{
    const RuleSet rules = mapRules();
    Map map = uniformMap(Grassland);
    map.tileAt({10, 10}).setResource(kDyes);
    map.tileAt({20, 20}).setFlags(TileFlag::BonusGrassland);
    const struct {
        TilePos pos;
        int good;
        bool allowed;
    } cases[] = {{{12, 10}, kDyes, true},   {{12, 10}, kHerds, false}, {{14, 10}, kHerds, true},
                 {{18, 10}, kSalt, false},  {{20, 10}, kSalt, true},   {{10, 10}, kDyes, false},
                 {{20, 20}, kGrain, false}, {{24, 24}, kOre, false}};
    for (const auto& [pos, good, allowed] : cases)
        EXPECT_EQ(map.checkResourceSite(pos, good, rules), allowed) << pos.x << ", " << pos.y << ": " << good;
}

TEST(Sites, IslandsGetNoLuxuriesAndFarWaterNothing)
{
    const RuleSet rules = mapRules();
    Map map = uniformMap(Sea);
    paint(map, {10, 10}, {14, 14}, Grassland);
    // Grassland permits dyes, so it is the size of the island, 13 tiles, that rules them out.
    EXPECT_FALSE(map.checkResourceSite({12, 12}, kDyes, rules));
    EXPECT_FALSE(map.checkCampSite({12, 12}));
    // Both tiles are two rings from land, but {18, 12} reaches it only through a corner of the
    // ring, offset {4, 0}. Water counts as near within the second ring less its corners.
    EXPECT_TRUE(map.checkResourceSite({17, 13}, kShoals, rules));
    EXPECT_FALSE(map.checkResourceSite({18, 12}, kShoals, rules));
}

TEST(FinishTerrain, PutsGrasslandAroundTundraAndCoastAroundLand)
{
    Map map = uniformMap(Ocean);
    paint(map, {8, 8}, {15, 20}, Tundra);
    paint(map, {16, 8}, {22, 20}, Plains);
    map.setTerrainType({15, 15}, Forest);
    map.finishTerrain();

    // Tundra may not touch plains, not even at a corner: {14, 14} meets them at {16, 14} and turns
    // to grassland. The forest next to it keeps its cover and changes only the ground below.
    EXPECT_EQ(map.tileAt({14, 14}).terrain(), Grassland);
    EXPECT_EQ(map.tileAt({15, 15}).terrain(), Forest);
    EXPECT_EQ(map.tileAt({15, 15}).baseTerrain(), Grassland);
    EXPECT_EQ(map.tileAt({6, 14}).terrain(), Coast);
    EXPECT_EQ(map.tileAt({10, 14}).terrainArt(), 0) << "the tundra sheet, all four corners tundra";
    // The art number holds the sheet above the low byte and the cell within it. The cell has a
    // base-3 digit for each of four tiles; coast is digit 2, here at weight 3, hence 6.
    EXPECT_EQ(map.tileAt({8, 14}).terrainArt(), 2 * 3) << "the same, with coast to the north-west";
    EXPECT_EQ(map.tileAt({28, 28}).terrainArt() >> 8, 8) << "the sheet of open ocean";
}

TEST(FinishTerrain, APinnedTileMakesItsNeighbourGiveWay)
{
    Map map = uniformMap(Tundra);
    map.setTerrainType({10, 10}, Desert);
    // The pins must be set before `finishTerrain`, which then leaves these tiles alone and changes
    // the desert instead.
    for (const TilePos pos : map.neighbours({10, 10}))
        map.tileAt(pos).setFlags(TileFlag::Pinned);
    map.finishTerrain();
    EXPECT_EQ(map.tileAt({10, 10}).terrain(), Grassland);
    EXPECT_EQ(map.tileAt({10, 8}).terrain(), Tundra);
}

TEST(FinishTerrain, RepairsACornerOfFourGrounds)
{
    Map map = uniformMap(Grassland);
    paint(map, {9, 9}, {9, 9}, Desert);
    paint(map, {11, 9}, {11, 9}, Plains);
    // Copied before any coast is painted, so that both halves start from the same desert, plains
    // and grassland.
    Map drowned = map;

    paint(map, {10, 8}, {10, 8}, Coast);
    map.finishTerrain();
    // No art covers four different grounds around one corner, here coast, desert, plains and
    // grassland, so the south tile takes over a neighbour's.
    EXPECT_EQ(map.tileAt({10, 10}).terrain(), Desert) << "on an even row it copies the north-west";

    paint(drowned, {10, 10}, {10, 10}, Coast);
    drowned.finishTerrain();
    EXPECT_EQ(drowned.tileAt({10, 10}).terrain(), Grassland) << "water between land copies the north";
    // `paint` had counted the water as a continent of its own; one is left because `finishTerrain`
    // counts again after its repairs.
    EXPECT_EQ(drowned.continentCount(), 1);
}

} // namespace
} // namespace core
