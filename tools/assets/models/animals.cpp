/*
 * Builds animals out of simple solids, each a mesh added to a Model with a material and a place.
 * The four-legged ones share one path: a constant Build goes to quadruped, which lays out body,
 * neck, head and, through addLegs, legs; the caller then adds what sets its kind apart, such as
 * tail, horns or wool. The fish is swept on its own. Here x runs forward, y sideways and z up, and
 * paired parts come from a side of -1 or 1 multiplied into y.
 */
#include "assets/models/animals.h"

namespace models {
namespace {

using namespace scene;

/// The proportions of a four-legged animal.
struct Build {
    float length; ///< From the hips to the shoulders.
    float girth;  ///< The radius of the body.
    float height; ///< Of the body's middle.
    float legRadius;
    Vec3 head;   ///< Where the neck ends.
    Vec3 muzzle; ///< From there.
    float headRadius;
    float ear;

    Vec3 rump() const { return {-length / 2 - girth * 0.8F, 0, height + girth * 0.45F}; }
};

constexpr std::array kBothSides{-1.0F, 1.0F};

void addLegs(Model& model, const Build& build, const Material& coat, const Material& shins)
{
    for (const float side : kBothSides) {
        for (const float end : kBothSides) {
            const Vec3 hip{end * build.length / 2, side * build.girth * 0.5F, build.height};
            // The product of the two signs puts diagonal legs in step: one front leg and the
            // opposite hind leg go forwards, the other two backwards. At a height of 0.2 the knee
            // shifts by 0.032 and the foot by 0.048.
            const float stride = 0.16F * build.height * side * end;
            const Vec3 knee{hip.x + stride + (end < 0 ? -0.018F : 0.004F), hip.y, build.height * 0.42F};
            model.add(limb(hip, knee, build.legRadius * (end < 0 ? 2.6F : 2), build.legRadius), coat);
            model.add(limb(knee, {hip.x + 1.5F * stride, hip.y, 0.006F}, build.legRadius, build.legRadius * 0.9F),
                      shins);
        }
    }
}

Model quadruped(const Build& build, const Material& coat, const Material& shins, const Material& face)
{
    const Vec3 shoulders{build.length / 2, 0, build.height};
    Model model;
    // Negating x turns the shoulder point into the hip point, so the body stays centred on x = 0.
    model.add(limb(shoulders * Vec3{-1, 1, 1}, shoulders, build.girth, build.girth, 12), coat);
    model.add(
        limb(shoulders + Vec3{0, 0, build.girth * 0.2F}, build.head, build.girth * 0.75F, build.headRadius * 0.9F, 12),
        coat);
    model.add(limb(build.head, build.head + build.muzzle, build.headRadius, build.headRadius * 0.55F, 12), face);
    model.add(sphere(build.headRadius * 0.42F), matte(0x282020), at(build.head + build.muzzle * 1.18F));
    for (const float side : kBothSides) {
        const Vec3 root = build.head + Vec3{-0.3F, 0.6F * side, 0.6F} * build.headRadius;
        model.add(rod(root, root + Vec3{-0.2F, 0.4F * side, 1} * build.ear, build.ear * 0.38F, 0.002F, 6), face);
        model.add(sphere(0.006F, 6), matte(0x141010),
                  at(build.head + Vec3{0.45F, 0.85F * side, 0.25F} * build.headRadius));
    }
    addLegs(model, build, coat, shins);
    return model;
}

// The tip hangs exactly length below the rump, so length has to stay under the rump's height. The
// horse's tail ends at 0.224 - 0.14 = 0.084.
Mesh hangingTail(const Build& build, float length, float thickness)
{
    const Vec3 root = build.rump();
    return sweep({{root, thickness * 0.6F},
                  {root + Vec3{-0.035F, 0, -0.25F * length}, thickness},
                  {root + Vec3{-0.045F, 0, -length}, thickness * 0.5F}});
}

} // namespace

Model wildHorse()
{
    constexpr Build kBuild{0.16F, 0.054F, 0.2F, 0.0115F, {0.17F, 0, 0.335F}, {0.058F, 0, -0.052F}, 0.027F, 0.028F};
    const Material coat = glossy(0xa85c28, 0.2F);
    const Material hair = matte(0x34241c);
    Model model = quadruped(kBuild, coat, hair, coat);
    model.add(hangingTail(kBuild, 0.14F, 0.018F), hair);
    // The mane is in absolute coordinates fitted to kBuild: it starts at 0.255, just over the
    // back's top of 0.2 + 0.054. A changed build needs it refitted.
    return model.add(sweep({{{0.045F, 0, 0.255F}, 0.01F}, {{0.1F, 0, 0.312F}, 0.016F}, {{0.158F, 0, 0.358F}, 0.011F}}),
                     hair);
}

Model cow()
{
    constexpr Build kBuild{0.17F, 0.072F, 0.165F, 0.015F, {0.185F, 0, 0.21F}, {0.048F, 0, -0.042F}, 0.038F, 0.022F};
    const Material white = matte(0xf4f0e6);
    const Material pied = white.with(patched(kit::rgb(0x302826), 0.085F, 0.42F));
    Model model = quadruped(kBuild, pied, white, matte(0x3c302c));
    model.add(hangingTail(kBuild, 0.12F, 0.008F), white);
    model.add(sphere(0.027F), matte(0xe8a8a0), at(-0.045F, 0, 0.092F));
    for (const float side : kBothSides) {
        // Only y is mirrored. The first knot lies 0.032 from the head's centre, within its radius
        // of 0.038, so the horn grows out of the head without a gap.
        const auto knot = [&](Vec3 offset, float radius) {
            return Knot{kBuild.head + offset * Vec3{1, side, 1}, radius};
        };
        model.add(sweep({knot({0, 0.02F, 0.025F}, 0.009F), knot({0, 0.055F, 0.038F}, 0.008F),
                         knot({0.012F, 0.062F, 0.072F}, 0.003F)}),
                  matte(0xf0e0b8));
    }
    return model;
}

Model sheep()
{
    constexpr Build kBuild{0.11F, 0.07F, 0.14F, 0.011F, {0.15F, 0, 0.2F}, {0.042F, 0, -0.032F}, 0.031F, 0.022F};
    const Material wool = matte(0xf6f0de);
    const Material dark = matte(0x38302e);
    Model model = quadruped(kBuild, wool, dark, dark);
    kit::Random random(3);
    for (int curl = 0; curl < 70; ++curl) {
        // Normalizing leaves only a direction, so the curls lie on a shell and none is lost deep
        // in the body. At the sides the shell is at 0.062, inside the girth of 0.07, and curls of
        // 0.028 bulge out to 0.09.
        const Vec3 outward = normalize(random.inBall(1));
        model.add(sphere(0.028F, 8), wool,
                  at(Vec3{0, 0, kBuild.height + 0.008F} + outward * Vec3{0.115F, 0.062F, 0.06F}));
    }
    return model;
}

Model stag()
{
    constexpr Build kBuild{0.135F, 0.046F, 0.175F, 0.009F, {0.125F, 0, 0.285F}, {0.052F, 0, -0.016F}, 0.023F, 0.03F};
    const Material coat = matte(0xc08848);
    Model model = quadruped(kBuild, coat, matte(0x6c4828), coat);
    model.add(ellipsoid({0.02F, 0.03F, 0.034F}), matte(0xf8f0e0), at(kBuild.rump() - Vec3{0, 0, 0.01F}));
    const Material antler = matte(0xf0e4c4);
    for (const float side : kBothSides) {
        // Traces the antler's main beam for up from 0 to 1. The square root spreads it early: at
        // 0.4 it has 63 percent of its width but 40 percent of its rise.
        const auto beamAt = [&](float up) {
            return kBuild.head + Vec3{-0.055F * up, side * 0.075F * std::sqrt(up), 0.015F + 0.105F * up};
        };
        model.add(sweep({{beamAt(0), 0.007F}, {beamAt(0.4F), 0.007F}, {beamAt(1), 0.004F}}, 6), antler);
        for (const float up : {0.2F, 0.6F})
            model.add(rod(beamAt(up), beamAt(up) + Vec3{0.04F, 0, 0.035F}, 0.006F, 0.003F, 6), antler);
    }
    return model;
}

Model fox()
{
    constexpr Build kBuild{0.12F, 0.045F, 0.115F, 0.011F, {0.125F, 0, 0.18F}, {0.056F, 0, -0.016F}, 0.035F, 0.05F};
    const Material coat = matte(0xe87020);
    const Material white = matte(0xfaf4e8);
    Model model = quadruped(kBuild, coat, matte(0x342420), coat);
    model.add(ellipsoid({0.034F, 0.036F, 0.045F}), white, at(0.108F, 0, 0.125F));
    // Ends the tail and starts its white tip, so the two stay joined.
    const Vec3 brush{-0.2F, 0, 0.165F};
    model.add(sweep({{kBuild.rump(), 0.016F}, {{-0.15F, 0, 0.13F}, 0.036F}, {brush, 0.032F}}, 10), coat);
    return model.add(limb(brush, brush + Vec3{-0.018F, 0, 0.045F}, 0.03F, 0.008F), white);
}

Model fish()
{
    // Blues the surface as its normal nears the vertical. The absolute value treats belly and back
    // alike, while flanks below 0.35 stay pale.
    const Material scales = glossy(0xe4eef2, 0.7F).with([](Surface& surface) {
        surface.colour =
            mix(surface.colour, kit::rgb(0x5c88b0), kit::smoothStep(0.35F, 0.9F, std::abs(surface.normal.z)));
    });
    const Material fins = matte(0xf08c48);
    Model model;
    model.add(sweep({{{0.15F, 0, -0.012F}, 0.012F},
                     {{0.09F, 0, 0.012F}, 0.042F},
                     {{0, 0, 0.022F}, 0.047F},
                     {{-0.11F, 0, -0.015F}, 0.012F}},
                    12),
              scales, scaled({1, 0.6F, 1}));
    // The right-hand factor acts first: it centres the 0.006 thickness, then the roll stands the
    // fin up, so the outline's second coordinate becomes height.
    const Transform upright = rolled(90) * at(0, 0, -0.003F);
    model.add(prism({{-0.1F, -0.01F}, {-0.19F, 0.015F}, {-0.155F, -0.035F}, {-0.155F, -0.095F}}, 0.006F), fins,
              upright);
    model.add(prism({{0.06F, 0.05F}, {0, 0.105F}, {-0.05F, 0.04F}}, 0.006F), fins, upright);
    // One rod through the head makes both eyes, so its ends have to stick out of the flattened
    // body.
    return model.add(rod({0.11F, -0.022F, 0.014F}, {0.11F, 0.022F, 0.014F}, 0.008F, 0.008F), matte(0x141820));
}

} // namespace models
