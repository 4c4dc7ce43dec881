/*
 * Models the monuments that stand near the viewer, out of simple solids. Small helpers make a part
 * once, such as a column or one bay of an arcade, and the monuments repeat it through transforms.
 * Each monument has its origin at ground level in its middle, with a base that reaches below 0, so
 * that uneven ground leaves no gap under it. Heights are mostly stacked by hand: whoever changes
 * one part must move those above it.
 */
#include "assets/models/houses.h"
#include "assets/title/coast.h"

namespace title {
namespace {

using namespace scene;

Material marble()
{
    return matte(0xf8f0dc).with(mottled(0.04F, 0.06F));
}

Model column(float height)
{
    // All measures follow from the height. The shaft narrows to 0.78 of its radius, flares to 1.25
    // and ends at 0.96 of the height; the square slab fills the rest, so beams can lie exactly at
    // `height`.
    const float radius = height / 11;
    Model model;
    model.add(faceted(lathe({{radius, 0}, {0.78F * radius, 0.92F * height}, {1.25F * radius, 0.96F * height}}, 14)),
              marble());
    return model.add(block({2.6F * radius, 2.6F * radius, 0.04F * height}), marble(), at(0, 0, 0.96F * height));
}

/// A gable that faces -y, with gilded figures on a blue ground.
Model pediment(float width, float height)
{
    Model model;
    model.add(prism({{-width / 2, 0}, {width / 2, 0}, {0, height}}, 0.01F), matte(0x28548c), rolled(90));
    for (const float side : {-1.0F, 1.0F})
        model.add(rod({side * width * 0.53F, -0.012F, 0}, {0, -0.012F, height + 0.006F}, 0.009F, 0.009F, 4), marble());
    for (int place = -4; place <= 4; ++place) {
        // Figures shrink outward to stay under the slope: 0.62 of the height in the middle and
        // 0.14 for the outermost, which stand where the gable is still 0.4 high.
        const float stature = height * (0.62F - 0.12F * std::abs(place));
        const Vec3 feet{0.075F * width * place, -0.013F, 0.006F};
        model.add(limb(feet, feet + Vec3{0, 0, stature}, 0.008F, 0.004F), metal(0xffd060));
    }
    return model.add(cone(0.012F, 0.045F), metal(0xffd060), at(0, -0.008F, height));
}

/// One bay of an arcade, across x.
Model arch(float width, float height, const Material& stone)
{
    const float opening = 0.3F * width;
    // The opening is a notch in a single outline. The points run round the outside to the left
    // foot, and the half circle then leads from left to right; the other direction would make the
    // outline cross itself. The crown, at 0.55 of the height plus 0.3 of the width, must stay
    // below the top.
    std::vector<Vec2> outline{{opening, 0},         {width / 2, 0},  {width / 2, height},
                              {-width / 2, height}, {-width / 2, 0}, {-opening, 0}};
    for (int step = 6; step >= 0; --step)
        outline.push_back(Vec2{0, 0.55F * height} + opening * kit::heading(kit::kPi * step / 6));
    Model model;
    model.add(prism(outline, 0.012F), stone, rolled(90));
    return model.add(box({-width / 2, -0.016F, height - 0.005F}, {width / 2, 0, height + 0.001F}), marble());
}

} // namespace

Model temple()
{
    constexpr Vec2 kSize{0.36F, 0.56F};
    constexpr float kFloor = 0.045F;
    constexpr float kColumnHeight = 0.2F;
    constexpr float kGable = 0.075F;
    Model model;
    model.add(block({kSize + 0.1F, 0.15F}), models::stonework(0xd8c8a8), at(0, 0, -0.15F));
    // The steps are nested blocks that all start at the ground. The lowest is the widest, 0.072
    // over kSize, and the third 0.016 over it, so a tread shows on each.
    for (int step = 1; step <= 3; ++step)
        model.add(block({kSize + 0.1F - 0.028F * step, kFloor * step / 3}), marble());
    model.add(block({kSize - 0.14F, kColumnHeight}), matte(0x9c4030), at(0, 0, kFloor));
    // Longer than the hall by 0.005, so it stands out by 0.0025 at front and back and shows there
    // as a golden doorway.
    model.add(block({0.06F, kSize.y - 0.135F, 0.14F}), metal(0xe0a840), at(0, 0, kFloor));

    const Model shaft = column(kColumnHeight);
    for (int across = 0; across <= 5; ++across) {
        for (int along = 0; along <= 8; ++along) {
            // Keeps just the rim of the grid of 6 by 9, which makes 26 columns with each corner
            // set once.
            if (across % 5 == 0 || along % 8 == 0)
                model.add(shaft, at({(Vec2{across / 5.0F, along / 8.0F} - 0.5F) * (kSize - 0.045F), kFloor}));
        }
    }

    const Transform beams = at(0, 0, kFloor + kColumnHeight);
    model.add(block({kSize, 0.044F}), marble(), beams);
    // A little wider than the beam it encloses, or their faces would coincide.
    model.add(block({kSize + 0.003F, 0.02F}), marble().with(striped({1, 1, 0}, 0.032F, matte(0x3c649c))),
              beams * at(0, 0, 0.02F));
    model.add(block({kSize + 0.028F, 0.008F}), marble(), beams * at(0, 0, 0.042F));
    const Material tiles =
        matte(0xc8603a).with(striped({1, 0, 0}, 0.02F, matte(0x9c4428), 0.3F)).with(mottled(0.03F, 0.15F));
    // Turned by 90 degrees, so the length along y comes first and the ridge runs from front to
    // back.
    model.add(roof({kSize.y - 0.01F, kSize.x + 0.03F, kGable + 0.008F}), tiles, beams * at(0, 0, 0.05F) * turned(90));
    return model.add(pediment(kSize.x + 0.01F, kGable), beams * at(0, -kSize.y / 2, 0.05F));
}

Model amphitheatre()
{
    constexpr float kRadius = 0.19F;
    constexpr float kStorey = 0.042F;
    constexpr int kBays = 34;
    const Material stone = matte(0xecd8b0).with(mottled(0.03F, 0.12F));
    // The width is a bay's share of a slightly larger circle than the one it stands on, so that
    // the flat bays close the ring.
    const Model bay = arch(kit::kTurn * (kRadius + 0.008F) / kBays, kStorey, stone);
    Model model;
    for (int storey = 0; storey < 3; ++storey) {
        for (int place = 0; place < kBays; ++place)
            model.add(bay, turned(360.0F * place / kBays) * at(0, -kRadius, kStorey * storey));
    }
    // Every second bay has a flag; the spacing is even all round only because kBays is even.
    for (int place = 0; place < kBays; place += 2) {
        const Transform post = turned(360.0F * place / kBays) * at(0, -kRadius, 3 * kStorey);
        model.add(cylinder(0.0012F, 0.035F, 4), models::timber(), post);
        model.add(box({0, -0.001F, 0.022F}, {0.014F, 0.001F, 0.035F}), matte(0xd03020), post);
    }

    std::vector<Vec2> seats;
    for (int row = 0; row < 9; ++row) {
        // Two points per row make a flat tread, and the step to the next row a riser. The ninth
        // row ends at radius 0.096 and height 0.0376, just above the rim of the arena floor, so no
        // gap opens between them.
        const Vec2 edge{kRadius - 0.004F - 0.01F * row, 2.8F * kStorey - 0.01F * row};
        seats.insert(seats.end(), {edge, edge - Vec2{0.01F, 0}});
    }
    model.add(faceted(lathe(seats, kBays)), stone);
    // A dark wall close behind the arches, without which one would see through to the underside of
    // the seats.
    model.add(lathe({{kRadius - 0.003F, 0}, {kRadius - 0.003F, 2.8F * kStorey}}, kBays), matte(0x4c3828));
    model.add(cylinder(0.1F, 0.035F, kBays), matte(0xd8b070));
    return model.add(cylinder(kRadius + 0.025F, 0.1F, kBays), stone, at(0, 0, -0.1F));
}

Model lighthouse()
{
    const Material stone = models::stonework(0xf0e4c8);
    const Material pierced = stone.with(windows({0.045F, 0.07F}, {0.25F, 0.35F}, models::darkness()));
    Model model;
    model.add(frustum({0.3F, 0.3F}, {0.27F, 0.27F}, 0.15F), stone, at(0, 0, -0.1F));
    model.add(frustum({0.17F, 0.17F}, {0.13F, 0.13F}, 0.34F), pierced);
    model.add(block({0.16F, 0.16F, 0.018F}), stone, at(0, 0, 0.34F));
    model.add(faceted(lathe({{0.056F, 0.35F}, {0.047F, 0.51F}, {0.062F, 0.515F}, {0.062F, 0.53F}, {0, 0.53F}}, 8)),
              stone);
    for (int column = 0; column < 6; ++column)
        model.add(cylinder(0.005F, 0.07F, 6), stone, turned(60.0F * column) * at(0.036F, 0, 0.53F));
    // The title's glow is drawn 0.59 above the ground here: this 0.562 times the scale of 1.05 at
    // which the coast adds the tower. The three must change together.
    model.add(ellipsoid({0.024F, 0.024F, 0.034F}), glowing(0xffe490), at(0, 0, 0.562F));
    model.add(dome(0.046F, 0.04F), metal(0xe8b850), at(0, 0, 0.6F));
    return model.add(cone(0.007F, 0.05F), metal(0xe8b850), at(0, 0, 0.635F));
}

} // namespace title
