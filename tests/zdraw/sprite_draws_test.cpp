/*
 * Pins down the exact pixels that sprite draws leave: scaling, mirroring, clipping, palettes and
 * the arithmetic of blends, masks and shadows. The draw scale is set on the shared `graphics`
 * object and not handed to `draw`, so it stays in force for every later draw of the same test.
 * Targets start out as 0, 9 or another known value, which shows where nothing was drawn. In the
 * expected pictures `c(n)` is colour n of the fixture's palette as a 16-bit pixel.
 */
#include "tests/zdraw/drawing_test.h"

#include <cmath>

namespace zdraw {
namespace {

using SpriteDraws = DrawingTest;

const Picture kNine{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};

// A scale is a horizontal and a vertical numerator over a common denominator, and a negative
// numerator mirrors within the same rectangle. {-2, -2, 3} shrinks three pixels to two and reads
// them from the far end. An enlarged sprite also moves right and down by the whole part of its
// factors: with {1, 2, 1} the place (-1, -3) becomes (0, -1), so row one shows once and row two
// twice.
TEST_F(SpriteDraws, AreClippedOnEverySideAndMirroredInPlace)
{
    const struct {
        DrawScale scale;
        Point at;
        Picture expected;
    } cases[] = {
        {{1, 1, 1}, {-1, -1}, {{5, 6, 0}, {8, 9, 0}, {0, 0, 0}}},
        {{1, 1, 1}, {1, 1}, {{0, 0, 0}, {0, 1, 2}, {0, 4, 5}}},
        {{-1, 1, 1}, {-1, 1}, {{0, 0, 0}, {2, 1, 0}, {5, 4, 0}}},
        {{3, -3, 3}, {1, -1}, {{0, 4, 5}, {0, 1, 2}, {0, 0, 0}}},
        {{-2, -2, 3}, {0, 0}, {{9, 8, 0}, {6, 5, 0}, {0, 0, 0}}},
        {{1, 2, 1}, {-1, -3}, {{1, 2, 3}, {4, 5, 6}, {4, 5, 6}}},
        {{1, 1, 1}, {3, 0}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const auto& [scale, at, expected] : cases) {
        const auto target = blank(8, {3, 3});
        graphics.setDrawScale(scale);
        EXPECT_EQ(spriteOf(kNine)->draw(*target, at, nullptr), Status::Ok);
        EXPECT_EQ(pictureOf(*target), expected);
    }
}

TEST_F(SpriteDraws, SampleColumnsInFixedPoint)
{
    const struct {
        DrawScale scale;
        std::vector<int> expected;
    } cases[] = {
        {{1, 1, 2}, {1, 3, 5, 7, 9, 0, 0, 0}},
        {{1, 1, 3}, {1, 4, 7, 0, 0, 0, 0, 0}},
        {{7, 7, 10}, {1, 2, 3, 5, 6, 8, 0, 0}},
        {{3, 3, 2}, {0, 1, 1, 2, 2, 3, 4, 4}},
    };
    // The fractions are rounded down. Ten columns at 7/10 fall just short of seven, so only six
    // are drawn. At 3/2 a column advances by slightly less than 2/3, so the fourth drawn column
    // still reads 2 and not 3.
    for (const auto& [scale, expected] : cases) {
        const auto target = blank(8, {8, 2});
        graphics.setDrawScale(scale);
        spriteOf(Picture(10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))->draw(*target, {}, nullptr);
        // The last row is read because 3/2 moves the sprite by one pixel and leaves the first row
        // empty; all rows of the sprite are alike.
        EXPECT_EQ(pictureOf(*target).back(), expected);
    }
}

TEST_F(SpriteDraws, RefuseAScaleWithAZero)
{
    const auto target = blank(16, {3, 3});
    // One zero in any of the three places is enough for a refusal, by the plain draw and the
    // percentage draw alike.
    for (const DrawScale scale : {DrawScale{0, 1, 1}, DrawScale{1, 0, 1}, DrawScale{1, 1, 0}, DrawScale{0, 0, 0}}) {
        graphics.setDrawScale(scale);
        EXPECT_EQ(spriteOf(kNine)->draw(*target, {}, nullptr), Status::BadArgument);
        EXPECT_EQ(spriteOf(kNine)->drawPercent(*target, {}, 50, nullptr), Status::BadArgument);
    }
}

TEST_F(SpriteDraws, FollowEveryChangeOfPixelsAndPalette)
{
    const auto sprite = spriteOf({{1, 255, 2}});
    // Several times over, since a sprite that is drawn again takes short cuts.
    const auto expectShows = [&](const std::vector<int>& expected, PaletteInterface* colours = nullptr) {
        for (int repeat = 0; repeat < 3; ++repeat) {
            const auto target = blank(16, {3, 1});
            // With a null palette the sprite's own colours apply.
            sprite->draw(*target, {}, colours);
            EXPECT_EQ(pictureOf(*target).front(), expected);
        }
    };
    expectShows({c(1), 0, c(2)});
    setColour(2, {255, 255, 255});
    // Only the palette changed here, not the sprite, and the next draw must already show it.
    expectShows({c(1), 0, kWhite});
    sprite->replaceColour(255, 3);
    expectShows({c(1), c(3), kWhite});

    const std::span<std::uint8_t> pixels = sprite->lock();
    pixels[0] = 255;
    // The sprite is still locked. Its draws must pick up what has been written so far, and must
    // not keep a result that would hide the write to the second pixel that follows.
    expectShows({0, c(3), kWhite});
    pixels[1] = 100;
    sprite->unlock();
    expectShows({0, c(100), kWhite});

    defaultHolder.create();
    // The other palette counts for these draws only; the next line expects the sprite's own
    // colours again.
    expectShows({0, 0x318C, rgb5(0, 16, 0)}, defaultHolder.palette.get());
    expectShows({0, c(100), kWhite});
    sprite->copyFrom(*spriteOf({{4, 254, 5}}));
    expectShows({c(4), 0, c(5)});
}

TEST_F(SpriteDraws, RepeatedOnesAreClippedLikeTheFirst)
{
    const auto sprite = spriteOf({{1, 2, 255, 3}, {4, 5, 6, 7}});
    for (int repeat = 0; repeat < 3; ++repeat) {
        const auto target = blank(16, {2, 2});
        // Flipped upside down, the second row comes first. With the place at -1 its columns 1 and
        // 2 are visible, so 5 and 6 stand above 2 and the left-out 255.
        graphics.setDrawScale({1, -1, 1});
        sprite->draw(*target, {-1, 0}, nullptr);
        EXPECT_EQ(pictureOf(*target), (Picture{{c(5), c(6)}, {c(2), 0}}));
    }
}

TEST_F(SpriteDraws, OnlySomeKeepTheirPaletteArgument)
{
    defaultHolder.create();
    PaletteInterface* other = defaultHolder.palette.get();
    const auto sprite = spriteOf({{100}});
    const auto target = blank(16, {1, 1});
    sprite->drawTranslucent(*target, {}, 0.5F, other, false);
    sprite->drawOpaque(*target, {}, other);
    // The translucent and the opaque draw use the palette they are given and leave the sprite's
    // own in place.
    EXPECT_EQ(sprite->palette(), palette.get());
    sprite->drawTinted(*target, {}, 0, other);
    // A tinted draw puts its palette into the sprite, and a later null does not take it out again.
    sprite->drawTinted(*target, {}, 0, nullptr);
    EXPECT_EQ(sprite->palette(), other);
}

TEST_F(SpriteDraws, Of16BitsLeaveOutTheKeyAndAreNeverScaled)
{
    const auto sprite = spriteOf({{kWhite, 7, 0}}, 16);
    const auto target = blank(16, {3, 2}, 9);
    // The draw below takes the sprite's colour key from the default palette, so that palette has
    // to exist first.
    graphics.createHpalette(defaultHolder, screenHolder);
    sprite->draw(*target, {}, nullptr);
    EXPECT_EQ(sprite->colourKey(), Colour::raw(kWhite)) << "index 255 of the default palette";
    const std::vector<Pixel16> shadow(65536, 77);
    // A sprite pixel of 0 sends the target's pixel through the table, which gives 77 here; 7 is
    // copied and the key is skipped.
    sprite->drawThroughDestinationTable(*target, {0, 1}, PixelTable(shadow), nullptr);
    for (const DrawScale scale : {DrawScale{1, 1, 2}, DrawScale{-1, 1, 1}}) {
        graphics.setDrawScale(scale);
        // These draws answer Ok but write nothing. Had either painted the row, scaled or not, its
        // 0 would have replaced a 7, a 9 or the 77.
        EXPECT_EQ(sprite->draw(*target, {0, 1}, nullptr), Status::Ok);
    }
    EXPECT_EQ(pictureOf(*target), (Picture{{9, 7, 0}, {9, 7, 77}}));
}

TEST_F(SpriteDraws, TheScreenDoorHangsOnTheClippedCorner)
{
    const auto drawn = [&](int percent, const Rect& clip) {
        const auto target = blank(16, {4, 4});
        target->setClip(clip);
        // Index 254 is painted at these percentages, although the full 100 percent leaves it out.
        spriteOf(Picture(4, std::vector(4, 254)))->drawPercent(*target, {}, percent, nullptr);
        return pictureOf(*target);
    };
    constexpr int X = c(254);
    // The pattern is counted from the bottom right pixel of the visible part. At 50 percent a
    // pixel is drawn where it lies an odd number of columns and of rows away from there, which is
    // one in four. A clip of 3 by 3 moves that corner to (2, 2) and leaves only (1, 1).
    EXPECT_EQ(drawn(50, {0, 0, 4, 4}), (Picture{{X, 0, X, 0}, {0, 0, 0, 0}, {X, 0, X, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(drawn(25, {0, 0, 4, 4}), (Picture{{X, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, X, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(drawn(50, {0, 0, 3, 3}), (Picture{{0, 0, 0, 0}, {0, X, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
}

TEST_F(SpriteDraws, TintAndColourizeWorkByChannel)
{
    setColour(0, {0, 0, 0});
    setColour(1, {255, 255, 255});
    setColour(2, {0, 255, 0});
    const auto sprite = spriteOf({{0, 1, 2, 248}});
    const auto target = blank(16, {4, 2}, 9);
    // Sprite and tint are halved separately before they are added, so white with 31 gives 15 + 15
    // = 30 and with 3 gives 15 + 1 = 16. Index 248 leaves the target alone.
    sprite->drawTinted(*target, {0, 0}, rgb5(31, 31, 3), nullptr);
    // The colour is scaled by the brightness of the sprite's pixel: white turns 31 into 31 * 31 /
    // 32 = 30 and 17 into 16, and black gives 0.
    sprite->drawColourized(*target, {0, 1}, rgb5(31, 17, 0), nullptr);
    EXPECT_EQ(pictureOf(*target), (Picture{{rgb5(15, 15, 1), rgb5(30, 30, 16), rgb5(15, 30, 1), 9},
                                           {0, rgb5(30, 16, 0), rgb5(15, 8, 0), 9}}));
}

TEST_F(SpriteDraws, AlphaIsRoundedToSixteenths)
{
    setColour(254, {128, 0, 255});
    const struct {
        float thirtySeconds;
        int level;
    } cases[] = {{0, 0},     {1, 0},  {1.01F, 1}, {2.99F, 1},   {3, 2},  {5, 2},
                 {5.01F, 3}, {16, 8}, {29, 14},   {29.01F, 15}, {31, 15}};
    // Alpha times 16 is rounded to the nearest whole level and a half goes to the even one: 3/32
    // is 1.5 and gives 2, 5/32 is 2.5 and also gives 2. Below 1 the level stops at 15, so 31/32
    // does not become 16.
    for (const auto& [thirtySeconds, k] : cases) {
        const int old = 0x8000 | rgb5(0, 31, 31);
        const auto target = blank(16, {2, 1}, old);
        EXPECT_EQ(spriteOf({{254, 255}})->drawTranslucent(*target, {}, thirtySeconds / 32, nullptr, false), Status::Ok);
        // Level 0 leaves the old pixel whole, top bit included, while any blend clears that bit.
        // At level 8 red is 8 and green 8 * 31 / 16 = 15; blue is 31 on both sides.
        EXPECT_EQ(pictureOf(*target), (Picture{{k == 0 ? old : rgb5(k, (16 - k) * 31 / 16, 31), old}}))
            << thirtySeconds;
    }

    const auto target = blank(16, {2, 1}, kWhite);
    // The second value is the next float above 1. NaN compares false with everything, so a check
    // that only asks whether alpha is below 0 or above 1 would let it pass.
    for (const float alpha : {-0.5F, 1.0000001F, NAN})
        EXPECT_EQ(spriteOf({{1}})->drawTranslucent(*target, {}, alpha, nullptr, false), Status::BadArgument);
    setColour(247, {0, 0, 0});
    // With the last argument true a blend leaves out index 248 but still darkens with 247.
    spriteOf({{247, 248}})->drawTranslucent(*target, {}, 0.5F, nullptr, true);
    EXPECT_EQ(pictureOf(*target), (Picture{{rgb5(15, 15, 15), kWhite}}));
}

TEST_F(SpriteDraws, A565TargetGetsSixBitsOfGreen)
{
    graphics.context().layout = PixelLayout::Rgb565;
    setColour(1, {255, 255, 255});
    const auto target = blank(16, {3, 1});
    EXPECT_EQ(target->colourKey(), Colour::raw(0xF81F));
    spriteOf({{1}})->draw(*target, {0, 0}, nullptr);
    spriteOf({{1}})->drawTranslucent(*target, {1, 0}, 0.5F, nullptr, false);
    target->fillRectTranslucent(Rect{2, 0, 3, 1}, Colour::raw(0xFFFF), 50);
    // Half of the six-bit green 63 is 31, while the five-bit channels give 15.
    constexpr int kHalfWhite = 15 << 11 | 31 << 5 | 15;
    EXPECT_EQ(pictureOf(*target), (Picture{{0xFFFF, kHalfWhite, kHalfWhite}}));
}

TEST_F(SpriteDraws, OneSpriteTakesTheLayoutOfEachTarget)
{
    setColour(1, {0, 255, 0});
    const auto sprite = spriteOf({{1, 1}});
    // Drawn a few times each way, since a sprite that is drawn again in the same colours keeps them.
    for (const auto& [layout, green] :
         {std::pair{PixelLayout::Rgb555, 0x03E0}, {PixelLayout::Rgb565, 0x07E0}, {PixelLayout::Rgb555, 0x03E0}}) {
        graphics.context().layout = layout;
        for (int repeat = 0; repeat < 3; ++repeat) {
            const auto target = blank(16, {2, 1});
            sprite->draw(*target, {}, nullptr);
            EXPECT_EQ(pictureOf(*target), (Picture{{green, green}})) << static_cast<int>(layout) << " " << repeat;
        }
    }
}

TEST_F(SpriteDraws, AMaskAddsItsShareOfTheUnderlay)
{
    setColour(1, {0, 80, 248});
    const auto sprite = spriteOf({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    // Each image has another width, and the mask and the target are too small.
    const auto mask = spriteOf({{0, 128, 255, 9, 9}, {255, 0, 128, 9, 9}});
    // Mask 0 gives the sprite's colour and 255 leaves the target as it is. At 128 about half of
    // the white underlay is added: 0 becomes 15, 10 becomes 25 and blue stops at 31. The mask has
    // only two rows, so the third row is not drawn. The scale set below has no effect.
    const auto underlay = blank(16, {9, 9}, kWhite);
    const auto target = blank(16, {3, 3}, 9);
    graphics.setDrawScale({1, 1, 2});
    EXPECT_EQ(sprite->drawMasked(*mask, *underlay, *target, {1, 0}, nullptr), Status::Ok);
    EXPECT_EQ(pictureOf(*target),
              (Picture{{9, rgb5(0, 10, 31), rgb5(15, 25, 31)}, {9, 9, rgb5(0, 10, 31)}, {9, 9, 9}}));
    EXPECT_EQ(sprite->drawMasked(*mask, *underlay, *blank(8, {3, 3}), {}, nullptr), Status::UnsupportedDepth);
}

TEST_F(SpriteDraws, TheAlphaDrawBlendsAndRunsOnPastTheRightEdge)
{
    setColour(1, {255, 128, 0});
    const auto sprite = spriteOf({{1, 1, 1, 1}, {1, 1, 1, 1}});
    const auto alpha = spriteOf({{0, 127, 254, 255, 9}, {0, 0, 0, 0, 9}});
    const auto target = blank(16, {4, 2}, rgb5(0, 0, 31));
    constexpr int kOld = rgb5(0, 0, 31);
    constexpr int kOwn = rgb5(31, 16, 0);
    // A place left of the target draws nothing at all.
    EXPECT_EQ(sprite->drawAlpha(*alpha, *target, {-1, 0}, nullptr), Status::PastEnd);
    // Columns beyond the right edge continue at the start of the next row. Alpha 254 thus falls on
    // (0, 1), where blue drops to 31 * 254 / 255 = 30, and 255 leaves (1, 1) alone. After the last
    // row there is no room, hence PastEnd.
    EXPECT_EQ(sprite->drawAlpha(*alpha, *target, {2, 0}, nullptr), Status::PastEnd);
    EXPECT_EQ(pictureOf(*target), (Picture{{kOld, kOld, kOwn, rgb5(15, 8, 15)}, {rgb5(0, 0, 30), kOld, kOwn, kOwn}}));

    sprite->setPalette(nullptr);
    EXPECT_EQ(sprite->drawAlpha(*alpha, *target, {}, nullptr), Status::NullArgument);
    graphics.createHpalette(defaultHolder, screenHolder);
    // The default palette now stands in for the missing one.
    EXPECT_EQ(sprite->drawAlpha(*alpha, *target, {}, nullptr), Status::Ok);
}

TEST_F(SpriteDraws, AShadowFallsOnTheUnderlayWhereTheTargetIsClear)
{
    const std::vector<Pixel16> levels = levelTable(31);
    // Indices 240 and up start at level 0, while 239 means level 30, so 9 becomes 9 + 31 * 100 =
    // 3109. Index 223 is still an ordinary colour.
    const auto sprite = spriteOf({{240, 239, 223, 223}, {240, 240, 240, 240}});
    const auto underlay = surfaceOf(16, {{1, 1, 1, 1, 1, 1, 1}, {2, 3, 4, 5, 6, 7, 8}});
    // The underlay's clip counts for the target as well: column 3 stays 9.
    underlay->setClip({0, 0, 3, 2});
    const auto target = surfaceOf(16, {{kKeyPixel555, 9, 9, 9}, {0x8009, kKeyPixel555, 9, 9}});

    graphics.setDrawScale({1, 1, 2});
    EXPECT_EQ(sprite->drawShadowOverAlt(*underlay, *target, {}, levels, nullptr), Status::Ok);
    graphics.setDrawScale({-1, 1, 1});
    // Both calls answer Ok, but the picture shows one unmirrored pass at full size; a second one
    // would have turned 101 into 201.
    EXPECT_EQ(sprite->drawShadowOverAlt(*underlay, *target, {}, levels, nullptr), Status::Ok);
    // 0x8009 at level 0 reads entry 32768 + 9, the first entry of level 1.
    EXPECT_EQ(pictureOf(*target), (Picture{{101, 3109, c(223), 9}, {209, 103, 109, 9}}));
}

TEST_F(SpriteDraws, TheScaledShadowDrawSamplesOnlyInsideTheSprite)
{
    const auto sprite = spriteOf({{1, 2, 3, 4}, {0, 0, 0, 0}, {5, 6, 7, 8}, {0, 0, 0, 0}});
    const auto drawn = [&](DrawScale global, DrawScale argument, Status status) {
        const auto target = blank(16, {3, 3});
        graphics.setDrawScale(global);
        // The two scales do different jobs: the global one moves the corner by its whole part, the
        // argument sets size and sampling. With 3/2 and 1/2 the place (-1, 0) becomes (0, 1) and
        // the sprite covers two by two pixels.
        EXPECT_EQ(sprite->drawShadowOver(*target, *target, {-1, 0}, argument, {}, nullptr), status);
        return pictureOf(*target);
    };
    const Picture nothing(3, {0, 0, 0});
    EXPECT_EQ(drawn({1, 1, 2}, {1, 1, 2}, Status::Ok), (Picture{{c(3), 0, 0}, {c(7), 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(drawn({3, 3, 2}, {1, 1, 2}, Status::Ok), (Picture{{0, 0, 0}, {c(1), c(3), 0}, {c(5), c(7), 0}}));
    EXPECT_EQ(drawn({-1, -1, 2}, {-1, -1, 2}, Status::Ok), nothing);
    EXPECT_EQ(drawn({1, 1, 2}, {1, 2, 2}, Status::Failed), nothing);
    EXPECT_EQ(drawn({1, 1, 2}, {0, 0, 2}, Status::BadArgument), nothing);
}

TEST_F(SpriteDraws, ProgressReadsItsMaskAtTheTargetsPosition)
{
    const auto mask = surfaceOf(8, {{0, 4, 4, 5, 5}});
    const auto target = blank(16, {6, 1}, 9);
    graphics.setDrawScale({-1, 1, 1});
    // The mask is read at the target's column, not the sprite's. Columns 1 and 2 hold 4, below the
    // limit of 5, so an ordinary index is skipped and 254 becomes 77. Column 3 holds 5 and shows
    // c(2). Column 5 lies beyond the mask and stays. The global mirroring is ignored.
    spriteOf({{3, 254, 2, 254, 1}})->drawProgress(*target, {1, 0}, *mask, 5, 77, nullptr);
    EXPECT_EQ(pictureOf(*target), (Picture{{9, 9, 77, c(2), 9, 9}}));
}

} // namespace
} // namespace zdraw
