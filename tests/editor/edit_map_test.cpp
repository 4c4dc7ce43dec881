/*
 * Checks CEditMap on its own, with no document or window around it. The fixture reads the default
 * rules, hands them to the map and turns the map into bare grassland that does not wrap. The tests
 * then edit tiles, corners, goods or the world size through the map's methods and read the result
 * back from the tiles, the counts per good and the starts. The map works from the rules it was
 * given, so they have to be read and set before it is sized.
 */
#include "editor/document/edit_map.h"

#include "base/path_resolver.h"
#include "core/mapdraw/joins.h"
#include "core/scenario/scenario.h"
#include "core/scenario/validation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace editor {
namespace {

using core::TerrainType;
using core::TilePos;

class EditMapTest : public testing::Test {
protected:
    // The order matters: the world size is an index into the rules' sizes, so the rules come
    // first, and the fill needs the tiles that the reset makes. Wrapping is turned off last, so
    // that a corner such as (-1, 0) lies off the map.
    EditMapTest()
    {
        const std::string folder = base::PathResolver::defaultDataFolder();
        EXPECT_EQ(
            rules.read(base::PathResolver(folder, folder).read(core::kDefaultRulesFile).value(), core::kRulesSections),
            core::ScenarioResult::Ok);
        map.SetRules(&rules);
        map.characteristics.worldSize = 0;
        EXPECT_TRUE(map.ResetToWorldSize());
        map.FillTerrain(static_cast<int>(TerrainType::Grassland), false);
        map.wrapFlags = {};
    }

    // The map is given the address of this member, so it is declared first and thereby destroyed
    // after the map.
    core::BicFile rules;
    CEditMap map;
};

TEST_F(EditMapTest, TerrainItemsBeyondTheTerrainsAreFlaggedTerrains)
{
    struct Case {
        int item;
        TerrainType terrain;
        core::TileFlag flag;
    };
    const Case cases[] = {
        {kBonusGrasslandItem, TerrainType::Grassland, core::TileFlag::BonusGrassland},
        {kSnowCappedMountainsItem, TerrainType::Mountains, core::TileFlag::SnowCapped},
        {kPineForestItem, TerrainType::Forest, core::TileFlag::Pine},
    };
    const TilePos pos{10, 10};
    for (const Case& test : cases) {
        // ApplyTerrainItem only hands back the terrain for the item; setting it is left to the
        // caller. The flag has to survive that second step, or TerrainItem would report the plain
        // terrain.
        const TerrainType terrain = map.ApplyTerrainItem(test.item, pos, false);
        map.setTerrainType(pos, terrain);
        EXPECT_EQ(terrain, test.terrain);
        EXPECT_TRUE(map.tileAt(pos).has(test.flag));
        EXPECT_EQ(map.TerrainItem(pos, false), test.item);
    }
    // Painting plain grassland over bonus grassland counts as the same item only while bonus tiles are randomized.
    map.setTerrainType(pos, map.ApplyTerrainItem(kBonusGrasslandItem, pos, false));
    EXPECT_EQ(map.TerrainItem(pos, true), static_cast<int>(TerrainType::Grassland));
    EXPECT_EQ(map.TerrainItem(pos, false), kBonusGrasslandItem);
}

TEST_F(EditMapTest, RiversJoinCornersAndRefuseCornersOffTheMap)
{
    // Tiles have an even x + y and corners an odd one: (10, 10) is a tile, while (9, 10) and (10,
    // 11) are its west and south corners.
    const TilePos tile{10, 10};
    const TilePos west{9, 10};
    const TilePos south{10, 11};
    EXPECT_TRUE(map.CanPlaceOverlay(tile, core::Overlay::River, west));
    map.AddRiverAtVertex(west);
    EXPECT_TRUE(map.VertexHasRiver(west));
    // One corner alone makes no segment; a river runs along an edge, which needs both of its ends.
    EXPECT_EQ(map.tileAt(tile).riverFlags(), 0);

    map.AddRiverAtVertex(south);
    // The south-west edge of the tile now carries the river, on both of its banks.
    EXPECT_TRUE(map.tileAt(tile).hasRiverTowards(core::kSouthWest));
    EXPECT_TRUE(map.tileAt({9, 11}).hasRiverTowards(core::kNorthEast));
    // From (10, 11) the other end (9, 10) lies one left and one up, hence north-west.
    EXPECT_EQ(map.VertexJoins(south), core::kNorthWestBit);

    // A corner beyond the edge of a map that does not wrap, and a tile position that is no corner.
    EXPECT_FALSE(map.CanPlaceOverlay({0, 0}, core::Overlay::River, {-1, 0}));
    EXPECT_FALSE(map.CanPlaceOverlay(tile, core::Overlay::River, tile));
    map.setTerrainType(tile, TerrainType::Coast);
    EXPECT_FALSE(map.CanPlaceOverlay(tile, core::Overlay::River, west));
}

TEST_F(EditMapTest, GoodsAreCountedForTheGoodsOfTheRules)
{
    const TilePos pos{12, 12};
    int good = 0;
    while (!rules.terrain(TerrainType::Grassland).permits(good))
        ++good;
    ASSERT_TRUE(map.CanPlaceGood(pos, good));
    map.goodTileCounts.clear(); // as a map made under other rules has them
    map.PlaceGood(pos, good);
    ASSERT_EQ(map.goodTileCounts.size(), rules.goods.size());
    EXPECT_EQ(map.goodTileCount(good), 1);
    EXPECT_FALSE(map.CanPlaceGood(pos, good));
    // Goods count from 0, so goodCount() is one past the last.
    EXPECT_FALSE(map.CanPlaceGood({14, 12}, rules.goodCount()));

    // A good that the terrain no longer allows is taken off its tile.
    map.setTerrainType(pos, TerrainType::Ocean);
    // Changing the terrain leaves the good in place; this call removes it, lowers its count and
    // returns true.
    EXPECT_TRUE(map.RevalidateResources());
    EXPECT_EQ(map.tileAt(pos).resource(), -1);
    EXPECT_EQ(map.goodTileCount(good), 0);
}

TEST_F(EditMapTest, AWorldSizeThatTheRulesLackChangesNothing)
{
    const int tiles = map.tileCount();
    // Sizes count from 0, so the count itself is the first index that the rules lack.
    map.characteristics.worldSize = rules.worldSizeCount();
    EXPECT_FALSE(map.ResetToWorldSize());
    EXPECT_EQ(map.tileCount(), tiles);
    EXPECT_EQ(map.tileAt({10, 10}).terrain(), TerrainType::Grassland);
}

TEST_F(EditMapTest, AMapRebuiltSmallerKeepsNoStartsOfTheFormerOne)
{
    map.characteristics.worldSize = 2;
    ASSERT_TRUE(map.ResetToWorldSize());
    map.Generate(77);
    // A start in the later half of the larger map makes the check below meaningful.
    ASSERT_GE(*std::ranges::max_element(map.startTiles), map.tileCount() / 2);

    map.characteristics.worldSize = 0;
    ASSERT_TRUE(map.ResetToWorldSize());
    EXPECT_EQ(map.startTiles, core::MapHeader::kNoStarts);
    EXPECT_EQ(core::findProblemInMap(map, rules), "");
}

} // namespace
} // namespace editor
