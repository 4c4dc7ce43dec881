// The splashes of a finished wonder and of a new era: a picture of every wonder, one of every era, and the frame of
// the wonder's splash with its eye button.
#include "assets/kit/default_rules.h"
#include "assets/kit/family.h"
#include "assets/kit/palette.h"
#include "assets/kit/parallel.h"
#include "assets/models/houses.h"
#include "assets/models/landmarks.h"
#include "assets/splashes/wonders.h"
#include "assets/troops/beast.h"
#include "assets/troops/catalogue.h"
#include "assets/troops/design.h"
#include "assets/ui/sheet.h"
#include "base/text.h"
#include "screens/rewards/reward_sheets.h"

#include <fmt/core.h>

#include <numbers>

namespace splashes {
namespace {

using namespace scene;

/// Where a file that the game names goes on the disk: its folders are spelled as the others', beginning with "Art".
std::string onDisk(std::string_view name)
{
    std::string file(name);
    std::ranges::replace(file, '\\', '/');
    if (file.starts_with("art/"))
        file.replace(0, 3, "Art");
    return file;
}

/// The picture files of a section of the icon list.
std::vector<std::string> picturesOf(const kit::Workshop& workshop, std::string_view section)
{
    const std::string text(base::asText(workshop.readSource("data/text/PediaIcons/splashes.txt")));
    std::vector<std::string> files;
    bool inSection = false;
    for (const std::string_view line : base::split(text, '\n')) {
        if (line.starts_with('#')) {
            inSection = line.substr(1) == section;
            continue;
        }
        if (inSection && !line.empty())
            files.push_back(onDisk(line));
    }
    if (files.empty())
        throw std::runtime_error("the icon list has no pictures for " + std::string(section));
    return files;
}

std::vector<kit::Job> wonderJobs(const kit::Workshop& workshop)
{
    std::vector<kit::Job> jobs;
    const core::RuleSet rules = kit::defaultRules(workshop);
    for (int index = 0; index < std::ssize(rules.buildings); ++index) {
        const core::Building& building = rules.buildings[index];
        if (!building.isAnyWonder())
            continue;
        const std::string name = building.name;
        jobs.push_back({name, [index, name](const kit::Workshop& workshop) {
                            const std::string file =
                                picturesOf(workshop, fmt::format("{}{}", screens::kWonderPictureSection, index)).at(0);
                            const WonderScene scene = wonderScene(name);
                            const kit::Image picture =
                                paintScene(scene.subject, scene.setting, screens::kWonderPictureSize);
                            workshop.writePcx(file, kit::quantised(picture));
                        }});
    }
    return jobs;
}

// The eras.

/// A brick chimney with its plume: soft puffs that rise straight from the stack, then lean and drift off downwind,
/// swelling, paling and thinning as they go.
Model chimneyStack(float height, std::uint32_t brick, kit::Seed seed)
{
    Model model;
    kit::Random random(seed);
    model.add(rod({0, 0, 0}, {0, 0, height}, 0.07F, 0.045F), models::stonework(brick));
    model.add(cylinder(0.055F, 0.03F, 10), matte(0x302c2c), at(0, 0, height - 0.02F));
    // The puffs come unevenly, some large and some small, and the plume billows wider and looser as it ages.
    constexpr int kPuffs = 24;
    for (int puff = 0; puff < kPuffs; ++puff) {
        const float age = static_cast<float>(puff) / (kPuffs - 1);
        const float radius = (0.03F + 0.08F * age) * random.between(0.7F, 1.3F);
        const float billow = 0.015F + 0.06F * age;
        const Vec3 place{0.55F * age * age + random.between(-billow, billow),
                         0.05F * age + random.between(-billow, billow),
                         height + 0.04F + 0.32F * std::sqrt(age) + random.between(-billow, billow) * 0.7F};
        const Colour tone = mix(kit::rgb(0x8a8784), kit::rgb(0xe4e2de), age);
        Material smoke = matte(tone);
        smoke.finish.opacity = (0.5F - 0.38F * age) * random.between(0.8F, 1.1F);
        smoke.finish.glow = 0.25F;
        model.add(ellipsoid({radius * 1.2F, radius, radius * 0.85F}, 14), smoke, at(place));
    }
    return model;
}

/// A mill of the weaving age: a long brick block of many lit windows, or a shed under a sawtooth of north lights.
Model mill(Vec3 size, std::uint32_t brick, bool sawtooth)
{
    Model model;
    // Lit sash windows, white-framed, in brick laid in courses, with a band of stone at every floor.
    const Material lit = glowing(0xf0d890).with(striped({0, 0, 1}, 0.028F, matte(0xe4ddd0), 0.2F));
    const Material walls =
        matte(brick).with(masonry({0.024F, 0.008F}, 0.22F)).with(windows({0.05F, 0.055F}, {0.45F, 0.6F}, lit));
    model.add(models::walls(size, walls));
    const Material band = models::stonework(0xd4c8b0);
    for (float floor = 0.055F; floor < size.z - 0.02F; floor += 0.055F)
        model.add(models::walls({size.x + 0.004F, size.y + 0.004F, 0.005F}, band), at(0, 0, floor - 0.006F));
    model.add(models::walls({size.x + 0.008F, size.y + 0.008F, 0.01F}, band), at(0, 0, size.z - 0.01F));
    if (!sawtooth) {
        model.add(roof({size.x + 0.02F, size.y + 0.02F, 0.06F}), matte(0x4c545c), at(0, 0, size.z));
        // A glazed lantern along the ridge lights the top floor.
        if (size.x > 0.3F && size.z > 0.2F) {
            const Vec3 lantern{size.x * 0.5F, 0.05F, 0.035F};
            model.add(models::walls(lantern, matte(0xe4ddd0).with(windows({0.03F, 0.035F}, {0.55F, 0.6F}, lit))),
                      at(0, 0, size.z + 0.04F));
            model.add(roof({lantern.x + 0.015F, lantern.y + 0.015F, 0.02F}), matte(0x4c545c),
                      at(0, 0, size.z + 0.04F + lantern.z));
        }
        return model;
    }
    const int teeth = std::max(2, static_cast<int>(size.x / 0.09F));
    const float pitch = size.x / static_cast<float>(teeth);
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // Ridge after ridge across the shed, glazed on their slopes to light the looms below.
        const float x = -size.x / 2 + pitch * (static_cast<float>(tooth) + 0.5F);
        model.add(frustum({pitch, size.y}, {0.01F, size.y}, 0.06F),
                  matte(0x4c545c).with(striped({0, 1, 0}, 0.04F, glossy(0x8ca4b4, 0.6F), 0.35F)), at(x, 0, size.z));
    }
    return model;
}

/// Along a road at `y`: a carter's wagon or two with their horses, folk on foot in the dress of the age, and a
/// hedgerow on the road's near side. The people and horses are the unit kit's, at the scale of the houses.
void addWayfarers(Model& model, kit::Random& random, float y, int era)
{
    constexpr float kFolk = 0.17F;
    const Material wood = matte(0x6c4a30).with(mottled(0.02F, 0.12F));
    const Material iron = metal(0x40403c);
    const troops::Beast horse = troops::horse(0x5c3c28, 0x2c1c14);
    for (const float x : {-0.75F, 1.25F}) {
        // A four-wheeled wagon with a tilt of canvas over its load, the horse in the shafts ahead of it.
        model.add(block({0.2F, 0.09F, 0.035F}), wood, at(x, y, 0.04F));
        model.add(box({-0.1F, -0.045F, 0}, {0.1F, 0.045F, 0.02F}),
                  wood.with(striped({1, 0, 0}, 0.02F, matte(0x4c3020), 0.2F)), at(x, y, 0.075F));
        model.add(
            surface(
                12, 1,
                [&](float u, float v) {
                    const float angle = std::numbers::pi_v<float> * u;
                    return Vec3{x - 0.085F + 0.17F * v, y + 0.05F * std::cos(angle), 0.095F + 0.05F * std::sin(angle)};
                }),
            matte(0xe4dcc4).with(mottled(0.03F, 0.1F)));
        for (const float along : {-0.065F, 0.065F}) {
            for (const float side : {-0.055F, 0.055F}) {
                model.add(cylinder(0.032F, 0.008F, 16), wood, at(x + along, y + side, 0.032F) * rolled(90));
                model.add(torus(0.032F, 0.004F, 20), iron, at(x + along, y + side, 0.032F) * rolled(90));
            }
        }
        for (const float side : {-0.02F, 0.02F})
            model.add(rod({x + 0.1F, y + side, 0.05F}, {x + 0.22F, y + side, 0.06F}, 0.004F, 0.004F), wood);
        model.add(horse({}).model, at(x + 0.25F, y, 0) * scaled(kFolk / troops::kTileSide));
        model.add(troops::modelOf("Worker"), at(x + 0.06F, y, 0.06F) * scaled(kFolk * 0.9F));
    }
    constexpr std::array kMedieval{"Worker", "Settler", "Scout"};
    constexpr std::array kIndustrial{"Worker", "Surveyor", "Settler"};
    for (int walker = 0; walker < 9; ++walker) {
        const Vec2 place{random.between(-2.2F, 2.2F), y + random.between(-0.12F, 0.12F)};
        const char* figure = (era >= 2 ? kIndustrial : kMedieval)[static_cast<std::size_t>(walker) % 3];
        model.add(troops::modelOf(figure), at(place.x, place.y, 0) * turned(random.chance(0.5F) ? 0 : 180) *
                                               turned(random.between(-20, 20)) * scaled(kFolk));
    }
    // The hedgerow grows unevenly, of hawthorn, holly and hazel in their own greens, low in places and high in
    // others, and is broken here and there by a field gate between two posts.
    const std::array<Material, 3> leaves{matte(0x4c6a30).with(bumpy(0.03F, 0.5F)).with(mottled(0.1F, 0.2F)),
                                         matte(0x3a5a2c).with(bumpy(0.025F, 0.6F)).with(mottled(0.08F, 0.2F)),
                                         matte(0x647a34).with(bumpy(0.035F, 0.5F)).with(mottled(0.12F, 0.2F))};
    const Material timber = matte(0x7c6a54).with(mottled(0.02F, 0.15F));
    for (int bush = 0; bush < 90; ++bush) {
        const float x = -2.6F + 0.058F * static_cast<float>(bush) + random.between(-0.02F, 0.02F);
        const float depth = y - 0.3F + random.between(-0.015F, 0.015F);
        if (bush % 19 == 9) {
            for (const float side : {-1.0F, 1.0F})
                model.add(block({0.008F, 0.008F, 0.045F}), timber, at(x + side * 0.03F, depth, 0));
            for (const float z : {0.015F, 0.032F})
                model.add(block({0.06F, 0.004F, 0.005F}), timber, at(x, depth, z));
            continue;
        }
        const float height = random.between(0.025F, 0.06F) * (bush % 7 == 3 ? 1.4F : 1.0F);
        model.add(lump({random.between(0.04F, 0.062F), 0.035F, height}, 0.35F, static_cast<kit::Seed>(470 + bush)),
                  leaves[static_cast<std::size_t>(random.below(3))], at(x, depth, 0));
    }
}

/// A castle of the middle ages: a keep with battlements and arrow slits, round corner towers under red cones, and
/// a crenellated curtain wall before it, entered through a gatehouse.
Model castle()
{
    constexpr std::uint32_t kStone = 0xaaa69c;
    const Material stone = models::stonework(kStone);
    const Material slits = models::stonework(kStone).with(windows({0.03F, 0.05F}, {0.12F, 0.5F}, matte(0x1c1a18)));
    Model model;
    const auto battlements = [&](Vec2 low, Vec2 high, float z) {
        constexpr float kMerlon = 0.014F;
        for (const bool alongX : {true, false}) {
            const float length = alongX ? high.x - low.x : high.y - low.y;
            const int count = std::max(2, static_cast<int>(length / (2 * kMerlon)));
            for (int index = 0; index < count; index += 2) {
                const float t = (static_cast<float>(index) + 0.5F) / static_cast<float>(count);
                for (const float edge : {0.0F, 1.0F}) {
                    const Vec2 place = alongX ? Vec2{kit::mix(low.x, high.x, t), kit::mix(low.y, high.y, edge)}
                                              : Vec2{kit::mix(low.x, high.x, edge), kit::mix(low.y, high.y, t)};
                    model.add(block({kMerlon, kMerlon, 0.016F}), stone, at(place.x, place.y, z));
                }
            }
        }
    };
    // The keep.
    model.add(block({0.15F, 0.15F, 0.22F}), slits);
    model.add(block({0.16F, 0.16F, 0.01F}), stone, at(0, 0, 0.22F));
    battlements({-0.075F, -0.075F}, {0.075F, 0.075F}, 0.23F);
    for (int corner = 0; corner < 4; ++corner) {
        const Transform place = turned(90.0F * static_cast<float>(corner)) * at(0.075F, 0.075F);
        model.add(cylinder(0.031F, 0.26F, 16), slits, place);
        model.add(cylinder(0.036F, 0.012F, 16), stone, place * at(0, 0, 0.26F));
        model.add(cone(0.04F, 0.08F, 16), matte(0xa83c2c).with(mottled(0.02F, 0.1F)), place * at(0, 0, 0.272F));
    }
    // The curtain wall before it, and the gatehouse in its middle.
    const float front = -0.19F;
    for (const float side : {-1.0F, 1.0F}) {
        const float inner = side * 0.045F;
        const float outer = side * 0.2F;
        model.add(box({std::min(inner, outer), front - 0.012F, 0}, {std::max(inner, outer), front + 0.012F, 0.09F}),
                  stone);
        battlements({std::min(inner, outer), front - 0.012F}, {std::max(inner, outer), front + 0.012F}, 0.09F);
        model.add(box({side * 0.2F - 0.012F, front, 0}, {side * 0.2F + 0.012F, 0.08F, 0.09F}), stone);
        model.add(cylinder(0.026F, 0.13F, 14), slits, at(side * 0.2F, front));
        battlements({side * 0.2F - 0.022F, front - 0.022F}, {side * 0.2F + 0.022F, front + 0.022F}, 0.13F);
    }
    model.add(block({0.09F, 0.05F, 0.15F}), slits, at(0, front));
    battlements({-0.045F, front - 0.025F}, {0.045F, front + 0.025F}, 0.15F);
    // The gate: a dark arch with its portcullis half raised.
    model.add(box({-0.02F, front - 0.027F, 0}, {0.02F, front - 0.024F, 0.06F}), matte(0x1c1a18));
    model.add(box({-0.02F, front - 0.03F, 0.035F}, {0.02F, front - 0.027F, 0.06F}),
              metal(0x4c4a48).with(striped({1, 0, 0}, 0.008F, matte(0x1c1a18), 0.5F)));
    return model;
}

/// The industrial town: terraces of brick in rows behind a canal with its barges, a railway along the bank with a
/// train, mills of several builds with their stacks, a gasholder, and the clock tower over the square.
Model industrialTown()
{
    Model model;
    kit::Random random(37);
    using models::Roof;
    const std::array<models::HouseStyle, 4> terraces{{{0xa8503c, 0x4c545c, Roof::Gabled},
                                                      {0xc8a070, 0x5c6674, Roof::Gabled},
                                                      {0x8c4a3a, 0x6c5a4c, Roof::Hipped},
                                                      {0xd8d0c0, 0x48505c, Roof::Gabled}}};
    for (int row = 0; row < 4; ++row) {
        const float y = -0.05F + 0.27F * static_cast<float>(row);
        const models::HouseStyle& style = terraces[static_cast<std::size_t>((row * 3 + 1) % 4)];
        for (int block = 0; block < 12; ++block) {
            const float x = -1.65F + 0.3F * static_cast<float>(block);
            // The square before the clock tower, and here and there a yard.
            if ((std::abs(x) < 0.5F && y < 0.5F) || random.chance(0.12F))
                continue;
            const float storeys = std::floor(random.between(2, 4));
            model.add(models::house({0.26F, 0.14F, 0.012F + storeys * models::kStoreyHeight * 1.4F}, style),
                      at(x, y, 0));
        }
    }
    model.add(Model().add(models::clockTower(), scaled(3)), at(0, 0.15F, 0));
    // Seen this close the tower's own face would show its facets, so a smooth dial is set over it, with a mark at
    // each hour, a heavier one at the quarters, and both hands at ten to the hour.
    const Vec3 clockFace = Vec3{0.1F, -0.1F, 0.373F} * 3.0F + Vec3{0, 0.15F, 0};
    constexpr float kDial = 0.1F;
    const Material ink = matte(0x1c1a18);
    model.add(rod(clockFace - Vec3{0, 0.004F, 0}, clockFace, kDial + 0.008F, kDial + 0.008F, 64), metal(0x8c7440));
    model.add(rod(clockFace - Vec3{0, 0.006F, 0}, clockFace, kDial, kDial, 64), glowing(0xf4f0dc));
    const Vec3 front = clockFace - Vec3{0, 0.007F, 0};
    for (int hour = 0; hour < 12; ++hour) {
        const float angle = kit::kTurn * static_cast<float>(hour) / 12;
        const Vec3 out{std::sin(angle), 0, std::cos(angle)};
        const float length = hour % 3 == 0 ? 0.024F : 0.014F;
        model.add(rod(front + out * (kDial - 0.008F - length), front + out * (kDial - 0.008F),
                      hour % 3 == 0 ? 0.005F : 0.003F, hour % 3 == 0 ? 0.005F : 0.003F, 6),
                  ink);
    }
    const Vec3 hands = front - Vec3{0, 0.003F, 0};
    model.add(rod(hands, hands + Vec3{-0.07F, 0, 0.04F}, 0.006F, 0.003F, 8), ink);
    model.add(rod(hands, hands + Vec3{0.05F, 0, 0.0F}, 0.007F, 0.004F, 8), ink);
    model.add(sphere(0.008F), metal(0x8c7440), at(hands));

    // The mills stand at the back, each of its own brick and build, with stacks of several heights.
    model.add(mill({0.7F, 0.26F, 0.3F}, 0x9c5440, false), at(-1.15F, 1.25F));
    model.add(mill({0.6F, 0.4F, 0.16F}, 0x8c6048, true), at(1.05F, 1.3F));
    model.add(mill({0.34F, 0.22F, 0.38F}, 0xb07050, false), at(-0.35F, 1.45F));
    model.add(chimneyStack(0.95F, 0x8c4434, 401), at(-0.8F, 1.5F));
    model.add(chimneyStack(0.7F, 0x9c5844, 402), at(0.55F, 1.55F));
    model.add(chimneyStack(0.55F, 0x7c4030, 403), at(1.55F, 1.5F));
    // A gasholder in its frame of iron columns.
    model.add(cylinder(0.2F, 0.22F, 24), matte(0x6c7c70).with(mottled(0.05F, 0.08F)), at(1.75F, 0.75F));
    for (int column = 0; column < 8; ++column) {
        const float angle = kit::kTurn * static_cast<float>(column) / 8;
        model.add(cylinder(0.01F, 0.3F, 6), metal(0x505458),
                  at(1.75F + 0.21F * std::cos(angle), 0.75F + 0.21F * std::sin(angle)));
    }
    model.add(torus(0.21F, 0.008F), metal(0x505458), at(1.75F, 0.75F, 0.3F));

    // The railway along the canal's bank: sleepers, two rails, and a train of coal wagons behind its engine.
    const Material steel = metal(0x8c9094);
    for (int sleeper = 0; sleeper < 60; ++sleeper)
        model.add(block({0.02F, 0.09F, 0.008F}), matte(0x4c3c30),
                  at(-2.4F + 0.08F * static_cast<float>(sleeper), -0.66F));
    for (const float y : {-0.685F, -0.635F})
        model.add(box({-2.4F, y - 0.004F, 0.008F}, {2.4F, y + 0.004F, 0.016F}), steel);
    const Transform engine = at(-0.5F, -0.66F, 0.016F);
    model.add(rod({-0.09F, 0, 0.06F}, {0.09F, 0, 0.06F}, 0.035F, 0.035F, 14), glossy(0x2c4c3c, 0.4F), engine);
    model.add(block({0.07F, 0.08F, 0.1F}), glossy(0x2c4c3c, 0.4F), engine * at(-0.12F, 0));
    model.add(cylinder(0.014F, 0.06F, 8), matte(0x202020), engine * at(0.07F, 0, 0.09F));
    for (int wagon = 0; wagon < 4; ++wagon) {
        const Transform place = engine * at(-0.27F - 0.15F * static_cast<float>(wagon), 0);
        model.add(block({0.13F, 0.08F, 0.06F}), matte(std::array{0x6c4c38U, 0x5c5c60U}[wagon % 2]),
                  place * at(0, 0, 0.01F));
        model.add(lump({0.055F, 0.03F, 0.02F}, 0.3F, 420 + wagon), matte(0x282828), place * at(0, 0, 0.07F));
    }

    // Warehouses on the wharf behind the railway.
    for (int store = 0; store < 5; ++store) {
        const float x = -1.9F + 0.85F * static_cast<float>(store);
        model.add(mill({0.42F, 0.16F, 0.12F + 0.04F * static_cast<float>(store % 2)},
                       std::array{0x8c5c44U, 0xa06a4cU, 0x7c5040U}[store % 3], false),
                  at(x, -0.42F));
    }

    // The canal before the town, banked in stone, with barges moored along it.
    Material water = glossy(0x4c7080, 0.7F);
    water.finish.mirror = 0.35F;
    model.add(box({-2.6F, -1.02F, -0.01F}, {2.6F, -0.78F, 0.004F}), water);
    for (const float y : {-1.04F, -0.76F})
        model.add(box({-2.6F, y - 0.02F, 0}, {2.6F, y + 0.02F, 0.02F}), models::stonework(0x9c948c));
    // Each barge has a hull that swells from its keel to a tarred rim, rounded ends, a cabin at the stern with its
    // stove pipe, and coal heaped in its hold.
    const Material hull = matte(0x4c3222).with(striped({0, 0, 1}, 0.012F, matte(0x5c3c28), 0.4F));
    const Material rim = matte(0x2c2420);
    for (const float x : {-1.2F, -0.3F, 0.9F}) {
        const Transform barge = at(x, -0.88F, -0.006F);
        model.add(frustum({0.3F, 0.06F}, {0.34F, 0.09F}, 0.046F), hull, barge);
        for (const float end : {-1.0F, 1.0F})
            model.add(cylinder(0.045F, 0.046F, 16), hull, barge * at(end * 0.17F, 0) * scaled({0.55F, 1, 1}));
        model.add(box({-0.19F, -0.047F, 0.04F}, {0.19F, 0.047F, 0.05F}), rim, barge);
        model.add(box({-0.17F, -0.04F, 0.041F}, {0.17F, 0.04F, 0.051F}), matte(0x3a2a1e), barge);
        model.add(block({0.06F, 0.07F, 0.04F}), matte(0x8c5c3c).with(mottled(0.02F, 0.1F)),
                  barge * at(0.13F, 0, 0.05F));
        model.add(block({0.07F, 0.08F, 0.008F}), matte(0x3c4a38), barge * at(0.13F, 0, 0.09F));
        model.add(cylinder(0.005F, 0.03F, 8), metal(0x303438), barge * at(0.15F, 0.02F, 0.098F));
        model.add(lump({0.1F, 0.03F, 0.022F}, 0.35F, static_cast<kit::Seed>(430 + x * 10)), matte(0x2a2a2c),
                  barge * at(-0.04F, 0, 0.05F));
    }

    // The towpath road before the canal, set with setts between kerbs and lit by gas lamps.
    model.add(box({-2.6F, -1.42F, 0}, {2.6F, -1.1F, 0.006F}),
              matte(0x8c8478).with(masonry({0.03F, 0.02F}, 0.18F)).with(mottled(0.2F, 0.08F)));
    for (const float y : {-1.43F, -1.09F})
        model.add(box({-2.6F, y - 0.01F, 0}, {2.6F, y + 0.01F, 0.012F}), models::stonework(0xa49c90));
    const Material iron = metal(0x303438);
    for (const float x : {-1.8F, -0.9F, 0.0F, 0.9F, 1.8F}) {
        model.add(cylinder(0.006F, 0.16F, 8), iron, at(x, -1.08F, 0));
        model.add(frustum({0.03F, 0.03F}, {0.022F, 0.022F}, 0.035F), glowing(0xf4e0a0), at(x, -1.08F, 0.16F));
        model.add(frustum({0.036F, 0.036F}, {0.004F, 0.004F}, 0.02F), iron, at(x, -1.08F, 0.195F));
    }
    addWayfarers(model, random, -1.26F, 2);
    return model;
}

Model town(int era)
{
    if (era == 2)
        return industrialTown();
    Model model;
    kit::Random random(era + 11);
    using models::Roof;
    const std::array<models::HouseStyle, 4> houses{{{0xe0cca0, 0xc8a060, Roof::Thatch, models::Facade::Plain},
                                                    {0xf0e4c8, 0x9c4430, Roof::Steep, models::Facade::Timbered},
                                                    {0xc86848, 0x5c6674, Roof::Gabled},
                                                    {0xe8e4dc, 0x566274, Roof::Flat}}};
    const float factor = 3;
    for (int house = 0; house < 30; ++house) {
        const Vec2 place{random.between(-1.6F, 1.6F), random.between(-0.6F, 0.8F)};
        if (std::abs(place.x) < 0.5F && place.y < 0.4F)
            continue;
        const float storeys = era == 3 ? random.between(3, 9) : era == 2 ? random.between(2, 4) : random.between(1, 2);
        model.add(models::house({0.12F, 0.1F, 0.012F + storeys * models::kStoreyHeight}, houses[era]),
                  at(place.x, place.y, 0) * scaled(factor / 2) * turned(random.chance(0.5F) ? 90 : 0));
    }
    switch (era) {
    case 0:
        model.add(Model().add(models::columnedTemple(), scaled(factor)), at(0, 0.2F, 0));
        model.add(Model().add(models::stepPyramid(0xd8c8a0, 0xb05838), scaled(factor * 0.8F)), at(1.3F, 1.2F, 0));
        break;
    case 1:
        model.add(Model().add(models::cathedral(), scaled(factor)), at(0, 0.3F, 0));
        model.add(Model().add(castle(), scaled(factor)), at(-1.2F, 1.0F, 0));
        // A dirt lane through the meadow before the town, with its travellers.
        model.add(box({-2.6F, -1.28F, 0}, {2.6F, -0.98F, 0.004F}), matte(0x9c8464).with(mottled(0.05F, 0.14F)));
        addWayfarers(model, random, -1.13F, 1);
        break;
    case 2:
        model.add(Model().add(models::clockTower(), scaled(factor)), at(0, 0.2F, 0));
        for (const float x : {-1.1F, 1.0F})
            model.add(Model().add(models::factory(0x9c5440), scaled(factor)), at(x, 1.0F, 0));
        break;
    default:
        model.add(Model().add(models::steppedSkyscraper({0xe0d0b0, 0x485468, {0.5F, 1}}), scaled(factor)),
                  at(0, 0.4F, 0));
        model.add(Model().add(models::needleSkyscraper({0xe8ecec, 0x38a8b8, {1, 0.7F}}), scaled(factor)),
                  at(-0.8F, 0.9F, 0));
        model.add(Model().add(models::roundSkyscraper({0xf6f2e8, 0x4c7c9c, {1, 0.45F}}), scaled(factor)),
                  at(0.9F, 0.8F, 0));
        model.add(Model().add(models::broadcastTower(1, 0xd0d8e0), scaled(factor)), at(1.6F, 1.6F, 0));
        break;
    }
    return model;
}

/// By era: the land around the town.
Setting eraSetting(int era)
{
    switch (era) {
    case 0: return arid();
    case 1: {
        Setting setting = temperate();
        setting.dress = kit::rgb(0x8c4632);
        return setting;
    }
    case 2: {
        Setting setting = grey();
        setting.dress = kit::rgb(0x3a4a66);
        return setting;
    }
    default: return evening();
    }
}

std::vector<kit::Job> eraJobs()
{
    std::vector<kit::Job> jobs;
    for (int era = 0; era < 4; ++era) {
        jobs.push_back({fmt::format("era {}", era), [era](const kit::Workshop& workshop) {
                            // The last section names every era's picture, the one left second to last.
                            const int section = std::min(era, 2);
                            const std::string file =
                                picturesOf(workshop, fmt::format("{}{}", screens::kEraPictureSection, section))
                                    .at(era == 3 ? 1 : era - section);
                            const kit::Image picture =
                                paintScene(town(era), eraSetting(era), screens::kEraPictureSize, 2.2F, 3.9F, 1.0F);
                            workshop.writePcx(file, kit::quantised(picture));
                        }});
    }
    return jobs;
}

// The frame.

// Wide enough that the text, which starts at a fixed place, has a margin, and clear of the map's panels below.
constexpr ui::Box kPanel = ui::Box::at(274, 66, 468, 598);
/// A narrow gilt moulding, edged in ink, round the place of the wonder's picture.
constexpr ui::Box kPictureFrame = ui::Box::at(346, 104, 330, 330);
constexpr ui::Box kPicture = ui::Box::at(351, 109, 320, 320);

void makeFrame(const kit::Workshop& workshop)
{
    ui::writePicture(
        workshop, onDisk(screens::kWonderBackgroundFile), screens::kWonderSplashSize,
        [](ui::Drawing& drawing) {
            drawing.shadow(ui::rectangle(kPanel), ui::kInk, 10, {0, 6});
            ui::parchmentPanel(drawing, kPanel, {.width = 6, .radius = 10, .metal = ui::kBrightGold});
            const ui::Path moulding = ui::rounded(kPictureFrame, 2);
            drawing.shadow(moulding, ui::kInk.faded(0.5F), 4, {0, 2});
            drawing.fill(moulding, ui::downward({ui::kGold.light, ui::kGold.dark}));
            drawing.stroke(moulding, ui::kInk, 1);
            drawing.stroke(ui::rounded(kPictureFrame.inset(2), 1), ui::kBrightGold.light.faded(0.7F), 1);
            drawing.fill(ui::rectangle(kPicture.inset(-1)), ui::kInk);
            ui::divider(drawing, {512, 482}, 320);
            ui::cornerScrolls(drawing, kPanel.inset(14), 26);
        },
        ui::kSlate.dark);

    // Enamel in a gilt rim, as the close box beside it is, so that the two read as one set.
    ui::Sheet eye;
    eye.paint(screens::kWonderEyeCells, [](ui::Drawing& drawing, int index) {
        ui::emblemButton(drawing, drawing.bounds(),
                         std::array{ui::Look::Normal, ui::Look::Hovered, ui::Look::Pressed}[index], "binoculars",
                         {.face = ui::kBlue, .radius = 6, .rim = ui::kGold});
    });
    eye.write(workshop, onDisk(screens::kWonderEyeCells.file));
}

} // namespace
} // namespace splashes

int main(int argc, char** argv)
{
    std::vector<kit::Job> jobs{{"frame", splashes::makeFrame}};
    for (kit::Job& job : splashes::eraJobs())
        jobs.push_back(std::move(job));
    // Which improvements are wonders is known only once the rules can be read.
    jobs.push_back({"wonders", [](const kit::Workshop& workshop) {
                        const std::vector<kit::Job> wonders = splashes::wonderJobs(workshop);
                        kit::parallelFor(static_cast<int>(wonders.size()),
                                         [&](int index) { wonders[index].make(workshop); });
                    }});
    return kit::runFamily(argc, argv, "Makes the pictures of the wonders and the eras.", jobs);
}
