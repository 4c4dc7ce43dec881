/*
 * Checks how a frame of 16-bit pixels is fitted into a window of 32-bit ones: where the picture
 * lies, how colours mix, that partial redraws match full ones, and how points map back. scaled()
 * draws a whole frame afresh and serves as the reference.
 */
#include "platform/sdl/scaler.h"

#include "base/random.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using base::Point;
using base::Rect;
using base::Size;
using Pixels = std::vector<std::uint32_t>;

Pixels scaled(const Frame& frame, Size window)
{
    // Starts at zero, so borders that the scaler leaves alone read as black.
    Pixels pixels(std::size_t(window.width) * window.height);
    Scaler(frame.size(), window).scale(frame, frame.bounds(), {pixels.data(), window.width});
    return pixels;
}

TEST(Scaler, KeepsTheAspectAndCentres)
{
    EXPECT_EQ(Scaler({1024, 768}, {1920, 1080}).picture(), (Rect{240, 0, 1680, 1080}));
    // 1280 / 1024 = 1.25 gives a height of 960, and (1024 - 960) / 2 = 32 is left above and below.
    EXPECT_EQ(Scaler({1024, 768}, {1280, 1024}).picture(), (Rect{0, 32, 1280, 992}));
}

TEST(Scaler, WholeFactorsAreExactAndOthersMixOnlyAtTheSeams)
{
    Frame frame({2, 1});
    const std::uint16_t redAndWhite[] = {0x7C00, 0x7FFF};
    frame.update({redAndWhite, 2}, frame.bounds());
    constexpr std::uint32_t R = 0xFF0000;
    constexpr std::uint32_t W = 0xFFFFFF;
    EXPECT_EQ(scaled(frame, {6, 2}), (Pixels{0, R, R, W, W, 0, 0, R, R, W, W, 0}));

    Frame square({2, 2});
    const std::uint16_t oneWhiteCorner[] = {0x7C00, 0x7C00, 0x7C00, 0x7FFF};
    square.update({oneWhiteCorner, 2}, square.bounds());
    // Each frame pixel covers 1.5 window pixels, so the middle row and column mix two halves. The
    // centre is one quarter white, 255 / 4 = 63 = 0x3F, and its neighbours towards the white
    // corner are half, 127 = 0x7F.
    EXPECT_EQ(scaled(square, {3, 3}), (Pixels{R, R, R, R, 0xFF3F3F, 0xFF7F7F, R, 0xFF7F7F, W}));
}

TEST(Scaler, RedrawingWhatChangedGivesTheSameAsRedrawingAll)
{
    base::Rand rand;
    for (const Size window : {Size{57, 41}, Size{32, 24}, Size{23, 30}, Size{7, 5}}) {
        Frame frame({32, 24});
        const Scaler scaler(frame.size(), window);
        Pixels pixels = scaled(frame, window);
        for (int change = 0; change < 100; ++change) {
            std::vector<std::uint16_t> noise(8 * 8);
            std::generate(noise.begin(), noise.end(), std::ref(rand));
            // Areas may hang over the frame's edges, and their sides of at most 8 stay within the
            // 8 by 8 noise.
            const Rect area = Rect::at(Point{rand() % 36 - 4, rand() % 28 - 4}, Size{1 + rand() % 8, 1 + rand() % 8});
            // A changed pixel also shows in window pixels that mix it with its neighbours, so
            // scale() must redraw those too.
            scaler.scale(frame, frame.update({noise.data(), 8}, area), {pixels.data(), window.width});
            ASSERT_EQ(pixels, scaled(frame, window));
        }
    }
}

TEST(Scaler, ThePointerReachesEveryEdgeOfTheFrameAndNoFurther)
{
    for (const Size frame : {Size{1024, 768}, Size{1600, 1200}}) {
        const Scaler scaler(frame, {1920, 1080});
        EXPECT_EQ(scaler.toFrame({0, 0}), (Point{0, 0}));
        EXPECT_EQ(scaler.toFrame({960, 540}), (Point{frame.width / 2, frame.height / 2}));
        // The larger frame is shrunk by 0.9, and plain division would take row 1079 to 1198,
        // leaving the last row, 1199, out of reach.
        EXPECT_EQ(scaler.toFrame({1919, 1079}), (Point{frame.width - 1, frame.height - 1}));

        const Rect area{101, 53, 307, 211};
        const Rect inWindow = scaler.toWindow(area);
        EXPECT_TRUE(area.contains(scaler.toFrame(inWindow.topLeft())));
        EXPECT_TRUE(area.contains(scaler.toFrame({inWindow.right - 1, inWindow.bottom - 1})));
    }
}

} // namespace
} // namespace platform
