/*
 * Draws on small off-screen canvases and reads the pixels back, to pin down the edges of the
 * drawing calls: clipping, exclusive right and bottom bounds, rounding and refused input. Most
 * checks compare the smallest rectangle holding a colour with one worked out by hand, so the
 * canvas is cleared to a colour that differs from those being measured. The later tests cover
 * colour tables, whose levels lie one after another in a single vector, and the overlay, which
 * draws lines on a canvas after it has begun on it.
 */
#include "tests/engine/engine_test.h"

#include "engine/graphics/gl_overlay.h"

namespace engine {
namespace {

class CanvasTest : public EngineTest {
protected:
    CanvasTest() { canvas.create({200, 200}); }

    /// The columns of a row that are not black.
    std::vector<int> litColumns(int y) const
    {
        std::vector<int> columns;
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.getPixel({x, y}) != 0)
                columns.push_back(x);
        return columns;
    }

    Canvas canvas{engine};
};

TEST_F(CanvasTest, ACanvasWithoutPixelsDrawsNothing)
{
    Canvas empty(engine);
    EXPECT_EQ(empty.fillRect({0, 0, 1, 1}, kRed), Status::NotInitialised);
    EXPECT_EQ(canvas.copyAreaTo(empty, {0, 0, 1, 1}), Status::NotInitialised);
    // Drawing text returns the x where the text ends, so with no pixels to draw on it hands back
    // the start, 5.
    EXPECT_EQ(empty.drawText("text", {5, 5}), 5);
    empty.tileCanvas(canvas, {0, 0, 9, 9});
    empty.drawDottedRect({0, 0, 9, 9}, kRed);
    // A refused size leaves the canvas without pixels, which the test for false below confirms.
    EXPECT_EQ(empty.create({-1, 1}), Status::BadArgument);
    EXPECT_FALSE(empty);
}

TEST_F(CanvasTest, PixelsAreReadAtEveryDepthAndAreZeroOutside)
{
    // White everywhere makes a zero proof that the point was found to be outside, not that the
    // pixel was black.
    canvas.clear(kWhite);
    for (const Point outside : {Point{-1, 0}, {0, -1}, {200, 0}, {0, 200}})
        EXPECT_EQ(canvas.getPixel(outside), 0U);

    canvas.create({3, 2}, 24);
    // Six bytes are two pixels at 24 bits, columns 1 and 2, and so reach exactly to the end of the
    // three-pixel row. Column 0 must still read as zero.
    std::fill_n(canvas.pixelAddress({1, 1}), 6, 0x11);
    EXPECT_EQ(canvas.getPixel({1, 1}), 0x111111U);
    EXPECT_EQ(canvas.getPixel({0, 1}), 0U);
}

TEST_F(CanvasTest, TilesStartAtThePhaseAndStayInsideTheAreaAndTheClip)
{
    Canvas tile(engine);
    tile.create({32, 32});
    tile.clear(kBlue);
    tile.fillRect({0, 0, 1, 32}, kBlack);
    const Rect clip{0, 0, 200, 30};
    canvas.clear(kRed);
    canvas.setClipRect(clip);
    // The black column marks where tiles begin. With a phase of 37 it falls on 37, 69 and 101
    // inside the area, and not on 5, which lies left of it, so black spans 37 to 102. The area
    // reaches down to 50 but the clip ends at 30.
    canvas.tileCanvas(tile, Rect::at(10, 10, 100, 40), {37, 0});

    EXPECT_EQ(extentOf(canvas, kBlue), (Rect{10, 10, 110, 30}));
    EXPECT_EQ(extentOf(canvas, kBlack), (Rect{37, 10, 102, 30}));
    // Tiling into a part of the canvas must leave the caller's clip as it was.
    EXPECT_EQ(canvas.clipRect(), clip);
}

TEST_F(CanvasTest, DotsFallOnEverySecondPixelOfTheClippedSpan)
{
    struct Case {
        int x1, x2;
        std::vector<int> dots;
    };
    // The clip runs from 5 to 20. The larger end is left out, whichever order the ends come in, so
    // 14 to 10 gives the same dots as 10 to 13. Dots count from the clipped start: 0 to 8 gives 5
    // and 7. A line of which only the clip's last column remains draws nothing.
    const Case cases[] = {{10, 13, {10, 12}}, {14, 10, {10, 12}}, {10, 10, {}}, {0, 8, {5, 7}}, {19, 30, {}}};
    canvas.setClipRect({5, 0, 20, 200});
    int y = 0;
    for (const auto& [x1, x2, dots] : cases) {
        // Each case has a row of its own, so dots of one cannot be taken for those of another.
        // Without a colour the dots come out white.
        canvas.drawClippedHorizontalLine(x1, x2, ++y, Colour::none());
        EXPECT_EQ(litColumns(y), dots) << x1 << " to " << x2;
    }
    EXPECT_EQ(canvas.getPixel({10, 1}), 0xFFFFU);

    canvas.drawClippedVerticalLine(6, 50, 53, Colour::index(100));
    EXPECT_EQ(extentOf(canvas, Colour::rgb(100, 100, 100)), (Rect{6, 50, 7, 53}));
}

TEST_F(CanvasTest, ABevelGivesTheTopRightCornerToTheLightSide)
{
    EXPECT_EQ(canvas.drawBevelRect({0, 0, 10, 10}, kWhite, kBlue, 2), (Rect{2, 2, 8, 8}));
    // The points take in both rings of the two-pixel bevel. In the outer ring the light side holds
    // 9, 0 and the dark side 0, 9; the inner ring repeats this at 8, 1 and 1, 8.
    for (const Point light : {Point{0, 0}, {9, 0}, {0, 8}, {8, 1}})
        EXPECT_EQ(colourAt(canvas, light), kWhite);
    for (const Point dark : {Point{0, 9}, {9, 1}, {9, 9}, {1, 8}})
        EXPECT_EQ(colourAt(canvas, dark), kBlue);
}

TEST_F(CanvasTest, ABorderBoxRunsItsEdgesBetweenItsCornersAndTexturesTheRest)
{
    const Sprite corner = block({8, 8}, 1);
    const Sprite edge = block({3, 3}, 2);
    const Rect box{10, 10, 60, 50};
    canvas.drawBorderBox(box, {.topLeft = &corner, .top = &edge});
    EXPECT_EQ(extentOf(canvas, kRed), (Rect{10, 10, 18, 18}));
    // The top edge starts after the 8-pixel corner, at 18, and runs on to 60 because no top right
    // corner stops it.
    EXPECT_EQ(extentOf(canvas, kGreen), (Rect{18, 10, 60, 13}));

    Canvas texture(engine);
    makeSheet(texture, {7, 7});
    texture.clear(Colour::index(3));
    canvas.clear(kBlack);
    // The right edge stops at 50 - 8 = 42 to leave room for the corner. The corner's own pixels
    // have index 1, the texture key, so the texture shows in their place and no red remains.
    canvas.drawBorderBox(box, {.bottomRight = &corner, .right = &edge, .texture = &texture, .textureKey = 1});
    EXPECT_EQ(extentOf(canvas, kGreen), (Rect{57, 10, 60, 42}));
    EXPECT_EQ(extentOf(canvas, kBlue), box);
    EXPECT_EQ(extentOf(canvas, kRed), Rect{});
}

TEST_F(CanvasTest, ATrimmedSpriteDrawsWhereTheWholeOneDoesAndKeepsItsColours)
{
    Sprite whole;
    Sprite trimmed;
    {
        // The sheet lives only in this block. The sprites are drawn after it is gone, so they must
        // hold their own pixels and colours.
        Canvas sheet(engine);
        makeSheet(sheet, {40, 40});
        sheet.fillRect({12, 14, 38, 36}, Colour::index(2));
        whole.cutFromCanvas(sheet, {8, 8, 40, 40});
        trimmed.cutFromCanvas(sheet, {8, 8, 40, 40}, Trim::Yes);

        Sprite other;
        EXPECT_EQ(other.cutFromCanvas(sheet, {0, 0, 8, 8}, Trim::Yes), Status::NothingToCut);
        // In order: past the right side, left of the canvas, no width, and right before left.
        for (const Rect bad : {Rect{8, 8, 41, 40}, {-1, 0, 8, 8}, {8, 8, 8, 9}, {8, 8, 4, 4}})
            EXPECT_EQ(other.cutFromCanvas(sheet, bad), Status::BadArgument);
    }
    // The filled part is 38 - 12 = 26 by 36 - 14 = 22. Trimming keeps its offset of 4, 6 in the
    // whole picture, which is why the sprites drawn at 100, 100 show their ink at 104, 106.
    EXPECT_EQ(trimmed.storedSize(), (Size{26, 22}));
    EXPECT_EQ(trimmed.size(), (Size{32, 32}));

    Sprite copy;
    copy.copyFrom(engine, trimmed);
    for (const Sprite* sprite : {&whole, &trimmed, &copy}) {
        canvas.clear(kBlack);
        sprite->draw(canvas, {100, 100});
        EXPECT_EQ(extentOf(canvas, kGreen), Rect::at(104, 106, 26, 22));
    }
    canvas.clear(kBlack);
    // Half size halves the trimmed offset too: 4, 6 becomes 2, 3. The scale is meant for this one
    // drawing, so the graphics must be back at the default afterwards.
    trimmed.drawScaled(canvas, {100, 100}, {1, 1, 2});
    EXPECT_EQ(extentOf(canvas, kGreen), Rect::at(102, 103, 13, 11));
    EXPECT_EQ(engine.graphics().getDrawScale(), DrawScale{});
}

TEST_F(CanvasTest, AShadowFallsOnTheUnderlayWhereTheTargetIsTransparent)
{
    std::vector<Pixel16> levels;
    loadColourTable(engine, levels, "missing");
    // Without the picture every tint level leaves the colour as it is.
    ASSERT_EQ(levels.size(), 31 * zdraw::kLevelSize);
    EXPECT_EQ(levels[30 * zdraw::kLevelSize + 0x1234], 0x1234);
    Canvas underlay(engine);
    underlay.create(canvas.size());
    underlay.clear(kWhite);
    canvas.clear(Colour::key());

    // The shadow is worked out from the white underlay but written to the canvas, whose pixels are
    // transparent here. The underlay itself stays white.
    block({4, 4}, 247).drawShadowed(underlay, canvas, {10, 10}, levels);
    EXPECT_EQ(extentOf(canvas, Colour::rgb(120, 120, 120)), Rect::at(10, 10, 4, 4));
    EXPECT_EQ(colourAt(underlay, {10, 10}), kWhite);
}

TEST_F(CanvasTest, AColourTableShadesThenTintsByTheIndexOfEachColour)
{
    base::IndexedImage picture{{2, 1}, {0, 0}, {}};
    // Entry 128 is the only red in a blue palette, so red in the table shows which entry was used.
    picture.palette.fill({0, 0, 255});
    picture.palette[128] = {255, 0, 0};
    writeFile("tints.pcx", base::encodePcx(picture));
    std::vector<Pixel16> table;
    loadColourTable(engine, table, "tints");
    // There is no picture of this name. The table is already filled, so this call must leave it
    // alone; the red expected below would otherwise be lost.
    loadColourTable(engine, table, "another");

    ASSERT_EQ(table.size(), 31 * zdraw::kLevelSize);
    const auto at = [&](int level, int pixel) { return table[level * zdraw::kLevelSize + pixel]; };
    // Level 7 halves the channels and rounds down: 31 becomes 15 and 1 becomes 0. At level 15
    // black takes on half of the red, again 15.
    EXPECT_EQ(at(7, 0x7FFF), 15 << 10 | 15 << 5 | 15);
    EXPECT_EQ(at(7, 1 << 10 | 1 << 5 | 1), 0);
    EXPECT_EQ(at(15, 0), 15 << 10);
    EXPECT_EQ(at(16, 0x1234), 0x1234);
}

TEST_F(CanvasTest, OverlayLinesBlendAreDottedAndStayInTheClip)
{
    GlOverlay overlay;
    ASSERT_EQ(overlay.begin(canvas), Status::Ok);
    overlay.setColour(kRed);
    overlay.setLineWidth(3);
    canvas.setClipRect({0, 0, 200, 60});
    // Three pixels wide around column 100 means 99 to 102. The line runs upwards and leaves out
    // its end point at 49, so its last row is 50, and the clip cuts the start off at 60.
    overlay.drawLine({100, 1000}, {100, 49});
    EXPECT_EQ(extentOf(canvas, kRed), (Rect{99, 50, 102, 60}));

    overlay.setLineWidth(1);
    overlay.setAlpha(128);
    overlay.beginDottedLines();
    // The pattern is five pixels off, then five on. The line ends before 17, so the second dash
    // has only 15 and 16. Alpha 128 over black leaves red at 128.
    overlay.drawLine({0, 5}, {17, 5});
    EXPECT_THAT(litColumns(5), testing::ElementsAre(5, 6, 7, 8, 9, 15, 16));
    EXPECT_EQ(colourAt(canvas, {5, 5}), Colour::rgb(128, 0, 0));
}

TEST_F(CanvasTest, ASlantedOverlayLineSharesItsColourBetweenNeighbours)
{
    GlOverlay overlay;
    overlay.begin(canvas);
    overlay.setColour(kBlue);
    overlay.drawLine({0, 0}, {100, 10});
    // At column 55 the line is at height 5.5, halfway between two rows, so each gets about half of
    // the full blue of 31.
    EXPECT_NEAR(canvas.getPixel({55, 5}), 16, 1);
    EXPECT_NEAR(canvas.getPixel({55, 6}), 16, 1);
}

} // namespace
} // namespace engine
