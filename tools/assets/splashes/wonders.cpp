/*
 * Builds a model for a wonder asked for by name and pairs it with the setting it stands in. The
 * name is looked up in a table of functions, and only the function found is run, so asking for one
 * wonder does not build the others. Each model is put together in its own coordinates, with z up,
 * the ground at about z = 0 and negative y toward the viewer, because paintScene looks along
 * positive y. Some are made from plain solids and others from the shared building models enlarged
 * to the same scale, with a few common materials and one statue used by several of them.
 */
#include "assets/splashes/wonders.h"

#include "assets/models/houses.h"
#include "assets/models/landmarks.h"
#include "assets/models/trees.h"
#include "assets/troops/catalogue.h"

#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

namespace splashes {
namespace {

using namespace scene;
using models::Tree;

// The pattern's second measure is half its first, so the default of 0.12 gives blocks of 0.12 by
// 0.06. Smaller blocks make a wall look larger, which is why the long brick buildings pass 0.06.
Material stone(std::uint32_t hex, float block = 0.12F)
{
    return matte(hex).with(masonry({block, block * 0.5F}, 0.15F));
}

Material bronze()
{
    return metal(0xb07838).with(mottled(0.08F, 0.15F));
}

Material brass()
{
    return metal(0xd8b050);
}

// The frame is the base material and the glossy pane is laid over it as a window pattern. Both
// colours are plain integers, so swapping them compiles and turns the building inside out:
// pane-coloured walls with frame-coloured windows.
Material glass(std::uint32_t frame, std::uint32_t pane)
{
    return matte(frame).with(windows({0.08F, 0.1F}, {0.8F, 0.75F}, glossy(pane, 0.8F)));
}

Material waterMaterial()
{
    Material water = glossy(0x2c6c94, 0.8F);
    water.finish.mirror = 0.4F;
    return water;
}

// Leaves the given model as it is and returns a new one. The scaling is about the origin, so a
// model whose foot is at z = 0 keeps it there, while parts away from the origin move outward. A
// factor below one shrinks, as pharos() uses it.
Model scaledUp(const Model& model, float factor)
{
    return Model().add(model, scaled(factor));
}

/// A standing figure, its right arm raised: a statue.
Model figure(const Material& material, float height)
{
    Model model;
    // The limbs are measured for a body 1.8 units tall, with the crown at 1.68 + 0.12, and this
    // brings them to the height asked for. The raised arm and its flame go beyond that: at a
    // height of 1.05 one unit is 0.583, so the crown is at 1.05 but the tip of the flame at about
    // 1.31. Leave that room above a statue.
    const float unit = height / 1.8F;
    for (const float side : {-1.0F, 1.0F})
        model.add(limb({side * 0.12F * unit, 0, 0}, {side * 0.1F * unit, 0, 0.85F * unit}, 0.07F * unit, 0.06F * unit),
                  material);
    model.add(ellipsoid({0.22F * unit, 0.14F * unit, 0.42F * unit}), material, at(0, 0, 1.15F * unit));
    model.add(sphere(0.12F * unit), material, at(0, 0, 1.68F * unit));
    model.add(
        limb({-0.22F * unit, 0, 1.45F * unit}, {-0.3F * unit, -0.05F * unit, 0.95F * unit}, 0.05F * unit, 0.04F * unit),
        material);
    model.add(limb({0.22F * unit, 0, 1.45F * unit}, {0.32F * unit, 0, 2.1F * unit}, 0.05F * unit, 0.04F * unit),
              material);
    // The flame glows whatever material the statue is made of.
    model.add(cone(0.06F * unit, 0.12F * unit), glowing(0xffc860), at(0.33F * unit, 0, 2.12F * unit));
    model.add(cone(0.26F * unit, 0.55F * unit), material, at(0, 0, 0.05F * unit));
    return model;
}

Model pyramids()
{
    Model model;
    // Dressed stone, stained and worn unevenly by the wind, so that each face shades from base to tip.
    const Material sand = stone(0xdcc496, 0.1F).with(mottled(0.3F, 0.2F)).with(mottled(0.08F, 0.1F));
    // The great pyramid is turned to the sun, so that its two faces toward the viewer take the light differently,
    // and its causeway runs out to a valley temple on the near side.
    constexpr float kTurn = 38;
    // Built square to the axes, with the causeway running along negative y, so that its parts can
    // be given as boxes by their corners. The single turn at the end then carries pyramid,
    // temples, causeway and walkers round together.
    Model complex;
    complex.add(frustum({1.7F, 1.7F}, {0.02F, 0.02F}, 1.05F), sand);
    complex.add(frustum({0.12F, 0.12F}, {0.01F, 0.01F}, 0.08F), metal(0xe8c860), at(0, 0, 0.98F));
    const Material paving = matte(0xcdb888).with(masonry({0.14F, 0.09F}, 0.12F)).with(mottled(0.1F, 0.08F));
    // It starts at -0.85, which is the pyramid's foot, half of 1.7. The underside lies 0.2 below
    // the ground, so no gap shows where the land dips. The top at 0.03 is the height at which the
    // walkers are placed.
    complex.add(box({-0.12F, -1.75F, -0.2F}, {0.12F, -0.85F, 0.03F}), paving);
    for (const float side : {-1.0F, 1.0F})
        complex.add(box({side * 0.12F - 0.02F, -1.75F, -0.2F}, {side * 0.12F + 0.02F, -0.85F, 0.05F}),
                    stone(0xbca878, 0.1F));
    // The valley temple: a low hall of great blocks with a dark doorway on the causeway's axis, and the mortuary
    // temple against the pyramid's foot.
    const Material ashlar = stone(0xd0b888, 0.08F).with(mottled(0.2F, 0.1F));
    const Material shadowed = matte(0x3a2c20);
    // Each tuple is the middle of a temple along y, its width and its height. The first is the
    // valley temple at the far end of the causeway, the second stands at the pyramid's foot, and
    // both get the same walls, roof slab and portico from the one loop body.
    for (const auto& [y, width, height] : {std::tuple{-1.85F, 0.62F, 0.13F}, std::tuple{-0.9F, 0.5F, 0.1F}}) {
        complex.add(box({-width / 2, y - 0.12F, -0.2F}, {width / 2, y + 0.12F, height}), ashlar);
        complex.add(box({-width / 2 - 0.02F, y - 0.13F, height}, {width / 2 + 0.02F, y + 0.13F, height + 0.02F}),
                    ashlar);
        complex.add(box({-0.04F, y - 0.125F, 0}, {0.04F, y - 0.11F, height * 0.75F}), shadowed);
        // A portico of square granite piers under a plain lintel across the front, in the shade of its roof, and a
        // torus moulding along the top of the walls.
        constexpr int kPiers = 6;
        const float deep = 0.07F;
        complex.add(box({-width / 2 + 0.03F, y - 0.12F - deep, 0}, {width / 2 - 0.03F, y - 0.12F, height}),
                    matte(0x6a5640));
        for (int pier = 0; pier < kPiers; ++pier) {
            // Dividing by one less than the count puts a pier at each end: for the width of 0.62
            // they run from -0.27 to 0.27 in steps of 0.108. A count of one would divide by zero.
            const float x = -width / 2 + 0.04F + (width - 0.08F) * static_cast<float>(pier) / (kPiers - 1);
            complex.add(box({x - 0.016F, y - 0.12F - deep - 0.012F, 0}, {x + 0.016F, y - 0.12F - deep + 0.02F, height}),
                        stone(0x8c7c70, 0.08F));
        }
        complex.add(box({-width / 2 + 0.02F, y - 0.12F - deep - 0.016F, height - 0.02F},
                        {width / 2 - 0.02F, y - 0.12F, height + 0.012F}),
                    ashlar);
        complex.add(rod({-width / 2 - 0.02F, y - 0.13F, height + 0.02F}, {width / 2 + 0.02F, y - 0.13F, height + 0.02F},
                        0.008F, 0.008F, 8),
                    ashlar);
    }
    // A few people on the causeway give the pyramid its size.
    constexpr std::array<Vec3, 5> kWalkers{
        {{-0.05F, -1.25F, 0}, {0.04F, -1.32F, 180}, {-0.03F, -1.45F, 0}, {0.05F, -1.58F, 0}, {-0.04F, -1.66F, 180}}};
    for (std::size_t walker = 0; walker < kWalkers.size(); ++walker) {
        // The third number is a heading in degrees and not a height; the height is the causeway's
        // top, given below. Headings of 0 and 180 make some walk one way and some the other.
        const Vec3 place = kWalkers[walker];
        // The transforms apply from right to left: the figure is shrunk and turned about its own
        // feet and only then moved into place. With the move applied first, the scaling would draw
        // the walkers in toward the origin.
        complex.add(troops::modelOf(walker % 2 == 0 ? "Worker" : "Settler"),
                    at(place.x, place.y, 0.03F) * turned(place.z + 90) * scaled(0.075F));
    }
    model.add(complex, turned(kTurn));
    // The lesser pyramids stand well apart, one behind on the left and one further off on the right.
    model.add(frustum({0.9F, 0.9F}, {0.01F, 0.01F}, 0.55F), sand, at(-1.45F, 1.25F, -0.02F) * turned(kTurn));
    model.add(frustum({0.6F, 0.6F}, {0.01F, 0.01F}, 0.36F), sand, at(1.45F, 1.9F, -0.03F) * turned(kTurn));
    return model;
}

Model hangingGardens()
{
    Model model;
    // A fixed starting number keeps the planting alike from one painting to the next. Place, kind
    // and the plant itself all draw from this one sequence, so adding or removing a draw changes
    // every plant after it.
    kit::Random random(4);
    const Material brick = stone(0xc89c68, 0.08F);
    // Four terraces 1.9, 1.5, 1.1 and 0.7 wide, each 0.22 high and resting on the one below, so
    // the top is at 0.88.
    for (int level = 0; level < 4; ++level) {
        const float width = 1.9F - 0.4F * level;
        const float z = 0.22F * level;
        model.add(block({width, width * 0.8F, 0.22F}),
                  brick.with(windows({0.16F, 0.22F}, {0.35F, 0.5F}, matte(0x3c2c20))), at(0, 0, z));
        // Nine, eight, seven and six plants, thirty in all. They stand at 0.36 of the width toward
        // the viewer, on the ledge left free by the next terrace: on the lowest the edge is at
        // -0.76, the plants at -0.684 and the next wall at -0.6.
        for (int tree = 0; tree < 9 - level; ++tree) {
            const float x = -width / 2 + 0.1F + random.between(0, width - 0.2F);
            models::plant(model, random.chance(0.5F) ? Tree::Palm : Tree::Rainforest, {x, -width * 0.36F, z + 0.22F},
                          1.3F, random);
        }
        // A row of leafy clumps just outside the front wall and a little under the terrace's top,
        // so that the green seems to spill over the edge.
        for (float x = -width / 2 + 0.05F; x < width / 2; x += 0.09F)
            model.add(ellipsoid({0.05F, 0.03F, 0.08F}), matte(0x3c7c34).with(bumpy(0.02F, 0.4F)),
                      at(x, -width * 0.4F - 0.02F, z + 0.16F));
    }
    return model;
}

Model colossus()
{
    Model model;
    model.add(cylinder(0.35F, 0.3F, 16), stone(0xd8d0bc), at(0, 0, 0));
    // The statue starts at 0.3, the height of its plinth.
    model.add(figure(bronze(), 1.05F), at(0, 0, 0.3F));
    return model;
}

Model pharosTower()
{
    Model model;
    const Material marble = stone(0xece6d8, 0.1F);
    // The stages are stacked by hand, each placed at the sum of the heights beneath it: the foot
    // ends at 0.2, the tapering tower at 1.1, the six-sided stage at 1.55 and the round one at
    // 1.8. Changing the height of one stage means moving everything above it.
    model.add(block({1.1F, 1.1F, 0.2F}), stone(0xc8c0a8));
    model.add(frustum({0.7F, 0.7F}, {0.55F, 0.55F}, 0.9F),
              marble.with(windows({0.12F, 0.18F}, {0.3F, 0.4F}, matte(0x38302c))), at(0, 0, 0.2F));
    model.add(prism({{-0.22F, -0.22F}, {0.22F, -0.22F}, {0.3F, 0}, {0.22F, 0.22F}, {-0.22F, 0.22F}, {-0.3F, 0}}, 0.45F),
              marble, at(0, 0, 1.1F));
    model.add(cylinder(0.16F, 0.25F, 16), marble, at(0, 0, 1.55F));
    model.add(lump({0.12F, 0.12F, 0.14F}, 0.4F, 3), glowing(0xffb040), at(0, 0, 1.86F));
    model.add(figure(bronze(), 0.25F), at(0, 0, 1.95F));
    return model;
}

Model pharos()
{
    // At its own measures the crown of the statue on top is at 1.95 + 0.25 = 2.2; shrunk, it comes
    // to about 1.72.
    return scaledUp(pharosTower(), 0.78F);
}

Model houseOfWisdom()
{
    Model model = scaledUp(models::domedHall(0xf0e4c8, 0xd8c49c, 0x2a8cb8), 4.5F);
    // The enlarging is done before the move, so the offset is in the units of the finished scene
    // and not multiplied by 4.5. The other wonders made of several enlarged buildings rely on the
    // same order.
    model.add(scaledUp(models::minaret(0xe8d4a8, 0x2a6cc4), 4.5F), at(1.0F, 0.2F, 0));
    return model;
}

Model oracle()
{
    Model model = scaledUp(models::columnedTemple(), 4.5F);
    model.add(lump({0.06F, 0.06F, 0.05F}, 0.4F, 2), glowing(0xffa040), at(0, -0.9F, 0.05F));
    return model;
}

Model greatWall()
{
    Model model;
    const Material brick = stone(0xa89c84, 0.06F);
    // The wall's walk rises and falls between 0 and 0.5. The wall and its towers both ask this
    // function, so they stay at one height.
    const auto heightAt = [](float x) { return 0.25F * std::sin(x * 1.6F) + 0.25F; };
    for (float x = -2.4F; x < 2.4F; x += 0.1F) {
        const float y = 0.5F * std::sin(x * 0.9F);
        const float z = heightAt(x);
        // Each piece is 0.105 long for a step of 0.1, so neighbours overlap and no cracks show. It
        // reaches 0.5 below the walk, and as the walk never rises above 0.5, the foot is always at
        // or under the ground.
        model.add(box({x, y - 0.07F, z - 0.5F}, {x + 0.105F, y + 0.07F, z + 0.16F}), brick);
        // One merlon 0.04 wide for each step of 0.1, along the near edge only, leaves the gaps of
        // a battlement.
        model.add(block({0.04F, 0.025F, 0.04F}), brick, at(x + 0.05F, y - 0.07F, z + 0.16F));
    }
    for (const float x : {-1.6F, 0.0F, 1.5F}) {
        // The same curve as the wall's own; change the two together, or the towers will stand
        // beside the wall.
        const float y = 0.5F * std::sin(x * 0.9F);
        model.add(block({0.26F, 0.26F, 0.38F}), brick, at(x, y, heightAt(x) - 0.1F));
        model.add(roof({0.3F, 0.3F, 0.12F}, 0.1F), matte(0x5c6c5c), at(x, y, heightAt(x) + 0.28F));
    }
    return model;
}

Model terracottaArmy()
{
    Model model;
    const Material clay = matte(0xb07850).with(mottled(0.03F, 0.15F));
    model.add(box({-1.5F, -0.9F, -0.02F}, {1.5F, 0.9F, 0.0F}), matte(0x9c8060));
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 11; ++column) {
            // Six rows of eleven, centred on the origin. The rows are as far apart as the low
            // walls, 0.28, which keeps each row in a trench between two walls: the first at -0.7
            // lies between walls centred on -0.82 and -0.54. That is why there are seven walls for
            // six rows.
            const Vec3 place{-1.3F + column * 0.26F, -0.7F + row * 0.28F, 0};
            model.add(cylinder(0.045F, 0.12F, 8), clay, at(place));
            // Robe, chest and head overlap or touch: the robe ends at 0.12, the chest spans 0.1 to
            // 0.26 and the head starts at 0.26.
            model.add(ellipsoid({0.05F, 0.04F, 0.08F}), clay, at(place + Vec3{0, 0, 0.18F}));
            model.add(sphere(0.03F), clay, at(place + Vec3{0, 0, 0.29F}));
        }
    }
    for (int wall = 0; wall < 7; ++wall)
        model.add(box({-1.5F, -0.84F + wall * 0.28F, 0}, {1.5F, -0.8F + wall * 0.28F, 0.06F}), matte(0x8c7458));
    return model;
}

Model grandArsenal()
{
    Model model;
    const Material brick = stone(0xa05c40, 0.06F);
    model.add(block({2.2F, 0.8F, 0.45F}), brick.with(windows({0.18F, 0.22F}, {0.5F, 0.5F}, matte(0x2c2420))));
    model.add(roof({2.24F, 0.84F, 0.25F}), matte(0x5c6068), at(0, 0, 0.45F));
    for (int gun = 0; gun < 5; ++gun) {
        const float x = -0.8F + gun * 0.4F;
        // The barrel runs from breech to muzzle toward the viewer, clear of the front wall at -0.4
        // and slightly raised. The ring beneath is rolled upright to serve as its wheel.
        model.add(rod({x, -0.65F, 0.07F}, {x, -0.95F, 0.12F}, 0.035F, 0.025F), metal(0x404448));
        model.add(torus(0.06F, 0.015F), matte(0x6c4c30), at(x, -0.62F, 0.06F) * rolled(90));
    }
    return model;
}

Model grandOpera()
{
    Model model;
    const Material marble = stone(0xf0e8d8, 0.1F);
    model.add(block({2.0F, 1.0F, 0.55F}), marble.with(windows({0.2F, 0.3F}, {0.5F, 0.6F}, glossy(0x2c3444, 0.5F))));
    // Nine columns stand in front of the wall at -0.5 and end at 0.5, where the beam laid across
    // them begins.
    for (int column = 0; column < 9; ++column)
        model.add(cylinder(0.04F, 0.45F, 12), marble, at(-0.8F + column * 0.2F, -0.56F, 0.05F));
    model.add(box({-0.95F, -0.62F, 0.5F}, {0.95F, -0.45F, 0.58F}), marble);
    model.add(dome(0.45F, 0.4F, 24), metal(0x6cac94), at(0, 0.15F, 0.58F));
    // The statue stands on the crown of the dome, 0.58 + 0.4.
    model.add(figure(metal(0xd8b050), 0.3F), at(0, 0.15F, 0.98F));
    return model;
}

Model greatOrrery()
{
    Model model;
    model.add(cylinder(0.4F, 0.15F, 24), matte(0x5c3c28));
    model.add(rod({0, 0, 0.15F}, {0, 0, 0.9F}, 0.03F, 0.03F), brass());
    model.add(sphere(0.18F, 20), glowing(0xffc848), at(0, 0, 0.95F));
    for (int planet = 0; planet < 5; ++planet) {
        const float radius = 0.38F + planet * 0.2F;
        // Steps of 67 degrees spread the planets round the sun, from 40 to 308 degrees, so that
        // they do not line up.
        const float angle = kit::radians(40.0F + planet * 67.0F);
        model.add(torus(radius, 0.012F, 48), brass(), at(0, 0, 0.95F) * rolled(10));
        const Vec3 place{radius * std::cos(angle), radius * std::sin(angle), 0.95F};
        // The remainder gives sizes of 0.05, 0.07, 0.09, 0.05 and 0.07. The list of colours has
        // exactly one entry for each planet, so a sixth planet needs a sixth colour, or the index
        // runs past the end.
        model.add(sphere(0.05F + 0.02F * (planet % 3)),
                  glossy(std::array{0x9c8c7c, 0xd8b878, 0x4c7cc0, 0xc05c3c, 0xd8c09c}[planet]), at(place));
    }
    return model;
}

Model holyCity()
{
    Model model = scaledUp(models::cathedral(), 4.2F);
    model.add(scaledUp(models::bellTower(0xd8d0bc, 0x56627a), 4.2F), at(1.1F, 0.4F, 0));
    model.add(scaledUp(models::domedHall(0xf0e8d8, 0xc8b898, 0xd8b050), 3), at(-1.2F, 0.5F, 0));
    return model;
}

Model royalAcademy()
{
    Model model = scaledUp(models::domedHall(0xece4d4, 0x8c9ca8, 0x7c9cac), 4.2F);
    model.add(figure(stone(0xf0ece4), 0.35F), at(-0.8F, -0.8F, 0.08F));
    model.add(figure(stone(0xf0ece4), 0.35F), at(0.8F, -0.8F, 0.08F));
    return model;
}

Model greatPlayhouse()
{
    Model model = scaledUp(models::arena(), 5);
    model.add(figure(stone(0xe8e0d0), 0.35F), at(-1.1F, -0.6F, 0));
    return model;
}

Model worldAssembly()
{
    Model model = scaledUp(models::officeBlock({0.22F, 0.07F, 0.5F}, {0xe8ecec, 0x4c88b8, {0.9F, 0.8F}}), 3.5F);
    model.add(block({1.6F, 0.5F, 0.18F}), glass(0xe0e0dc, 0x3c6c98), at(0.2F, -0.55F, 0));
    for (int flag = 0; flag < 7; ++flag) {
        const float x = -0.9F + flag * 0.3F;
        model.add(rod({x, -0.95F, 0}, {x, -0.95F, 0.45F}, 0.008F, 0.006F), metal(0xc8c8c8));
        // A flag is 0.12 long and the poles are 0.3 apart, so no flag touches the next pole. The
        // seven colours are indexed by the loop's counter and must be as many as the flags.
        model.add(box({x, -0.952F, 0.34F}, {x + 0.12F, -0.948F, 0.43F}),
                  matte(std::array{0xc83c30, 0x2c5cb8, 0xe8c040, 0x3c9c48, 0xf0f0f0, 0x7c3c9c, 0xe87c30}[flag]));
    }
    return model;
}

Model tradingCompany()
{
    Model model;
    const models::HouseStyle warehouse{0xb07050, 0x6c5c50, models::Roof::Gabled};
    // The remainder makes the warehouses alternate between heights of 0.5 and 0.58, so the row
    // does not look like one long building.
    for (int house = 0; house < 4; ++house)
        model.add(models::house({0.4F, 0.5F, 0.5F + 0.08F * (house % 2)}, warehouse),
                  at(-1.0F + house * 0.45F, 0.3F, 0));
    // The quay goes 0.3 below the model's ground, so that it still meets the land where the shore
    // falls away. The barrels and the mast stand on its top at 0.04.
    model.add(box({-1.4F, -0.5F, -0.3F}, {1.4F, -0.05F, 0.04F}), stone(0x9c9484));
    for (int barrel = 0; barrel < 6; ++barrel)
        model.add(cylinder(0.05F, 0.12F, 10), matte(0x7c5030), at(-0.9F + barrel * 0.13F, -0.25F, 0.04F));
    model.add(rod({0.9F, -0.3F, 0.04F}, {0.9F, -0.3F, 0.9F}, 0.03F, 0.02F), matte(0x6c4c30));
    // The arm of the crane reaches to y = -0.9, beyond the quay's edge at -0.5, and so hangs out
    // over the front.
    model.add(rod({0.9F, -0.3F, 0.85F}, {0.9F, -0.9F, 0.75F}, 0.02F, 0.015F), matte(0x6c4c30));
    return model;
}

Model primeMeridian()
{
    Model model;
    const Material brick = stone(0xb06848, 0.06F);
    model.add(block({1.2F, 0.6F, 0.45F}), brick.with(windows({0.16F, 0.22F}, {0.4F, 0.5F}, glossy(0x2c3444))));
    model.add(cylinder(0.3F, 0.15F, 20), brick, at(0.75F, 0, 0));
    model.add(dome(0.32F, 0.3F, 24), metal(0x8c9ca8), at(0.75F, 0, 0.15F));
    // A thin strip on the ground that runs from well before the building into it; the front wall
    // at -0.3 hides the rest.
    model.add(box({-0.01F, -1.6F, 0.0F}, {0.01F, 0.3F, 0.012F}), metal(0xe8d090));
    // A flat disc rolled upright to face the viewer. It is set just before the wall at -0.3, since
    // two surfaces in the same plane would fight for the same pixels.
    model.add(cylinder(0.14F, 0.01F, 24), matte(0xf4f0e4), at(-0.3F, -0.305F, 0.3F) * rolled(90));
    model.add(rod({-0.8F, 0, 0.45F}, {-0.8F, 0, 0.95F}, 0.015F, 0.01F), matte(0x404040));
    model.add(sphere(0.07F), matte(0xc83c30), at(-0.8F, 0, 0.95F));
    return model;
}

Model greatDam()
{
    Model model;
    // A wall that bows against the lake, between two shoulders of rock, with the spillways foaming below.
    const Material concrete = matte(0xd0ccc0).with(striped({0, 0, 1}, 0.08F, matte(0xb4b0a4), 0.12F));
    constexpr int kSegments = 16;
    constexpr float kRadius = 1.2F;
    constexpr float kHeight = 0.6F;
    for (int segment = 0; segment < kSegments; ++segment) {
        // The half puts each segment in the middle of its share of the arc: the first is at
        // -39.375 degrees, the last at 39.375, and they are 5.25 degrees apart. On a radius of 1.2
        // that is about 0.11, less than the segment's width of 0.17, so the pieces overlap into
        // one wall.
        const float degrees = -42.0F + 84.0F * (segment + 0.5F) / kSegments;
        const float angle = kit::radians(degrees);
        // The angle is measured from positive y, hence the sine for x and the cosine for y. The
        // circle's centre is at y = -0.8, so the middle of the wall is furthest from the viewer at
        // 0.4 and the ends come forward to about 0.13. Turning by the negative angle sets each
        // segment's thickness along the radius.
        const Vec3 place{kRadius * std::sin(angle), kRadius * std::cos(angle) - kRadius + 0.4F, 0};
        model.add(frustum({0.17F, 0.26F}, {0.17F, 0.06F}, kHeight), concrete, at(place) * turned(-degrees));
    }
    // The lake's surface stays 0.06 below the crest, so the wall shows above it.
    model.add(box({-0.95F, 0.45F, 0.0F}, {0.95F, 3.0F, kHeight - 0.06F}), waterMaterial());
    // The two shoulders use different shape numbers, so they are not copies of each other.
    for (const float side : {-1.0F, 1.0F})
        model.add(rock({0.5F, 0.8F, 0.75F}, side > 0 ? 3 : 4), matte(0x8c8070), at(side * 1.15F, 0.5F, 0));
    for (int jet = 0; jet < 3; ++jet) {
        const float x = -0.3F + jet * 0.3F;
        // The water leaves the wall at 0.36 and widens as it falls, ending in a patch of foam
        // whose shape number differs from jet to jet.
        model.add(limb({x, 0.3F, kHeight * 0.6F}, {x, 0.05F, 0.04F}, 0.03F, 0.05F), translucent(0xf4faff, 0.6F));
        model.add(lump({0.1F, 0.08F, 0.04F}, 0.4F, jet + 1), translucent(0xffffff, 0.6F), at(x, 0.02F, 0.02F));
    }
    return model;
}

Model billOfRights()
{
    Model model;
    // A round temple open to the air, and under its dome the charter on a lectern.
    const Material marble = stone(0xf2eee4, 0.1F);
    // The radii are 0.95, 0.87 and 0.79, and the top step ends at 0.15. From there the columns
    // carry the ring at 0.85 and the ring carries the dome at 0.95, so a change in the steps has
    // to be passed on upward.
    for (int step = 0; step < 3; ++step)
        model.add(cylinder(0.95F - 0.08F * step, 0.05F, 40), marble, at(0, 0, 0.05F * step));
    constexpr int kColumns = 14;
    for (int column = 0; column < kColumns; ++column) {
        // The full turn is divided by the count and the last index is one less, so no column lands
        // on the first; they are about 25.7 degrees apart.
        const float angle = kit::kTurn * column / kColumns;
        model.add(cylinder(0.045F, 0.7F, 12), marble, at(0.7F * std::cos(angle), 0.7F * std::sin(angle), 0.15F));
    }
    model.add(cylinder(0.8F, 0.1F, 40), marble, at(0, 0, 0.85F));
    model.add(dome(0.72F, 0.45F, 40), metal(0x7ca494), at(0, 0, 0.95F));
    model.add(sphere(0.05F), metal(0xe8c860), at(0, 0, 1.42F));
    model.add(block({0.18F, 0.14F, 0.3F}), stone(0xc8bca4), at(0, 0, 0.15F));
    // The lectern ends at 0.45 and the scroll's axis is at 0.47 with a radius of 0.04, so the
    // scroll sinks in slightly and does not hover.
    model.add(cylinder(0.04F, 0.3F, 12), matte(0xf0e4c0), at(-0.15F, -0.02F, 0.47F) * rolled(90) * pitched(90));
    return model;
}

Model vaccineInstitute()
{
    Model model;
    model.add(block({1.8F, 0.7F, 0.45F}), glass(0xf4f4f0, 0x5c9cc0));
    model.add(block({0.6F, 0.6F, 0.8F}), glass(0xf4f4f0, 0x5c9cc0), at(-0.3F, 0.2F, 0));
    // This bar and the next cross at x = -0.2 and z = 0.575. They straddle the tower's front at y
    // = -0.1, so half their depth stands out, and they begin at 0.475, just above the lower block
    // that would otherwise hide them.
    model.add(box({-0.3F, -0.11F, 0.55F}, {-0.1F, -0.09F, 0.6F}), matte(0xc8302c));
    model.add(box({-0.225F, -0.11F, 0.475F}, {-0.175F, -0.09F, 0.675F}), matte(0xc8302c));
    return model;
}

Model hallOfRecords()
{
    Model model;
    // A windowless vault of stone on a stepped base, its bronze doors between two obelisks.
    const Material granite = stone(0xb8b0a0, 0.14F);
    for (int step = 0; step < 3; ++step)
        model.add(block({1.8F - 0.1F * step, 1.2F - 0.1F * step, 0.05F}), granite, at(0, 0, 0.05F * step));
    // The vault rests on the three steps, whose tops add up to 0.15, and its slab roof starts
    // where it ends, at 0.75.
    model.add(frustum({1.4F, 0.9F}, {1.25F, 0.8F}, 0.6F), granite, at(0, 0, 0.15F));
    model.add(block({1.3F, 0.85F, 0.06F}), stone(0x9c9484), at(0, 0, 0.75F));
    model.add(box({-0.16F, -0.47F, 0.15F}, {0.16F, -0.44F, 0.58F}), bronze());
    for (const float side : {-1.0F, 1.0F})
        model.add(frustum({0.1F, 0.1F}, {0.01F, 0.01F}, 0.8F), stone(0xd8ccb0), at(side * 0.5F, -0.62F, 0.15F));
    return model;
}

Model atomicProject()
{
    Model model;
    // The pairs are radius and height of an outline spun round the vertical axis: wide at the
    // foot, narrowest at 0.75 and flaring again at the rim, as a cooling tower does. The steam
    // below is placed over the second tower only.
    for (const float x : {-0.7F, 0.1F})
        model.add(lathe({{0.38F, 0}, {0.3F, 0.4F}, {0.24F, 0.75F}, {0.28F, 1.0F}}, 32),
                  matte(0xc8c4bc).with(mottled(0.1F, 0.08F)), at(x, 0.3F, 0));
    model.add(lump({0.2F, 0.2F, 0.16F}, 0.3F, 5), matte(0xf4f4f4), at(0.1F, 0.3F, 1.1F));
    model.add(block({0.7F, 0.5F, 0.35F}), glass(0xd8d8d0, 0x4c6c8c), at(0.9F, -0.2F, 0));
    model.add(dome(0.3F, 0.3F, 24), matte(0xe8e8e4), at(0.9F, -0.2F, 0.35F));
    return model;
}

Model triumphalArch()
{
    // The qualifier is needed: without it the name would find this function itself, and the call
    // would never end.
    return scaledUp(models::triumphalArch(), 7);
}

Model radioTelescope()
{
    Model model;
    model.add(block({0.5F, 0.5F, 0.1F}), matte(0xb0aca4));
    model.add(rod({-0.2F, 0, 0.1F}, {0, 0, 0.7F}, 0.04F, 0.03F), matte(0xe8e8e8));
    model.add(rod({0.2F, 0, 0.1F}, {0, 0, 0.7F}, 0.04F, 0.03F), matte(0xe8e8e8));
    // The outline goes out along the underside and comes back along the inside, about 0.02 away,
    // which gives the dish a thickness and two faces.
    model.add(lathe({{0.02F, 0}, {0.4F, 0.08F}, {0.8F, 0.32F}, {0.78F, 0.34F}, {0.38F, 0.1F}, {0.02F, 0.02F}}, 40),
              glossy(0xf0f0f0, 0.4F), at(0, 0, 0.75F) * rolled(45));
    // The feed's arm leaves the dish's middle at 45 degrees toward the viewer, the same angle as
    // the dish's roll. Tilt the two together, or the arm will no longer point along the dish's
    // axis.
    model.add(rod({0, 0, 0.75F}, {0, -0.3F, 1.05F}, 0.012F, 0.01F), matte(0xc8c8c8));
    return model;
}

Model hallOfHeroes()
{
    Model model = scaledUp(models::columnedTemple(), 3.6F);
    // The heroes on their plinths before it.
    for (int hero = 0; hero < 4; ++hero) {
        const float x = -0.9F + hero * 0.6F;
        model.add(block({0.16F, 0.16F, 0.12F}), stone(0xd8d0c0), at(x, -0.95F, 0));
        model.add(figure(bronze(), 0.42F), at(x, -0.95F, 0.12F));
    }
    return model;
}

Model stockExchange()
{
    Model model;
    const Material marble = stone(0xeae4d4, 0.1F);
    model.add(block({1.6F, 0.9F, 0.7F}), marble.with(windows({0.2F, 0.25F}, {0.4F, 0.5F}, glossy(0x2c3444))));
    for (int column = 0; column < 6; ++column)
        model.add(cylinder(0.045F, 0.6F, 12), marble, at(-0.55F + column * 0.22F, -0.5F, 0.05F));
    // The gable is drawn as a flat triangle and given a depth of 0.12; rolling it upright turns
    // its second coordinate into height and its depth toward the viewer. Its front is then at
    // -0.56, and the clock at -0.57 sits just before it.
    model.add(prism({{-0.7F, 0}, {0.7F, 0}, {0, 0.22F}}, 0.12F), marble, at(0, -0.44F, 0.68F) * rolled(90));
    model.add(cylinder(0.12F, 0.01F, 24), matte(0xf4f0e4), at(0, -0.57F, 0.8F) * rolled(90));
    return model;
}

Model summerPalace()
{
    Model model = scaledUp(models::palaceHall(0xd8a030), 4.5F);
    model.add(scaledUp(models::pagoda(5, 0x3c7c5c), 4), at(1.2F, 0.5F, 0));
    return model;
}

Model warCollege()
{
    Model model;
    // A long academy of brick round a parade ground, its flags and its guns.
    const Material brick = stone(0x9c5840, 0.06F);
    model.add(block({2.0F, 0.45F, 0.45F}), brick.with(windows({0.14F, 0.2F}, {0.4F, 0.5F}, glossy(0x2c3444))),
              at(0, 0.5F, 0));
    model.add(roof({2.04F, 0.5F, 0.18F}), matte(0x4c5460), at(0, 0.5F, 0.45F));
    // The tower stands inside the hall, centred on the same line, and shows only where it passes
    // the hall's roof and walls.
    model.add(block({0.4F, 0.4F, 0.75F}), brick, at(0, 0.5F, 0));
    model.add(frustum({0.42F, 0.42F}, {0.02F, 0.02F}, 0.25F), matte(0x4c5460), at(0, 0.5F, 0.75F));
    // The parade ground stops at 0.27, just short of the hall's front at 0.275.
    model.add(box({-1.0F, -0.6F, 0}, {1.0F, 0.27F, 0.01F}), matte(0xc8b890));
    for (const float x : {-0.9F, 0.9F}) {
        model.add(rod({x, -0.4F, 0}, {x, -0.4F, 0.9F}, 0.01F, 0.008F), metal(0xc0c0c0));
        model.add(box({x, -0.402F, 0.7F}, {x + 0.24F, -0.398F, 0.86F}), matte(0xa82c28));
    }
    for (int gun = 0; gun < 3; ++gun) {
        const float x = -0.4F + gun * 0.4F;
        model.add(rod({x, -0.3F, 0.07F}, {x, -0.6F, 0.11F}, 0.03F, 0.022F), metal(0x404448));
        model.add(torus(0.05F, 0.012F), matte(0x6c4c30), at(x, -0.28F, 0.05F) * rolled(90));
    }
    return model;
}

Model generalStaff()
{
    Model model;
    model.add(block({1.8F, 1.0F, 0.5F}), glass(0x9c9c94, 0x3c4c5c));
    model.add(block({1.2F, 0.6F, 0.25F}), glass(0x8c8c84, 0x3c4c5c), at(0, 0, 0.5F));
    for (const float x : {-0.5F, 0.5F})
        model.add(rod({x, 0, 0.75F}, {x, 0, 1.3F}, 0.015F, 0.005F), matte(0xd0d0d0));
    return model;
}

Model secretService()
{
    Model model;
    model.add(block({1.4F, 0.8F, 0.7F}), glass(0x404448, 0x18222c));
    model.add(lathe({{0.02F, 0}, {0.22F, 0.05F}, {0.26F, 0.12F}}, 24), glossy(0xe0e0e0),
              at(0.4F, 0.1F, 0.72F) * rolled(-30));
    model.add(rod({-0.4F, 0, 0.7F}, {-0.4F, 0, 1.3F}, 0.02F, 0.005F), matte(0xb0b0b0));
    return model;
}

Model moonProgramme()
{
    Model model;
    model.add(block({1.2F, 1.2F, 0.08F}), matte(0x9c9890));
    model.add(lathe({{0.12F, 0}, {0.12F, 0.9F}, {0.1F, 1.1F}, {0.07F, 1.3F}, {0.01F, 1.45F}}, 24),
              glossy(0xf4f4f0, 0.5F).with(striped({0, 0, 1}, 0.25F, matte(0x202020), 0.1F)), at(0, 0, 0.08F));
    // One fin is described beside the axis and turned about it to 45, 135, 225 and 315 degrees. It
    // begins at 0.1, inside the hull's radius of 0.12, so no gap shows at the root.
    for (int fin = 0; fin < 4; ++fin)
        model.add(box({-0.01F, 0.1F, 0.08F}, {0.01F, 0.25F, 0.3F}), matte(0x202020),
                  at(0, 0, 0) * turned(90.0F * fin + 45));
    // Eleven platforms up the launch tower, from 0.08 to 1.28. They start at x = 0.3, clear of the
    // hull and its fins.
    for (float z = 0.08F; z < 1.3F; z += 0.12F)
        model.add(box({0.3F, -0.08F, z}, {0.45F, 0.08F, z + 0.02F}), matte(0xc83c28));
    model.add(box({0.34F, -0.05F, 0.08F}, {0.41F, 0.05F, 1.35F}),
              matte(0xc83c28).with(windows({0.06F, 0.06F}, {0.7F, 0.7F}, matte(0x101010))));
    return model;
}

Model missileShield()
{
    Model model;
    model.add(block({0.8F, 0.5F, 0.35F}), glass(0xc8ccc8, 0x3c5c7c), at(-0.6F, 0.3F, 0));
    // The sphere's lowest point is at 0.25, so it sinks 0.1 into the roof at 0.35 and looks seated
    // on it.
    model.add(sphere(0.35F, 24), matte(0xf0f0f0), at(-0.6F, 0.3F, 0.6F));
    for (int tube = 0; tube < 4; ++tube)
        model.add(cylinder(0.07F, 0.5F, 14), metal(0x707880), at(0.4F + tube * 0.2F, -0.2F, 0) * pitched(15));
    return model;
}

Model greatFoundry()
{
    Model model = scaledUp(models::factory(0x8c4c38), 5);
    model.add(lump({0.3F, 0.2F, 0.15F}, 0.5F, 9), matte(0x7c7470), at(0.4F, 0.2F, 1.4F));
    // Molten iron glows in the open doors.
    model.add(box({-0.35F, -0.66F, 0.02F}, {-0.15F, -0.64F, 0.22F}), glowing(0xff9030));
    return model;
}

Model medicalCorps()
{
    Model model;
    for (int tent = 0; tent < 3; ++tent) {
        model.add(roof({0.6F, 0.5F, 0.35F}), matte(0xe8e4d8).with(mottled(0.1F, 0.05F)),
                  at(-0.8F + tent * 0.75F, 0, 0));
        // The two bars cross in the middle of each tent's front, at a height of 0.14. They repeat
        // the tent's own spacing of 0.75, so all three places must change together.
        model.add(box({-0.88F + tent * 0.75F, -0.254F, 0.12F}, {-0.72F + tent * 0.75F, -0.25F, 0.16F}),
                  matte(0xc8302c));
        model.add(box({-0.82F + tent * 0.75F, -0.254F, 0.06F}, {-0.78F + tent * 0.75F, -0.25F, 0.22F}),
                  matte(0xc8302c));
    }
    return model;
}

using Builder = std::function<WonderScene()>;

// The table holds functions and not finished scenes, so filling it builds no model. The keys are
// views of string literals, which last as long as the program. Names have to be unique: a map
// keeps only one of two entries with the same key.
const std::map<std::string_view, Builder, std::less<>>& builders()
{
    // Filled once, on the first call, and shared by later ones.
    static const std::map<std::string_view, Builder, std::less<>> table{
        {"Great Pyramid",
         [] {
             return WonderScene{pyramids(), arid()};
         }},
        {"Hanging Gardens",
         [] {
             return WonderScene{hangingGardens(), arid()};
         }},
        {"Colossus",
         [] {
             // The values go by position: sky, cover, woods, hills, shore and mound. Here a mild
             // sky meets dry land, with low hills and the water in front.
             return WonderScene{colossus(), Setting{temperate().sky, arid().cover, arid().woods, 0.5F, true}};
         }},
        {"Pharos",
         [] {
             // The fields not named, such as the woods, keep their defaults and are not taken from
             // either of the two settings used.
             return WonderScene{pharos(),
                                Setting{.sky = temperate().sky, .cover = arid().cover, .hills = 0.4F, .shore = true}};
         }},
        {"House of Wisdom",
         [] {
             return WonderScene{houseOfWisdom(), arid()};
         }},
        {"Oracle",
         [] {
             // The shore has to be written out as false to reach the mound behind it, which lifts
             // the temple by 0.3.
             return WonderScene{oracle(), Setting{temperate().sky, arid().cover, temperate().woods, 1.6F, false, 0.3F}};
         }},
        {"Great Wall",
         [] {
             return WonderScene{greatWall(), Setting{grey().sky, temperate().cover, {{Tree::Pine}, 1400, 0.3F}, 1.6F}};
         }},
        {"Terracotta Army",
         [] {
             return WonderScene{terracottaArmy(), grey()};
         }},
        {"Grand Arsenal",
         [] {
             return WonderScene{grandArsenal(), grey()};
         }},
        {"Grand Opera",
         [] {
             return WonderScene{grandOpera(), evening()};
         }},
        {"Great Orrery",
         [] {
             return WonderScene{greatOrrery(), evening()};
         }},
        {"Holy City",
         [] {
             return WonderScene{holyCity(), temperate()};
         }},
        {"Royal Academy",
         [] {
             return WonderScene{royalAcademy(), temperate()};
         }},
        {"Great Playhouse",
         [] {
             return WonderScene{greatPlayhouse(), evening()};
         }},
        {"World Assembly",
         [] {
             return WonderScene{worldAssembly(), temperate()};
         }},
        {"Trading Company",
         [] {
             return WonderScene{tradingCompany(),
                                Setting{.sky = grey().sky, .cover = temperate().cover, .shore = true}};
         }},
        {"Prime Meridian",
         [] {
             return WonderScene{primeMeridian(), grey()};
         }},
        {"Great Dam",
         [] {
             // The tallest hills in the table, at twice the default of 0.9, close the valley
             // behind the dam.
             return WonderScene{greatDam(),
                                Setting{temperate().sky, temperate().cover, {{Tree::Pine}, 1200, 0.3F}, 1.8F}};
         }},
        {"Bill of Rights",
         [] {
             return WonderScene{billOfRights(), temperate()};
         }},
        {"Vaccine Institute",
         [] {
             return WonderScene{vaccineInstitute(), temperate()};
         }},
        {"Hall of Records",
         [] {
             return WonderScene{hallOfRecords(), evening()};
         }},
        {"Atomic Project",
         [] {
             return WonderScene{atomicProject(), arid()};
         }},
        {"Triumphal Arch",
         [] {
             return WonderScene{triumphalArch(), temperate()};
         }},
        {"Radio Telescope",
         [] {
             return WonderScene{radioTelescope(), arid()};
         }},
        {"Hall of Heroes",
         [] {
             return WonderScene{hallOfHeroes(), grey()};
         }},
        {"Stock Exchange",
         [] {
             return WonderScene{stockExchange(), temperate()};
         }},
        {"Summer Palace",
         [] {
             return WonderScene{summerPalace(), tropical()};
         }},
        {"War College",
         [] {
             return WonderScene{warCollege(), grey()};
         }},
        {"General Staff",
         [] {
             return WonderScene{generalStaff(), grey()};
         }},
        {"Secret Service",
         [] {
             return WonderScene{secretService(), evening()};
         }},
        {"Moon Programme",
         [] {
             return WonderScene{moonProgramme(), arid()};
         }},
        {"Missile Shield",
         [] {
             return WonderScene{missileShield(), arid()};
         }},
        {"Great Foundry",
         [] {
             return WonderScene{greatFoundry(), grey()};
         }},
        {"Medical Corps",
         [] {
             return WonderScene{medicalCorps(), temperate()};
         }},
    };
    return table;
}

} // namespace

// The name must match a key exactly, capitals and spaces included. An unknown name throws and does
// not give an empty scene, so a wonder without a picture is noticed at once. The scene is built
// anew on each call, so a caller who needs it twice should keep it.
WonderScene wonderScene(std::string_view name)
{
    const auto found = builders().find(name);
    if (found == builders().end())
        throw std::runtime_error("no scene for the wonder " + std::string(name));
    return found->second();
}

} // namespace splashes
