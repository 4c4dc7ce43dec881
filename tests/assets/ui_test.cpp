/*
 * Checks the drawing tools and the sheets made with them by painting tiny pictures and reading
 * single pixels back. The first tests cover fills, embossing, emblems, lettering and buttons on a
 * Drawing. The last two go through a Sheet, which paints into its cells and is then cut into
 * pieces or written out as a colour picture and a mask.
 */
#include "assets/ui/sheet.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace ui {
namespace {

base::Rgb colourAt(const kit::Image& image, int x, int y)
{
    return kit::toRgb(image(x, y).colour);
}

TEST(Drawing, AGradientSpansTheShapeThatItFillsAndInnerFiguresAreHoles)
{
    Drawing drawing({60, 60});
    // The circle lies inside the rectangle and so becomes a hole instead of a second filled
    // figure.
    drawing.fill(rectangle({10, 20, 50, 60}).add(circle({30, 40}, 5)), downward({0xff0000, 0x0000ff}));

    const kit::Image image = drawing.image();
    EXPECT_EQ(kit::visibleBounds(image), (base::Rect{10, 20, 50, 60}));
    // The colours must run over the shape's 40 rows. Spread over the drawing's 60 rows, they would
    // already be a third of the way to blue at row 20. Row 59 is the last one, as the bottom edge
    // is excluded.
    EXPECT_GT(colourAt(image, 30, 20).red, 245);
    EXPECT_GT(colourAt(image, 30, 59).blue, 245);
    EXPECT_EQ(image(30, 40).alpha, 0);
}

TEST(Drawing, AnEmbossedShapeIsLitFromAboveAndNothingAroundItChanges)
{
    const Path shape = rectangle({10, 10, 30, 30});
    Drawing drawing({40, 40});
    drawing.fill(shape, 0x808080);
    drawing.emboss(shape, 3);

    const kit::Image image = drawing.image();
    EXPECT_GT(colourAt(image, 20, 10).green, 0xa0);
    // Row 20 is 10 pixels from the nearest edge, beyond the reach of an embossing 3 deep, so it
    // keeps its grey.
    EXPECT_EQ(colourAt(image, 20, 20).green, 0x80);
    EXPECT_LT(colourAt(image, 20, 29).green, 0x60);
    EXPECT_EQ(kit::visibleBounds(image), (base::Rect{10, 10, 30, 30}));
}

TEST(Shapes, EmblemsAndLetteringFallWhereTheyAreAskedFor)
{
    Drawing emblem({100, 60});
    emblem.fill(Emblem("plain-circle", {20, 10, 100, 50}), kWhite);
    const base::Rect disc = kit::visibleBounds(emblem.image());
    // The field is 80 by 40, and the emblem keeps its proportions: a square of 40 centred on x =
    // 60 spans 40 to 80.
    EXPECT_TRUE((base::Rect{40, 10, 80, 50}).contains(disc));
    EXPECT_GT(disc.width(), 30);
    EXPECT_THROW(Emblem("no-such-thing", {}), std::runtime_error);

    const Box word = Lettering("HILL", {80, 50}, {.size = 20, .anchor = 1}).bounds();
    EXPECT_NEAR(word.right, 80, 0.01);
    // The y given is the baseline. No letter of this word hangs below it, so the bottom of the
    // bounds meets it.
    EXPECT_NEAR(word.bottom, 50, 0.5);
    EXPECT_GT(word.width(), 30);
}

TEST(Buttons, TheFourLooksDifferButShareAnOutline)
{
    // Sets drop duplicates, so their sizes count how many different faces and outlines the four
    // looks produce.
    std::set<std::vector<std::uint8_t>> faces;
    std::set<std::vector<float>> outlines;
    for (const Look look : {Look::Normal, Look::Hovered, Look::Pressed, Look::Disabled}) {
        Drawing drawing({31, 31});
        emblemButton(drawing, drawing.bounds(), look, "anchor", {.radius = kRound});
        faces.insert(drawing.image().map([](kit::Pixel pixel) { return kit::toRgb(pixel.colour).blue; }).cells());
        // Rounding the alpha to 0 or 1 keeps slight differences in edge smoothing from counting as
        // another outline.
        outlines.insert(drawing.image().map([](kit::Pixel pixel) { return std::round(pixel.alpha); }).cells());
    }
    EXPECT_EQ(faces.size(), 4U);
    EXPECT_EQ(outlines.size(), 1U);
}

TEST(Sheet, AFrameIsPartedWithoutLosingAPixel)
{
    constexpr interface::FrameCells kCells {
        "", {5, 1}, {2, 3}, { 4, 6 }
    };
    Sheet sheet;
    sheet.paintFrame(kCells, [](Drawing& drawing) {
        drawing.fill(rectangle(drawing.bounds()), kWhite);
        // The inset matches the {2, 3} in kCells, so black fills exactly the Fill piece. A cut
        // that is one pixel off would bring the wrong colour into some piece.
        drawing.fill(rectangle(drawing.bounds().inset(2, 3)), kBlack);
    });

    for (int piece = 0; piece < interface::FrameCells::kPieceCount; ++piece) {
        for (const kit::Pixel& pixel : sheet.image().cropped(kCells[piece])) {
            EXPECT_EQ(pixel.alpha, 1);
            EXPECT_EQ(pixel.colour.r > 0.5F, piece != interface::FrameCells::Fill) << piece;
        }
    }
}

TEST(Sheet, MaskedColoursAreMultipliedByTheirOpacityAndAnOpaqueMaskIsZero)
{
    const test::TempFolder folder;
    const kit::Workshop workshop{.dataFolder = folder.path()};
    Sheet()
        .paint(base::Rect{0, 0, 3, 1},
               [](Drawing& drawing) {
                   drawing.fill(rectangle({0, 0, 1, 1}), kWhite);
                   drawing.fill(rectangle({1, 0, 2, 1}), kWhite.faded(0.25F));
               })
        .writeMasked(workshop, {"colour.pcx", "mask.pcx"});

    const base::IndexedImage colour = workshop.readPcx("colour.pcx");
    // The mask holds the inverse of the opacity: full gives 0, a quarter gives 255 * 0.75 = 191,
    // and the unpainted pixel gives 255.
    EXPECT_EQ(workshop.readPcx("mask.pcx").pixels, (base::Bytes{0, 191, 255}));
    EXPECT_EQ(colour.palette[colour.pixels[0]].red, 255);
    // White at a quarter opacity is stored already multiplied, as 255 * 0.25, or about 64.
    EXPECT_NEAR(colour.palette[colour.pixels[1]].red, 64, 4);
    EXPECT_EQ(colour.pixels[2], kit::kClearIndex);
}

} // namespace
} // namespace ui
