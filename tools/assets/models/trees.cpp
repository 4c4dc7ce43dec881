/*
 * Grows a fixed stock of trees once and hands out references to them, so that a scene can repeat a
 * tree cheaply. Planting picks one from the stock and varies its turn, size and tint, leaving the
 * shared shape untouched. Crowned trees and bushes share one recipe of clumps around a dark core,
 * while pines and palms have their own. All chance comes from seeded generators, so the order of
 * the draws is part of the result.
 */
#include "assets/models/trees.h"

namespace models {
namespace {

using namespace scene;
using kit::Random;

// This relies on Bush staying the last of the kinds; one added after it would index past the end
// of the stock.
constexpr int kKinds = static_cast<int>(Tree::Bush) + 1;
constexpr int kVariants = 5;

Material bark()
{
    return matte(0x5c4630);
}

/// Clumps of leaves over an ellipsoid, the upper ones paler.
void addCrown(Model& model, Vec3 centre, Vec3 radii, Colour shade, Colour light, Random& random)
{
    constexpr int kClumps = 34;
    // A dark core fills the gaps between the clumps, which would otherwise let the background
    // through.
    model.add(ellipsoid(radii * 0.78F, 8), matte(shade * 0.7F), at(centre));
    for (int clump = 0; clump < kClumps; ++clump) {
        const Vec3 outward = normalize(random.inBall(1) + Vec3{0, 0, 0.25F});
        const float size = radii.x * random.between(0.26F, 0.42F);
        // Before the random spread, a clump at the very top gets 0.4 + 0.45 = 0.85 of the way to
        // the light colour, and one at the very bottom -0.05, which is clamped to the plain shade.
        const Colour colour = mix(shade, light, kit::clamp01(0.4F + 0.45F * outward.z + random.spread(0.25F)));
        model.add(lump({size, size, size * 0.8F}, 0.3F, random.seed(), 7), matte(colour).with(bumpy(0.012F, 0.5F)),
                  at(centre + outward * radii * 0.76F));
    }
}

Model crowned(float trunkHeight, Vec3 radii, std::uint32_t shade, std::uint32_t light, Random& random)
{
    Model model;
    const Vec3 centre{random.inDisc(0.012F), trunkHeight + radii.z * 0.75F};
    if (trunkHeight > 0)
        model.add(rod({0, 0, -0.02F}, centre, 0.013F, 0.007F, 6), bark());
    addCrown(model, centre, radii, kit::rgb(shade), kit::rgb(light), random);
    return model;
}

Model pine(bool isSnowy, Random& random)
{
    constexpr int kTiers = 6;
    // Needles brighten away from the axis: the factor is 0.6 at the trunk and passes 1 at a
    // distance of 0.025, so the tips stand out against the tier below.
    Material needles =
        matte(0x3a7c44).with([](Surface& surface) { surface.colour *= 0.6F + 16 * length(Vec2(surface.local)); });
    if (isSnowy)
        needles = needles.with(patched(kit::rgb(0xe6eef2), 0.03F, 0.36F));

    Model model;
    model.add(rod({0, 0, -0.02F}, {0, 0, 0.1F}, 0.01F, 0.007F, 6), bark());
    for (int tier = 0; tier < kTiers; ++tier) {
        const float up = static_cast<float>(tier) / (kTiers - 1);
        const float radius = kit::mix(0.066F, 0.018F, up);
        const float twist = random.between(0, kit::kTurn);
        const Mesh boughs = surface(16, 1, [&](float u, float v) {
            // Eight waves over 16 steps put the samples alternately on a crest, 1.2 of the radius,
            // and in a trough, 0.8, which makes a star of 8 points. Changing either number alone
            // loses this. At v = 1 the reach is zero and the tier closes in its apex.
            const float reach = radius * (1 + 0.2F * std::cos(8 * u * kit::kTurn)) * (1 - v);
            return Vec3{kit::heading(u * kit::kTurn + twist) * reach, v * 0.08F};
        });
        model.add(faceted(boughs), needles, at(0, 0, kit::mix(0.035F, 0.205F, up)));
    }
    return model;
}

Model palm(Random& random)
{
    constexpr int kFronds = 11;
    const Vec3 top{random.inDisc(0.05F), 0.25F};
    Model model;
    model.add(sweep({{{0, 0, -0.02F}, 0.012F}, {{Vec2(top) * 0.25F, 0.12F}, 0.009F}, {top, 0.007F}}, 6),
              matte(0x9a7c50));
    for (int leaf = 0; leaf < kFronds; ++leaf) {
        const float turn = 360.0F * leaf / kFronds + random.spread(12);
        const Colour green = mix(kit::rgb(0x3c8a2c), kit::rgb(0x86bc40), random.between(0, 1));
        model.add(frond(0.1F, 0.017F, leaf % 2 == 0 ? 0.05F : 0.022F), matte(green), at(top) * turned(turn));
    }
    return model;
}

Model grown(Tree kind, Random random)
{
    switch (kind) {
    case Tree::Broadleaf: return crowned(0.075F, {0.078F, 0.078F, 0.082F}, 0x326a26, 0x80b040, random);
    case Tree::Poplar: return crowned(0.04F, {0.045F, 0.045F, 0.125F}, 0x2a5a28, 0x62963c, random);
    case Tree::Pine: return pine(false, random);
    case Tree::SnowyPine: return pine(true, random);
    case Tree::Palm: return palm(random);
    case Tree::Rainforest: return crowned(0.14F, {0.1F, 0.1F, 0.052F}, 0x185a2a, 0x4c9c3c, random);
    case Tree::Bush: break;
    }
    return crowned(0, {0.05F, 0.05F, 0.038F}, 0x2c6226, 0x6ca43c, random);
}

} // namespace

const SharedModel& tree(Tree kind, kit::Seed variant)
{
    // Built on the first call and kept until the program ends, so the references stay valid. Kinds
    // lie in runs of 5: a Pine, kind 2, with variant 7 is found at 2 * 5 + 7 % 5 = 12, and 12 / 5
    // gives back kind 2 when the stock is grown.
    static const auto nursery = [] {
        std::array<SharedModel, kKinds * kVariants> trees;
        for (int index = 0; index < std::ssize(trees); ++index)
            trees[index] = shared(grown(static_cast<Tree>(index / kVariants), Random(index)));
        return trees;
    }();
    return nursery[static_cast<int>(kind) * kVariants + variant % kVariants];
}

void plant(Model& model, Tree kind, Vec3 place, float size, Random& random, Colour tint)
{
    const float turn = random.between(0, 360);
    const float width = size * random.between(0.88F, 1.1F);
    const float height = size * random.between(0.85F, 1.12F);
    const float brightness = random.between(0.82F, 1.18F);
    // Warmth moves red and blue in opposite directions: 0.1 gives 1.1 and 0.9. Snow would take on
    // that tint, so snowy pines go without, and they also draw one number fewer from the
    // generator.
    const float warmth = kind == Tree::SnowyPine ? 0 : random.spread(0.2F);
    model.instance(tree(kind, random.seed()), at(place) * turned(turn) * scaled({width, width, height}),
                   tint * Colour{1 + warmth, 1, 1 - warmth} * brightness);
}

Mesh frond(float length, float width, float rise)
{
    return surface(6, 2, [=](float along, float side) {
        // The leaf starts at about 0.31 of its width, is broadest some 0.44 of the way along and
        // closes to a point at the tip.
        const float across = (2 * side - 1) * width * std::sin(kit::kPi * kit::mix(0.1F, 1.0F, along));
        // The arch alone peaks at `rise` halfway along, and the droop grows with the square of the
        // way. With length 0.1 and rise 0.05, the middle is 0.0425 up and the tip 0.03 below the
        // base.
        const float height = rise * 4 * along * (1 - along) - 0.3F * length * along * along;
        return Vec3{along * length, across, height - 0.4F * std::abs(across)};
    });
}

} // namespace models
