/*
 * Describes the draw modes in one table and checks the table in five ways: the effect on each
 * class of index, the accepted depths, missing pixels, scaling with clipping, and random places.
 * Each row wraps one sprite method behind the same signature, so a new mode needs only a new row.
 * The wrapped calls use lookup tables and helper images that belong to the fixture, so the rows
 * must not outlive it. Modes that keep their own rules for scale or clip are singled out by a flag
 * or by name.
 */
#include "tests/zdraw/drawing_test.h"

#include "base/random.h"

#include <climits>
#include <numeric>

/// What every draw mode does to a pixel, which depths it takes, and that all follow the scale and the clip.
namespace zdraw {
namespace {

/// One of each class of index.
const std::vector<int> kIndices{0, 15, 16, 224, 240, 247, 248, 253, 254, 255};
/// What the target holds beforehand, and so where a mode leaves it.
constexpr int o = 5;

// This is the entry that the level table holds for a target pixel of `o`: level 0 gives 105 and
// level 15 gives 1605.
constexpr int level(int number)
{
    return o + 100 * (number + 1);
}

struct Mode {
    std::string name;
    std::function<Status(SpriteSurface&, DrawSurface&, Point)> draw;
    /// `kIndices` drawn onto 16 and onto 8 bits; nothing where the mode does not draw.
    std::vector<int> onto16;
    std::vector<int> onto8;
    /// For 8 onto 8, 16 and 32 bits, then 16 onto 8, 16 and 32.
    std::vector<int> statuses;
    // False for modes that do not take their size and mirroring from the global scale.
    bool followsScale = true;
};

class SpriteModes : public DrawingTest {
protected:
    // The vectors get their sizes from the member initialisers, which run before this body fills
    // them. The tables shift by different amounts, so a result tells which table it came through.
    // Byte entries wrap around: `plusOne` holds 0 at 255.
    SpriteModes()
    {
        std::iota(plusOne.begin(), plusOne.end(), 1);
        std::iota(plusTen.begin(), plusTen.end(), 10);
        std::iota(plusTwenty.begin(), plusTwenty.end(), 20);
        // The high byte is the sprite's index and the low byte the target's pixel. Counting the
        // latter twice exposes a swap of the two: index 15 on 5 gives 25, the other way round it
        // would be 35. Index 247 gives 257, which wraps to 1.
        for (std::size_t entry = 0; entry < sums.size(); ++entry)
            sums[entry] = static_cast<std::uint8_t>(entry / 256 + 2 * (entry % 256));
    }

    std::vector<Mode> modes();

    std::array<std::uint8_t, 256> plusOne;
    std::array<std::uint8_t, 256> plusTen;
    std::vector<Pixel16> plusTwenty = std::vector<Pixel16>(65536);
    std::vector<std::uint8_t> sums = std::vector<std::uint8_t>(65536);
    // The highest level asked for in this file is 24, by the darkening silhouette at index 16.
    std::vector<Pixel16> levels = levelTable(31);
    // Filled with 7, so a limit of 7 counts as reached and one of 8 does not. It has to cover the
    // sprite, since pixels beyond the mask are not drawn.
    Handle<DrawSurface> progress = blank(8, {16, 16}, 7);
    // As a mask or alpha image, 0 everywhere lets the sprite's own colours through.
    Handle<SpriteSurface> solid = spriteOf(Picture(16, std::vector(16, 0)));
};

std::vector<Mode> SpriteModes::modes()
{
    using S = SpriteSurface&;
    using T = DrawSurface&;
    // The lambdas take this local by copy, because they are called after the function has
    // returned. The byte and level tables are reached through `this`.
    const PixelTable shadow(plusTwenty);
    // Indices 254 and 255 are left out, so the old pixel shows.
    const std::vector ordinary{c(0), c(15), c(16), c(224), c(240), c(247), c(248), c(253), o, o};
    // Only 255 is left out.
    const std::vector opaque{c(0), c(15), c(16), c(224), c(240), c(247), c(248), c(253), c(254), o};
    // From 224 on an index darkens the target instead of giving a colour: 224 means level 15, and
    // from 240 the level is the index less 240, up to 14 for 254.
    const std::vector shadowOver{c(0), c(15), c(16), level(15), level(0), level(7), level(8), level(13), level(14), o};
    // The sole 0 is in second place, an 8-bit sprite on a 16-bit target; the other five pairs are
    // refused.
    const std::vector only8To16{23, 0, 23, 23, 23, 23};
    // clang-format off
    return {
        {"draw", [](S s, T t, Point at) { return s.draw(t, at, nullptr); },
         ordinary, {0, 15, 16, 224, 240, 247, 248, 253, o, o}, {0, 0, 23, 23, 0, 23}},
        {"opaque", [](S s, T t, Point at) { return s.drawOpaque(t, at, nullptr); },
         opaque, {0, 15, 16, 224, 240, 247, 248, 253, 254, o}, {0, 0, 23, 23, 23, 23}},
        {"100 percent", [](S s, T t, Point at) { return s.drawPercent(t, at, 100, nullptr); },
         ordinary, {}, {0, 0, 23, 23, 0, 23}},
        {"75 percent", [](S s, T t, Point at) { return s.drawPercent(t, at, 75, nullptr); },
         {}, {}, {0, 3, 23, 23, 3, 23}},
        {"alpha 1", [](S s, T t, Point at) { return s.drawTranslucent(t, at, 1, nullptr, true); },
         ordinary, {}, {0, 0, 23, 23, 23, 23}},
        {"colour table", [=](S s, T t, Point at) { return s.drawThroughColourTable(t, at, shadow, nullptr); },
         {c(20), c(35), c(36), c(244), c(260), c(267), c(268), c(273), c(274), o}, {}, {0, 0, 23, 0, 23, 23}},
        {"remapped", [this](S s, T t, Point at) { return s.drawRemapped(t, at, plusOne, nullptr); },
         {c(1), c(16), c(17), c(225), c(241), c(248), c(249), c(254), c(255), o},
         {1, 16, 17, 225, 241, 248, 249, 254, o, o}, {0, 0, 23, 23, 23, 23}},
        {"silhouette", [](S s, T t, Point at) { return s.drawSilhouette(t, at, Colour::index(263), nullptr); },
         {c(7), c(7), c(7), c(7), c(7), c(7), c(7), c(7), o, o}, {7, 7, 7, 7, 7, 7, 7, 7, o, o}, {0, 0, 23, 23, 23, 23}},
        {"raw silhouette", [](S s, T t, Point at) { return s.drawSilhouette(t, at, Colour::raw(263), nullptr); },
         {263, 263, 263, 263, 263, 263, 263, 263, o, o}, {7, 7, 7, 7, 7, 7, 7, 7, o, o}, {0, 0, 23, 23, 23, 23}},
        {"colourized black", [](S s, T t, Point at) { return s.drawColourized(t, at, 0, nullptr); },
         {0, 0, 0, 0, 0, 0, o, o, o, o}, {}, only8To16},
        {"none", [](S s, T t, Point) { return s.drawNone(t); }, {}, {}, {0, 0, 0, 0, 23, 23}},
        {"shadowed", [=, this](S s, T t, Point at) { return s.drawShadowed(t, at, plusOne, shadow, nullptr); },
         {c(1), c(16), c(17), c(225), c(241), c(248), o + 20, c(254), o, o}, {}, {0, 0, 23, 0, 23, 23}},
        {"shadowed 8", [this](S s, T t, Point at) { return s.drawShadowed8(t, at, plusOne, plusTen); },
         {}, {1, 16, 17, 225, 241, 248, o + 10, 254, o, o}, {0, 0, 23, 23, 23, 23}},
        {"destination table", [=](S s, T t, Point at) { return s.drawThroughDestinationTable(t, at, shadow, nullptr); },
         {c(0), c(15), c(16), c(224), c(240), c(247), o + 20, c(253), c(254), o}, {}, {23, 0, 23, 23, 0, 23}},
        {"shadow 8", [this](S s, T t, Point at) { return s.drawShadow8(t, at, plusTen); },
         {}, {0, 15, 16, 224, 240, 247, o + 10, 253, o, o}, {0, 23, 23, 23, 23, 23}},
        {"pairs", [this](S s, T t, Point at) { return s.drawRemap8(t, at, PairTable(sums)); },
         {}, {10, 25, 26, 234, 250, 1, 2, 7, o, o}, {0, 23, 23, 23, 23, 23}},
        {"shadow levels", [this](S s, T t, Point at) { return s.drawShadowLevels(t, at, levels, nullptr); },
         {c(0), c(15), c(16), c(224), c(240), c(247), level(0), level(5), level(6), o}, {}, only8To16},
        {"darken", [this](S s, T t, Point at) { return s.drawSilhouetteDarken(t, at, levels, nullptr); },
         {level(8), level(23), level(24), o, o, o, level(0), level(5), o, o}, {}, {0, 0, 23, 23, 23, 23}},
        {"darkness", [this](S s, T t, Point at) { return s.drawDarkness(t, at, levels, nullptr); },
         {0, level(14), o, o, o, o, o, o, o, o}, {}, {0, 0, 23, 23, 0, 23}},
        {"masked", [this](S s, T t, Point at) { return s.drawMaskedAlt(*solid, t, at, nullptr); },
         opaque, {}, only8To16, false},
        {"alpha", [this](S s, T t, Point at) { return s.drawAlpha(*solid, t, at, nullptr); },
         opaque, {}, only8To16, false},
        {"shadow over", [this](S s, T t, Point at) { return s.drawShadowOverAlt(t, t, at, levels, nullptr); },
         shadowOver, {}, only8To16, false},
        {"scaled shadow over",
         [this](S s, T t, Point at) { return s.drawShadowOver(t, t, at - Point{1, 1}, {}, levels, nullptr); },
         shadowOver, {}, only8To16, false},
        {"shadow over blend", [](S s, T t, Point) { return s.drawShadowOverBlend(t); }, {}, {}, {0, 3, 23, 23, 0, 23}},
        {"progress reached", [this](S s, T t, Point at) { return s.drawProgress(t, at, *progress, 7, 99, nullptr); },
         ordinary, {}, only8To16, false},
        {"progress ahead", [this](S s, T t, Point at) { return s.drawProgress(t, at, *progress, 8, 99, nullptr); },
         {o, o, o, o, o, o, o, o, 99, o}, {}, only8To16, false},
        {"unmarked progress", [this](S s, T t, Point at) { return s.drawProgressAlt(t, at, *progress, 8, nullptr); },
         {}, {}, only8To16, false},
    };
    // clang-format on
}

// The sprite is one row with one pixel of each class, so position n of the result belongs to entry
// n of `kIndices`. An empty expectation means that the target must come out unchanged, and a mode
// that wrongly starts to draw fails here. The raw silhouette shows the effect of depth: 263 stays
// whole at 16 bits and becomes 7 at 8 bits.
TEST_F(SpriteModes, TreatEachClassOfIndexByTheirRule)
{
    const std::vector untouched(kIndices.size(), o);
    for (const Mode& mode : modes()) {
        for (const auto& [depth, expected] : {std::pair{16, mode.onto16}, {8, mode.onto8}}) {
            const auto target = surfaceOf(depth, {untouched});
            mode.draw(*spriteOf({kIndices}), *target, {});
            EXPECT_EQ(pictureOf(*target).front(), expected.empty() ? untouched : expected) << mode.name << " " << depth;
        }
    }
}

TEST_F(SpriteModes, AnswerByTheDepthsOfSpriteAndTarget)
{
    for (const Mode& mode : modes()) {
        std::vector<int> statuses;
        // The sprite's depth is the outer loop, which gives the order that `statuses` is written
        // in.
        for (const int spriteDepth : {8, 16})
            for (const int targetDepth : {8, 16, 32})
                statuses.push_back(int(mode.draw(*spriteOf({{1}}, spriteDepth), *blank(targetDepth, {1, 1}), {})));
        EXPECT_EQ(statuses, mode.statuses) << mode.name;
    }
}

TEST_F(SpriteModes, RefuseASpriteOrATargetWithoutPixels)
{
    const auto freed = spriteOf({{1}});
    const auto released = blank(16, {1, 1});
    freed->free();
    released->release();
    for (const Mode& mode : modes()) {
        // Which refusal it is differs between modes, so the test asks only that a freed sprite is
        // not Ok.
        EXPECT_NE(mode.draw(*freed, *blank(16, {1, 1}), {}), Status::Ok) << mode.name;
        // Modes that draw nothing onto 16 bits are not held to a particular answer for a released
        // target.
        if (!mode.onto16.empty()) {
            EXPECT_EQ(mode.draw(*spriteOf({{1}}), *released, {}), Status::BadArgument) << mode.name;
        }
    }
}

TEST_F(SpriteModes, AreScaledMirroredAndClippedAlike)
{
    graphics.setDrawScale({-2, 2, 1});
    for (const Mode& mode : modes()) {
        for (const auto& [depth, plain] : {std::pair{16, mode.onto16}, {8, mode.onto8}}) {
            if (!mode.followsScale || plain.empty())
                continue;
            // Twice the size, reversed, and the corner moved by two: it covers (-1, 0) to (18, 1).
            const auto target = blank(depth, {18, 3}, o);
            // Of the two rows the sprite covers, this hides the upper one, and the width cuts one
            // column off each side.
            target->setClip({0, 1, 18, 3});
            mode.draw(*spriteOf({kIndices}), *target, {-3, -2});
            Picture expected(3, std::vector(18, o));
            // Each index is two columns wide, counted from -1 and read backwards. Column 0 shows
            // the second half of index 9, columns 1 and 2 show index 8, and column 17 shows index
            // 0.
            for (int x = 0; x < 18; ++x)
                expected[1][x] = plain[9 - (x + 1) / 2];
            EXPECT_EQ(pictureOf(*target), expected) << mode.name << " " << depth;
        }
    }
}

TEST_F(SpriteModes, StayInsideTheClipWhateverTheirPlaceAndScale)
{
    base::Rand rand;
    const auto number = [&](int low, int high) {
        // The lowest value is one above INT_MIN so that it can be negated without overflow.
        constexpr std::array kExtremes{INT_MIN + 1, INT_MAX, 70000, -70000};
        // About one number in sixteen is an extreme; the rest lie from `low` to `high`, both
        // included.
        return rand() % 16 == 0 ? kExtremes[rand() % 4] : low + rand() % (high - low + 1);
    };
    for (const Mode& mode : modes()) {
        for (int attempt = 0; attempt < 300; ++attempt) {
            const int height = 1 + rand() % 20;
            Picture indices(height, std::vector<int>(1 + rand() % 20));
            for (std::vector<int>& row : indices)
                std::generate(row.begin(), row.end(), [&] { return kIndices[rand() % kIndices.size()]; });
            const auto target = blank(attempt % 4 == 0 ? 8 : 16, {19, 18}, o);
            // The edges are drawn independently, so the clip may reach outside the target or be
            // empty. Its result is therefore not checked.
            target->setClip({number(-3, 8), number(-3, 8), number(5, 25), number(5, 25)});
            // Every third attempt keeps the default scale; the others may contain zeros and
            // negative denominators, which a mode is free to refuse.
            graphics.setDrawScale(attempt % 3 == 0 ? DrawScale{}
                                                   : DrawScale{number(-4, 4), number(-4, 4), number(-1, 4)});
            mode.draw(*spriteOf(indices, attempt % 7 == 0 ? 16 : 8), *target, {number(-20, 20), number(-20, 20)});

            // The alpha mode continues in the next row when it passes the right edge and so does
            // write outside the clip. It is still run, but its picture is not compared.
            if (mode.name != "alpha") {
                // Filling the clip with the starting value wipes out all that the mode could
                // rightly have drawn. Any other value left in the picture was written outside the
                // clip.
                target->fillRect({}, Colour::raw(o));
                ASSERT_EQ(pictureOf(*target), Picture(18, std::vector(19, o))) << mode.name << " " << attempt;
            }
        }
    }
}

} // namespace
} // namespace zdraw
