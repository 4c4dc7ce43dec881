/*
 * Tests the single tile, apart from any map: how its terrain, the ground beneath, its rivers and
 * its overlays constrain each other whenever one is set. Setters act at once, so the cases apply
 * changes in sequence and what remains depends on their order. Only clearing and warming need the
 * rules.
 */
#include "tests/core/map/small_map.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using enum TerrainType;

Tile tileOf(TerrainType terrain)
{
    Tile tile;
    tile.reset(terrain);
    return tile;
}

TEST(Tile, TerrainBringsItsBase)
{
    // Flood plain lies on desert. Forest keeps tundra as its ground but puts grassland in place of
    // desert or coast; hills and jungle bring grassland even over tundra or plains.
    const struct {
        TerrainType before, set, base;
    } cases[] = {{Ocean, Plains, Plains},     {Plains, FloodPlain, Desert}, {Desert, Forest, Grassland},
                 {Tundra, Forest, Tundra},    {Coast, Forest, Grassland},   {Tundra, Hills, Grassland},
                 {Plains, Jungle, Grassland}, {Mountains, Sea, Sea}};
    for (const auto& [before, set, base] : cases) {
        Tile tile = tileOf(before);
        tile.setTerrainType(set);
        EXPECT_EQ(tile.terrain(), set);
        EXPECT_EQ(tile.baseTerrain(), base);
    }
    EXPECT_EQ(Tile().data(), tileOf(Ocean).data());
}

TEST(Tile, DesertIsFloodPlainWhileItHasARiver)
{
    Tile tile = tileOf(Desert);
    tile.addRiverFlags(riverBit(kNorthEast) | riverBit(kNorth));
    EXPECT_EQ(tile.riverFlags(), 0b11);
    EXPECT_EQ(tile.terrain(), FloodPlain);
    // Setting desert again does not stick while a river is left. The tile turns back only once the
    // last river flag goes, not the first.
    tile.setTerrainType(Desert);
    tile.clearRiverFlags(riverBit(kNorth));
    EXPECT_EQ(tile.terrain(), FloodPlain);
    tile.clearRiverFlags(riverBit(kNorthEast));
    EXPECT_EQ(tile.terrain(), Desert);
}

TEST(Tile, OverlaysImplyAndExcludeEachOther)
{
    Tile tile = tileOf(Plains);
    tile.setOverlay(Overlay::Railroad);
    // A railroad brings its road along, hence two bits.
    EXPECT_EQ(tile.overlays().bits(), 0b11U);
    tile.clearOverlay(Overlay::Road);
    tile.setOverlay(Overlay::Irrigation);
    tile.setOverlay(Overlay::Mine);
    // Clearing the road took the railroad with it, and the mine displaced the irrigation;
    // otherwise more flags would remain.
    EXPECT_EQ(tile.overlays(), TileFlag::Mine);
    tile.setOverlay(Overlay::Irrigation);
    // Rivers are not set this way: the call changes nothing.
    tile.setOverlay(Overlay::River);
    EXPECT_EQ(tile.overlays(), TileFlag::Irrigation);
    EXPECT_FALSE(tile.hasOverlay(Overlay::River));
    tile.setOverlay(Overlay::BarbarianCamp);
    EXPECT_EQ(tile.campName(), kGenericCampName);
}

TEST(Tile, ClearingAndWarmingFollowTheRules)
{
    const RuleSet rules = mapRules();
    Tile tile = tileOf(Plains);
    EXPECT_EQ(tile.clearedTerrain(rules), Forest);
    EXPECT_EQ(tile.warmedTerrain(rules), Desert);
    tile.setTerrainType(Forest);
    // Forest set on plains keeps plains as its base, and both clearing and warming, whose rule is
    // `Base`, lead back to it.
    EXPECT_EQ(tile.clearedTerrain(rules), Plains);
    EXPECT_EQ(tile.warmedTerrain(rules), Plains);
    // `mapRules` gives hills neither a job nor a pollution effect, which yields `None`.
    EXPECT_EQ(tileOf(Hills).clearedTerrain(rules), None);
    EXPECT_EQ(tileOf(Hills).warmedTerrain(rules), None);
}

} // namespace
} // namespace core
