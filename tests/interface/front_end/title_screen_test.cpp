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

TEST_F(TallTitle, TheScreenAroundTheCentredPictureIsNotLeftBlack)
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

    // Around it, in the bands that were bare black, something is drawn.
    for (const base::Point outside : {base::Point{40, 40}, {1240, 512}, {640, corner.y / 2}, {640, 1000}})
        EXPECT_NE(screen.getPixel(outside) & 0x7FFF, 0u) << outside.x << "," << outside.y;
}

} // namespace
} // namespace interface
