// The improvements and wonders that stand at places of their own around the town, and the ruins of lost buildings.

#include "assets/city_view/ground.h"
#include "assets/city_view/improvements.h"

#include <stdexcept>

namespace city_view {
namespace {

using namespace scene;
using models::Facade;
using models::Roof;

constexpr std::uint32_t kConcrete = 0xd8d6d0;
constexpr std::uint32_t kSteel = 0xb8c0c8;
constexpr std::uint32_t kWhite = 0xf4f2ec;
constexpr std::uint32_t kRed = 0xc03828;
constexpr std::uint32_t kBronze = 0xa87838;
constexpr std::uint32_t kSandstone = 0xd8c498;

/// Where each stands: the size of its picture, and the plot (row and column, in fractions) under its middle.
struct Site {
    int slot;
    base::Size size;
    Vec2 plot;
};

constexpr std::array<Site, 20> kSites{{
    {8, {260, 240}, {4.6F, 1.9F}},    {17, {200, 150}, {18.2F, 3.3F}},  {18, {200, 160}, {5.6F, 17.6F}},
    {24, {240, 130}, {-0.9F, 15.6F}}, {25, {290, 180}, {14.3F, 11.0F}}, {26, {119, 140}, {18.2F, 11.0F}},
    {27, {300, 180}, {-1.6F, 9.0F}},  {30, {240, 200}, {-4.3F, 13.4F}}, {31, {170, 130}, {14.85F, 4.3F}},
    {32, {320, 270}, {15.5F, 11.0F}}, {33, {170, 240}, {10.0F, 17.8F}}, {35, {170, 150}, {13.6F, -2.4F}},
    {36, {560, 260}, {-3.0F, 13.0F}}, {40, {170, 150}, {-0.4F, 10.4F}}, {45, {200, 150}, {16.3F, 5.8F}},
    {47, {300, 72}, {19.8F, 1.5F}},   {53, {170, 150}, {2.0F, 18.9F}},  {58, {200, 130}, {0.4F, 14.2F}},
    {60, {150, 180}, {1.2F, 14.4F}},  {61, {160, 140}, {1.0F, 18.9F}},
}};

const Site& siteOf(int slot)
{
    for (const Site& site : kSites) {
        if (site.slot == slot)
            return site;
    }
    throw std::invalid_argument("no place for improvement " + std::to_string(slot));
}

Transform standing(Vec2 plot, float turn = 0)
{
    return at(plot.x * kPlot, plot.y * kPlot, 0) * turned(turn);
}

Model plain(Vec3 size, std::uint32_t wall, std::uint32_t roofing, Roof roof)
{
    return models::house(size, {wall, roofing, roof, Facade::Windowed});
}

Model aqueduct(bool modern)
{
    Model model;
    // It ends at the outer face of the town's left wall, where the water enters, and starts well inside the picture
    // at its spring house, so that the spring and the knoll behind it are seen whole.
    const Vec2 to{5.39F, 3.38F};
    const Vec2 from = to + (Vec2{2.9F, -1.0F} - to) * 0.5F;
    const Vec2 along = to - from;
    const float length = glm::length(along) * kPlot;
    const float turn = std::atan2(along.y, along.x) * 180 / kit::kPi;
    Model line;
    if (modern) {
        // A pipeline on trestles.
        line.add(rod({0, 0, 0.05F}, {length, 0, 0.05F}, 0.012F, 0.012F, 12), metal(kSteel));
        for (int post = 0; post <= 8; ++post)
            line.add(scene::block({0.008F, 0.02F, 0.05F}), matte(kConcrete), at(length * post / 8, 0));
    } else {
        const int arches = 7;
        const float span = length / arches;
        for (int arch = 0; arch <= arches; ++arch)
            line.add(scene::block({0.016F, 0.02F, 0.07F}), stoneOf(kSandstone), at(span * arch, 0));
        line.add(scene::block({length + 0.016F, 0.024F, 0.016F}), stoneOf(kSandstone), at(length / 2, 0, 0.07F));
    }
    model.add(line, standing(from, turn));
    if (modern) {
        // The pipeline starts at a pumping station with its settling tank.
        model.add(plain({0.06F, 0.05F, 0.04F}, kConcrete, 0x707478, Roof::Flat), standing(from));
        model.add(cylinder(0.03F, 0.05F, 16), matte(0xa8aca8).with(mottled(0.01F, 0.1F)),
                  standing(from) * at(-0.02F, 0.06F));
    }
    // The water is taken from a spring at the foot of a low grassy knoll, in a gabled stone spring house that the
    // channel leaves from; earth and turf suit every land.
    if (!modern) {
        const Vec2 back = -glm::normalize(along);
        const Vec2 side{-back.y, back.x};
        model.add(rock({0.15F, 0.12F, 0.035F}, 81), matte(0x8a8a58).with(mottled(0.015F, 0.25F)),
                  standing(from + back * 0.75F) * at(0, 0, -0.012F));
        kit::Random random(83);
        for (int bush = 0; bush < 5; ++bush) {
            const Vec2 spot = from + back * random.between(0.4F, 1.1F) + side * random.spread(0.7F);
            models::plant(model, models::Tree::Bush, Vec3{spot * kPlot, 0.004F}, random.between(0.5F, 0.7F), random);
        }
        for (int stone = 0; stone < 4; ++stone) {
            const Vec2 spot = from + back * random.between(0.3F, 0.9F) + side * random.spread(0.6F);
            model.add(rock(Vec3{random.between(0.006F, 0.01F)}, random.seed()), matte(0x9a9282),
                      at(Vec3{spot * kPlot, 0}));
        }
        model.add(plain({0.07F, 0.06F, 0.055F}, 0xd8c8a0, 0xa85a3c, Roof::Gabled), standing(from, turn));
        model.add(scene::block({0.05F, 0.03F, 0.004F}), glossy(0x78b8d0, 0.6F),
                  standing(from + side * 0.3F, turn) * at(0, 0, 0.004F));
    }
    // It ends at the edge of the town, where the water is shared out: a tiled cistern house, or a water tower.
    if (modern) {
        const Material steel = metal(kSteel);
        for (const float dx : {-1.0F, 1.0F}) {
            for (const float dy : {-1.0F, 1.0F})
                model.add(rod({dx * 0.014F, dy * 0.014F, 0}, {dx * 0.01F, dy * 0.01F, 0.07F}, 0.0025F, 0.002F, 6),
                          steel, standing(to));
        }
        model.add(cylinder(0.026F, 0.03F, 16), matte(0xd8dcdc).with(mottled(0.01F, 0.08F)),
                  standing(to) * at(0, 0, 0.07F));
        model.add(dome(0.027F, 0.012F, 16), metal(0xa8acb0), standing(to) * at(0, 0, 0.1F));
    } else {
        model.add(scene::block({0.05F, 0.05F, 0.075F}), stoneOf(kSandstone), standing(to, turn));
        model.add(roof({0.06F, 0.06F, 0.022F}, 0.5F), matte(0xa85a3c), standing(to, turn) * at(0, 0, 0.075F));
    }
    return model;
}

Model hydroPlant()
{
    Model model;
    model.add(plain({0.14F, 0.07F, 0.07F}, kConcrete, 0x707478, Roof::Flat), standing({0, 0}, 20));
    for (int pipe = 0; pipe < 3; ++pipe)
        model.add(rod({-0.04F + 0.04F * pipe, -0.035F, 0.06F}, {-0.04F + 0.04F * pipe, -0.09F, 0.0F}, 0.008F, 0.008F),
                  metal(kSteel), standing({0, 0}, 20));
    // Two lattice pylons carry the lines away from the plant's roof.
    const Material steel = metal(0x8c9094);
    constexpr float kPylonHeight = 0.14F;
    constexpr float kArm = 0.024F;
    std::vector<Vec3> hangs[2];
    for (const float side : {-1.0F, 1.0F})
        hangs[side > 0 ? 1 : 0].push_back({0.035F + side * 0.012F, 0.03F, 0.072F});
    for (int pylon = 0; pylon < 2; ++pylon) {
        const Vec3 base{-0.03F, 0.08F + 0.07F * static_cast<float>(pylon), 0};
        for (const float dx : {-1.0F, 1.0F}) {
            for (const float dy : {-1.0F, 1.0F}) {
                model.add(rod(base + Vec3{dx * 0.011F, dy * 0.011F, 0},
                              base + Vec3{dx * 0.003F, dy * 0.003F, kPylonHeight}, 0.0016F, 0.0012F, 4),
                          steel);
            }
            // Bracing across each face.
            model.add(rod(base + Vec3{dx * 0.008F, -0.008F, 0.035F}, base + Vec3{dx * 0.005F, 0.005F, 0.09F}, 0.0009F,
                          0.0009F, 4),
                      steel);
        }
        model.add(scene::block({kArm * 2 + 0.006F, 0.004F, 0.003F}), steel,
                  at(base + Vec3{0, 0, kPylonHeight - 0.015F}));
        for (const float side : {-1.0F, 1.0F}) {
            const Vec3 end = base + Vec3{side * kArm, 0, kPylonHeight - 0.022F};
            model.add(cylinder(0.0018F, 0.007F, 6), matte(0x4c5058), at(end));
            hangs[side > 0 ? 1 : 0].push_back(end);
        }
    }
    // The lines sag between their hangings.
    for (const std::vector<Vec3>& line : hangs) {
        for (std::size_t span = 1; span < line.size(); ++span) {
            constexpr int kPieces = 5;
            for (int piece = 0; piece < kPieces; ++piece) {
                const auto point = [&](int step) {
                    const float t = static_cast<float>(step) / kPieces;
                    return glm::mix(line[span - 1], line[span], t) - Vec3{0, 0, 0.03F * t * (1 - t)};
                };
                model.add(rod(point(piece), point(piece + 1), 0.0011F, 0.0011F, 4), matte(0x2c2e30));
            }
        }
    }
    return Model().add(model, standing(siteOf(17).plot));
}

Model nuclearPlant()
{
    Model model;
    const std::vector<Vec2> tower{{0.05F, 0}, {0.034F, 0.09F}, {0.037F, 0.13F}};
    model.add(lathe(tower, 20), matte(0xe0ddd4), at(-0.03F, -0.05F));
    model.add(lathe(tower, 20), matte(0xe0ddd4), at(0.05F, 0.03F));
    model.add(dome(0.035F, 0.05F), matte(kConcrete), at(-0.05F, 0.07F));
    model.add(plain({0.08F, 0.05F, 0.05F}, 0xc8c8c0, 0x6c7070, Roof::Flat), at(0.06F, -0.07F));
    Material steam = matte(0xf0f0f0);
    steam.finish.glow = 0.4F;
    steam.finish.opacity = 0.8F;
    model.add(lump({0.035F, 0.035F, 0.025F}, 0.3F, 61), steam, at(-0.03F, -0.05F, 0.15F));
    return Model().add(model, standing(siteOf(18).plot));
}

Model solarPlant()
{
    Model model;
    const Material panel = glossy(0x2c3c6c, 0.6F).with(striped({1, 0, 0}, 0.012F, matte(0x8c9cb0), 0.12F));
    for (int row = -1; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const Vec2 place{-0.12F + 0.06F * static_cast<float>(row), -0.16F + 0.065F * static_cast<float>(column)};
            // The array keeps to the left of the moon programme's rocket, which stands before its right end, and
            // within its own picture.
            const float across = place.x + place.y;
            if (across > 0.0F || across < -0.25F)
                continue;
            model.add(scene::block({0.05F, 0.03F, 0.003F}), panel, at(place.x, place.y, 0.012F) * rolled(25));
        }
    }
    return Model().add(model, standing(siteOf(24).plot));
}

Model harbour(int era)
{
    Model model;
    // A ship moored along the basin, and what loads it on the quay.
    const bool steam = era >= kIndustrial;
    const float length = steam ? 0.24F : 0.18F;
    const Mesh hull = lathe({{0.0F, 0}, {0.028F, 0.006F}, {0.034F, 0.026F}}, 12);
    model.add(hull, matte(steam ? 0x3c4450 : 0x7c5434), at(0, 0, -0.004F) * scaled({length / 0.068F, 1, 1}));
    model.add(scene::block({length * 0.8F, 0.05F, 0.004F}), models::timber(), at(0, 0, 0.022F));
    if (steam) {
        model.add(scene::block({0.06F, 0.036F, 0.03F}), matte(kWhite), at(-0.04F, 0, 0.026F));
        model.add(smokestack(0.06F, 0x2c2c2c), at(-0.04F, 0, 0.056F));
        // The cranes stand on the quay behind the ship and reach out over its deck.
        for (const float x : {0.0F, 0.08F})
            model.add(crane(0.13F), at(x, 0.11F) * turned(-90));
        for (int box = 0; box < 6; ++box)
            model.add(scene::block({0.03F, 0.016F, 0.014F}),
                      matte(std::array{kRed, 0x2c6cb0U, 0x4c8c3cU, 0xd8a030U, kWhite, kRed}[box]),
                      at(0.05F + 0.035F * (box % 3), 0.19F, 0.014F * static_cast<float>(box / 3)));
    } else {
        for (const float x : {-0.04F, 0.04F}) {
            model.add(rod({x, 0, 0.02F}, {x, 0, 0.16F}, 0.003F, 0.002F), models::timber());
            model.add(scene::block({0.004F, 0.08F, 0.06F}), matte(0xf0e8d4), at(x + 0.006F, 0, 0.08F));
        }
        for (int barrel = 0; barrel < 4; ++barrel)
            model.add(models::barrel(0.008F, models::timber()), at(-0.02F + 0.02F * barrel, 0.15F));
    }
    // The quay: a paved apron behind a stone edge along the water, under the cranes and the goods.
    model.add(scene::block({0.27F, 0.13F, 0.004F}), stoneOf(0x9c9890).with(mottled(0.015F, 0.1F)),
              at(0.025F, 0.155F, 0));
    model.add(scene::block({0.27F, 0.01F, 0.007F}), stoneOf(0xb4ac98), at(0.025F, 0.093F, 0));
    for (int bollard = 0; bollard < 4; ++bollard)
        model.add(cylinder(0.004F, 0.01F, 6), matte(0x3c3c3c), at(-0.09F + 0.06F * bollard, 0.1F, 0.004F));
    return Model().add(model, standing(siteOf(25).plot));
}

Model offshoreRig()
{
    Model model;
    for (const Vec2 leg : {Vec2{-0.03F, -0.03F}, Vec2{0.03F, -0.03F}, Vec2{-0.03F, 0.03F}, Vec2{0.03F, 0.03F}})
        model.add(rod({leg, -0.02F}, {leg * 0.8F, 0.08F}, 0.006F, 0.005F), metal(0xc8a030));
    model.add(scene::block({0.09F, 0.09F, 0.02F}), matte(0x8c9094), at(0, 0, 0.08F));
    model.add(plain({0.04F, 0.04F, 0.03F}, 0xe8e4dc, 0xc03828, Roof::Flat), at(-0.015F, 0.015F, 0.1F));
    model.add(rod({0.02F, -0.02F, 0.1F}, {0.02F, -0.02F, 0.22F}, 0.006F, 0.002F, 4), metal(0xd8d8d8));
    return Model().add(model, standing(siteOf(26).plot));
}

Model airport(bool modern)
{
    Model model;
    const Material tarmac = matte(0x5c5e60).with(mottled(0.05F, 0.1F));
    model.add(scene::block({0.06F, 0.7F, 0.003F}), tarmac, at(0, 0) * turned(8));
    model.add(scene::block({0.004F, 0.6F, 0.0035F}), matte(kWhite), at(0, 0) * turned(8));
    // An apron of paler concrete under the terminal and the waiting plane, joined to the runway by a taxiway, so that
    // nothing stands on the open field.
    const Material apron = matte(0x9c9c98).with(mottled(0.03F, 0.1F)).with(masonry({0.05F, 0.05F}, 0.06F));
    model.add(scene::block({0.2F, 0.34F, 0.0025F}), apron, at(0.11F, 0.1F));
    model.add(scene::block({0.08F, 0.03F, 0.0028F}), tarmac, at(0.03F, 0.21F) * turned(8));
    for (const float y : {-0.27F, 0.27F})
        model.add(scene::block({0.05F, 0.01F, 0.004F}), matte(kWhite), at(0, 0) * turned(8) * at(0, y));
    model.add(plain({0.1F, 0.16F, 0.05F}, modern ? 0xd8e0e8 : 0xc8b898, 0x707478, modern ? Roof::Flat : Roof::Gabled),
              at(0.12F, 0.06F));
    model.add(tower(0.022F, 0.11F, {modern ? kModern : kIndustrial, 1}), at(0.1F, -0.06F));
    // A plane waiting on the apron.
    const Material skin = matte(modern ? kWhite : 0xb8bcc0);
    model.add(rod({0.07F, 0.16F, 0.008F}, {0.07F, 0.26F, 0.008F}, 0.008F, 0.004F), skin);
    model.add(scene::block({0.09F, 0.018F, 0.003F}), skin, at(0.07F, 0.21F, 0.008F));
    return Model().add(model, standing(siteOf(27).plot));
}

Model pyramid()
{
    Model model;
    // Both stand in one paved court inside a low kerb; it reaches no farther to the left than the picture does.
    const Material paving = matte(0xcfb987).with(masonry({0.04F, 0.04F}, 0.12F)).with(mottled(0.01F, 0.12F));
    const Material kerb = stoneOf(0xc4ac7c);
    constexpr Vec2 kLow{-0.22F, -0.21F};
    constexpr Vec2 kHigh{0.4F, 0.1F};
    const Vec2 middle = (kLow + kHigh) * 0.5F;
    const Vec2 size = kHigh - kLow;
    model.add(scene::block({size.x, size.y, 0.004F}), paving, at(middle.x, middle.y));
    for (const float y : {kLow.y, kHigh.y})
        model.add(scene::block({size.x, 0.008F, 0.01F}), kerb, at(middle.x, y));
    for (const float x : {kLow.x, kHigh.x})
        model.add(scene::block({0.008F, size.y, 0.01F}), kerb, at(x, middle.y));
    // The queen's pyramid stands clear of the great one, with paving between their feet, so that it never reads as
    // sunk in its flank.
    model.add(frustum({0.38F, 0.38F}, {0.01F, 0.01F}, 0.28F), matte(0xdcc890).with(masonry({0.03F, 0.02F}, 0.15F)));
    model.add(frustum({0.11F, 0.11F}, {0.01F, 0.01F}, 0.085F), matte(0xd8c488).with(masonry({0.02F, 0.015F}, 0.15F)),
              at(0.34F, -0.13F));
    return Model().add(model, standing(siteOf(30).plot));
}

Model hangingGardens()
{
    Model model;
    const Look look{kAncient, static_cast<int>(Culture::MidEastern)};
    // The terraces rise from a paved platform with steps up to it on the town's side, and cypresses at its corners.
    // It stands a street's width out from the town wall, and its palms stay below the wall's walk.
    constexpr float kPlatform = 0.25F;
    constexpr float kRise = 0.012F;
    const Material paving = stoneOf(0xd0bc94).with(masonry({0.035F, 0.035F}, 0.12F));
    model.add(scene::block({kPlatform, kPlatform, kRise}), paving);
    for (int step = 0; step < 2; ++step)
        model.add(scene::block({0.03F - 0.012F * static_cast<float>(step), 0.07F, kRise * (step + 1) / 3}), paving,
                  at(-kPlatform / 2 - 0.015F + 0.006F * static_cast<float>(step), 0));
    kit::Random random(31);
    for (const float x : {-1.0F, 1.0F}) {
        for (const float y : {-1.0F, 1.0F})
            models::plant(model, models::Tree::Poplar, {x * kPlatform * 0.42F, y * kPlatform * 0.42F, kRise}, 0.45F,
                          random);
    }
    for (int terrace = 0; terrace < 3; ++terrace) {
        const float size = 0.2F - 0.055F * terrace;
        const float height = kRise + 0.035F * terrace;
        model.add(scene::block({size, size, 0.035F}), stoneOf(0xd8b888), at(0, 0, height));
        // Greenery spills over each terrace's edge and hangs down its face.
        model.add(scene::block({size + 0.006F, size + 0.006F, 0.014F}),
                  matte(0x4c8434).with(bumpy(0.004F, 0.8F)).with(mottled(0.006F, 0.35F)), at(0, 0, height + 0.023F));
        model.add(trees({size, size}, 5 - terrace, look, static_cast<kit::Seed>(70 + terrace)),
                  at(0, 0, height + 0.035F) * scaled(0.6F));
    }
    return Model().add(model, standing(siteOf(31).plot));
}

constexpr float kColossusScale = 0.7F;

Model colossus()
{
    Model model;
    const Material bronze = metal(kBronze);
    const Material stone = stoneOf(0xd8d0bc);
    // Astride the harbour basin outside the walls, on two pedestals, a torch held high.
    constexpr float kStride = 0.075F;
    constexpr float kHip = 0.17F;
    for (const float side : {-1.0F, 1.0F}) {
        model.add(scene::block({0.045F, 0.045F, 0.05F}), stone, at(0, side * kStride));
        model.add(limb({0, side * kStride, 0.05F}, {0, side * 0.018F, kHip}, 0.011F, 0.016F), bronze);
    }
    model.add(limb({0, 0, kHip - 0.01F}, {0, 0, kHip + 0.1F}, 0.024F, 0.03F), bronze);
    model.add(ellipsoid({0.022F, 0.034F, 0.018F}), bronze, at(0, 0, kHip + 0.1F));
    model.add(limb({0, 0, kHip + 0.11F}, {0, 0, kHip + 0.13F}, 0.008F, 0.008F), bronze);
    model.add(sphere(0.016F), bronze, at(0, 0, kHip + 0.145F));
    // A crown of rays.
    for (int ray = 0; ray < 7; ++ray) {
        const float angle = kit::kTurn * static_cast<float>(ray) / 7;
        const Vec3 out{0.014F * std::cos(angle), 0.014F * std::sin(angle), 0};
        model.add(rod(Vec3{0, 0, kHip + 0.155F} + out, Vec3{0, 0, kHip + 0.165F} + out * 2.0F, 0.002F, 0.0005F, 4),
                  metal(0xe8c050));
    }
    model.add(limb({0, -0.03F, kHip + 0.1F}, {0, -0.045F, kHip + 0.2F}, 0.008F, 0.007F), bronze);
    model.add(limb({0, 0.03F, kHip + 0.1F}, {0.01F, 0.045F, kHip + 0.03F}, 0.008F, 0.007F), bronze);
    model.add(cylinder(0.008F, 0.012F, 8), metal(0xe8c050), at(0, -0.045F, kHip + 0.2F));
    model.add(cone(0.009F, 0.025F, 8), glowing(0xffb040), at(0, -0.045F, kHip + 0.212F));
    // Great for its age, yet far below the towers of a later city.
    return Model().add(model, standing(siteOf(32).plot) * scaled(kColossusScale));
}

Model pharos()
{
    Model model;
    model.add(scene::block({0.1F, 0.1F, 0.14F}), stoneOf(0xe8e0cc));
    model.add(cylinder(0.035F, 0.12F, 8), stoneOf(0xe8e0cc), at(0, 0, 0.14F));
    model.add(cylinder(0.022F, 0.06F, 8), stoneOf(0xe8e0cc), at(0, 0, 0.26F));
    model.add(sphere(0.016F), glowing(0xffd060), at(0, 0, 0.335F));
    return Model().add(model, standing(siteOf(33).plot));
}

Model oracle()
{
    Model model;
    // A low knoll of earth, sunk into the ground so that its edge fades into the land about it, and a stepped stone
    // platform on it under the temple.
    model.add(rock({0.15F, 0.13F, 0.03F}, 35), matte(0x9c8a68).with(mottled(0.012F, 0.2F)), at(0, 0, -0.012F));
    for (int step = 0; step < 3; ++step) {
        const float inset = 0.012F * static_cast<float>(step);
        model.add(scene::block({0.1F - inset, 0.075F - inset, 0.006F}), stoneOf(0xd8d0bc),
                  at(0, 0, 0.012F + 0.006F * static_cast<float>(step)));
    }
    kit::Random random(35);
    // Shrubs and fallen stones round its foot.
    for (int bush = 0; bush < 5; ++bush) {
        const float angle = kit::kPi * 2 * (static_cast<float>(bush) + random.between(0, 0.5F)) / 5;
        models::plant(model, models::Tree::Bush, {0.09F * std::cos(angle), 0.08F * std::sin(angle), 0},
                      random.between(0.45F, 0.65F), random);
    }
    for (int stone = 0; stone < 6; ++stone)
        model.add(rock(Vec3{random.between(0.005F, 0.009F)}, random.seed()), matte(0x9a9282),
                  at(random.spread(0.08F), random.spread(0.07F)));
    model.add(models::columnedTemple(), at(0, 0, 0.03F) * scaled(0.5F));
    return Model().add(model, standing(siteOf(35).plot));
}

Model greatWall()
{
    Model model;
    const Material stone = stoneOf(0xb8ac94);
    const Material footing = stoneOf(0x9c9280);
    const Vec2 from{-2.8F, 6.4F};
    const Vec2 to{-3.4F, 20.0F};
    constexpr int kSegments = 14;
    constexpr int kTowerEvery = 3;
    constexpr float kHeight = 0.045F;
    constexpr float kWidth = 0.035F;
    constexpr float kMerlon = 0.008F;
    // It bends away behind the pyramids' court, which stands where its line would cross, and keeps a strip of open
    // ground between its near leg and the court's kerb, so that neither is drawn over the other.
    const float pyramidsColumn = siteOf(30).plot.y;
    const auto pointAt = [&](float t) {
        const Vec2 line = mix(from, to, t) + Vec2{0.4F * std::sin(t * 9), 0};
        return line - Vec2{2.9F * kit::smoothStep(4.2F, 2.5F, std::abs(line.y - pyramidsColumn)), 0};
    };
    // The wall runs out of its picture at the left; it starts at a tower where the whole of it still fits.
    const auto fits = [&](Vec2 plot) {
        const Vec2 pixel = pixelOf(Vec3{plot * kPlot, 0});
        return pixel.x > 30 && pixel.y < siteOf(36).size.height - 20;
    };
    bool first = true;
    for (int part = 0; part < kSegments; ++part) {
        const float t = static_cast<float>(part) / kSegments;
        const Vec2 a = pointAt(t);
        const Vec2 b = pointAt(t + 1.0F / kSegments);
        if (!fits(a) || !fits(b))
            continue;
        const Vec2 along = (b - a) * kPlot;
        const float length = glm::length(along) + 0.01F;
        const float turn = std::atan2(along.y, along.x) * 180 / kit::kPi;
        const Transform stretch = at(Vec3{(a + b) * 0.5F * kPlot, 0}) * turned(turn);
        // A battered footing, the wall, and merlons along both sides of the walk on top.
        model.add(frustum({length, kWidth + 0.014F}, {length, kWidth}, 0.012F), footing, stretch);
        model.add(scene::block({length, kWidth, kHeight}), stone, stretch);
        const int merlons = static_cast<int>(length / (2 * kMerlon));
        for (int merlon = 0; merlon < merlons; ++merlon) {
            const float x = -length / 2 + kMerlon * (2 * static_cast<float>(merlon) + 1);
            for (const float side : {-1.0F, 1.0F})
                model.add(scene::block({kMerlon, 0.006F, 0.01F}), stone,
                          stretch * at(x, side * (kWidth / 2 - 0.003F), kHeight));
        }
        if (first || part % kTowerEvery == 0 || part == kSegments - 1) {
            // A watchtower astride the wall, with a tiled lookout on top.
            const Vec2 foot = part == kSegments - 1 && !first ? b : a;
            first = false;
            const Transform tower = at(Vec3{foot * kPlot, 0}) * turned(turn);
            model.add(scene::block({0.06F, 0.058F, 0.085F}), stone, tower);
            model.add(frustum({0.07F, 0.068F}, {0.01F, 0.008F}, 0.03F), matte(0x6c5a48), tower * at(0, 0, 0.085F));
        }
    }
    return model;
}

Model orrery()
{
    Model model;
    // It stands in a gravelled court with a walk out to the lane, not on the bare field.
    model.add(scene::block({0.22F, 0.2F, 0.0025F}), matte(0xc0b49c).with(mottled(0.01F, 0.15F)));
    model.add(scene::block({0.03F, 0.14F, 0.0027F}), matte(0xb0a48c).with(mottled(0.01F, 0.15F)), at(0, -0.14F));
    model.add(models::house({0.12F, 0.1F, 0.06F}, {0xd8d0c0, 0x506878, Roof::Flat, Facade::Windowed}));
    model.add(dome(0.045F, 0.05F), metal(0xc8ccd0), at(0, 0, 0.06F));
    model.add(scene::block({0.012F, 0.08F, 0.005F}), models::darkness(), at(0, -0.01F, 0.1F) * rolled(30));
    return Model().add(model, standing(siteOf(40).plot));
}

Model tradingCompany()
{
    Model model;
    const Look look{kRenaissance, static_cast<int>(Culture::European)};
    model.add(hall({0.14F, 0.08F, 0.08F}, look), at(0, 0.03F));
    for (int store = 0; store < 3; ++store)
        model.add(models::house({0.05F, 0.06F, 0.05F}, {0xb88c58, 0x7c5c3c, Roof::Gabled, Facade::Plain}),
                  at(-0.06F + 0.06F * store, -0.06F));
    for (int barrel = 0; barrel < 4; ++barrel)
        model.add(models::barrel(0.007F, models::timber()), at(0.09F, -0.09F + 0.015F * barrel));
    model.add(flagpole(0.1F, 0xd06020), at(0.07F, 0.07F));
    return Model().add(model, standing(siteOf(45).plot));
}

/// How far along `step` from `from` the river before the town reaches, in plots.
float riverReach(Vec2 from, Vec2 step)
{
    float reach = 0;
    for (Vec2 at = from; std::abs(at.x - riverRow(at.y)) < riverHalfWidth(at.y); at += step * 0.02F)
        reach += 0.02F;
    return reach;
}

Model greatDam()
{
    Model model;
    // Weathered concrete, greyer than the white stone of the town, so that the wall reads as a work of the river.
    const Material concrete = matte(0xb4b0a6).with(mottled(0.03F, 0.12F)).with(mottled(0.008F, 0.06F));
    // A wall across the river from bank to bank, square to its flow, so that the view shows its long face and its
    // crest. It stands where the river's middle lies low enough in the view for the whole wall to fit its picture, and
    // where the river is painted.
    constexpr float kTargetHeight = 740;
    float column = 1.5F;
    for (float candidate = 0.5F; candidate <= 2.5F; candidate += 0.05F) {
        const auto heightAt = [](float at) { return plotPixel({riverRow(at), at}).y; };
        if (std::abs(heightAt(candidate) - kTargetHeight) < std::abs(heightAt(column) - kTargetHeight))
            column = candidate;
    }
    const Vec2 middle{riverRow(column), column};
    constexpr float kStep = 0.05F;
    const float slope = (riverRow(column + kStep) - riverRow(column - kStep)) / (2 * kStep);
    const Vec2 across = glm::normalize(Vec2{1, -slope});
    const float ahead = riverReach(middle, across);
    const float behind = riverReach(middle, -across);
    constexpr float kAbutment = 0.25F;
    const Vec2 centre = middle + across * ((ahead - behind) / 2);
    const float length = (ahead + behind + 2 * kAbutment) * kPlot;
    // A broad gravity wall, so that its crest reads as a road across the river and its face as a slope of concrete,
    // not as a slab stood on end.
    constexpr float kHeight = 0.024F;
    constexpr float kBase = 0.1F;
    constexpr float kCrest = 0.03F;
    model.add(frustum({length, kBase}, {length, kCrest}, kHeight), concrete);
    model.add(scene::block({length + 0.01F, kCrest + 0.004F, 0.006F}), matte(0xb8b6b0), at(0, 0, kHeight));
    model.add(scene::block({length + 0.01F, 0.008F, 0.0015F}), matte(0x4c4c4c), at(0, 0, kHeight + 0.006F));
    // Sluices open low in the wall's face, where the water runs out.
    for (int sluice = -2; sluice <= 2; ++sluice)
        model.add(scene::block({0.014F, 0.004F, 0.008F}), models::darkness(),
                  at(length / 6 * static_cast<float>(sluice), kBase / 2, 0.002F));
    // Above the wall the river stands still and deep, as high as the wall holds it, so that the two levels tell the
    // wall from a bridge.
    const Material reservoir = matte(0x2f7f98).with(mottled(0.02F, 0.08F));
    const float wide = (ahead + behind) * kPlot;
    model.add(frustum({wide, 0.1F}, {wide + 0.01F, 0.1F}, kHeight * 0.55F), reservoir, at(0, -kBase / 2 - 0.045F));
    // The spill pours down the face as a broad sheet of white water onto the river below, not a lone plume.
    Material foam =
        matte(0xc4e0e8).with(mottled(0.006F, 0.35F)).with(striped({0, 1, 0}, 0.012F, matte(0x8cc4d0), 0.4F));
    foam.finish.glow = 0.2F;
    model.add(scene::block({length * 0.5F, 0.07F, 0.002F}), foam, at(0, kBase / 2 + 0.03F));
    model.add(scene::block({length * 0.35F, 0.06F, 0.0015F}), foam, at(0, kBase / 2 + 0.09F));
    // The turbine hall stands at the foot of the wall on the near bank; a gate house on the far one.
    model.add(plain({0.05F, 0.04F, 0.022F}, 0xc8c4bc, 0x5c6064, Roof::Flat), at(length / 2 - 0.04F, kBase / 2 + 0.02F));
    model.add(plain({0.026F, 0.024F, 0.02F}, 0xc8c4bc, 0x5c6064, Roof::Flat), at(-length / 2 + 0.02F, 0, kHeight));
    for (int post = 0; post <= 12; ++post)
        model.add(scene::block({0.003F, 0.003F, 0.008F}), matte(0x6c6c68),
                  at(length * (static_cast<float>(post) / 12 - 0.5F), -kCrest / 2, kHeight + 0.006F));
    return Model().add(model,
                       at(groundUnder(plotPixel(centre))) * turned(std::atan2(across.y, across.x) * 180 / kit::kPi));
}

Model radioTelescope()
{
    Model model;
    model.add(dish(0.12F, 0xf0f0f0));
    model.add(plain({0.04F, 0.04F, 0.03F}, kWhite, 0x808080, Roof::Flat), at(0.08F, -0.06F));
    return Model().add(model, standing(siteOf(53).plot));
}

Model generalStaff()
{
    Model model;
    std::vector<Vec2> pentagon;
    for (int corner = 0; corner < 5; ++corner) {
        const float angle = kit::kTurn * static_cast<float>(corner) / 5 + 0.3F;
        pentagon.push_back(Vec2{std::cos(angle), std::sin(angle)} * 0.14F);
    }
    model.add(prism(pentagon, 0.05F), matte(0xd0ccc0).with(windows({0.02F, 0.025F}, {0.5F, 0.4F}, matte(0x404850))));
    std::vector<Vec2> court;
    for (const Vec2 corner : pentagon)
        court.push_back(corner * 0.45F);
    model.add(prism(court, 0.052F), matte(0x6c9c48));
    return Model().add(model, standing(siteOf(58).plot));
}

Model moonProgramme()
{
    Model model;
    const Material white = matte(kWhite);
    model.add(scene::block({0.14F, 0.14F, 0.012F}), matte(kConcrete));
    model.add(cylinder(0.018F, 0.3F, 12), white, at(0, 0, 0.012F));
    model.add(cone(0.018F, 0.06F, 12), white, at(0, 0, 0.312F));
    for (const float y : {-0.025F, 0.025F})
        model.add(cylinder(0.008F, 0.12F, 8), white, at(0, y, 0.012F));
    // A blast plate under the rocket, and behind it the service tower: an open lattice of painted steel with swing
    // arms reaching over to the rocket and a crane on top.
    model.add(scene::block({0.06F, 0.06F, 0.014F}), matte(0x74767a).with(mottled(0.01F, 0.15F)));
    const Material girder = glossy(kRed, 0.35F);
    constexpr float kHalf = 0.013F;
    constexpr float kTop = 0.34F;
    constexpr int kBays = 8;
    constexpr float kGirder = 0.0022F;
    Model tower;
    const std::array<Vec2, 4> corners{{{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}}};
    for (const Vec2 corner : corners)
        tower.add(rod({corner, 0}, {corner, kTop}, kGirder * 1.4F, kGirder * 1.2F, 6), girder);
    for (int bay = 0; bay < kBays; ++bay) {
        const float low = kTop * static_cast<float>(bay) / kBays;
        const float high = kTop * static_cast<float>(bay + 1) / kBays;
        for (std::size_t face = 0; face < corners.size(); ++face) {
            const Vec2 a = corners[face];
            const Vec2 b = corners[(face + 1) % corners.size()];
            tower.add(rod({a, high}, {b, high}, kGirder, kGirder, 4), girder);
            tower.add(bay % 2 == 0 ? rod({a, low}, {b, high}, kGirder, kGirder, 4)
                                   : rod({b, low}, {a, high}, kGirder, kGirder, 4),
                      girder);
        }
    }
    for (const float height : {0.2F, 0.27F})
        tower.add(scene::block({0.006F, 0.04F, 0.005F}), girder, at(0, -0.03F, height));
    tower.add(scene::block({0.03F, 0.03F, 0.012F}), matte(0xd8d6d0), at(0, 0, kTop));
    tower.add(rod({0, 0, kTop + 0.012F}, {0, -0.04F, kTop + 0.03F}, kGirder, kGirder, 4), girder);
    model.add(tower, at(0, 0.058F, 0.012F));
    return Model().add(model, standing(siteOf(60).plot));
}

Model missileShield()
{
    Model model;
    model.add(dome(0.05F, 0.05F), matte(kWhite), at(0, 0));
    model.add(dome(0.035F, 0.035F), matte(kWhite), at(0.07F, 0.06F));
    model.add(frustum({0.06F, 0.012F}, {0.05F, 0.01F}, 0.08F), matte(0xb0b4b8), at(-0.05F, 0.07F) * pitched(10));
    return Model().add(model, standing(siteOf(61).plot));
}

} // namespace

Rect placedArea(int slot)
{
    return Rect::at(screens::city_view::fixedPlaceOf(slot), siteOf(slot).size);
}

Model placedImprovement(int slot, int era)
{
    switch (slot) {
    case 8: return aqueduct(era == kModern);
    case 17: return hydroPlant();
    case 18: return nuclearPlant();
    case 24: return solarPlant();
    case 25: return harbour(era);
    case 26: return offshoreRig();
    case 27: return airport(era == kModern);
    case 30: return pyramid();
    case 31: return hangingGardens();
    case 32: return colossus();
    case 33: return pharos();
    case 35: return oracle();
    case 36: return greatWall();
    case 40: return orrery();
    case 45: return tradingCompany();
    case 47: return greatDam();
    case 53: return radioTelescope();
    case 58: return generalStaff();
    case 60: return moonProgramme();
    case 61: return missileShield();
    default: break;
    }
    throw std::invalid_argument("no place for improvement " + std::to_string(slot));
}

Model ruins(int piece)
{
    // Broken walls and rubble over each footprint; the last two are for things at places of their own.
    static constexpr std::array<Vec2, 8> kExtents{{{0.12F, 0.12F},
                                                   {0.12F, 0.28F},
                                                   {0.12F, 0.44F},
                                                   {0.28F, 0.12F},
                                                   {0.28F, 0.28F},
                                                   {0.44F, 0.12F},
                                                   {0.2F, 0.2F},
                                                   {0.2F, 0.2F}}};
    const Vec2 extent = kExtents[static_cast<std::size_t>(piece)];
    kit::Random random(static_cast<kit::Seed>(900 + piece));
    Model model;
    const int stones = static_cast<int>(extent.x * extent.y * 900) + 4;
    for (int stone = 0; stone < stones; ++stone) {
        const Vec2 place{random.spread(extent.x / 2), random.spread(extent.y / 2)};
        model.add(rock(Vec3{random.between(0.008F, 0.016F)}, random.seed()), matte(piece == 7 ? 0x707478 : 0xa09684),
                  at(place.x, place.y));
    }
    for (int wall = 0; wall < 3; ++wall) {
        const Vec2 place{random.spread(extent.x / 2.5F), random.spread(extent.y / 2.5F)};
        model.add(scene::block({0.04F, 0.01F, random.between(0.02F, 0.05F)}), stoneOf(0xb0a48c),
                  at(place.x, place.y) * turned(random.between(0, 90)));
    }
    const Vec3 centre = piece < 6 ? footprintCentre(static_cast<screens::city_view::Footprint>(piece))
                                  : Vec3{0.5F * kPlot, 0.5F * kPlot, 0};
    return Model().add(model, at(centre));
}

} // namespace city_view
