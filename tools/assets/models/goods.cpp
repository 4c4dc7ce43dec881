/*
 * Turns the name of a good into the model that stands for it. goodNamed finds the name in kTokens
 * and calls the function stored there, which builds the model afresh from solids, materials and
 * transforms; the four-legged animals pass through inProfile on the way. In a product of
 * transforms the right-hand one acts first. Sizes and heights are fitted to each other, so parts
 * that touch have to be changed together.
 */
#include "assets/models/goods.h"

#include "assets/models/animals.h"
#include "assets/models/houses.h"
#include "assets/models/produce.h"
#include "assets/models/trees.h"

#include <stdexcept>
#include <string>

// The models here are laid out for a viewer at -y, with x to the right.

namespace models {
namespace {

using namespace scene;
using kit::Random;

// The shift acts first, in the animal's own frame, and balances it over the origin: the horse
// reaches from about -0.17 at the tail to 0.23 at the muzzle, so its middle is at 0.03. The turn
// then points it left, 20 degrees off a true profile.
Model inProfile(const Model& animal, float scale = 1)
{
    return Model().add(animal, turned(200) * scaled(scale) * at(-0.03F, 0));
}

/// Two bars, and a third across them.
Model ingots(const Material& material)
{
    const Mesh bar = frustum({0.2F, 0.088F}, {0.17F, 0.058F}, 0.05F);
    Model model;
    for (const Vec3 place : {Vec3{0, -0.062F, 0}, {0, 0.062F, 0}})
        model.add(bar, material, turned(-40) * at(place));
    model.add(bar, material, at(0, 0, 0.05F) * turned(42));
    return model;
}

/// Six-sided points that fan out from the origin.
Model crystals(float length, int count, const Material& material, kit::Seed seed)
{
    Random random(seed);
    Model model;
    for (int index = 0; index < count; ++index) {
        // The first point stands almost upright at full length. The others step round by 2.4
        // radians, about 137 degrees, which keeps successive directions from lining up, and tilt
        // by 24 to 44 degrees as the lean goes from 0.45 to 0.95.
        const Vec2 lean = index == 0 ? Vec2{0.05F, 0} : kit::heading(2.4F * index) * random.between(0.45F, 0.95F);
        const float size = length * (index == 0 ? 1 : random.between(0.55F, 0.85F));
        model.add(faceted(lathe({{size * 0.11F, 0}, {size * 0.15F, size * 0.75F}, {0, size}}, 6)), material,
                  aimed({lean * 0.05F, 0}, {lean, 1}));
    }
    return model;
}

Model leaves(std::initializer_list<float> turns, float length, std::uint32_t green)
{
    Model model;
    for (const float turn : turns)
        model.add(frond(length, length * 0.24F, length * 0.2F), glossy(green, 0.2F), turned(turn) * pitched(-24));
    return model;
}

// The coil's rings are 0.024 apart, less than the wire's thickness of 0.028, so they close up into
// one winding. The first sits at 0.014, the wire's radius, to rest on the ground.
Model copper()
{
    const Material ore = metal(0xe08048).with(patched(kit::rgb(0x38b898), 0.06F, 0.4F));
    Model model;
    model.add(heap(0.11F, 7, ore, 3), at(0.07F, 0.08F) * scaled({1, 1, 1.3F}));
    // A coil of wire.
    for (int turn = 0; turn < 5; ++turn)
        model.add(torus(0.078F, 0.014F), metal(0xf89058), at(-0.085F, -0.06F, 0.014F + 0.024F * turn));
    return model;
}

Model iron()
{
    // Dark forged iron that mirrors the sky, with a face and horn worn bright by the hammer.
    const Material forged{{.colour = kit::rgb(0x464b54), .gloss = 1, .metal = 0.5F}, mottled(0.02F, 0.12F)};
    const Material worn = metal(0xd4d8de);
    Model anvil;
    anvil.add(frustum({0.2F, 0.13F}, {0.09F, 0.06F}, 0.07F), forged);
    anvil.add(frustum({0.09F, 0.06F}, {0.19F, 0.09F}, 0.05F), forged, at(0, 0, 0.07F));
    anvil.add(block({0.24F, 0.095F, 0.04F}), forged, at(0.015F, 0, 0.12F));
    // The block below ends at 0.12 + 0.04 = 0.16 and this plate reaches 0.163, so its top stands
    // clear and the two surfaces don't coincide.
    anvil.add(block({0.236F, 0.091F, 0.006F}), worn, at(0.015F, 0, 0.157F));
    anvil.add(rod({-0.1F, 0, 0.138F}, {-0.215F, 0, 0.158F}, 0.03F, 0.004F), worn);
    // The square hole for a cutting tool, near the heel.
    anvil.add(block({0.016F, 0.016F, 0.002F}), matte(0x1c1e22), at(0.1F, 0, 0.162F));
    // A hammer laid across the face: a round steel head on an ash haft.
    Model hammer;
    hammer.add(rod({0, 0, -0.011F}, {0.2F, 0, 0}, 0.009F, 0.008F), matte(0xa07448));
    hammer.add(cylinder(0.02F, 0.075F, 16), metal(0x9aa2ac), at(0.2F, -0.0375F, 0) * rolled(-90));
    // The height 0.183 is the face's 0.163 plus the head's radius of 0.02. The haft's near end
    // touches down as well: 0.183 - 0.011 - 0.009 = 0.163.
    anvil.add(hammer, at(-0.09F, 0.05F, 0.183F) * turned(-32));
    return Model().add(anvil, at(0.02F, 0.03F) * turned(18)).add(heap(0.065F, 4, matte(0x8c5844), 2), at(0.13F, -0.1F));
}

Model sulphur()
{
    const Material yellow = matte(0xf4e430);
    Model model;
    model.add(lathe({{0.19F, 0}, {0.11F, 0.07F}, {0.055F, 0.15F}, {0.035F, 0.15F}, {0, 0.1F}}, 14),
              yellow.with(bumpy(0.03F, 0.6F)).with(patched(kit::rgb(0xd8a828), 0.04F, 0.3F)));
    model.add(heap(0.06F, 4, yellow, 1), at(-0.13F, -0.1F)).add(heap(0.05F, 3, yellow, 2), at(0.14F, -0.1F));
    for (int puff = 1; puff <= 3; ++puff)
        model.add(lump(Vec3{0.016F + 0.011F * puff}, 0.3F, puff), matte(0xf8f8e8),
                  at(0.008F * puff * puff, 0, 0.13F + 0.05F * puff));
    return model;
}

Model oil()
{
    const Material drum = glossy(0x30343c, 0.8F).with(striped({0, 0, 1}, 0.14F, glossy(0xe8a820), 0.3F));
    // The profile starts at 0.045 and both placements lower it by the same amount, so the drums
    // stand at zero. Its last points step in and then down by 0.01 to sink the lid below the rim.
    const Mesh shape = lathe({{0.075F, 0.045F}, {0.075F, 0.265F}, {0.066F, 0.265F}, {0.066F, 0.255F}, {0, 0.255F}}, 16);
    Model model;
    model.add(shape, drum, at(-0.065F, 0.03F, -0.045F)).add(shape, drum, at(0.085F, 0.09F, -0.045F));
    return model.add(lump({0.17F, 0.11F, 0.012F}, 0.4F, 4, 20), glossy(0x181420, 1), at(0.04F, -0.08F));
}

Model bauxite()
{
    const Material ore = matte(0xc05838).with(patched(kit::rgb(0xe8b088), 0.018F, 0.3F));
    return Model()
        .add(heap(0.135F, 8, ore, 6), at(-0.04F, 0.07F) * scaled({1, 1, 1.25F}))
        .add(ingots(metal(0xf0f4f8)), at(0.08F, -0.11F) * scaled(0.75F));
}

Model uranium()
{
    Material radiant = glossy(0x68f038, 0.6F);
    radiant.finish.glow = 0.18F;
    return heap(0.15F, 12, matte(0x40444a), 2).add(crystals(0.27F, 7, radiant, 3), at(0, -0.02F, 0.04F));
}

Model amber()
{
    Material resin = glossy(0xf88c10, 1).with([](Surface& surface) {
        // Light gathers in the underside of something translucent.
        surface.colour = mix(kit::rgb(0xffc838), kit::rgb(0xd05c08), kit::smoothStep(-0.2F, 0.9F, surface.normal.z));
    });
    resin.finish.glow = 0.55F;
    const Mesh drop = lathe(
        {{0, 0}, {0.055F, 0.014F}, {0.088F, 0.06F}, {0.088F, 0.11F}, {0.06F, 0.175F}, {0.025F, 0.23F}, {0, 0.27F}}, 16);
    Model model;
    model.add(drop, resin, at(0, 0.04F));
    model.add(lump({0.065F, 0.05F, 0.045F}, 0.2F, 1), resin, at(-0.13F, -0.06F, 0.035F));
    return model.add(lump({0.055F, 0.045F, 0.04F}, 0.2F, 2), resin, at(0.125F, -0.08F, 0.03F));
}

Model cocoa()
{
    // Here u runs round the pod and v along it. The absolute value matters at v = 1, where
    // rounding can leave the sine just below zero and a fractional power of that would be NaN. The
    // cosine raises 8 ridges of 9 percent; with 32 steps round, each ridge gets 4.
    const Mesh pod = surface(32, 10, [](float u, float v) {
        const float girth =
            0.064F * std::pow(std::abs(std::sin(v * kit::kPi)), 0.75F) * (1 + 0.09F * std::cos(8 * u * kit::kTurn));
        return Vec3{kit::heading(u * kit::kTurn) * girth, 0.27F * v};
    });
    Model model = Model().add(leaves({20, 160, 95}, 0.23F, 0x3c8830), at(0, 0.05F, 0.03F));
    model.add(pod, glossy(0xe89828, 0.3F), aimed({0.01F, 0.05F, 0}, {0.4F, 0.2F, 0.9F}));
    model.add(pod, glossy(0x8c3420, 0.4F), aimed({0.06F, -0.07F, 0.04F}, {-0.8F, 0, 0.4F}));
    for (const Vec2 place : {Vec2{0.1F, -0.12F}, {0.16F, -0.07F}, {0.04F, -0.17F}})
        model.add(ellipsoid({0.03F, 0.02F, 0.016F}), glossy(0x54301c, 0.3F), at({place, 0.016F}));
    return model;
}

Model jade()
{
    const Material stone = glossy(0x48c090, 0.8F).with(patched(kit::rgb(0xa0e8c0), 0.06F, 0.3F));
    Model model;
    // Flattened first, then rolled nearly upright, then turned. Its lowest point comes to about
    // 0.03, so it sinks slightly into the 0.04 high stand instead of floating.
    model.add(torus(0.088F, 0.048F), stone, at(0, 0.02F, 0.165F) * turned(-14) * rolled(78) * scaled({1, 1, 0.5F}));
    model.add(frustum({0.2F, 0.1F}, {0.14F, 0.06F}, 0.04F), glossy(0x5c2418, 0.3F));
    return model.add(lump({0.05F, 0.04F, 0.035F}, 0.2F, 1), stone, at(0.15F, -0.08F, 0.028F));
}

Model pepper()
{
    Random random(2);
    Model model;
    model.add(lathe({{0.09F, 0}, {0.122F, 0.04F}, {0.12F, 0.11F}, {0.1F, 0.16F}}, 14),
              matte(0xd0b078).with(bumpy(0.04F, 0.3F)));
    model.add(torus(0.105F, 0.02F), matte(0xe4cc98), at(0, 0, 0.16F));
    model.add(dome(0.1F, 0.06F), matte(0x241c1c), at(0, 0, 0.155F));
    const auto addCorn = [&](Vec3 place) {
        model.add(sphere(0.016F, 6), glossy(random.chance(0.35F) ? 0xd83020 : 0x342824, 0.4F), at(place));
    };
    for (int corn = 0; corn < 45; ++corn) {
        // These corns cover the dark dome that fills the sack: their height falls with the squared
        // distance, from 0.225 in the middle to 0.175 at the edge.
        const Vec2 out = random.inDisc(1);
        addCorn({out * 0.088F, 0.225F - 0.05F * dot(out, out)});
    }
    for (int corn = 0; corn < 14; ++corn)
        addCorn({Vec2{0.12F, -0.12F} + random.inDisc(0.06F), 0.016F});
    return model.add(leaves({170, 220}, 0.14F, 0x48983c), at(-0.08F, -0.08F, 0.03F));
}

Model silk()
{
    Model model;
    const auto addBolt = [&](float y, float z, std::uint32_t dye) {
        model.add(rod({-0.13F, y, z}, {0.13F, y, z}, 0.052F, 0.052F, 14), glossy(dye, 0.7F));
        model.add(rod({-0.155F, y, z}, {0.155F, y, z}, 0.016F, 0.016F), matte(0xf0dca8));
    };
    // The two lower bolts lie 0.105 apart, just over their thickness of 0.104, and the raised one
    // rests in the groove between them.
    addBolt(0.085F, 0.052F, 0x4868e0);
    addBolt(0.033F, 0.14F, 0xa848d8);
    addBolt(-0.02F, 0.052F, 0xf04890);
    // Maps the cloth from the front bolt to the ground. At out = 0 it starts at y -0.04 and z
    // 0.102, just above the bolt's surface. The square lets it fall steeply and then level off,
    // and the ripple grows with out, so the cloth leaves the bolt flat.
    const auto unrolled = [](float across, float out) {
        return Vec3{0.26F * across - 0.13F, -0.04F - 0.15F * out,
                    0.012F + 0.09F * kit::square(1 - out) + 0.01F * out * std::sin(12 * across)};
    };
    model.add(surface(12, 6, unrolled), glossy(0xf860a0, 0.7F));
    return Model().add(model, at(0.02F, 0.02F) * turned(-35));
}

Model tea()
{
    const Material porcelain = glossy(0xf8f8f4, 0.7F);
    const Material cobalt = glossy(0x2c58c0, 0.7F);
    Model pot;
    pot.add(ellipsoid({0.105F, 0.105F, 0.088F}, 16), porcelain.with(striped({0, 0, 1}, 0.2F, cobalt, 0.17F)),
            at(0, 0, 0.085F));
    pot.add(dome(0.052F, 0.03F), cobalt, at(0, 0, 0.162F)).add(sphere(0.016F), porcelain, at(0, 0, 0.2F));
    pot.add(sweep({{{-0.08F, 0, 0.06F}, 0.028F}, {{-0.145F, 0, 0.1F}, 0.018F}, {{-0.185F, 0, 0.17F}, 0.011F}}),
            porcelain);
    pot.add(torus(0.052F, 0.012F), cobalt, at(0.12F, 0, 0.105F) * rolled(90));
    return Model().add(pot, at(0.01F, 0.04F)).add(leaves({-10, 195, 270}, 0.15F, 0x58b038), at(0, -0.11F, 0.02F));
}

Model wine()
{
    Model model;
    model.add(barrel(0.095F, matte(0xb07c44)), at(0.085F, 0.07F));
    Random random(4);
    for (int row = 0; row < 5; ++row) {
        const int grapes = 1 + 2 * std::min(row, 3);
        for (int grape = 0; grape < grapes; ++grape) {
            // Rows hold 1, 3, 5, 7 and 7 grapes on rings that widen from 0 to 0.06, so the bunch
            // hangs point down, and adding row staggers the rings. The product with kTurn has to
            // come before the division, since grape / grapes alone would be an integer division
            // giving 0.
            const Vec2 out = kit::heading(kit::kTurn * grape / grapes + row) * (0.02F * std::min(row, 3));
            model.add(sphere(0.03F, 10), glossy(random.chance(0.5F) ? 0x8430a8 : 0x642488, 0.7F),
                      at({Vec2{-0.075F, -0.07F} + out, 0.03F + 0.042F * row}));
        }
    }
    return model.add(leaves({30, 170}, 0.12F, 0x58a838), at(-0.075F, -0.07F, 0.235F));
}

Model dates()
{
    const Vec3 top{0.01F, 0, 0.26F};
    Model model;
    model.add(sweep({{{-0.03F, 0, 0}, 0.03F}, {{-0.005F, 0, 0.12F}, 0.022F}, {top, 0.02F}}),
              matte(0x9c7444).with(striped({0, 0, 1}, 0.03F, timber())));
    // Nine leaves from -30 to 210 degrees leave the 120 degrees toward the viewer open, so the
    // hanging dates stay in sight.
    for (int leaf = 0; leaf < 9; ++leaf)
        model.add(frond(0.2F, 0.028F, 0.055F), matte(leaf % 2 == 0 ? 0x4c9834 : 0x78b844),
                  at(top) * turned(-30.0F + 30 * leaf));
    Random random(6);
    for (const Vec3 bunch : {Vec3{-0.05F, -0.05F, 0.2F}, {0.065F, -0.05F, 0.2F}, {0.12F, -0.1F, 0.02F}}) {
        for (int date = 0; date < 14; ++date) {
            const Material skin = glossy(random.chance(0.5F) ? 0xe87818 : 0xa84414, 0.4F);
            model.add(ellipsoid({0.015F, 0.015F, 0.02F}, 6), skin, at(bunch + random.inBall(0.04F)));
        }
    }
    return model;
}

Model bananas()
{
    const Vec3 stalk{0.11F, 0.04F, 0.25F};
    Model hand;
    for (int finger = 0; finger < 4; ++finger) {
        // Pitch goes from -22 to 26 degrees and turn from 18 to -9, which spreads the fingers from
        // their shared stalk. The dark end uses the same fan and tip, so it stays on its finger.
        const Transform fan = at(stalk) * pitched(16.0F * finger - 22) * turned(9.0F * (2 - finger));
        const Vec3 tip{-0.245F, 0, -0.17F};
        hand.add(
            sweep(
                {{{0, 0, 0}, 0.01F}, {{-0.025F, 0, -0.085F}, 0.028F}, {{-0.115F, 0, -0.165F}, 0.032F}, {tip, 0.012F}}),
            glossy(0xfad830, 0.2F), fan);
        hand.add(sphere(0.013F, 6), matte(0x4c3818), fan * at(tip));
    }
    hand.add(limb(stalk, stalk + Vec3{0.015F, 0, 0.035F}, 0.02F, 0.016F), matte(0x6c7428));
    return hand.add(leaves({10, 175}, 0.22F, 0x3c9038), at(0, 0.06F, 0.02F));
}

Model shoal()
{
    Model model;
    model.add(fish(), at(0.05F, 0.06F, 0.17F) * turned(180) * pitched(-14) * scaled(0.95F));
    model.add(fish(), at(-0.04F, -0.13F, 0.08F) * pitched(-10) * scaled(0.78F));
    return model;
}

Model gold()
{
    const Material bullion = metal(0xffcc30);
    return Model()
        .add(ingots(bullion), at(-0.02F, 0.04F) * scaled(1.35F))
        .add(heap(0.06F, 5, bullion, 2), at(0.13F, -0.13F));
}

// A plain function pointer takes a function or a lambda without captures, so makers that need
// arguments, such as inProfile, are wrapped in a lambda. No model is built until make is called.
struct Token {
    std::string_view good;
    Model (*make)();
};

constexpr auto kTokens = std::to_array<Token>({
    {"Horses", [] { return inProfile(wildHorse(), 0.95F); }},
    {"Copper", copper},
    {"Iron", iron},
    {"Sulphur", sulphur},
    {"Coal", [] { return Model().add(oreCart(glossy(0x2c2c32, 0.6F)), turned(-25) * scaled(1.1F)); }},
    {"Oil", oil},
    {"Bauxite", bauxite},
    {"Uranium", uranium},
    {"Amber", amber},
    {"Cocoa", cocoa},
    {"Furs", [] { return inProfile(fox()); }},
    {"Jade", jade},
    {"Pepper", pepper},
    {"Silk", silk},
    {"Tea", tea},
    {"Wine", wine},
    {"Wheat",
     [] {
         return Model().add(sheaf(), at(-0.06F, 0.03F) * scaled(1.1F)).add(sheaf(), at(0.1F, -0.06F) * scaled(0.8F));
     }},
    {"Cattle", [] { return inProfile(cow()); }},
    {"Sheep", [] { return inProfile(sheep(), 1.1F); }},
    {"Deer", [] { return inProfile(stag(), 0.95F); }},
    {"Dates", dates},
    {"Bananas", bananas},
    {"Fish", shoal},
    {"Gold", gold},
});

} // namespace

// Matches the whole name, case included, and throws on an unknown or empty one. The 45 degrees
// turn every model alike, on top of its own angles: a horse ends at 200 + 45 = 245.
Model goodNamed(std::string_view name)
{
    const auto* token = std::find_if(kTokens.begin(), kTokens.end(), [&](const Token& t) { return t.good == name; });
    if (token == kTokens.end())
        throw std::runtime_error("there is no model of the good " + std::string(name));
    return Model().add(token->make(), turned(45));
}

} // namespace models
