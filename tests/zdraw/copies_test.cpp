/*
 * Checks copying between surfaces: clipping, overlap, stretching, change of depth, colour keys and
 * drawing a surface as a sprite. Each test writes a tiny picture as numbers, runs a copy and
 * compares the target's numbers. An index n appears as c(n), which is 1000 + n, on a 16-bit target
 * as long as the fixture's colours are in force, so converted pixels are easy to tell from raw
 * ones.
 */
#include "tests/zdraw/drawing_test.h"

namespace zdraw {
namespace {

using Copies = DrawingTest;

const Picture kNine{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};

TEST_F(Copies, AreCutToTheSourcesSizeAndTheTargetsClip)
{
    // The source rectangle starts 2 left of the picture, so its first column lands in column 2 and
    // its third falls off the target. The target's clip removes row 0. The source's own clip of
    // one pixel has no effect.
    const Picture expected{{0, 0, 0, 0}, {0, 0, 4, 5}, {0, 0, 7, 8}, {0, 0, 0, 0}};
    for (const int depth : {8, 16}) {
        const auto source = surfaceOf(depth, kNine);
        source->setClip({0, 0, 1, 1});
        const auto copied = blank(depth, {4, 4});
        const auto blitted = blank(depth, {4, 4});
        copied->setClip({0, 1, 4, 4});
        blitted->setClip({0, 1, 4, 4});
        EXPECT_EQ(source->copyRect(*copied, {-2, 0, 8, 8}, {0, 0}), Status::Ok);
        // This rectangle begins past the last column: nothing is copied, yet the call succeeds.
        EXPECT_EQ(source->copyRect(*copied, {3, 0, 8, 8}, {0, 0}), Status::Ok);
        // Both rectangles measure 10 by 8, so the stretch must act like the plain copy.
        EXPECT_EQ(source->stretchBlt(*blitted, {-2, 0, 8, 8}, {0, 0, 10, 8}), Status::Ok);
        EXPECT_EQ(source->stretchBlt(*blitted, {3, 0, 7, 4}, {0, 0, 4, 4}), Status::Ok);
        EXPECT_EQ(pictureOf(*copied), expected);
        EXPECT_EQ(pictureOf(*blitted), expected);
    }
}

TEST_F(Copies, WithinOneSurfaceActAsThroughABuffer)
{
    // The first four move the picture by at most one pixel along each axis, which overlaps in
    // different directions; the last doubles its size, with much of the result outside.
    for (const Rect to : {Rect{1, 1, 4, 4}, Rect{-1, -1, 2, 2}, Rect{1, 0, 4, 3}, Rect{0, 1, 3, 4}, Rect{0, 0, 6, 6}}) {
        const auto surface = surfaceOf(16, kNine);
        const auto expected = surfaceOf(16, kNine);
        // The expected result comes from a separate source, where overlap cannot matter.
        surfaceOf(16, kNine)->stretchBlt(*expected, surface->bounds(), to);
        surface->stretchBlt(*surface, surface->bounds(), to);
        EXPECT_EQ(pictureOf(*surface), pictureOf(*expected));
        // A copy that did nothing must not pass.
        EXPECT_NE(pictureOf(*surface), kNine);
    }
}

TEST_F(Copies, From8To16BitsNeedAPalette)
{
    const auto source = surfaceOf(8, {{1, 255}});
    const auto target = blank(16, {2, 1});
    EXPECT_EQ(source->copyRect(*target, source->bounds(), {}), Status::NullArgument);
    // The other way round, copying from 16 to 8 bits is refused for its depth.
    EXPECT_EQ(target->copyRect(*source, source->bounds(), {}), Status::UnsupportedDepth);
    source->setPalette(palette.get());
    EXPECT_EQ(source->copyRect(*target, source->bounds(), {}), Status::Ok);
    EXPECT_EQ(pictureOf(*target), (Picture{{c(1), c(255)}}));
}

TEST_F(Copies, BehindReplaceOnlyTheKeyColour)
{
    const auto source = surfaceOf(8, {{1, 2, 3}});
    source->setPalette(palette.get());
    const auto shallow = surfaceOf(8, {{9, 0, 9}});
    const auto deep = surfaceOf(16, {{c(9), 9, c(9)}});
    source->copyBehind(*shallow, source->bounds(), {}, 9);
    // On a 16-bit target the key goes through the source's palette: 9 means c(9), so the raw pixel
    // 9 in the middle stays.
    source->copyBehind(*deep, source->bounds(), {}, 9);
    EXPECT_EQ(pictureOf(*shallow), (Picture{{1, 0, 3}}));
    EXPECT_EQ(pictureOf(*deep), (Picture{{c(1), 9, c(3)}}));
    EXPECT_EQ(deep->copyBehind(*deep, source->bounds(), {}, 9), Status::UnsupportedDepth);
}

TEST_F(Copies, StretchByTheNearestPixel)
{
    const auto source = surfaceOf(8, kNine);
    const auto target = blank(8, {5, 3});
    // Three columns become six, starting one left of the target. Target columns 0, 1 and 2 read
    // source columns 1, 2 and 2; the rest would read column 3, which the source lacks, and stay 0.
    source->stretchBlt(*target, {1, 1, 4, 2}, {-1, 0, 5, 2});
    // Halving four columns reads columns 0 and 2, and three rows squeezed into one read the top
    // row.
    source->stretchBlt(*target, {0, 0, 4, 3}, {0, 2, 2, 3});
    EXPECT_EQ(pictureOf(*target), (Picture{{5, 6, 6, 0, 0}, {5, 6, 6, 0, 0}, {1, 3, 0, 0, 0}}));

    source->release();
    EXPECT_EQ(source->stretchBlt(*target, {0, 0, 1, 1}, {0, 0, 1, 1}), Status::NotInitialised);
}

TEST_F(Copies, StretchingReadsIndicesByTheColoursLastUploaded)
{
    const auto source = blank(8, {1, 1}, 3);
    // Returns the last pixel of a fresh target filled with 9. Width 1 copies at the original size
    // and width 2 really stretches.
    const auto shown = [&](int width) {
        const auto target = blank(16, {width, 1}, 9);
        source->stretchBlt(*target, source->bounds(), target->bounds());
        return pictureOf(*target).front().back();
    };
    // Without a palette the pixel is still written, as 0; the target's 9 does not remain.
    EXPECT_EQ(shown(1), 0);
    source->setPalette(palette.get());
    setColour(3, {255, 255, 255});
    // The palette has changed, but the surface goes on using the colours it took at `setPalette`.
    EXPECT_EQ(shown(1), c(3));
    EXPECT_EQ(shown(2), c(3));
    source->setPalette(palette.get());
    EXPECT_EQ(shown(1), kWhite);

    source->create({2, 1}, 8);
    source->fillRect({}, Colour::index(3));
    source->setPalette(palette.get());
    EXPECT_EQ(shown(2), kWhite) << "a new bitmap needs the unchanged palette again";
}

TEST_F(Copies, StretchingConvertsBetweenDepths)
{
    const auto deep = blank(16, {1, 1});
    for (const int depth : {24, 32}) {
        deep->fillRect({}, Colour::raw(0));
        surfaceOf(depth, {{0xFF8008}})->stretchBlt(*deep, deep->bounds(), deep->bounds());
        // Each 8-bit channel loses its low three bits: 255, 128 and 8 become 31, 16 and 1.
        EXPECT_EQ(pictureOf(*deep), (Picture{{rgb5(31, 16, 1)}}));
    }
    const auto shallow = blank(8, {1, 1});
    // The entry must change before `setPalette`, which takes the colours. The others have a red of
    // 0 or 1 out of 31, so 77 is by far the nearest to the orange pixel left in `deep`.
    setColour(77, {250, 120, 0});
    shallow->setPalette(palette.get());
    deep->stretchBlt(*shallow, deep->bounds(), deep->bounds());
    EXPECT_EQ(pictureOf(*shallow), (Picture{{77}}));
}

TEST_F(Copies, ASurfaceCanBeDrawnLikeASprite)
{
    const auto shallow = surfaceOf(8, {{1, 254, 255}, {248, 2, 3}});
    shallow->setPalette(palette.get());
    const auto target = blank(16, {3, 2}, 9);
    const int objects = graphics.context().registry.count();
    EXPECT_EQ(shallow->drawAsSprite(*target, {}), Status::Ok);
    // Indices 254 and 255 leave the target alone here, while 248 is an ordinary colour.
    EXPECT_EQ(pictureOf(*target), (Picture{{c(1), 9, 9}, {c(248), c(2), c(3)}}));
    // Whatever the drawing sets up for itself must not stay registered.
    EXPECT_EQ(graphics.context().registry.count(), objects);

    const std::vector<Pixel16> shadow(65536, 77);
    shallow->drawAsSpriteMapped(*target, {}, PixelTable(shadow));
    surfaceOf(16, {{kKeyPixel555}, {5}})->drawAsSprite(*target, {2, 0});
    // With a table, 248 replaces the target's pixel by its table entry, 77, and 254 is drawn in
    // its own colour. In the 16-bit column the key pixel leaves the 9 and the 5 covers c(3).
    EXPECT_EQ(pictureOf(*target), (Picture{{c(1), c(254), 9}, {77, c(2), 5}}));
}

} // namespace
} // namespace zdraw
