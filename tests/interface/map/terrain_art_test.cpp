/*
 * Checks what the main map shows by drawing it and reading pixels back: fog, resources, grid,
 * range, the poles, and the labels of cities and colonies. The usual pattern is to take a picture
 * of a small area with redrawn(), change one thing in the game, and compare with a second picture.
 * redrawn() paints the whole view first, while pixelsOf() reads the canvas as it stands, which
 * matters where a partial repaint is being tested. Unexplored ground is black, so tests call
 * seeEverything() first when black is to mean something else. Two further tests check the growth
 * and label text functions without drawing.
 */
#include "interface/map/map_labels.h"
#include "interface/map/terrain_art.h"
#include "interface/style/colours.h"
#include "tests/interface/map/map_test.h"
#include "tests/interface/support/busy_map.h"

namespace interface {
namespace {

using Picture = std::vector<std::uint32_t>;

class TerrainArtTest : public MapTest {
protected:
    using MapTest::MapTest;

    TerrainArt& renderer() const { return screen->renderer(); }

    // Pixels come row by row, so the one at (x, y) within the area has index y * width + x.
    Picture pixelsOf(const Rect& area) const
    {
        Picture pixels;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                pixels.push_back(screen->canvas().getPixel({x, y}));
        }
        return pixels;
    }

    Picture redrawn(const Rect& area) const
    {
        renderer().draw(screen->canvas(), view().area());
        return pixelsOf(area);
    }

    // The box is 32 x 16 around the centre. Its corners lie at 16/64 + 8/32 = half the way to the
    // near tile's edge, so no neighbouring ground gets in.
    Picture middleOf(TilePos pos) const { return redrawn(Rect::at(view().tileCentre(pos), {}).inflated(16, 8)); }

    // Only a measure for comparing: the sum of the green channel, which is zero where all is
    // black.
    int brightnessOf(TilePos pos) const
    {
        int green = 0;
        for (const std::uint32_t pixel : middleOf(pos))
            green += static_cast<int>(pixel >> 5 & 0x1F);
        return green;
    }
};

TEST_F(TerrainArtTest, FogHidesTheUnexploredAndDimsTheUnwatched)
{
    EXPECT_EQ(brightnessOf(kMiddle), 0);
    seeEverything();
    const int watched = brightnessOf(kMiddle);
    // The neighbours lose their watch too, so the middle does not stand alone as a dim tile among
    // lit ones.
    for (const TilePos pos : game().world.spiral(kMiddle, core::kNeighbourhood))
        context.viewer().clearUnitSight(pos);
    EXPECT_THAT(brightnessOf(kMiddle), testing::AllOf(testing::Gt(watched / 3), testing::Lt(watched * 9 / 10)));

    // The tile is now neither explored nor watched, and the flag alone must bring back the full
    // brightness.
    tile(kMiddle).explored = {};
    game().game.gameFlags.set(rules::GameFlag::RevealMap);
    EXPECT_EQ(brightnessOf(kMiddle), watched);
}

TEST_F(TerrainArtTest, TheWorkAreaOfACityIsAllThatIsLit)
{
    seeEverything();
    const rules::City& city = addCity(kHuman, kMiddle);
    // Both are measured with the city already there, so that only the choice of work area can
    // change them. {32, 30} is next to the city, {36, 30} three tiles away.
    const int workable = brightnessOf({32, 30});
    const int beyond = brightnessOf({36, 30});
    renderer().setWorkAreaCity(&city);
    EXPECT_GT(brightnessOf({32, 30}), workable * 9 / 10);
    EXPECT_LT(brightnessOf({36, 30}), beyond * 9 / 10);
}

TEST_F(TerrainArtTest, ATileShowsWhatThePlayerKnowsOfIt)
{
    seeEverything();
    context.viewer().clearUnitSight(kMiddle);
    // Taken after the watch has ended, so that the fog is the same in both pictures.
    const Picture remembered = middleOf(kMiddle);
    const int oil = core::indexOfName(game().scenario.goods, "Oil");
    tile(kMiddle).setResource(oil);
    tile(kMiddle).setFlags(core::TileFlag::Mine);
    EXPECT_EQ(middleOf(kMiddle), remembered);

    // Once the good needs no technology it shows, even on a tile that is only remembered.
    game().scenario.goods[oil].requiredTech = core::kNone;
    EXPECT_NE(middleOf(kMiddle), remembered);
}

class WideScreenArtTest : public TerrainArtTest {
protected:
    WideScreenArtTest() : TerrainArtTest({2560, 1200}) {}
};

TEST_F(WideScreenArtTest, AWorldNarrowerThanTheViewShowsItsLabelsAtEachRepeat)
{
    seeEverything();
    view().setZoomedOut(true);
    constexpr TilePos kEast{54, 30};
    // One turn around the world is 60 * 32 = 1920 pixels when zoomed out. The label is looked for
    // that far to the left of the city's own place.
    const int span = kMapSize.width * view().step().x;
    const Rect repeatedLabel = Rect::at(view().tileCentre(kEast) + Point{-span - 20, 26}, {40, 8});
    ASSERT_TRUE(view().area().contains(repeatedLabel));
    const Picture before = redrawn(repeatedLabel);
    addCity(kHuman, kEast);
    EXPECT_NE(redrawn(repeatedLabel), before);
}

TEST_F(WideScreenArtTest, BeyondAPoleATallViewIsBlackWithOrWithoutTheIceCaps)
{
    // With all tiles explored, black at the top can only mean that there is no world there.
    seeEverything();
    view().setZoomedOut(true);
    view().centreOn(kMiddle);
    // The world is shorter than the view, which keeps its south edge at the bottom and leaves room above the pole.
    const Rect top = Rect::at(view().area().topLeft(), {view().area().width(), 4});
    EXPECT_THAT(redrawn(top), testing::Each(0U));

    game().world.wrapFlags.clear(core::WrapFlag::IceCaps);
    EXPECT_THAT(redrawn(top), testing::Each(0U));
}

TEST_F(TerrainArtTest, TheReducedViewLeavesOutCitiesAndTheirLabels)
{
    seeEverything();
    const Picture bare = redrawn(view().area());
    addCity(kHuman, kMiddle);
    EXPECT_TRUE(redrawn(view().area()) != bare);
    screen->toggleReducedView();
    EXPECT_TRUE(redrawn(view().area()) == bare);
}

TEST_F(TerrainArtTest, AnUnexploredCityIsNotGivenAwayByItsLabel)
{
    seeEverything();
    tile(kMiddle).explored = {};
    tile(kMiddle).unitSight = {};
    // The box begins 36 pixels below the centre and the tile ends at 32, so it holds none of the
    // tile's own ground.
    const Rect label = Rect::at(view().tileCentre(kMiddle) + Point{-20, 36}, {40, 16});
    const Picture before = redrawn(label);
    addCity(kRival, kMiddle);
    EXPECT_EQ(redrawn(label), before);
    context.viewer().markTileSeen(kMiddle);
    EXPECT_NE(redrawn(label), before);
}

TEST_F(TerrainArtTest, AColonysLabelShowsEvenWhereTheLandWasNeverSeen)
{
    seeEverything();
    // The land around is hidden as well, so that the place of the label is black before the colony
    // is founded.
    for (const TilePos pos : game().world.spiral(kMiddle, core::kWorkArea)) {
        tile(pos).explored = {};
        tile(pos).unitSight = {};
    }
    const Rect label = Rect::at(view().tileCentre(kMiddle) + Point{-20, 36}, {40, 16});
    const Picture before = redrawn(label);
    ASSERT_THAT(before, testing::Each(0U));
    game().leader(kRival).foundColony(kMiddle);
    EXPECT_NE(redrawn(label), before);
}

TEST_F(TerrainArtTest, AColonysLabelNamesOnlyAKnownGoodAndMayHangOverTheEdge)
{
    startGame(meadow(kMapSize, {}));
    seeEverything();
    constexpr TilePos kEdge{0, 30};
    view().centreOn(kEdge);
    const int oil = core::indexOfName(game().scenario.goods, "Oil");
    tile(kEdge).setResource(oil);
    context.viewer().foundColony(kEdge);

    // Left of column 0 and below the tile there is no ground in a world without a seam, so
    // whatever is not black here belongs to the label.
    const Rect iconBox = Rect::at(view().tileCentre(kEdge) + Point{-64, 36}, {16, 16});
    const Picture unknown = redrawn(iconBox);
    EXPECT_THAT(unknown, testing::Contains(testing::Ne(0U)));
    // The label was there before; now that the good is known, its picture changes.
    game().scenario.goods[oil].requiredTech = core::kNone;
    EXPECT_NE(redrawn(iconBox), unknown);
}

TEST_F(TerrainArtTest, GridAndRangeFollowTheEdgesOfTheTiles)
{
    seeEverything();
    const auto westCornerOf = [&](TilePos pos) {
        // The west corner of a tile is at the left of its box, one row step down: 32 pixels when
        // near and 16 when zoomed out.
        return redrawn(Rect::at(view().tileToScreen(pos) + Point{0, view().step().y}, {1, 1})).front();
    };
    renderer().toggleGrid();
    EXPECT_EQ(settings.iniGetInt("GridOn"), 1);
    EXPECT_EQ(westCornerOf(kMiddle), 0x318CU);

    renderer().toggleGrid();
    renderer().showRange(1, kMiddle);
    view().setZoomedOut(true);
    // Range 1 takes in the neighbours, of which {28, 30} is the furthest west, so the outline
    // passes its west corner and does not reach that of {26, 30}.
    EXPECT_EQ(westCornerOf({28, 30}), 0x7C00U);
    EXPECT_NE(westCornerOf({26, 30}), 0x7C00U);
}

TEST_F(TerrainArtTest, GroundAndIceLeaveNoGapAtTheSeamOrThePoles)
{
    seeEverything();
    for (const bool zoomedOut : {false, true}) {
        view().setZoomedOut(zoomedOut);
        // The view is pushed back from the poles but still shows them, and both centres have the
        // seam in view.
        for (const TilePos centre : {TilePos{0, 0}, {59, 59}}) {
            view().centreOn(centre);
            const Picture picture = redrawn(view().area());
            EXPECT_EQ(std::count(picture.begin(), picture.end(), 0U), 0) << zoomedOut << " " << centre.y;
        }
    }
}

TEST_F(TerrainArtTest, RepaintingAroundAChangedTileEqualsARedraw)
{
    test::startBusyGame(*this);
    for (const bool zoomedOut : {false, true}) {
        view().setZoomedOut(zoomedOut);
        for (const TilePos pos : game().world.spiral(view().centre() + TilePos{2, 0}, core::kWorkArea)) {
            if (tile(pos).hasCity())
                continue;
            // All three kinds of knowledge are cleared, so that marking the tile as seen is a real
            // change. The view is then drawn whole and its stale area dropped, which leaves just
            // this change to be reported.
            tile(pos).explored = tile(pos).unitSight = tile(pos).territorySight = {};
            renderer().draw(screen->canvas(), view().area());
            view().takeStaleArea();

            context.viewer().markTileSeen(pos);
            const Rect stale = view().takeStaleArea();
            // A stale area as large as the view would make the comparison prove nothing.
            ASSERT_LT(stale.width(), view().area().width() / 2);
            renderer().draw(screen->canvas(), stale);
            // Read before redrawn() paints over the canvas. The extra 64 pixels on each side catch
            // changes that should have reached beyond the stale area.
            const Picture repainted = pixelsOf(stale.inflated(64, 64));
            ASSERT_TRUE(repainted == redrawn(stale.inflated(64, 64))) << pos.x << ", " << pos.y;
        }
    }
}

TEST_F(TerrainArtTest, GrowthIsRoundedUpAndStopsAtTheLimit)
{
    rules::City& city = addCity(kHuman, kMiddle);
    const auto turnsWith = [&](int surplus, int missing) {
        city.foodSurplus = surplus;
        city.foodBox = city.foodBoxCapacity() - missing;
        return growthTurns(city);
    };
    // 9 food at 3 a turn takes 3 turns, 10 takes 4, and a full box still takes 1. Without a
    // surplus there is no answer.
    EXPECT_EQ(turnsWith(3, 9), 3);
    EXPECT_EQ(turnsWith(3, 10), 4);
    EXPECT_EQ(turnsWith(3, 0), 1);
    EXPECT_EQ(turnsWith(0, 10), std::nullopt);

    // -1 means that no improvement is needed. Citizens are added until one is, and then even a
    // full box gives no growth.
    while (city.neededSizeImprovement() == -1)
        city.addCitizens(1);
    EXPECT_EQ(turnsWith(3, 0), std::nullopt);
}

TEST_F(TerrainArtTest, OnlyOwnCitiesTellOfGrowthAndProduction)
{
    rules::City& own = addCity(kHuman, kMiddle);
    rules::City& foreign = addCity(kRival, {40, 40});
    // Both cities get the same state, so the differences in their labels come from who owns them.
    for (rules::City* city : {&own, &foreign}) {
        city->name = "Ur";
        city->setProduction(rules::Build::unit(core::indexOfName(game().scenario.unitTypes, "Warrior")), false);
        city->foodSurplus = -1;
        city->shieldsPerTurn = 0;
        city->flags.set(rules::CityFlag::Disorder);
    }
    const auto red = engine::Colour::raw(0x7C00);
    EXPECT_THAT(cityLabelText(own), testing::FieldsAre("Ur :  --", "Warrior :  --", red, true, false));
    EXPECT_THAT(cityLabelText(foreign), testing::FieldsAre("Ur", "", kWhite, false, false));

    own.foodSurplus = 0;
    EXPECT_EQ(cityLabelText(own).sizeColour, engine::Colour::raw(0x7FE0));
    // With the map revealed, the rival's label tells of its growth as well.
    game().game.gameFlags.set(rules::GameFlag::RevealMap);
    EXPECT_EQ(cityLabelText(foreign).sizeColour, red);
}

TEST_F(TerrainArtTest, ACitysSizeIsWrittenInItsColourAlone)
{
    seeEverything();
    rules::City& city = addCity(kHuman, kMiddle);
    city.foodSurplus = -1;
    constexpr std::uint32_t kRed = 0x7C00;
    const Rect tile = view().tileBox(kMiddle);
    const Rect banner{tile.left - 100, tile.top + 66, tile.right + 100, tile.top + 87};
    const Picture pixels = redrawn(banner);

    // Gathers the smallest box around all pixels of pure red. The banner is 328 wide, so index 330
    // is column 2 of row 1.
    Rect number;
    for (int index = 0; index < std::ssize(pixels); ++index) {
        if (pixels[index] == kRed)
            number = number.united(
                Rect::at(banner.left + index % banner.width(), banner.top + index / banner.width(), 1, 1));
    }
    // Without a red pixel the next check would look at the wrong place. It wants no black in or
    // close around the number, as an outline or shadow would leave.
    ASSERT_FALSE(number.empty());
    EXPECT_THAT(pixelsOf(number.inflated(2, 2)), testing::Not(testing::Contains(0U)));
}

} // namespace
} // namespace interface
