#include "interface/front_end/title_screen.h"

#include "interface/style/interface_art.h"
#include "tests/interface/support/interface_rig.h"

#include <gtest/gtest.h>

namespace interface {
namespace {

class TallTitle : public testing::Test, public test::InterfaceRig {
protected:
    TallTitle() : InterfaceRig({1280, 1024}) {}
};

TEST_F(TallTitle, TheCentredPictureStandsOnBlack)
{
    TitleScreen title(context);
    title.draw();
    const engine::Canvas& screen = title.canvas();
    const engine::Canvas& picture = context.art().titlePicture;
    const base::Point corner{(1280 - picture.width()) / 2, (1024 - picture.height()) / 2};

    // The picture itself stays centred and whole.
    engine::Canvas copy(engine);
    copy.create(picture.size());
    picture.copyTo(copy, picture.bounds(), {});
    for (const base::Point inside : {base::Point{0, 0}, {picture.width() / 2, 300}, {picture.width() - 1, 0}})
        EXPECT_EQ(screen.getPixel(corner + inside), copy.getPixel(inside)) << inside.x << "," << inside.y;

    // Around it the screen is cleared to black, and the notices' veil stays on the picture.
    const int below = corner.y + picture.height();
    for (const base::Point outside :
         {base::Point{40, 40}, {1240, 512}, {640, corner.y / 2}, {640, 1000}, {640, below}, {corner.x + 4, below}})
        EXPECT_EQ(screen.getPixel(outside) & 0x7FFF, 0u) << outside.x << "," << outside.y;
}

class Title : public testing::Test, public test::InterfaceRig {};

int pixelsOfColour(const engine::Canvas& screen, const base::Rect& area, std::uint32_t colour)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += (screen.getPixel({x, y}) & 0x7FFF) == colour ? 1 : 0;
    }
    return count;
}

TEST_F(Title, NoticesAndVersionKeepTheirColoursOverTheVeilThatCarriesThem)
{
    TitleScreen title(context);
    title.draw();
    const engine::Canvas& screen = title.canvas();
    // The notices start 707 pixels down the picture, the version line 13 pixels above the screen's foot.
    EXPECT_GT(pixelsOfColour(screen, {0, 707, 1024, 768}, 0x6AF2), 0);
    EXPECT_GT(pixelsOfColour(screen, {0, 755, 120, 768}, 0x7FFF), 20);
    // Under them the painting is darkened, so the small type stands out from it.
    const auto light = [](std::uint32_t pixel) { return (pixel >> 10 & 31) + (pixel >> 5 & 31) + (pixel & 31); };
    const engine::Canvas& picture = context.art().titlePicture;
    engine::Canvas copy(engine);
    copy.create(picture.size());
    picture.copyTo(copy, picture.bounds(), {});
    const base::Point above{512, 702};
    EXPECT_LT(light(screen.getPixel(above)), light(copy.getPixel(above)));
}

} // namespace
} // namespace interface
