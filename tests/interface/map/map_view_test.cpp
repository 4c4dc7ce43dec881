/*
 * Checks the geometry of the map view: placing tiles on the screen and picking them again, the
 * limits on its centre, scrolling, zoom and requests for a redraw. Neighbouring columns lie 64
 * pixels apart and rows 32, or half of that when zoomed out, and the expected numbers follow from
 * this and the screen's size. Most cases centre the view first and then ask it about tiles near a
 * seam, a pole or the edge of the screen. takeStaleArea hands over the area waiting to be redrawn
 * and clears it, so tests call it before the step they want to measure.
 */
#include "tests/interface/map/map_test.h"

namespace interface {
namespace {

using MapViewTest = MapTest;

class LargeScreenTest : public MapTest {
protected:
    LargeScreenTest() : MapTest({2560, 1200}) {}
};

// With this in place the view takes a city to be open, which loosens its limits at the poles.
struct OpenCityScreen : CityScreens {
    bool isCityOpen() const override { return true; }
};

TEST_F(MapViewTest, TheCentreTileLiesInTheMiddleAtBothZooms)
{
    // The tile's box is 128 x 64 and its corner is given: 512 - 64 = 448 and 384 - 32 = 352. Three
    // columns right and one row up adds 192 and takes off 32.
    EXPECT_EQ(view().tileToScreen(kMiddle), (Point{448, 352}));
    EXPECT_EQ(view().tileToScreen({33, 29}), (Point{640, 320}));
    view().setZoomedOut(true);
    EXPECT_EQ(view().tileToScreen(kMiddle), (Point{480, 368}));
    EXPECT_EQ(view().tileToScreen({33, 29}), (Point{576, 352}));
}

TEST_F(MapViewTest, APointPicksTheDiamondThatItLiesIn)
{
    // A point is inside while its distances from the centre, as shares of 64 and 32, add up to
    // less than one. For (550, 410) they are 38/64 + 26/32, about 1.4, so the next tile down and
    // right is picked.
    const std::pair<Point, TilePos> cases[] = {
        {{512, 384}, {30, 30}}, {{575, 384}, {30, 30}}, {{576, 384}, {32, 30}}, {{550, 410}, {31, 31}},
        {{470, 360}, {29, 29}}, {{321, 384}, {28, 30}}, {{320, 384}, {26, 30}}, // Exactly on a far edge the division
                                                                                // goes one tile further.
    };
    for (const auto& [point, pos] : cases)
        EXPECT_EQ(view().screenToTile(point), pos) << point.x << ", " << point.y;
}

TEST_F(MapViewTest, PickingUndoesPlacingAtTheSeamAndThePoles)
{
    for (const bool zoomedOut : {false, true}) {
        view().setZoomedOut(zoomedOut);
        for (const TilePos centre : {TilePos{0, 0}, {59, 1}, {1, 59}, {58, 58}, {30, 30}}) {
            view().centreOn(centre);
            // Near a pole the centre is moved inwards, but the tile that was asked for must still
            // be in view.
            ASSERT_TRUE(view().isTileInView(centre));
            for (const TilePos pos : game().world.positions()) {
                if (view().isTileInView(pos)) {
                    ASSERT_EQ(view().screenToTile(view().tileCentre(pos)), pos) << pos.x << ", " << pos.y;
                }
            }
        }
    }
}

TEST_F(MapViewTest, AMapWithoutASeamEndsAtItsEdges)
{
    startGame(meadow(kMapSize, {}));
    view().centreOn({2, 30});
    // The point lies almost eight columns left of column 2, where there is no map. With a seam it
    // would be a tile on the east side.
    EXPECT_EQ(view().screenToTile({10, 384}), std::nullopt);
    EXPECT_FALSE(view().isTileInView({58, 30}));
    EXPECT_LT(view().tileToScreen({40, 30}).x, 0) << "more than half the map away counts as to the left";

    // Two notches to the left would take the centre from column 2 to -2, so the view stays.
    view().scrollByWheel(240, true);
    EXPECT_EQ(view().centre(), (TilePos{2, 30}));
}

TEST_F(MapViewTest, TheRangeIsExclusiveAndShrinksByTheMargins)
{
    const TileRange range = view().range();
    // Columns 23 to 39 and rows 19 to 43 are in view, as the limits themselves do not count.
    EXPECT_THAT(range, testing::FieldsAre(22, 40, 18, 44));
    EXPECT_TRUE(view().isTileInView({23, 19}));
    EXPECT_FALSE(view().isTileInView({22, 30}));
    EXPECT_TRUE(view().isTileInView({27, 25}, kComfortMargins));
    EXPECT_FALSE(view().isTileInView({26, 30}, kComfortMargins));
    EXPECT_FALSE(view().isTileInView({30, 38}, kComfortMargins));
}

TEST_F(MapViewTest, TheCentreIsATileWithinThePoles)
{
    // In turn: a column made to match its row, a wrap to either side, and the nearest rows allowed
    // at the two poles, 11 and 48, where the column moves by one to match again.
    const std::pair<TilePos, TilePos> cases[] = {
        {{7, 24}, {6, 24}}, {{62, 30}, {2, 30}}, {{-3, 25}, {57, 25}}, {{10, 2}, {11, 11}}, {{11, 57}, {10, 48}}};
    for (const auto& [asked, taken] : cases) {
        view().centreOn(asked);
        EXPECT_EQ(view().centre(), taken);
    }
}

TEST_F(MapViewTest, UnderTheCityScreenTheViewMayPassAPole)
{
    screens.city = std::make_unique<OpenCityScreen>();
    view().centreOn({10, 4});
    EXPECT_EQ(view().centre(), (TilePos{10, 4}));
    view().centreOn({11, 61});
    // The rows of the map still bind it: 61 is brought back to 59, the last one.
    EXPECT_EQ(view().centre(), (TilePos{11, 59}));
}

TEST_F(MapViewTest, ScrollBoundsHoldOnlyAViewThatIsInsideThem)
{
    // Empty bounds cannot contain the present view, so the first move is free.
    game().history.view.scrollBounds = {-1, -1, -1, -1};
    view().centreOn({20, 20}, Centring::OnlyInsideBounds);
    EXPECT_EQ(view().centre(), (TilePos{20, 20}));

    // The two tiles stretch the bounds over columns and rows 18 to 24. The view at {20, 20} is now
    // inside, so column 26 is refused, while the corner {24, 18} is still allowed.
    context.viewer().markTileSeen({18, 18});
    context.viewer().markTileSeen({24, 24});
    view().centreOn({26, 20}, Centring::OnlyInsideBounds);
    EXPECT_EQ(view().centre(), (TilePos{20, 20}));
    view().centreOn({24, 18}, Centring::OnlyInsideBounds);
    EXPECT_EQ(view().centre(), (TilePos{24, 18}));
}

TEST_F(MapViewTest, TheWheelScrollsByNotchesAndLeavesTheSouthPole)
{
    // One short of a notch does nothing and leaves nothing behind: the full notch the other way
    // still moves two rows.
    view().scrollByWheel(119, false);
    EXPECT_EQ(view().centre(), kMiddle);
    driver.moveTo({500, 300});
    driver.turnWheel(-1);
    EXPECT_EQ(view().centre(), (TilePos{30, 32}));
    view().scrollByWheel(120, true);
    EXPECT_EQ(view().centre(), (TilePos{28, 32}));

    // The centre is held at row 48. The scroll must count from there, since two rows up from 58
    // would be held at 48 again.
    view().centreOn({28, 58});
    view().scrollByWheel(120, false);
    EXPECT_LT(view().centre().y, 48);
}

TEST_F(MapViewTest, OnlyChangesThatCanBeSeenAskForARedraw)
{
    view().centreOn({0, 30});
    context.viewer().markTileSeen({58, 30});
    context.viewer().markTileSeen(kMiddle);
    view().takeStaleArea();

    // None of these asks for a redraw: the centre is the same, {2, 30} is in view but unexplored,
    // and the middle is explored but 30 columns away.
    view().centreOn({0, 30});
    view().redrawIfShown({2, 30});
    view().redrawIfShown(kMiddle);
    view().queueTileRefresh(kMiddle);
    EXPECT_TRUE(view().takeStaleArea().empty());

    view().redrawIfShown({58, 30});
    EXPECT_EQ(view().takeStaleArea(), view().area()) << "across the seam";
    view().centreOn({0, 30}, Centring::Force);
    EXPECT_TRUE(view().isRedrawRequested());
}

TEST_F(MapViewTest, ZoomIsRememberedFromGameToGame)
{
    screen->toggleZoom();
    EXPECT_EQ(settings.iniGetInt("MapZoom"), 1);
    // This changes the view but not the setting, so the new game can have its zoom from the
    // setting alone.
    view().setZoomedOut(false);
    startGame(meadow(kMapSize));
    EXPECT_TRUE(view().isZoomedOut());
}

TEST_F(MapViewTest, ADamagedSavedCentreBecomesTheMiddle)
{
    game().history.view.viewCentre = {2'000'000'000, -7};
    view().init(false);
    EXPECT_EQ(view().centre(), kMiddle);
}

TEST_F(LargeScreenTest, AWrappingWorldNarrowerThanTheViewRepeatsAcrossIt)
{
    using testing::ElementsAre;
    EXPECT_THAT(view().repeatShifts(), ElementsAre(0)) << "near, the world is wider than the view";
    view().setZoomedOut(true);
    // Zoomed out, the world is 60 * 32 = 1920 pixels wide in a view of 2560, so a copy is needed
    // to either side. Near, it is 3840 wide.
    EXPECT_THAT(view().repeatShifts(), ElementsAre(1920, -1920, 0));
    startGame(meadow(kMapSize, {}));
    view().setZoomedOut(true);
    EXPECT_THAT(view().repeatShifts(), ElementsAre(0)) << "without a seam";
}

TEST_F(LargeScreenTest, AMapSmallerThanTheViewIsShownWhole)
{
    for (const auto wrap : {core::kDefaultWrap, base::Flags<core::WrapFlag>{}}) {
        startGame(meadow(kMapSize, wrap));
        view().setZoomedOut(true);
        // 60 rows of 16 pixels in a view 1200 high: from near the north pole the top row is at the top, and from the
        // south pole the bottom row at the bottom.
        for (const auto& [from, centre] : {std::pair{TilePos{24, 2}, TilePos{24, 36}}, {{24, 58}, {24, 22}}}) {
            view().centreOn(from);
            EXPECT_EQ(view().centre(), centre);
            for (const TilePos pos : game().world.positions()) {
                ASSERT_TRUE(view().isTileInView(pos));
                ASSERT_EQ(view().screenToTile(view().tileCentre(pos)), pos);
            }
        }
    }
}

} // namespace
} // namespace interface
