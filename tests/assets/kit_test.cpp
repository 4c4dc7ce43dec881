/*
 * Tries the art kit's building blocks on small inputs made in the tests: repeating noise,
 * reduction to a palette, pictures with clear pixels, player shades and the job runner. The
 * palette tests with many colours compare shrunk pictures, because dithering matches the original
 * over a patch and not at each pixel. Files are written only by the job test, into a temporary
 * folder.
 */
#include "assets/kit/family.h"
#include "assets/kit/noise.h"
#include "assets/kit/palette.h"
#include "assets/kit/player_colours.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

// Red rises to the right, green downwards, and blue falls with the product of both: at (64, 32)
// the colour is 0.5, 0.5, 0.75. That gives far more colours than a palette can hold.
Image rainbow()
{
    return paint({128, 64}, 1, [](Vec2 at) { return Pixel{{at.x / 128, at.y / 64, 1 - at.x * at.y / 8192}, 1}; });
}

TEST(Noise, RepeatsWithItsPeriod)
{
    Random random(1);
    for (int trial = 0; trial < 50; ++trial) {
        const Vec2 point = random.inDisc(9);
        // One period of 5 back and two forward, so both directions of wrapping are tried.
        const Vec2 twin = point + Vec2{-5, 10};
        EXPECT_NEAR(layeredNoise(point, 3, 3, 0.5F, 5), layeredNoise(twin, 3, 3, 0.5F, 5), 1e-3);
        EXPECT_NEAR(ridgedNoise(point, 3, 3, 5), ridgedNoise(twin, 3, 3, 5), 1e-3);
        EXPECT_EQ(cellAt(point, 3, 5).id, cellAt(twin, 3, 5).id);
    }
}

TEST(Palette, KeepsFewColoursExactlyButNeverTheColourKey)
{
    // Four cases in one row: a colour kept as it is, the colour key nudged to a neighbour with
    // green 8, a pixel of alpha 0.4 that becomes clear, and black.
    const std::array<Pixel, 4> pixels{{{rgb(0x084221), 1}, {rgb(0xff00ff), 1}, {rgb(0xffffff), 0.4F}, {rgb(0), 1}}};
    const base::IndexedImage picture =
        quantised(Image::from({4, 1}, [&](int x, int) { return pixels[x]; }), Dither::None);
    EXPECT_EQ(picture.palette[picture.pixels[0]], (base::Rgb{0x08, 0x42, 0x21}));
    EXPECT_EQ(picture.palette[picture.pixels[1]], (base::Rgb{255, 8, 255}));
    EXPECT_EQ(picture.pixels[2], kClearIndex);
    EXPECT_EQ(picture.palette[picture.pixels[3]], base::Rgb{});
}

TEST(Palette, ManyColoursStayInTheirRangeAndLookAlike)
{
    const Image image = rainbow();
    for (const Dither dither : {Dither::None, Dither::Ordered, Dither::Diffused}) {
        const base::IndexedImage picture = quantised(image, dither, kUnitColours);
        EXPECT_GE(*std::min_element(picture.pixels.begin(), picture.pixels.end()), 64);
        EXPECT_LE(*std::max_element(picture.pixels.begin(), picture.pixels.end()), 223);

        const Image before = shrunk(image, 16);
        const Image after = shrunk(shown(picture), 16);
        for (std::size_t i = 0; i < before.cells().size(); ++i)
            EXPECT_LT(distance(toScreen(before.cells()[i].colour), toScreen(after.cells()[i].colour)), 8);
    }
}

TEST(Palette, APictureListsItsColoursFromTheMostUsed)
{
    const Image image = rainbow();
    const base::IndexedImage picture = quantised(image, Dither::Diffused, kUnitColours);
    std::array<int, 256> uses{};
    for (const std::uint8_t index : picture.pixels)
        ++uses[index];
    // Stops at 222 because it looks one entry ahead, and 223 is the last that unit colours may
    // use.
    for (int index = 64; index < 223; ++index)
        EXPECT_GE(uses[index], uses[index + 1]) << index;
    EXPECT_LT(distance(toScreen(shrunk(image, 64)(0, 0).colour), toScreen(shrunk(shown(picture), 64)(0, 0).colour)), 4);
}

TEST(Image, ClearPixelsLendNoColourToTheirNeighbours)
{
    const Image image = Image::from({2, 2}, [](int x, int) {
        return x == 0 ? Pixel{{1, 0, 0}, 1} : Pixel{{0, 1, 0}, 0};
    });
    // Colour is weighted by alpha: two opaque reds and two clear greens average to pure red, with
    // alpha 2 / 4 = 0.5.
    EXPECT_EQ(shrunk(image, 2)(0, 0).colour, (Colour{1, 0, 0}));
    EXPECT_EQ(shrunk(image, 2)(0, 0).alpha, 0.5F);
    EXPECT_EQ(blurred(image, 1)(1, 0).colour, (Colour{1, 0, 0}));
    EXPECT_EQ(visibleBounds(image), (base::Rect{0, 0, 1, 2}));
}

TEST(PlayerColours, AShadeIsAsBrightAsTheLightThatChoseIt)
{
    for (const float brightness : {0.02F, 0.3F, 0.7F, 1.0F})
        EXPECT_NEAR(playerShade(Colour{1}, playerShadeIndex(brightness)).r, brightness, 0.02);
    // Shades run from 0, the brightest, to 63, the darkest, and light beyond 1 stays at 0.
    EXPECT_EQ(playerShadeIndex(0), 63);
    EXPECT_EQ(playerShadeIndex(9), 0);
}

TEST(Family, RunsTheChosenJobsAndReportsOneThatFails)
{
    const test::TempFolder folder;
    const std::vector<Job> jobs{
        {"sound", [](const Workshop& workshop) { workshop.write("Art\\Sub\\a.txt", base::asBytes("made")); }},
        {"broken", [](const Workshop& workshop) { workshop.readData("missing"); }},
    };
    const auto run = [&](std::string only) {
        // Owns the characters that the argument pointers refer to, so it must outlive the call.
        std::array<std::string, 5> words{"family", "--out", folder.path(), "--only", std::move(only)};
        std::array<char*, 5> arguments{};
        std::transform(words.begin(), words.end(), arguments.begin(), [](std::string& word) { return word.data(); });
        return runFamily(5, arguments.data(), "", jobs);
    };
    EXPECT_EQ(run("broken"), 1);
    EXPECT_EQ(run("neither"), 1);
    EXPECT_EQ(folder.read("Art/Sub/a.txt"), "");
    // Part of a job's name is enough to choose it.
    EXPECT_EQ(run("sou"), 0);
    EXPECT_EQ(folder.read("Art/Sub/a.txt"), "made");
}

} // namespace
} // namespace kit
