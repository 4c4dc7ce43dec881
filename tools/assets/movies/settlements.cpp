#include "assets/movies/settlements.h"

#include "assets/models/landmarks.h"
#include "assets/models/ramparts.h"
#include "assets/scenery/town.h"
#include "assets/troops/catalogue.h"

namespace movies {
namespace {

using namespace scene;
using kit::smoothStep;
using models::Facade;
using models::Roof;
using models::Tree;
using scenery::Town;

constexpr Vec2 kHill{-0.55F, 6.5F};
constexpr Vec2 kQuay{0.1F, 5.6F};
constexpr Vec2 kFarShore{1.9F, 8.0F};

/// The river that winds down out of the hills to the bay, west of the town: how far a place is from its middle, and
/// how far that middle is from the mouth.
float fromRiver(Vec2 place)
{
    const float upstream = place.y - 5;
    const float middle = -1.55F - 0.1F * upstream + 0.25F * std::sin(1.2F * upstream);
    return std::abs(place.x - middle);
}

float heightAt(Vec2 place)
{
    const Vec2 ragged = place + 0.3F * Vec2{kit::layeredNoise(place, 21, 4), kit::layeredNoise(place, 22, 4)};
    const float shore = 4.45F + 2.3F * smoothStep(0.5F, 1.9F, ragged.x) + 0.9F * smoothStep(-0.8F, -2.6F, ragged.x);
    const float inland = ragged.y - shore;
    float height = kit::mix(-0.2F, 0.1F, smoothStep(-0.9F, 0.45F, inland));
    height += 0.27F * smoothStep(1.25F, 0.35F, distance(place, kHill));
    height += 0.5F * smoothStep(8, 14, place.y) * (0.35F + 0.5F * kit::layeredNoise(place * 0.35F, 23, 3));
    if (const float range = smoothStep(13, 27, place.y); range > 0)
        height += range * 3.1F * kit::ridgedNoise(place * 0.13F, 24, 6);
    // The river is broad at its mouth and narrows upstream, until the hills hide where it rises.
    const float width = kit::mix(0.17F, 0.09F, smoothStep(5, 10, place.y));
    const float bed = smoothStep(width, width * 0.45F, fromRiver(place)) * smoothStep(11.5F, 10, place.y);
    return kit::mix(height, std::min(height, -0.04F), bed);
}

/// The old ring of stones on the hill: rough, weathered slabs of uneven height, broad in the face and stepped by
/// ledges where the stone has split, with worn tops; one leaning and one fallen in the grass. Lintels are left off:
/// from the bay a capped pair reads as a doorway in a wall.
/// The village's fire: a ring of stones round glowing embers, crossed logs, and tongues of flame that lean and part,
/// deep orange outside and yellow at the heart.
Model villageFire()
{
    Model model;
    for (int stone = 0; stone < 8; ++stone)
        model.add(rock(Vec3{0.011F}, stone + 40), matte(0x6c6660),
                  at({kit::heading(0.785F * static_cast<float>(stone)) * 0.034F, 0.004F}));
    model.add(cylinder(0.026F, 0.004F, 16), glowing(0xd84c10));
    const Material wood = matte(0x4a3424);
    for (int log = 0; log < 3; ++log) {
        const Vec2 way = kit::heading(2.1F * static_cast<float>(log) + 0.3F) * 0.028F;
        model.add(rod({way, 0.004F}, {-way * 0.3F, 0.018F}, 0.0045F, 0.004F, 6), wood);
    }
    struct Tongue {
        Vec2 foot;
        Vec2 lean;
        float height;
        float radius;
        std::uint32_t colour;
    };
    constexpr std::array<Tongue, 7> kTongues{{{{0, 0}, {0.004F, -0.002F}, 0.07F, 0.012F, 0xf06018},
                                              {{0.01F, 0.006F}, {0.012F, 0.004F}, 0.05F, 0.009F, 0xf46c1c},
                                              {{-0.011F, 0.004F}, {-0.01F, 0.006F}, 0.055F, 0.009F, 0xf06018},
                                              {{0.004F, -0.011F}, {0.006F, -0.012F}, 0.045F, 0.008F, 0xf87c20},
                                              {{-0.006F, -0.008F}, {-0.008F, -0.01F}, 0.04F, 0.008F, 0xf87c20},
                                              {{0.002F, 0}, {0.003F, 0}, 0.05F, 0.007F, 0xffc040},
                                              {{0, 0.002F}, {0.002F, 0.001F}, 0.032F, 0.005F, 0xfff0a0}}};
    for (const Tongue& tongue : kTongues)
        model.add(limb({tongue.foot, 0.012F}, {tongue.foot + tongue.lean, 0.012F + tongue.height * 0.7F},
                       tongue.radius * 1.3F, 0.0008F),
                  glowing(tongue.colour));
    // The fire throws a warm light on the trodden ground round it, fading outward, and a soft glow hangs about the
    // flames; sparks rise above them.
    // Rings of light, each a little brighter toward the fire, so that the light fades out with no edge.
    for (int ring = 0; ring < 7; ++ring)
        model.add(cylinder(0.15F - 0.018F * static_cast<float>(ring), 0.002F, 32), glowing(0xffa048, 0.07F),
                  at(0, 0, 0.003F + 0.0002F * static_cast<float>(ring)));
    model.add(sphere(0.034F), glowing(0xffb860, 0.28F), at(0, 0, 0.03F));
    model.add(sphere(0.018F), glowing(0xfff0b0, 0.45F), at(0.002F, 0, 0.022F));
    kit::Random sparks(77);
    for (int spark = 0; spark < 6; ++spark)
        model.add(sphere(0.0022F), glowing(spark % 3 == 0 ? 0xfff0a0 : 0xffa030),
                  at(sparks.between(-0.02F, 0.02F), sparks.between(-0.02F, 0.02F), sparks.between(0.06F, 0.095F)));
    return model;
}

Model weatheredStones()
{
    const Material sarsen = matte(0x9a9a92).with(mottled(0.012F, 0.45F));
    const Material lichen = matte(0x8c9470).with(mottled(0.008F, 0.5F));
    kit::Random random(0x5701);
    const auto upright = [&](float height, kit::Seed seed) {
        Model stone;
        const float width = random.between(0.014F, 0.018F);
        const float ledge = height * random.between(0.5F, 0.65F);
        // A broad foot, a narrower upper block set back on it, and a rounded, worn top.
        stone.add(lump({width * 0.7F, width * 1.5F, ledge / 2 + 0.004F}, 0.25F, seed), sarsen,
                  at(0, 0, ledge / 2 - 0.004F));
        stone.add(lump({width * 0.55F, width * 1.15F, (height - ledge) / 2 + 0.004F}, 0.3F, seed + 2), sarsen,
                  at(width * 0.12F, width * 0.2F, ledge + (height - ledge) / 2 - 0.006F));
        stone.add(lump({width * 0.45F, width * 0.9F, 0.008F}, 0.5F, seed + 3), sarsen, at(width * 0.1F, 0, height));
        stone.add(lump({width * 0.9F, width * 1.6F, 0.01F}, 0.5F, seed + 1), lichen, at(0, 0, 0.005F));
        return stone;
    };
    Model model;
    for (int place = 0; place < 12; ++place) {
        const float turn = 30.0F * static_cast<float>(place) + 8;
        const auto seed = static_cast<kit::Seed>(0x5710 + 4 * place);
        if (place == 6) {
            // Toppled long ago, half sunk in the turf.
            model.add(lump({0.045F, 0.016F, 0.013F}, 0.35F, seed), sarsen, turned(turn) * at(0.12F, 0, 0.004F));
            continue;
        }
        const float height = random.between(0.045F, 0.08F);
        const float lean = place == 3 ? 14.0F : random.between(-4.0F, 4.0F);
        model.add(upright(height, seed), turned(turn) * at(0.11F, 0) * rolled(lean));
    }
    // A low heel stone stands apart within the ring.
    model.add(upright(0.05F, 0x57a0), at(0.02F, -0.03F));
    return model;
}

/// The village stands in a clearing of its own by the shore.
constexpr Vec2 kVillage = kQuay - Vec2{0, 0.4F};
constexpr Vec2 kClearing{1.05F, 0.78F};

bool isInClearing(Vec2 place)
{
    const Vec2 offset = (place - kVillage) / kClearing;
    return dot(offset, offset) < 1;
}

/// The villagers, in the unit kit's figures: hunters back from the woods, and folk at work round the fire.
void addVillagers(Town& town)
{
    struct Villager {
        std::string_view figure;
        Vec2 offset;
        float degrees;
    };
    constexpr std::array<Villager, 7> kVillagers{{
        {"Warrior", {-0.16F, -0.1F}, 200},
        {"Worker", {0.14F, -0.08F}, 150},
        {"Settler", {-0.05F, 0.12F}, 250},
        {"Warrior", {0.36F, 0.18F}, 120},
        {"Worker", {-0.42F, -0.2F}, 320},
        {"Archer", {0.55F, -0.25F}, 60},
        {"Settler", {-0.3F, 0.3F}, 280},
    }};
    for (const Villager& villager : kVillagers)
        town.add(troops::modelOf(villager.figure), kVillage - Vec2{0, 0.05F} + villager.offset, 0.16F, villager.degrees,
                 0.05F);
}

void buildVillage(Town& town)
{
    town.add(weatheredStones(), kHill, 2.4F, 0, 0.5F);
    town.add(villageFire(), kQuay - Vec2{0, 0.45F}, 2, 0, 0.15F);
    addVillagers(town);
    town.scatter(kQuay - Vec2{0, 0.4F}, {0.75F, 0.55F}, 40, 0.11F, [](kit::Random& random, float) {
        const float radius = random.between(0.06F, 0.085F);
        // One people's round huts, some under fresh thatch and some under thatch gone grey with the seasons.
        return random.chance(0.7F) ? models::roundHut(radius, 0xb08c5c, 0xc8a850)
                                   : models::roundHut(radius, 0xa08462, 0xa89c78);
    });
}

void buildPolis(Town& town)
{
    town.add(models::columnedTemple(), kHill, 2.5F, 25, 0.5F);
    town.add(models::arena(), kQuay + Vec2{0.35F, -0.15F}, 1.5F, 0, 0.3F);
    town.add(models::obelisk(), kQuay + Vec2{-0.35F, -0.65F}, 1.3F, 20, 0.08F);
    town.add(models::stepPyramid(0xe8cc90, 0xb04830), kFarShore, 3, 30, 0.7F);
    town.addTrees(kQuay, {1.5F, 1.1F}, 90, Tree::Poplar);
    town.addHouses(kQuay - Vec2{0.2F, 0}, {1.4F, 1.1F}, 1100,
                   {{0xf6ecd8, 0xc05a30, Roof::Hipped}, {0xf0dcb4, 0xb04c2c, Roof::Gabled}});
}

void buildBorough(Town& town)
{
    town.add(models::castleKeep(), kHill, 2.3F, 25, 0.6F);
    town.add(models::rampart(0.36F, 7, {models::Rampart::Battlements, {0xd8d0c0, 0x4c608c, Roof::Steep}, true}), kHill,
             1.45F, 10, 0.6F);
    town.add(models::cathedral(), kQuay + Vec2{0.3F, 0}, 2, 28, 0.36F);
    town.add(models::bellTower(0xe0d4bc, 0x4c8c7c), kQuay + Vec2{-1.2F, -0.1F}, 1.4F, 28, 0.1F);
    const std::vector<models::HouseStyle> houses{{0xf0e4c8, 0x9c4430, Roof::Steep, Facade::Timbered},
                                                 {0xe0d4bc, 0x56607c, Roof::Steep}};
    town.addHouses(kQuay + Vec2{-0.3F, 0.2F}, {1.9F, 1.4F}, 2200, houses);
    town.addHouses(kFarShore, {0.8F, 0.8F}, 200, houses);
}

void buildMillTown(Town& town)
{
    town.add(models::domedHall(0xe8e0d0, 0x606878, 0x58a898), kHill, 2.4F, 25, 0.5F);
    town.add(models::clockTower(), kQuay + Vec2{-0.3F, -0.4F}, 1.7F, 28, 0.13F);
    for (const Vec2 place : kFactories)
        town.add(models::factory(0xa85438), place, 1.7F, 28, 0.3F);
    town.addHouses(kQuay + Vec2{0.2F, 1}, {3.2F, 2.3F}, 4200,
                   {{0xb06448, 0x505460, Roof::Gabled}, {0x9c7c64, 0x444a58, Roof::Gabled}});
}

Model litTower(Vec3 size, kit::Seed seed)
{
    const Pattern lamps = [seed](Surface& surface) {
        const Vec2 bay = facePosition(surface) / Vec2{0.026F, 0.034F};
        const glm::ivec2 room(glm::floor(bay));
        const Vec2 inside = glm::fract(bay);
        const float luck = kit::fraction(kit::hash(seed, room.x, room.y));
        if (std::abs(surface.localNormal.z) < 0.5F && inside.x > 0.3F && inside.y > 0.4F && luck < 0.55F) {
            surface.colour = kit::rgb(luck < 0.42F ? 0xffd88c : 0xc8e4ff);
            surface.glow = 1;
        }
    };
    return Model().add(block(size), matte(0x8894a8).with(lamps));
}

void buildMetropolis(Town& town)
{
    town.add(models::broadcastTower(2, 0xf0f0f0), kHill, 1.9F, 0, 0.3F);
    town.scatter(kQuay + Vec2{0.2F, 1.1F}, {3.4F, 2.6F}, 1500, 0.11F, [](kit::Random& random, float out) {
        const float height = 0.08F + 1.15F * std::pow(1 - out, 2.0F) * kit::square(random.between(0.3F, 1));
        const Vec3 size{random.between(0.12F, 0.18F), random.between(0.1F, 0.15F), height};
        Model tower = litTower(size, random.seed());
        if (height > 0.4F)
            tower.add(litTower(size * Vec3{0.6F, 0.6F, 1.15F}, 1))
                .add(sphere(0.008F), glowing(0xff4030), at(0, 0, 1.16F * height));
        return tower;
    });
}

Model gantry()
{
    constexpr int kBays = 11;
    constexpr float kBay = 0.075F;
    const Material steel = matte(0xb84028);
    Model model;
    model.add(cylinder(0.42F, 0.035F, 32), matte(0xb8b4ac).with(mottled(0.08F, 0.12F)));
    for (int side = 0; side < 4; ++side) {
        const Transform face = at(-0.19F, 0.05F, 0) * turned(90.0F * side + 20);
        model.add(rod({0.04F, 0.04F, 0}, {0.04F, 0.04F, kBays * kBay}, 0.005F, 0.005F, 4), steel, face);
        for (int bay = 0; bay < kBays; ++bay) {
            model.add(rod({0.04F, 0.04F, bay * kBay}, {-0.04F, 0.04F, (bay + 1) * kBay}, 0.003F, 0.003F, 4), steel,
                      face);
            model.add(box({-0.04F, 0.036F, 0}, {0.04F, 0.044F, 0.006F}), steel, face * at(0, 0, (bay + 1) * kBay));
        }
    }
    for (const Vec2 tank : {Vec2{0.62F, 0.35F}, Vec2{-0.62F, 0.1F}, Vec2{-0.78F, 0.2F}})
        model.add(sphere(0.07F, 20), glossy(0xf0f0f0), at({tank, 0.06F}));
    return model;
}

void buildSpaceport(Town& town)
{
    const std::array<models::Glazing, 2> glazings{{{0xe8ecf0, 0x4c88b8, {0.7F, 1}}, {0xb8c8d8, 0x70b0d8, {1, 0.7F}}}};
    town.add(gantry(), Vec2(kLaunchPad), 1, 0, 0.95F);
    town.add(models::needleSkyscraper(glazings[0]), kFarShore, 2.2F, 30, 0.2F);
    town.add(models::roundSkyscraper(glazings[1]), kFarShore + Vec2{0.6F, 0.2F}, 1.8F, 30, 0.2F);
    town.scatter(kFarShore + Vec2{0.3F, 0.3F}, {1.6F, 1.3F}, 300, 0.1F, [&](kit::Random& random, float out) {
        const Vec3 size{0.13F, 0.11F, 0.06F + 0.7F * (1 - out) * random.between(0.3F, 1)};
        return models::officeBlock(size, random.pick(glazings));
    });
}

} // namespace

Model bayIn(Age age)
{
    constexpr std::array kBuilders{buildVillage,  buildPolis,      buildBorough,
                                   buildMillTown, buildMetropolis, buildSpaceport};
    constexpr std::array kWooded{0.72F, 0.5F, 0.42F, 0.3F, 0.3F, 0.55F};
    const int index = static_cast<int>(age);
    Town town(heightAt, 1);
    kBuilders.at(index)(town);

    const scenery::Cover cover{.treeLine = 1.0F, .snowLine = 1.55F, .farmed = age == Age::Stone ? 0 : 0.75F};
    const scenery::Woods woods{{Tree::Broadleaf, Tree::Broadleaf, Tree::Pine}, 9000, kWooded.at(index)};
    Model model = scenery::land({2.6F, 40, 0.56F}, 380, heightAt, cover);
    model.add(scenery::sea(heightAt)).add(town.model());
    // Before the first fields the woods are broken only by glades, and they stand back from the village.
    const bool isStone = age == Age::Stone;
    return model.add(scenery::woods({4, 18, 0.54F}, heightAt, woods, [&](Vec2 place) {
        if (isStone && (isInClearing(place) || kit::layeredNoise(place * 0.7F, 25, 3) > 0.57F))
            return false;
        // The river's banks are open meadow, so that the water shows between the woods.
        if (fromRiver(place) < 0.3F && place.y < 11)
            return false;
        return town.isFree(place, 0.14F);
    }));
}

} // namespace movies
