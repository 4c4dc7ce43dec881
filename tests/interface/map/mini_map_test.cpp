/*
 * Checks the small map of the world: how its pixels match tiles, what exploring, cities and tints
 * do to its colours, and where the frame of the main view runs. The fixture builds the map at a
 * fixed size, and pixel() draws it afresh into a canvas before reading one point, so each check
 * sees the current state. The frame is left out unless a test passes other options, because it is
 * white like the marks of cities.
 */
#include "interface/map/mini_map_layer.h"
#include "interface/style/interface_art.h"
#include "tests/interface/map/map_test.h"

namespace interface {
namespace {

constexpr std::uint32_t kWhitePixel = 0x7FFF;
/// Grassland is (136, 144, 48), and halfway to (56, 56, 56) it is (96, 100, 52).
constexpr std::uint32_t kGrass = 0x4646;
// At five bits to a channel, (96, 100, 52) becomes 12, 12 and 6, which packs to 0x3186.
constexpr std::uint32_t kShadedGrass = 0x3186;

/// Four pixels to a column and two to a row.
class MiniMapTest : public MapTest {
protected:
    MiniMapTest()
    {
        // A width of 239 is brought to 240, a whole four pixels for each of 60 columns, so the
        // canvas is made that wide.
        miniMap().build({239, 118}, true);
        target.create({240, 118});
    }

    MiniMapLayer& miniMap() const { return screen->miniMap(); }
    std::uint32_t pixel(Point at, base::Flags<MiniMapOption> options = MiniMapOption::NoViewFrame)
    {
        miniMap().draw(target, {}, options);
        return target.getPixel(at);
    }
    std::uint32_t pixelOf(TilePos pos) { return pixel(*miniMap().tileToPixel(pos)); }

    engine::Canvas target{engine};
};

TEST_F(MiniMapTest, PixelsAndTilesCorrespond)
{
    EXPECT_EQ(miniMap().size(), (base::Size{240, 118}));
    // Column -2 wraps to 58, and 58 * 4 = 232. Rows do not wrap, so row 60 has no pixel.
    EXPECT_EQ(miniMap().tileToPixel({-2, 10}), (Point{232, 20}));
    EXPECT_EQ(miniMap().tileToPixel({1, 59}), (Point{4, 118}));
    EXPECT_EQ(miniMap().tileToPixel({0, 60}), std::nullopt);
    EXPECT_EQ(miniMap().pixelToTile({239, 20}), (TilePos{0, 10}));
    EXPECT_EQ(miniMap().pixelToTile({100, 200}), std::nullopt);

    miniMap().onClick({41, 40});
    EXPECT_EQ(view().centre(), (TilePos{10, 20}));
}

TEST_F(MiniMapTest, TilesAppearAsTheyAreExplored)
{
    EXPECT_EQ(pixelOf(kMiddle), 0U);
    // With WholeWorld the land shows although the player has not explored it.
    EXPECT_EQ(pixel({120, 60}, MiniMapOption::WholeWorld), kShadedGrass);
    context.viewer().markTileSeen(kMiddle);
    EXPECT_EQ(pixelOf(kMiddle), kShadedGrass);

    miniMap().togglePicture();
    EXPECT_EQ(pixelOf(kMiddle), kGrass);
    EXPECT_EQ(pixelOf({40, 40}), 0U);
    miniMap().togglePicture();
    EXPECT_EQ(pixelOf(kMiddle), kShadedGrass);
}

TEST_F(MiniMapTest, ACityBringsItsMarkAndItsColourAcrossTheSeamAndTakesThemAway)
{
    seeEverything();
    rules::City& city = addCity(kRival, {0, 30});
    EXPECT_EQ(pixel({0, 59}), kWhitePixel);
    EXPECT_EQ(pixel({2, 61}), kWhitePixel);
    EXPECT_NE(pixel({3, 60}), kWhitePixel);

    const int colour = context.art().playerColours.primaryColour(city.owner()).lowWord();
    // Blue is one quarter the land's 6 and three quarters the owner's: an owner's 31 would give (6
    // + 93) / 4 = 24.
    EXPECT_EQ(pixelOf({58, 30}) & 0x1F, static_cast<std::uint32_t>((6 + 3 * (colour & 0x1F)) / 4));

    city.destroy(0);
    EXPECT_EQ(pixelOf({58, 30}), kShadedGrass);
    EXPECT_EQ(pixelOf({0, 30}), kShadedGrass);
}

TEST_F(MiniMapTest, TheReplayPaintsLandOnly)
{
    seeEverything();
    addCity(kRival, {40, 40});
    game().world.setTileTerrain(core::TerrainType::Coast, {10, 20});
    miniMap().build({240, 118}, false);
    const auto shown = [&](TilePos pos) {
        return pixel(*miniMap().tileToPixel(pos), {MiniMapOption::WholeWorld, MiniMapOption::NoViewFrame});
    };
    EXPECT_EQ(shown({40, 40}), kShadedGrass);

    const std::uint32_t water = shown({10, 20});
    // The tint leaves water alone. On land it is mixed with the unshaded grass, a quarter of (136,
    // 144, 48) and three quarters of red 248, which gives (220, 36, 12).
    for (const TilePos pos : {TilePos{10, 20}, kMiddle})
        miniMap().tintTile(pos, engine::Colour::raw(0x7C00));
    EXPECT_EQ(shown({10, 20}), water);
    EXPECT_EQ(shown(kMiddle), zdraw::pack555(220, 36, 12));
    miniMap().clearTileTint(kMiddle);
    EXPECT_EQ(shown(kMiddle), kShadedGrass);

    miniMap().markTile({59, 59});
    miniMap().markTile(kMiddle);
    EXPECT_EQ(shown(kMiddle), kWhitePixel);
    // The grey mark looks like the shaded land, so the white one is gone.
    miniMap().markTileGrey(kMiddle);
    EXPECT_EQ(shown(kMiddle), kShadedGrass);
}

TEST_F(MiniMapTest, TheFrameOfTheViewOpensAtTheSeam)
{
    // The view covers columns 22 to 40 and rows 18 to 44, limits excluded. Four by two pixels each
    // put the frame's corners at (88, 36) and (159, 87).
    EXPECT_EQ(pixel({88, 36}, {}), kWhitePixel);
    EXPECT_EQ(pixel({159, 87}, {}), kWhitePixel);
    EXPECT_EQ(pixel({160, 87}, {}), 0U);

    view().centreOn({0, 30});
    // Moved by 30 columns, the right side goes from 159 to 39, and the frame runs over the seam to
    // the other end of the map.
    for (const Point onFrame : {Point{0, 36}, {39, 60}, {204, 60}, {239, 87}})
        EXPECT_EQ(pixel(onFrame, {}), kWhitePixel) << onFrame.x;
    // Between the two parts the top edge must not be drawn straight across the map.
    EXPECT_EQ(pixel({120, 36}, {}), 0U);
}

} // namespace
} // namespace interface
