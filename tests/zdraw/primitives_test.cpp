/*
 * Draws fills, checks, darkening, remaps and lines on tiny surfaces and compares whole pictures,
 * so a stray pixel outside the rectangle or the clip shows up as surely as a wrong value. Raw
 * colours put plain numbers into the pixels, which lets the same expected picture serve at 8 and
 * 16 bits. Lines have a reference of their own: `steppedLine` walks the whole path and only leaves
 * out what the clip hides, and random lines are compared with it.
 */
#include "tests/zdraw/drawing_test.h"

#include "base/random.h"

#include <climits>
#include <cstring>
#include <numeric>

namespace zdraw {
namespace {

using Primitives = DrawingTest;

constexpr Colour kOne = Colour::raw(1);
constexpr Colour kTwo = Colour::raw(2);

TEST_F(Primitives, FillsStayInsideTheClip)
{
    for (const int depth : {8, 16}) {
        const auto surface = blank(depth, {3, 3});
        surface->fillRect({}, kOne);
        // Rectangles exclude their right and bottom edges, and the clip is cut to the surface:
        // here columns 1 and 2 of rows 0 and 1 remain. The fill with 3 below therefore reaches
        // only the pixel at (1, 1).
        EXPECT_EQ(surface->setClip({1, -5, 9, 2}), Status::Ok);
        surface->fillRect({}, kTwo);
        surface->fillRect(Rect{-1, 1, 2, 9}, Colour::raw(3));
        EXPECT_EQ(pictureOf(*surface), (Picture{{1, 2, 2}, {1, 3, 2}, {1, 1, 1}}));
    }
}

TEST_F(Primitives, ClearingAnUnclippedSurfaceTakesInTheRowsPadding)
{
    for (const int depth : {8, 16}) {
        const auto surface = blank(depth, {3, 2});
        // The pixel after the last one of the last row lies in that row's padding.
        const auto padding = [&] {
            // At 8 bits only one byte is copied, so the other one has to be zero beforehand.
            Pixel16 value = 0;
            std::memcpy(&value, surface->pixelAddress({2, 1}) + depth / 8, depth / 8);
            return value;
        };
        // Only this combination, no rectangle and no clip, writes beyond the width. The two fills
        // after it must leave the 1 in the padding while they change the visible pixels.
        surface->fillRect({}, kOne);
        EXPECT_EQ(padding(), 1) << depth;
        surface->fillRect(surface->bounds(), kTwo);
        EXPECT_EQ(padding(), 1) << depth << ": a rectangle stops at the width";
        surface->setClip({0, 0, 3, 1});
        surface->fillRect({}, Colour::raw(3));
        EXPECT_EQ(padding(), 1) << depth << ": and so does the clip";
        EXPECT_EQ(pictureOf(*surface), (Picture{{3, 3, 3}, {2, 2, 2}})) << depth;
    }
}

TEST_F(Primitives, AnIndexGoesThroughThePaletteIfThereIsOne)
{
    const auto surface = blank(16, {3, 1});
    // Without a palette the index is stored whole, as 263; it is not cut down to a byte.
    surface->fillRect(Rect{0, 0, 1, 1}, Colour::index(263));
    surface->setPalette(palette.get());
    surface->fillRect(Rect{1, 0, 2, 1}, Colour::index(7));
    surface->fillRect(Rect{2, 0, 3, 1}, Colour::raw(7));
    EXPECT_EQ(pictureOf(*surface), (Picture{{263, c(7), 7}}));

    // Replacing compares and stores the bare numbers. The 7 in the last pixel becomes 9 and not
    // c(9), and c(7) is not recognised as index 7.
    EXPECT_EQ(surface->replaceColour(surface->bounds(), Colour::index(7), Colour::index(9)), Status::Ok);
    EXPECT_EQ(pictureOf(*surface), (Picture{{263, c(7), 9}})) << "but not when replacing";
}

TEST_F(Primitives, AnEmptyClipLetsNothingThrough)
{
    const auto surface = blank(16, {20, 20}, 5);
    // The call reports failure and yet takes effect: the clip is empty afterwards, which the draws
    // below rely on.
    EXPECT_EQ(surface->setClip({30, 30, 40, 40}), Status::Failed);
    surface->fillRect({}, kOne);
    surface->drawLine({0, 0}, {9, 9}, kOne);
    surface->textOut({0, 15}, "WW");
    blank(16, {20, 20}, 1)->stretchBlt(*surface, surface->bounds(), surface->bounds());
    spriteOf({{1}})->draw(*surface, {}, nullptr);
    EXPECT_EQ(pictureOf(*surface), pictureOf(*blank(16, {20, 20}, 5)));
}

TEST_F(Primitives, ATranslucentFillsPercentWeighsTheOldPixel)
{
    const struct {
        int percent;
        int expected;
    } cases[] = {{-5, rgb5(31, 31, 0)}, {25, rgb5(23, 31, 7)}, {50, rgb5(15, 31, 15)}, {250, rgb5(0, 31, 31)}};
    // The percentage is the share of the old pixel, limited to 0 to 100. At 25 red is 31 * 75 /
    // 100 = 23 and blue is 31 * 25 / 100 = 7, both rounded down; green is 31 in both colours and
    // stays.
    for (const auto& [percent, expected] : cases) {
        const auto surface = blank(16, {1, 1}, rgb5(0, 31, 31));
        EXPECT_EQ(surface->fillRectTranslucent({}, Colour::raw(rgb5(31, 31, 0)), percent), Status::Ok);
        EXPECT_EQ(pictureOf(*surface), (Picture{{expected}})) << percent;
    }
    EXPECT_EQ(blank(8, {1, 1})->fillRectTranslucent({}, kOne, 50), Status::UnsupportedDepth);
}

TEST_F(Primitives, ChecksAreCountedFromTheBottomLeftAndDifferByDepth)
{
    const auto deep = blank(16, {4, 2});
    const auto shallow = blank(8, {4, 2});
    const auto veiled = blank(16, {4, 2});
    // The rectangle is first cut to columns 1 to 3 of both rows, so its bottom left pixel is (1,
    // 1). A 16-bit target paints that pixel and every second one from there, an 8-bit target
    // paints the others. The translucent variant follows the 16-bit pattern.
    deep->fillRectChecked(Rect{1, 0, 9, 9}, kOne);
    shallow->fillRectChecked(Rect{1, 0, 9, 9}, kOne);
    veiled->fillRectCheckedTranslucent(Rect{1, 0, 9, 9}, Colour::raw(31), 50);
    EXPECT_EQ(pictureOf(*deep), (Picture{{0, 0, 1, 0}, {0, 1, 0, 1}}));
    EXPECT_EQ(pictureOf(*shallow), (Picture{{0, 1, 0, 1}, {0, 0, 1, 0}}));
    EXPECT_EQ(pictureOf(*veiled), (Picture{{0, 0, 15, 0}, {0, 15, 0, 15}}));
}

TEST_F(Primitives, DarkeningPicksItsLevelByPercentAndLooksBehindTheKeyColour)
{
    const std::vector<Pixel16> shades = levelTable(16);
    const auto background = blank(16, {3, 1}, 9);
    // The top bit of 0x8005 is or-ed onto the level's start: at an even level that is the next level's entry for 5.
    const struct {
        int percent;
        int level;
        int topBitLevel;
    } cases[] = {{0, 15, 15}, {20, 13, 13}, {40, 10, 11}, {50, 8, 9}, {100, 1, 1}, {900, 1, 1}, {-9, 15, 15}};
    for (const auto& [percent, level, topBitLevel] : cases) {
        const auto surface = surfaceOf(16, {{5, kKeyPixel555, 0x8005, 5}});
        // Darkening pays no heed to this clip: three pixels change, not one. What stops it before
        // the fourth is the width of the background.
        surface->setClip({0, 0, 1, 1});
        EXPECT_EQ(surface->darkenRect({-1, -1, 9, 9}, *background, percent, shades), Status::Ok);
        // An entry of the table is the pixel plus 100 for each level, counted from one. At 40
        // percent the level is 10, so 5 becomes 1105, the key pixel shows the background's 9 as
        // 1109, and 0x8005 lands in level 11 as 1205.
        const int shift = 100 * (level + 1);
        EXPECT_EQ(pictureOf(*surface), (Picture{{5 + shift, 9 + shift, 5 + 100 * (topBitLevel + 1), 5}})) << percent;
    }

    const auto surface = blank(16, {1, 1}, 5);
    EXPECT_EQ(surface->darkenRect({1, 0, 2, 1}, *background, 40, shades), Status::BadArgument);
    EXPECT_EQ(surface->darkenRect({0, 0, 1, 1}, *blank(8, {1, 1}), 40, shades), Status::UnsupportedDepth);
    // Ten levels are numbered 0 to 9. A pixel whose entry lies beyond the end of the table is left
    // as it was, and the call does not read past it.
    surface->darkenRect({0, 0, 1, 1}, *background, 40, levelTable(10));
    EXPECT_EQ(pictureOf(*surface), (Picture{{5}})) << "the table has no level 10";
    const auto topBit = surfaceOf(16, {{0x8005}});
    topBit->darkenRect({0, 0, 1, 1}, *background, 40, levelTable(11));
    EXPECT_EQ(pictureOf(*topBit), (Picture{{0x8005}})) << "nor a level 11 to reach into";
}

TEST_F(Primitives, RemappingAndReplacingChangeIndices)
{
    std::array<std::uint8_t, 256> table;
    std::iota(table.begin(), table.end(), 10);
    const auto surface = surfaceOf(8, {{1, 2, 1, 1}});
    surface->setClip({0, 0, 3, 1});
    // Clip and rectangle together leave columns 1 and 2, where 2 becomes 12 and 1 becomes 11. The
    // replacement then finds a 1 only in column 0, because column 3 is outside the clip.
    surface->remapRect({1, 0, 9, 1}, table);
    surface->replaceColour(surface->bounds(), Colour::index(1), Colour::index(7));
    EXPECT_EQ(pictureOf(*surface), (Picture{{7, 12, 11, 1}}));

    surface->release();
    EXPECT_EQ(surface->remapRect({}, table), Status::NotInitialised);
    EXPECT_EQ(surface->replaceColour({}, kOne, kTwo), Status::NotInitialised);
}

TEST_F(Primitives, ALineIsTheSameFromEitherEndAndAPointIsNoLine)
{
    for (const int depth : {8, 16}) {
        for (const auto& [from, to] : {std::pair<Point, Point>{{0, 0}, {5, 2}}, {{5, 2}, {0, 0}}}) {
            const auto surface = blank(depth, {6, 3});
            surface->drawLine(from, to, kOne);
            // Both ends are the same point, so the pixel at (0, 2) must stay 0.
            surface->drawLine({0, 2}, {0, 2}, kOne);
            EXPECT_EQ(pictureOf(*surface), (Picture{{1, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 1}}));
        }
    }
}

/// Bresenham's line by its decision variable, one step at a time.
Picture steppedLine(Point from, Point to, const Rect& clip, int side)
{
    Picture picture(side, std::vector<int>(side));
    // Always walking from left to right makes the result independent of the order of the ends.
    if (from.x > to.x)
        std::swap(from, to);
    const Point right{1, 0};
    const Point vertical{0, to.y < from.y ? -1 : 1};
    const bool alongX = to.x - from.x >= std::abs(to.y - from.y);
    const int major = std::max(to.x - from.x, std::abs(to.y - from.y));
    const int minor = std::min(to.x - from.x, std::abs(to.y - from.y));
    // From (0, 0) to (5, 2) the decision starts at 2 * 2 - 5 = -1, giving a straight step, and is
    // then 3, giving a diagonal one. A tie at 0 goes straight. With both ends equal `major` is 0
    // and nothing is set.
    for (int step = 0, decision = 2 * minor - major; step <= major && major > 0; ++step) {
        // The walk goes on outside the clip, since a visible pixel depends on every step before
        // it. The clip must lie within `side`, as it is the only bound on these indices.
        if (clip.contains(from))
            picture[from.y][from.x] = 1;
        from = from + (decision > 0 ? right + vertical : alongX ? right : vertical);
        decision += decision > 0 ? 2 * (minor - major) : 2 * minor;
    }
    return picture;
}

TEST_F(Primitives, ClippingLeavesALineOnItsPath)
{
    base::Rand rand;
    // Coordinates run from -10 to 19 on a surface of 12 by 12, so ends fall on all sides of the
    // clip.
    const auto point = [&] { return Point{rand() % 30 - 10, rand() % 30 - 10}; };
    const Rect clip{2, 1, 9, 10};
    for (int attempt = 0; attempt < 2000; ++attempt) {
        const Point from = point();
        const Point to = point();
        const auto surface = blank(8, {12, 12});
        surface->setClip(clip);
        surface->drawLine(from, to, kOne);
        ASSERT_EQ(pictureOf(*surface), steppedLine(from, to, clip, 12)) << attempt;
    }

    const auto surface = blank(16, {2, 2});
    // The distance between these ends does not fit in an int, yet the line must still pass through
    // (0, 0) and (1, 1).
    surface->drawLine({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, kOne);
    EXPECT_EQ(pictureOf(*surface), (Picture{{1, 0}, {0, 1}}));
}

TEST_F(Primitives, APatternStartsAtTheFirstVisiblePixel)
{
    const struct {
        int from;
        int to;
        LinePattern pattern;
        std::vector<int> expected;
    } cases[] = {
        {0, 7, {kOne, kTwo, 3, 2, 0}, {1, 1, 1, 2, 2, 1, 1, 1}},
        {0, 7, {kOne, kTwo, 3, 2, 1}, {1, 1, 2, 2, 1, 1, 1, 2}},
        {-2, 7, {kOne, kTwo, 3, 2, 0}, {1, 1, 1, 2, 2, 1, 1, 1}},
        {7, 0, {kOne, kTwo, 3, 2, 1}, {1, 2, 2, 1, 1, 1, 2, 2}},
        {7, 0, {kOne, kTwo, 3, 2, 11}, {1, 2, 2, 1, 1, 1, 2, 2}},
        {0, 7, {kOne, Colour::none(), 3, 2, 0}, {1, 1, 1, 9, 9, 1, 1, 1}},
    };
    // A pattern gives two colours, their two lengths and an offset into the cycle. With lengths 3
    // and 2 an offset of 1 skips one pixel of the first colour, and 11 equals 1 because the cycle
    // is 5 long. The line from -2 begins its cycle at column 0, not two pixels into it. Where a
    // colour is none the old 9 remains.
    for (const auto& [from, to, pattern, expected] : cases) {
        const auto surface = blank(16, {8, 1}, 9);
        EXPECT_EQ(surface->drawLineEx({from, 0}, {to, 0}, pattern), Status::Ok);
        EXPECT_EQ(pictureOf(*surface).front(), expected);
    }
    // Two lengths of zero make a cycle of no pixels, which is refused.
    EXPECT_EQ(blank(8, {8, 1})->drawLineEx({0, 0}, {7, 0}, {kOne, kTwo, 0, 0, 0}), Status::BadArgument);
}

} // namespace
} // namespace zdraw
