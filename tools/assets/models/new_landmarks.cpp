/*
 * Assembles industrial and modern landmarks from solids placed by transforms, borrowing walls,
 * roofs and materials from the house models. Glass towers share one curtain-wall material whose
 * panes are shaded by height in the world, so stacked sections carry on one gradient. Transforms
 * compose right to left: a part's own turn or shift is written last and its parent's place first.
 * Heights are literal and chained by hand, so a change to one section means moving what stands on
 * it. Many joints overlap slightly to leave no gap.
 */
#include "assets/models/houses.h"
#include "assets/models/landmarks.h"

namespace models {
namespace {

using namespace scene;

constexpr std::uint32_t kConcrete = 0xdcdcd6;

Material steel()
{
    return metal(0xc8d0d8);
}

/// Panes that differ a little, and mirror a sky that is brighter higher up.
Material curtainWall(const Glazing& glazing)
{
    // Used for the window pattern and for the shading below, so that a change of shade falls on
    // the edge of a bay. It is static because the lambda captures nothing.
    static constexpr Vec2 kBay{0.026F, 0.034F};
    const Material pane = glossy(glazing.glass, 0.5F).with([](Surface& surface) {
        const glm::ivec2 bay = floor(facePosition(surface) / kBay);
        // The hash takes only the bay's indices, so one pane has a single random share. At ground
        // level the factor runs from 0.7 to 1.05, and at a height of 0.5 from 1.25 to 1.6.
        surface.colour *= 0.7F + 1.1F * surface.world.z + 0.35F * kit::fraction(kit::hash(bay.x, bay.y));
        surface.glow = 0.2F;
    });
    return matte(glazing.frame).with(windows(kBay, glazing.share, pane));
}

Model mast(float height)
{
    return Model().add(rod({0, 0, 0}, {0, 0, height}, 0.009F, 0.004F, 6), steel());
}

Model chimney(float height, std::uint32_t brick)
{
    Model model;
    model.add(rod({0, 0, 0}, {0, 0, height}, 0.023F, 0.015F), stonework(brick));
    model.add(cylinder(0.018F, 0.014F, 8), matte(0x302c2c), at(0, 0, height - 0.01F));
    // Each puff is larger, paler and higher than the last. The drift grows with the square of the
    // age while the rise is linear, so the plume bends over: sideways 0.0035, 0.014, 0.0315, 0.056
    // against 0.024, 0.048, 0.072, 0.096 upward.
    for (int puff = 1; puff <= 4; ++puff) {
        const auto age = static_cast<float>(puff);
        Material smoke = matte(mix(kit::rgb(0x8c8a88), kit::rgb(0xd8d8d8), age / 4));
        smoke.finish.glow = 0.35F;
        model.add(lump(Vec3{0.008F + 0.006F * age}, 0.3F, puff), smoke,
                  at({Vec2{0.0035F * age * age}, height + 0.024F * age}));
    }
    return model;
}

/// Four legs that lean together, with cross braces.
Model trestle(float bottom, float top, float height, int bays, const Material& material)
{
    // Finds the point on a leg at the foot of a bay, by narrowing the square from bottom to top
    // and turning its corner by 90 degrees per leg. With widths 0.1 and 0.07, height 0.2 and two
    // bays, bay 1 lies at width 0.085 and height 0.1. `bays` must be at least 1, since it is the
    // divisor.
    const auto legAt = [&](int leg, int bay) {
        const float up = static_cast<float>(bay) / static_cast<float>(bays);
        return turned(90.0F * leg)({Vec2{kit::mix(bottom, top, up) / 2}, height * up});
    };
    Model model;
    for (int leg = 0; leg < 4; ++leg) {
        model.add(rod(legAt(leg, 0), legAt(leg, bays), 0.006F, 0.005F, 5), material);
        // Each brace climbs one bay on its way to the next leg. For the last leg that is leg 4, a
        // full turn, which lands on leg 0 without a wrap-around.
        for (int bay = 0; bay < bays; ++bay)
            model.add(rod(legAt(leg, bay), legAt(leg + 1, bay + 1), 0.003F, 0.003F, 4), material);
    }
    return model;
}

} // namespace

Model factory(std::uint32_t brick)
{
    Model model;
    // The spacing equals the sheds' depth of 0.07, so once turned they stand wall to wall with
    // parallel ridges.
    for (const float x : {-0.07F, 0.0F, 0.07F})
        model.add(house({0.16F, 0.07F, 0.085F}, {brick, 0x6c727a, Roof::Gabled}), at(x, 0) * turned(90));
    return model.add(chimney(0.3F, brick), at(-0.06F, 0.09F)).add(chimney(0.25F, brick), at(0.06F, 0.1F));
}

Model clockTower()
{
    constexpr std::uint32_t kSandstone = 0xd4bc88;
    const Transform tower = at(0.1F, -0.02F);
    Model model;
    // The hall: coursed stone, white-framed sash windows, and a lantern on its ridge.
    constexpr HouseStyle kHall{kSandstone, 0x566274, Roof::Steep};
    const Material sash = glossy(0x2c3440, 0.4F).with(striped({0, 0, 1}, 0.022F, matte(0xece6d8), 0.22F));
    const Material hallFace =
        matte(kSandstone).with(masonry({0.03F, 0.012F}, 0.14F)).with(windows({0.034F, 0.05F}, {0.45F, 0.62F}, sash));
    const Transform hall = at(-0.04F, 0);
    model.add(walls({0.26F, 0.13F, 0.15F}, hallFace), hall);
    model.add(walls({0.264F, 0.134F, 0.006F}, matte(0xb89c6c)), hall * at(0, 0, 0.05F));
    model.add(block({0.026F, 0.133F, 0.04F}), darkness(), hall);
    model.add(roofOver({0.26F, 0.13F}, kHall), hall * at(0, 0, 0.15F));
    // The steep roof's ridge is at 0.15 + 0.68 * 0.13 = 0.238, so the lantern's foot is sunk in
    // the roof and shows no gap.
    const Transform lantern = hall * at(-0.02F, 0, 0.225F);
    model.add(block({0.034F, 0.034F, 0.036F}),
              matte(0xece6d8).with(windows({0.017F, 0.036F}, {0.5F, 0.6F}, darkness())), lantern);
    model.add(frustum(Vec2{0.042F}, Vec2{0}, 0.028F), glossy(0x4c586c, 0.2F), lantern * at(0, 0, 0.036F));
    model.add(walls({0.08F, 0.08F, 0.33F}, matte(kSandstone)
                                               .with(masonry({0.03F, 0.012F}, 0.14F))
                                               .with(windows({0.027F, 0.11F}, {0.3F, 0.62F}, sash))),
              tower * at(0, -0.03F));
    // The courses fall on the storey lines of the tower's windows, which are 0.11 apart.
    for (const float course : {0.11F, 0.22F})
        model.add(block({0.084F, 0.084F, 0.005F}), matte(0xb89c6c), tower * at(0, -0.03F, course));
    const Transform top = tower * at(0, -0.03F, 0.33F);
    model.add(block({0.094F, 0.094F, 0.085F}), matte(kSandstone), top);
    // Two turns serve four faces, because the dial and the dark bar each run right through the
    // block. The block reaches 0.047 from its middle, the dial 0.049 and the bar 0.051, so each
    // shows in front of the one before.
    for (const float turn : {0.0F, 90.0F}) {
        const Transform face = top * turned(turn) * at(0, 0, 0.043F);
        model.add(rod({0, -0.049F, 0}, {0, 0.049F, 0}, 0.032F, 0.032F, 12), glowing(0xf4f0dc), face);
        model.add(block({0.008F, 0.102F, 0.026F}), darkness(), face);
    }
    return model.add(frustum(Vec2{0.098F}, Vec2{0}, 0.13F), glossy(0x4c586c, 0.2F), top * at(0, 0, 0.085F));
}

Model waterTower()
{
    Model model = trestle(0.1F, 0.07F, 0.2F, 2, matte(0x4c4440));
    model.add(cylinder(0.056F, 0.075F), matte(0xb8443a), at(0, 0, 0.2F));
    return model.add(cone(0.064F, 0.035F), matte(0xd8d4cc), at(0, 0, 0.275F));
}

Model triumphalArch()
{
    const Material stone = stonework(0xf0e8d4);
    Model model;
    for (const float x : {-0.058F, 0.058F})
        model.add(block({0.05F, 0.07F, 0.13F}), stone, at(x, 0));
    // The stretch is applied first, along the ring's own axis, and becomes depth once the ring is
    // tipped upright. It brings the ring's thickness near to the depth of the piers.
    model.add(torus(0.05F, 0.018F), stone, at(0, 0, 0.085F) * rolled(90) * scaled({1, 1, 1.8F}));
    model.add(block({0.178F, 0.08F, 0.055F}), stone, at(0, 0, 0.128F));
    return model.add(lump({0.035F, 0.018F, 0.026F}, 0.5F, 1), metal(0x58a890), at(0, 0, 0.2F));
}

Model oilWell()
{
    Model model;
    model.add(trestle(0.11F, 0.025F, 0.34F, 5, matte(0x38383c)), at(-0.04F, 0.04F));
    for (const Vec2 place : {Vec2{0.07F, 0.02F}, Vec2{0.0F, -0.07F}}) {
        model.add(lathe({{0.045F, 0}, {0.045F, 0.07F}, {0, 0.082F}}),
                  steel().with(striped({0, 0, 1}, 0.05F, matte(0xc04830), 0.25F)), at({place, 0}));
    }
    return model;
}

Model stadium()
{
    // Shared by the bowl, the seats and the pitch, which would no longer fit into each other if
    // one were scaled differently.
    const Transform oval = scaled({1.2F, 0.95F, 1});
    Model model;
    model.add(lathe({{0.105F, 0}, {0.13F, 0.075F}, {0.105F, 0.085F}}, 24), matte(0xf4f4f0), oval);
    model.add(lathe({{0.107F, 0.08F}, {0.072F, 0.045F}}, 24), matte(0xd04838).with(mottled(0.008F, 0.6F)), oval);
    return model.add(cylinder(0.074F, 0.046F), matte(0x50a840), oval);
}

Model officeBlock(Vec3 size, const Glazing& glazing)
{
    Model model = walls(size, curtainWall(glazing));
    model.add(roofOver(size, {glazing.frame, 0x8c8c8a, Roof::Flat}), at(0, 0, size.z));
    return model.add(block({Vec2(size) * 0.36F, 0.024F}), matte(kConcrete), at(-0.012F, 0.008F, size.z));
}

Model steppedSkyscraper(const Glazing& glazing)
{
    Model model;
    // The boxes all stand on the ground, one inside the other, so each shows only above the top of
    // the wider one before it.
    for (const Vec3 size :
         {Vec3{0.21F, 0.18F, 0.14F}, {0.156F, 0.13F, 0.42F}, {0.104F, 0.104F, 0.53F}, {0.052F, 0.052F, 0.59F}})
        model.add(walls(size, curtainWall(glazing)));
    return model.add(mast(0.13F), at(0, 0, 0.59F));
}

Model flaredSkyscraper(const Glazing& glazing)
{
    constexpr float kRise = 0.062F;
    const Material glass = curtainWall(glazing);
    Model model;
    model.add(frustum(Vec2{0.17F}, Vec2{0.125F}, 0.16F), glass);
    for (int storey = 0; storey < 7; ++storey) {
        const Transform floor = at(0, 0, 0.16F + kRise * storey);
        // The glass takes 0.054 of each rise and the ledge the other 0.008, so the sections stack
        // without a gap. Seven of them end at 0.594, just above the foot of the block that
        // follows.
        model.add(frustum(Vec2{0.105F}, Vec2{0.13F}, kRise - 0.008F), glass, floor);
        model.add(block({0.136F, 0.136F, 0.008F}), matte(glazing.frame), floor * at(0, 0, kRise - 0.008F));
    }
    model.add(block({0.05F, 0.05F, 0.04F}), glass, at(0, 0, 0.59F));
    return model.add(mast(0.11F), at(0, 0, 0.62F));
}

Model needleSkyscraper(const Glazing& glazing)
{
    constexpr int kShafts = 9;
    const Material glass = curtainWall(glazing);
    Model model;
    for (int shaft = 0; shaft < kShafts; ++shaft) {
        const float inward = static_cast<float>(shaft) / (kShafts - 1);
        // Shafts step round by 120 degrees while they close in, grow taller and get thinner. Shaft
        // 0 is 0.14 high at a distance of 0.085, shaft 4 is 0.39 high at 0.0425, and shaft 8 is
        // 0.64 high on the axis, where it carries the mast.
        model.add(cylinder(kit::mix(0.045F, 0.022F, inward), kit::mix(0.14F, 0.64F, inward)), glass,
                  turned(120.0F * shaft - 45) * at(0.085F * (1 - inward), 0));
    }
    return model.add(mast(0.12F), at(0, 0, 0.64F));
}

Model roundSkyscraper(const Glazing& glazing)
{
    Model model;
    model.add(lathe({{0.075F, 0}, {0.088F, 0.14F}, {0.088F, 0.28F}, {0.074F, 0.41F}, {0.052F, 0.5F}}, 20),
              curtainWall(glazing));
    // The radius and height repeat the last point of the profile below, so the cap closes the
    // tower.
    return model.add(dome(0.052F, 0.075F, 20), glossy(0xd06038), at(0, 0, 0.5F));
}

Model broadcastTower(int globes, std::uint32_t colour)
{
    Model model;
    model.add(lathe({{0.06F, 0}, {0.03F, 0.06F}, {0.021F, 0.2F}, {0.014F, 0.54F}}), matte(kConcrete));
    for (int globe = 0; globe < globes; ++globe) {
        const float radius = 0.052F + 0.014F * globe;
        // Globes go downward from the top and get bigger: centres at 0.47 and then 0.22. A third
        // would be centred at -0.03, below the base, so the spacing suits one or two.
        const Transform place = at(0, 0, 0.47F - 0.25F * globe);
        model.add(sphere(radius, 16), metal(colour), place);
        model.add(cylinder(radius + 0.002F, 0.012F, 16), matte(0x38445c), place);
    }
    return model.add(rod({0, 0, 0.52F}, {0, 0, 0.7F}, 0.01F, 0.005F, 6),
                     matte(0xf0f0f0).with(striped({0, 0, 1}, 0.06F, matte(0xd83028))));
}

} // namespace models
