#include "interface/front_end/player_setup_screen.h"
#include "interface/front_end/world_setup_screen.h"

#include "interface/style/fonts.h"
#include "tests/interface/support/interface_rig.h"

#include <gtest/gtest.h>

namespace interface {
namespace {

class SetupScreensLook : public testing::Test, public test::InterfaceRig {
protected:
    void SetUp() override { startGame(meadow({20, 20})); }

    void openWorldSetup()
    {
        driver.run([this] { WorldSetupScreen(context).run(world); });
        driver.waitFor("WORLD_SETUP");
    }

    /// Ink, not its softened edge, nor the parchment or the pictures' light bands.
    bool isInk(base::Point at) { return isDark(driver.backend().pixel(at)); }
    static bool isDark(std::uint16_t pixel)
    {
        constexpr int kDarkest = 18;
        return (pixel >> 10 & 31) + (pixel >> 5 & 31) + (pixel & 31) < kDarkest;
    }

    std::optional<int> firstInkRow(int left, int right, int top, int bottom)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (isInk({x, y}))
                    return y;
        return std::nullopt;
    }

    std::optional<int> firstInkColumn(int left, int right, int top, int bottom)
    {
        for (int x = left; x < right; ++x)
            for (int y = top; y < bottom; ++y)
                if (isInk({x, y}))
                    return x;
        return std::nullopt;
    }

    /// Of the capitals of the screens' text font.
    int capHeight()
    {
        engine::Canvas canvas(engine);
        canvas.setFonts(context.fonts().getFont(14));
        return canvas.capHeight();
    }

    core::WorldCharacteristics world;
};

TEST_F(SetupScreensLook, WorldHeadingsStartAtTheirPicturesLeftEdge)
{
    openWorldSetup();
    // The land picture at (361, 84) and the landscape pictures at y 390, each 300 wide, with headings 183 below.
    for (const base::Point corner : {base::Point{361, 267}, {55, 573}, {361, 573}, {667, 573}}) {
        const std::optional<int> left = firstInkColumn(corner.x, corner.x + 300, corner.y, corner.y + capHeight());
        ASSERT_TRUE(left.has_value()) << corner.x << "," << corner.y;
        EXPECT_LT(*left, corner.x + 4) << corner.x << "," << corner.y;
    }
}

TEST_F(SetupScreensLook, TheRandomBarsTextsStandWhereTheirBarsSay)
{
    openWorldSetup();
    // The land bar's text stands on 386 as if it were as high as the bar; the landscape bar's is centred on 682.
    EXPECT_EQ(firstInkRow(495, 560, 362, 386), 386 - (capHeight() + 20) / 2);
    EXPECT_EQ(firstInkRow(495, 560, 670, 693), 682 - capHeight() / 2);
}

TEST_F(SetupScreensLook, TheRuleTogglesTextsAreCentredOnTheirRows)
{
    PlayerChoices choices(game().scenario, false, 8, 1, 0);
    driver.run([&] { PlayerSetupScreen(context, choices).run(); });
    driver.waitFor("PLAYER_SETUP");
    // The first toggle's row is 20 high from 470, and its text is centred in it.
    EXPECT_EQ(firstInkRow(261, 400, 466, 490), 470 + (20 - capHeight()) / 2);
}

} // namespace
} // namespace interface
