/*
 * Builds two model ships, bow toward positive x, from one shared set of parts. The hull comes
 * first as a Model, then masts and sails are added to it by reference, and each ship finishes with
 * details of its own. Heights count from z 0, which lies 0.03 above the keel and not at the deck,
 * so masts start inside the hull.
 */
#include "assets/models/houses.h"
#include "assets/title/coast.h"

namespace title {
namespace {

using namespace scene;

/// Its ends rise by `sheer` above its waist.
Model hull(Vec3 size, float sheer, std::uint32_t wood)
{
    // u runs from stern to bow, and the half-width shrinks from size.y / 2 amidships to 0 at both
    // ends. The abs is needed because a negative base raised to 2.6 gives NaN.
    const auto rail = [=](float u) {
        const float along = 2 * u - 1;
        return Vec3{along * size.x / 2, size.y / 2 * (1 - std::pow(std::abs(along), 2.6F)),
                    size.z + sheer * std::pow(along, 4.0F)};
    };
    // v sweeps from the left rail under the keel to the right rail. At v 0.5 depth is 1, which
    // puts the keel at z -0.03 whatever the rail height and makes it 15% shorter than the rail.
    const Mesh planking = surface(20, 10, [&](float u, float v) {
        const Vec3 top = rail(u);
        const float depth = std::sin(v * kit::kPi);
        return Vec3{top.x * (1 - 0.15F * depth), top.y * std::cos(v * kit::kPi), top.z - (top.z + 0.03F) * depth};
    });
    const Mesh deck = surface(20, 1, [&](float u, float v) { return rail(u) * Vec3{1, 2 * v - 1, 0.88F}; });
    Model model;
    model.add(planking, matte(wood).with(striped({0, 0, 1}, 0.014F, matte(kit::rgb(wood) * 0.55F), 0.25F)));
    return model.add(deck, matte(0xc8a06c));
}

/// A square sail that hangs from a yard at `top`, filled by a wind along x.
void addSail(Model& model, Vec3 top, Vec2 size, const Material& cloth)
{
    const Mesh sail = surface(10, 8, [&](float u, float v) {
        // At the head (v 0) the sine is 0 and the cloth lies along the yard; at the foot it is
        // still about 0.68, so the lower edge stays blown out. The side edges bulge half as far as
        // the middle.
        const float belly = size.x * 0.26F * std::sin(v * 2.4F) * (0.5F + 0.5F * std::sin(u * kit::kPi));
        return Vec3{belly + 0.006F, (u - 0.5F) * size.x * (0.9F + 0.1F * v), -v * size.y};
    });
    model.add(sail, cloth, at(top) * turned(-18));
    model.add(rod({0, -size.x * 0.52F, 0}, {0, size.x * 0.52F, 0}, 0.003F, 0.003F), models::timber(),
              at(top) * turned(-18));
}

void addMast(Model& model, float x, float height, float hullLength)
{
    const Vec3 head{x, 0, height};
    model.add(rod({x, 0, 0}, head, 0.006F, 0.003F), models::timber());
    for (const float end : {-0.48F, 0.48F})
        model.add(rod(head, {end * hullLength, 0, 0.09F}, 0.0009F, 0.0009F, 4), models::darkness());
    model.add(box({x, -0.001F, height - 0.004F}, {x + 0.05F, 0.001F, height + 0.01F}), matte(0xd83a28));
}

} // namespace

Model galley(std::uint32_t stripe)
{
    constexpr float kLength = 0.5F;
    Model model = hull({kLength, 0.1F, 0.04F}, 0.05F, 0x7c4c28);
    addMast(model, 0.02F, 0.34F, kLength);
    addSail(model, {0.02F, 0, 0.31F}, {0.27F, 0.2F}, matte(0xfff4dc).with(striped({0, 1, 0}, 0.07F, matte(stripe))));
    model.add(sweep({{{-0.23F, 0, 0.07F}, 0.011F},
                     {{-0.27F, 0, 0.12F}, 0.009F},
                     {{-0.25F, 0, 0.165F}, 0.006F},
                     {{-0.21F, 0, 0.16F}, 0.003F}}),
              metal(0xe0b050));
    model.add(rod({0.24F, 0, 0.07F}, {0.265F, 0, 0.13F}, 0.009F, 0.005F), metal(0xe0b050));
    for (int bench = 0; bench < 10; ++bench) {
        const float x = 0.031F * bench - 0.14F;
        for (const float side : {-1.0F, 1.0F}) {
            model.add(rod({x, side * 0.04F, 0.04F}, {x - 0.03F, side * 0.125F, -0.004F}, 0.002F, 0.003F, 4),
                      matte(0xe0c08c));
            model.add(ellipsoid({0.012F, 0.003F, 0.012F}, 8), glossy(bench % 2 == 0 ? stripe : 0xe8c060),
                      at(x, side * 0.049F, 0.048F));
        }
    }
    return model;
}

Model carrack()
{
    constexpr float kLength = 0.46F;
    Model model = hull({kLength, 0.13F, 0.065F}, 0.04F, 0x5c3820);
    model.add(block({0.11F, 0.085F, 0.06F}), matte(0x8c4c28), at(-0.15F, 0, 0.06F));
    model.add(rod({0.2F, 0, 0.09F}, {0.33F, 0, 0.14F}, 0.004F, 0.002F), models::timber());
    // x is the place along the hull, y the scale of mast and sails. At scale 1 the upper sail
    // hangs from 0.42 to 0.305, clear of the lower yard at 0.29, and the common scale keeps that
    // order on shorter masts.
    for (const Vec2 mast : {Vec2{0.14F, 0.8F}, Vec2{0, 1}, Vec2{-0.14F, 0.75F}}) {
        addMast(model, mast.x, 0.46F * mast.y, kLength);
        addSail(model, {mast.x, 0, 0.29F * mast.y}, Vec2{0.22F, 0.15F} * mast.y, matte(0xfff6e4));
        addSail(model, {mast.x, 0, 0.42F * mast.y}, Vec2{0.16F, 0.115F} * mast.y, matte(0xfff6e4));
    }
    return model;
}

} // namespace title
