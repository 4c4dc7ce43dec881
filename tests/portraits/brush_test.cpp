/*
 * Paints with a Brush on a small drawing and reads single pixels back, to check that washes have
 * soft edges, stay within what is painted and leave no settings behind.
 */
#include "assets/portraits/brush.h"

#include <gtest/gtest.h>

namespace portraits {
namespace {

constexpr Ink kWhite{0xffffff};
constexpr Ink kBlack{0x000000};

class Brushwork : public testing::Test {
protected:
    float lightAt(int x, int y) const { return kit::luminance(drawing.image()(x, y).colour); }

    ui::Drawing drawing{{40, 40}};
    Brush brush{drawing, std::identity(), 1};
};

TEST_F(Brushwork, AWashIsSoftAndTintsOnlyWhatIsPainted)
{
    brush.fill(ui::rectangle({0, 0, 40, 20}), kWhite);
    brush.wash(ui::rectangle({10, 0, 30, 40}), kBlack, 2);

    EXPECT_LT(lightAt(20, 10), 0.01F);
    // Just outside the wash's edge at x = 10, the softness lets part of the black through.
    EXPECT_GT(lightAt(9, 10), 0.2F);
    EXPECT_LT(lightAt(9, 10), 0.6F);
    EXPECT_FLOAT_EQ(lightAt(2, 10), 1);
    // Below y = 20 nothing was painted, so the wash must leave it transparent.
    EXPECT_EQ(drawing.image()(20, 30).alpha, 0);
}

TEST_F(Brushwork, AWashThatLeavesThePictureDoesNotComeBackOnItsOtherSide)
{
    brush.fill(ui::rectangle(drawing.bounds()), kWhite);
    // Runs past three sides; a blur that wrapped round would darken the left.
    brush.wash(ui::rectangle({25, -50, 200, 90}), kBlack, 3);
    for (int x = 0; x < 20; ++x)
        EXPECT_GT(lightAt(x, 20), 0.9F) << x;
}

TEST_F(Brushwork, LeavesTheDrawingFitForItsOwnMethods)
{
    brush.fill(ui::rectangle(drawing.bounds()), kBlack);
    brush.wash(ui::circle({5, 5}, 2), kWhite.faded(0.1F), 1);
    brush.stroke(ui::circle({5, 5}, 2), kWhite.faded(0.1F), 1);
    // An opacity or softness left over from the faint strokes would keep this from full white.
    drawing.fill(ui::rectangle({20, 20, 40, 40}), kWhite);
    EXPECT_FLOAT_EQ(lightAt(30, 30), 1);
}

} // namespace
} // namespace portraits
