/*
 * Checks which pieces of art the map drawer picks for a tile or corner, in what order and at what
 * offset, without any graphics. The fixture is itself a `MapTileDrawer`: it answers the drawer's
 * questions from plain fields and notes each call that would draw. A case changes the map or those
 * fields, calls `draw` with the layers of interest and compares the notes. Positions with x + y
 * even are tiles; odd ones are corners between four tiles, where ground and rivers are drawn. The
 * expected cell numbers depend on the map seed, so changing it, or how variants are drawn, alters
 * them.
 */
#include "core/mapdraw/map_tile_drawer.h"

#include "tests/core/map/small_map.h"

#include <gmock/gmock.h>

#include <map>

namespace core {
namespace {

using base::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ArtSet;
using Ground = TerrainType;

struct Drawn {
    ArtSet set;
    int kind;
    int cell;
    // Stays zero in expectations where a piece is drawn at the tile's own point. Taller art starts
    // higher, such as mountains at -24.
    Point at{};

    bool operator==(const Drawn&) const = default;
    friend void PrintTo(const Drawn& drawn, std::ostream* out)
    {
        *out << "set " << static_cast<int>(drawn.set) << " kind " << drawn.kind << " cell " << drawn.cell << " at "
             << drawn.at.x << ',' << drawn.at.y;
    }
};

constexpr TilePos kHere{10, 10};
// All sixteen layer bits.
constexpr MapLayers kEverything = MapLayers::fromBits(0xFFFF);

/// A renderer that only takes notes, on a grassland map of 32 x 32. The variants that the tests expect are those of
/// its seed.
class MapTileDrawerTest : public testing::Test, public MapTileDrawer {
protected:
    // Base classes are built before members, so the map and rules can be attached only in the
    // body, once they exist. The drawer sees later changes to both, which the cases rely on when
    // they edit `world` and `rules`.
    MapTileDrawerTest()
    {
        world.generatorSeed = 1234;
        attachMap(world, rules);
    }

    Tile& tile(TilePos pos) { return world.tileAt(pos); }
    void put(Ground terrain, std::initializer_list<TilePos> places)
    {
        for (const TilePos pos : places)
            tile(pos).setTerrainType(terrain);
    }
    // Sets flags directly, without the implications and exclusions that `setOverlay` applies; a
    // tile can so hold a railroad without a road.
    void put(TileFlag flag, std::initializer_list<TilePos> places)
    {
        for (const TilePos pos : places)
            tile(pos).setFlags(flag);
    }

    // Draws with the origin at zero, so the noted points are offsets from the tile. Handing out
    // the notes also empties them, so each call returns just its own pieces.
    std::vector<Drawn> draw(TilePos pos, MapLayers layers)
    {
        drawTileLayers(pos, {}, layers);
        return std::exchange(m_drawn, {});
    }

    RuleSet rules = mapRules();
    Map world = uniformMap(Ground::Grassland);
    bool zoomedOut = false;
    bool reduced = false;
    bool yieldMarks = false;
    int era = 0;
    std::map<int, TileFlags> remembered; ///< By tile index, where the viewer is out of date.
    std::vector<std::uint32_t> passes;
    // Unlike the pieces, this is never emptied: it gathers the hooks of successive draws within a
    // case.
    std::string calls;

private:
    bool isZoomedOut() const override { return zoomedOut; }
    bool isReducedView() const override { return reduced; }
    bool showsYieldMarks() const override { return yieldMarks; }
    int buildingEra() const override { return era; }
    // Falls back to the true overlays where nothing is remembered, so a case has to list only the
    // tiles on which the viewer is wrong.
    TileFlags overlaysAt(TilePos pos, Knowledge knowledge) const override
    {
        const auto found = remembered.find(world.indexOf(pos));
        return knowledge == Knowledge::Viewers && found != remembered.end() ? found->second
                                                                            : world.tileAt(pos).overlays();
    }
    // Takes note of the pass and draws no tiles, so `drawView` is tested for its passes alone.
    void drawTiles(MapLayers layers) override { passes.push_back(layers.bits()); }
    void drawPiece(ArtPiece piece, Point at) override { m_drawn.push_back({piece.set, piece.kind, piece.cell, at}); }
    void drawCity(TilePos, Point) override { calls += "city "; }
    void drawGridCell(TilePos, Point) override { calls += "grid "; }
    void drawRangeOutline(TilePos, Point) override { calls += "range "; }
    void afterGrid(TilePos, Point) override { calls += "after "; }

    std::vector<Drawn> m_drawn;
};

TEST_F(MapTileDrawerTest, AViewTakesFivePassesAndAnEmptyMapNone)
{
    drawView();
    reduced = true;
    drawView();
    world.release();
    drawView();
    // The first five masks do not overlap and together make 0xFFFF: each layer is drawn in exactly
    // one pass. The reduced view keeps the passes but drops six of the eleven layers of the third.
    // After `release` nothing is added.
    EXPECT_THAT(passes, ElementsAre(0x9, 0x4, 0xFEF0, 0x2, 0x100, 0x9, 0x4, 0x5070, 0x2, 0x100));
}

TEST_F(MapTileDrawerTest, ATilesLayersComeInOrder)
{
    put(Ground::Hills, {kHere});
    tile(kHere).setFlags({TileFlag::Railroad, TileFlag::Mine, TileFlag::Fortress, TileFlag::GoodyHut,
                          TileFlag::BarbarianCamp, TileFlag::Pollution});
    put(TileFlag::Road, {{12, 10}});
    tile(kHere).setColonyId(0);
    tile(kHere).setResource(kSalt);
    rules.goods[kSalt].icon = 17;
    // Of the four edge neighbours only the south-east one has another owner, so a single border
    // piece is expected, cell 6.
    for (const TilePos pos : {kHere, {9, 9}, {11, 9}, {9, 11}})
        tile(pos).setOwner(3);
    // Fortress and colony are both expected with cell 3, so the era does not go into the cell
    // number as it stands.
    era = 9;

    // The list is ordered: later pieces cover earlier ones. The road has cell 2 because it joins
    // the plain road to the east, a neighbour the railroad does not join. The resource uses the
    // good's icon, 17, not its number, and sits centred in the tile.
    EXPECT_THAT(draw(kHere, kEverything),
                ElementsAre(Drawn{Hills, 0, 0, {0, -8}}, Drawn{Territory, 0, 6, {0, -8}}, Drawn{Roads, 0, 2},
                            Drawn{Railroads, 0, 0}, Drawn{Mine, 0, 0}, Drawn{Fortress, 0, 3}, Drawn{GoodyHuts, 0, 4},
                            Drawn{Camp, 0, 0}, Drawn{Colony, 0, 3}, Drawn{Pollution, 0, 9},
                            Drawn{Resources, 0, 17, {40, 8}}));

    // There are only six goods; a number beyond them draws nothing instead of reading past the
    // list.
    tile(kHere).setResource(99);
    EXPECT_THAT(draw(kHere, MapLayer::Resources), IsEmpty());
}

TEST_F(MapTileDrawerTest, RangesAreBrokenByAFixedPatternEvenAcrossTheSeam)
{
    world.clear(Ground::Mountains, false);
    // Cells are masks of four edges. On a map full of mountains every edge could join, 15, so a
    // lower number shows where the pattern breaks the range: 5 is 1 + 4, two edges joined and two
    // broken.
    for (const auto& [pos, joins] : {std::pair{kHere, 5}, {{8, 10}, 15}, {{13, 9}, 1}, {{0, 8}, 13}, {{31, 11}, 12}})
        EXPECT_THAT(draw(pos, MapLayer::Mountains), ElementsAre(Drawn{Mountains, 0, joins, {0, -24}}));
    EXPECT_THAT(draw(kHere, MapLayer::Hills), IsEmpty());

    zoomedOut = true;
    tile(kHere).setOwner(1);
    // An owned tile with no owned neighbours gets all four borders. Zoomed out, offsets are
    // halved, from -8 to -4.
    EXPECT_THAT(draw(kHere, MapLayer::Borders),
                ElementsAre(Drawn{Territory, 0, 1, {0, -4}}, Drawn{Territory, 0, 2, {0, -4}},
                            Drawn{Territory, 0, 5, {0, -4}}, Drawn{Territory, 0, 6, {0, -4}}));
}

TEST_F(MapTileDrawerTest, AMountainWearsTheWoodsThatSurroundIt)
{
    using enum TerrainType;
    // One open neighbour, such as plains, leaves the mountain bare. Otherwise the commoner wood
    // wins, and hills and mountains have no say: two forests against one jungle give forest.
    const struct {
        std::array<TerrainType, 4> neighbours;
        ReliefCover cover;
    } cases[] = {
        {{Hills, Hills, Mountains, Hills}, ReliefCover::Bare},   {{Forest, Forest, Forest, Plains}, ReliefCover::Bare},
        {{Forest, Forest, Jungle, Hills}, ReliefCover::Forest},  {{Jungle, Hills, Hills, Hills}, ReliefCover::Jungle},
        {{Forest, Jungle, Forest, Jungle}, ReliefCover::Jungle}, // by the draw
    };
    put(Mountains, {kHere});
    for (const auto& [neighbours, cover] : cases) {
        for (std::size_t side = 0; side < neighbours.size(); ++side)
            put(neighbours[side], {kHere + tileSpiral[kEdgeDirections[side]]});
        EXPECT_EQ(draw(kHere, MapLayer::Mountains).at(0).kind, static_cast<int>(cover));
    }
    put(TileFlag::SnowCapped, {kHere});
    // Snow overrides the woods: the neighbours are still those of the last case.
    EXPECT_EQ(draw(kHere, MapLayer::Mountains).at(0).kind, 3);
}

TEST_F(MapTileDrawerTest, WoodsKeepBackFromShoresAndFromSlopesBehindThem)
{
    zoomedOut = true;
    put(Ground::Plains, {kHere});
    // Plains go first on purpose of the row: forest keeps the ground it is set on, and plains
    // select kind 1.
    put(Ground::Forest, {kHere});
    put(Ground::Hills, {{11, 11}});
    // Hills to the south-east lie in front of the woods and do not change the set; the same hills
    // to the north-west will.
    EXPECT_THAT(draw(kHere, MapLayer::Woods), ElementsAre(Drawn{Forest, 1, 5, {0, -12}}));
    put(Ground::Hills, {{9, 9}});
    EXPECT_THAT(draw(kHere, MapLayer::Woods), ElementsAre(Drawn{JoinedForest, 1, 7, {0, -12}}));
    put(TileFlag::Pine, {kHere});
    // Pine goes ahead of the slope rule, as the hills at {9, 9} are still there.
    EXPECT_THAT(draw(kHere, MapLayer::Woods), ElementsAre(Drawn{PineForest, 1, 8, {0, -12}}));

    // Jungle at {9, 9} also replaces the hills, so neither slope nor shore is left until coast is
    // put at {9, 11}.
    put(Ground::Jungle, {kHere, {9, 9}});
    EXPECT_THAT(draw(kHere, MapLayer::Woods), ElementsAre(Drawn{Jungle, 0, 5, {0, -12}}));
    put(Ground::Coast, {{9, 11}});
    EXPECT_THAT(draw(kHere, MapLayer::Woods), ElementsAre(Drawn{JoinedJungle, 0, 8, {0, -12}}));

    // A file may put a jungle on other ground than grassland; it takes that ground's row, as a forest does.
    for (const auto& [floor, row] : {std::pair{Ground::Plains, 1}, {Ground::Tundra, 2}}) {
        // Writes the terrain into bits 12 to 15 and the ground into bits 8 to 11, keeping the
        // other flags. `setTerrainType` cannot produce this state, since it gives jungle a base of
        // grassland.
        const std::uint32_t others = tile(kHere).data().flags.bits() & ~0xFF00U;
        tile(kHere).data().flags = TileFlags::fromBits(others | static_cast<std::uint32_t>(Ground::Jungle) << 12 |
                                                       static_cast<std::uint32_t>(floor) << 8);
        EXPECT_THAT(draw(kHere, MapLayer::Woods), ElementsAre(Drawn{JoinedJungle, row, 8, {0, -12}}));
    }
}

TEST_F(MapTileDrawerTest, ACornerShowsItsSouthTilesGroundAndIceAtThePoles)
{
    tile(kHere).setTerrainArt(3 << 8 | 41);
    // The corner {10, 9} takes its art from the tile just south of it, {10, 10}: sheet 3 from
    // above the low byte, cell 41 from the byte itself.
    EXPECT_THAT(draw({10, 9}, kEverything), ElementsAre(Drawn{BaseTerrain, 3, 41}));

    // Entry 0 is the ground; the ice follows, over it.
    EXPECT_EQ(draw({5, 0}, MapLayer::Ground).at(1), (Drawn{PolarIce, 0, 2, {-64, -32}}));
    EXPECT_EQ(draw({4, 1}, MapLayer::Ground).at(1), (Drawn{PolarIce, 0, 12, {-64, -32}}));
    EXPECT_EQ(draw({5, 30}, MapLayer::Ground).at(1), (Drawn{PolarIce, 0, 24, {-64, 32}}));
    // The tile to the south would be {4, 32}, off the map, so there is ice but no ground.
    EXPECT_THAT(draw({4, 31}, MapLayer::Ground), ElementsAre(Drawn{PolarIce, 0, 18, {-64, 32}}));
    EXPECT_EQ(draw({5, 2}, MapLayer::Ground).size(), 1U);

    // With the y seam joined, the south tile of the last row is {4, 0}, whose art appears, and the
    // ice is gone.
    world.wrapFlags.set(WrapFlag::Y);
    tile({4, 0}).setTerrainArt(7);
    EXPECT_THAT(draw({4, 31}, MapLayer::Ground), ElementsAre(Drawn{BaseTerrain, 0, 7}));
    // Assigning replaces all the flags, where `set` added one. X alone brings no ice, although the
    // starting flags did, so ice depends on a flag as well.
    world.wrapFlags = WrapFlag::X;
    EXPECT_THAT(draw({4, 31}, MapLayer::Ground), IsEmpty());
}

TEST_F(MapTileDrawerTest, RiversRiseRunFloodAndReachTheSea)
{
    constexpr TilePos kCorner{8, 11};
    constexpr TilePos kNorthTile{8, 10};
    constexpr TilePos kSouthTile{8, 12};
    // This edge runs between {8, 10} and {7, 11} and ends at the corner under test, where it
    // counts as bit 1.
    tile(kNorthTile).addRiverFlags(riverBit(kSouthWest));
    EXPECT_THAT(draw(kCorner, MapLayer::LateRivers), ElementsAre(Drawn{Rivers, 1, 1}));
    put(Ground::Coast, {kSouthTile});
    // Coast at the corner turns the same river into a delta, kind 0.
    EXPECT_THAT(draw(kCorner, MapLayer::LateRivers), ElementsAre(Drawn{Rivers, 0, 1}));

    put(Ground::Grassland, {kSouthTile});
    tile(kSouthTile).addRiverFlags(riverBit(kNorthEast));
    // The south tile's north-east edge meets the corner from the other side and adds 8: 1 + 8 = 9.
    EXPECT_THAT(draw(kCorner, MapLayer::LateRivers), ElementsAre(Drawn{Rivers, 1, 9}));
    EXPECT_THAT(draw(kCorner, {MapLayer::EarlyRivers, MapLayer::Floodplains}), IsEmpty());

    put(Ground::FloodPlain, {kNorthTile});
    EXPECT_THAT(draw(kCorner, MapLayer::Floodplains), ElementsAre(Drawn{Floodplains, 0, 1}));
    put(Ground::Mountains, {kSouthTile});
    // A mountain at the corner moves the river from the late layer to the early one, so it is
    // drawn in one of them, never in both.
    EXPECT_THAT(draw(kCorner, MapLayer::LateRivers), IsEmpty());
    EXPECT_THAT(draw(kCorner, MapLayer::EarlyRivers), ElementsAre(Drawn{Rivers, 0, 9}));

    tile({20, 10}).setFlags(TileFlags::fromBits(0x8000000));
    // A piece with no edge joined, cell 0, at the corner below the tile and not at the one above.
    EXPECT_EQ(draw({20, 11}, MapLayer::LateRivers).at(0).cell, 0);
    EXPECT_THAT(draw({20, 9}, MapLayer::LateRivers), IsEmpty());
}

TEST_F(MapTileDrawerTest, RailsReplaceTheRoadsBetweenThem)
{
    put(TileFlag::Road, {kHere});
    // A road without neighbours still gets a piece, cell 0; in a city such a lone piece is left
    // out.
    EXPECT_THAT(draw(kHere, MapLayer::Roads), ElementsAre(Drawn{Roads, 0, 0}));
    tile(kHere).setCityId(0);
    put(TileFlag::Railroad, {kHere});
    EXPECT_THAT(draw(kHere, MapLayer::Roads), IsEmpty());

    put(TileFlag::Road, {{11, 9}});
    put(TileFlag::Railroad, {{10, 8}});
    // Each kind keeps its own mask of eight directions, north-east being 1 and north 128. A
    // neighbour with a railroad counts for the railroad alone.
    EXPECT_THAT(draw(kHere, MapLayer::Roads), ElementsAre(Drawn{Roads, 0, 1}, Drawn{Railroads, 0, 128}));
    for (const TilePos pos : world.neighbours(kHere))
        put(TileFlag::Railroad, {pos});
    // With all eight joined the mask is 255, and a variant from 0 to 15 is added; the seed gives 8
    // here.
    EXPECT_THAT(draw(kHere, MapLayer::Roads), ElementsAre(Drawn{Railroads, 0, 255 + 8}));
}

TEST_F(MapTileDrawerTest, TheViewerSeesWhatItRemembersButNoCampThatIsGone)
{
    put(TileFlag::Mine, {kHere});
    remembered[world.indexOf(kHere)] = {TileFlag::Irrigation, TileFlag::BarbarianCamp, TileFlag::Pollution};
    put(TileFlag::Irrigation, {{9, 9}, {11, 9}});
    put(TileFlag::Pollution, {{9, 11}});
    // The mine is real but not remembered, so it is not drawn. The camp is remembered but no
    // longer there, and a camp needs both. Pollution keeps the tile's variant, 9, and gains 8
    // beside a polluted neighbour.
    EXPECT_THAT(draw(kHere, kEverything), ElementsAre(Drawn{Irrigation, 2, 1}, Drawn{Pollution, 0, 9 + 8}));
}

TEST_F(MapTileDrawerTest, OnlyBonusGrasslandIsMarkedWhileTheMarksAreOff)
{
    EXPECT_THAT(draw(kHere, MapLayer::FlatDetail), IsEmpty());
    put(TileFlag::BonusGrassland, {kHere});
    // The kind does not name a terrain by itself: 3 is bonus grassland here and desert once the
    // marks are on.
    EXPECT_THAT(draw(kHere, MapLayer::FlatDetail), ElementsAre(Drawn{FlatDetail, 3, 0}));

    yieldMarks = true;
    for (const auto& [terrain, row] :
         {std::pair{Ground::Grassland, 1}, {Ground::Plains, 2}, {Ground::Desert, 3}, {Ground::FloodPlain, 5}}) {
        put(terrain, {kHere});
        EXPECT_THAT(draw(kHere, MapLayer::FlatDetail), ElementsAre(Drawn{FlatDetail, row, 0}));
    }
}

TEST_F(MapTileDrawerTest, TheRangeIsOutlinedAcrossTheSeamUntilItIsHidden)
{
    tile({30, 10}).setCityId(0);
    // Across the seam {30, 10} is one ring from {0, 10}, within the range of 1; {28, 10} is two
    // rings away and gets no outline.
    showRange(1, {0, 10});
    draw({30, 10}, kEverything);
    draw({28, 10}, kEverything);
    hideRange();
    reduced = true;
    draw({0, 10}, kEverything);
    // The first four words belong to the first tile and fix the order of the hooks. The centre
    // itself, drawn last, has no outline because the range was hidden by then.
    EXPECT_EQ(calls, "city grid range after grid after grid ");
}

} // namespace
} // namespace core
