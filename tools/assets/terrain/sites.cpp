/*
 * Builds small scenes of huts, houses, tents and the like and turns each into a tile image. Every
 * painter fills a `Model`, lists the circles of earth it stands on and hands both to `paintSite`,
 * which paints the earth and bakes the rendered model with it. Most positions are pixels from the
 * tile's centre, turned into ground coordinates. `piece.cell` picks the variant and in some
 * painters indexes a table directly, so it must lie within that table.
 */
#include "assets/models/produce.h"
#include "assets/models/ramparts.h"
#include "assets/terrain/painters.h"
#include "core/scenario/fixed_orders.h"

// Small things that stand on a tile. They may stand on any terrain, so each brings a little trodden earth of its own.

namespace terrain {
namespace {

using namespace models;
using namespace scene;

/// A patch of bare ground.
struct Clearing {
    Vec2 centre;
    float radius;
};

Image paintSite(const Model& model, const std::vector<Clearing>& clearings, Seed seed)
{
    const Image earth = paintGround(1, [&](Vec2 place) -> Pixel {
        // Runs from 1 at a clearing's centre through 0 at its rim; the largest value wins, so
        // overlapping clearings merge without a seam. Noise aside, earth is solid from 0.22 up,
        // which for a radius of 0.24 is the inner 0.19.
        float inside = -1;
        for (const Clearing& clearing : clearings)
            inside = std::max(inside, 1 - distance(place, clearing.centre) / clearing.radius);
        const float ragged = kit::layeredNoise(place * 9.0F, seed, 3);
        // Never quite clear, since the model's edges blend toward this colour.
        return {rgb(0xa08c5c) * (1 + 0.2F * ragged), std::max(smoothStep(0, 0.22F, inside + 0.15F * ragged), 0.01F)};
    });
    return baked(render(model, Camera::map(core::kTileBox, centreOf()), {townLight()}), earth);
}

/// The place so many pixels right of and below the tile's centre.
Vec2 onScreen(float right, float down)
{
    return groundUnder({right, down});
}

// Hides `scene::at` in this namespace, so calls that pass a height or separate coordinates have to
// name `scene` themselves.
Transform at(Vec2 place)
{
    return scene::at(Vec3{place, 0});
}

struct Yield {
    int food;
    int shields;
};

/// By `core::DetailRow`.
constexpr std::array<Yield, 6> kYields{{{2, 0}, {2, 1}, {1, 1}, {0, 1}, {1, 0}, {3, 0}}};

// Indexed by era through `piece.cell`, as are the colony's houses below. Fields left out keep
// their defaults.
constexpr std::array<RampartStyle, core::kEraCount> kForts{{
    {Rampart::Palisade, {0x9c7444, 0xc8a858, Roof::Thatch, Facade::Plain}},
    {Rampart::Battlements, {0xb8b4a8, 0x847e74, Roof::Flat}},
    {Rampart::Bastions, {0xb0765c}},
    {Rampart::Bunkers, {0xb4b6b0}},
}};

constexpr std::array<HouseStyle, core::kEraCount> kColonyHouses{{
    {0xb08c5c, 0xc8a858, Roof::Thatch, Facade::Plain},
    {0xe8dcc0, 0x8c5c3c, Roof::Steep, Facade::Timbered},
    {0xb45c44, 0x687484, Roof::Gabled},
    {0xe8ecec, 0x4884b8, Roof::Hipped},
}};

} // namespace

Image paintFlatDetail(core::ArtPiece piece)
{
    // Off the tile's centre, which a resource or a unit may take.
    constexpr std::array<Vec2, 3> kFoodPlaces{{{-24, 3}, {-18, -3}, {-12, 12}}};
    // One cell number picks both the food and the stones, so each pair must keep apart: food lies
    // left of the centre, stones right.
    constexpr std::array<Vec2, 3> kStonePlaces{{{24, 2}, {14, 10}, {17, -5}}};
    const Yield yield = kYields[piece.kind];
    Model model;
    std::vector<Clearing> clearings;
    for (int food = 0; food < yield.food; ++food) {
        // Centres the row on its place: two sheaves sit 5.5 pixels to either side of it, three at
        // -11, 0 and 11.
        const Vec2 place = groundUnder(kFoodPlaces[piece.cell] + Vec2{11, 3} * (food - 0.5F * (yield.food - 1)));
        model.add(sheaf(), at(place) * scaled(0.52F));
        clearings.push_back({place + 0.015F, 0.06F});
    }
    if (yield.shields > 0) {
        const Vec2 place = groundUnder(kStonePlaces[piece.cell]);
        model.add(heap(0.085F, 5, matte(0xbcb8ac).with(mottled(0.02F, 0.2F)), piece.cell), at(place));
        clearings.push_back({place + 0.015F, 0.125F});
    }
    return paintSite(model, clearings, seedOf(piece));
}

Image paintGoodyHut(core::ArtPiece piece)
{
    constexpr std::array<std::uint32_t, 3> kThatches{0xe0c068, 0xd4a850, 0xe8d088};
    Random random(seedOf(piece));
    const int huts = 3 + piece.cell % 2;
    const float turn = 2.35F + random.spread(0.5F);
    Model model;
    for (int hut = 0; hut < huts; ++hut) {
        // The huts share an arc of 4.6 radians around a heading near 2.35, which points away from
        // the viewer, so the front stays open. Three huts stand 1.53 radians apart, four 1.15.
        const Vec2 place = kit::heading(turn + (hut - 0.5F * (huts - 1)) * 4.6F / huts) * 0.19F;
        const float radius = random.between(0.062F, 0.082F);
        model.add(roundHut(radius, piece.cell < 4 ? 0xc08858 : 0xe0d0b0, random.pick(kThatches)),
                  at(place) * turned(25));
    }
    model.add(campfire(), at(onScreen(0, 4)));
    model.add(barrel(0.02F, matte(0xb86838)), at(onScreen(piece.cell % 3 == 0 ? -12 : 13, 10)));
    return paintSite(model, {{{0, 0}, 0.36F}}, seedOf(piece));
}

Image paintFortress(core::ArtPiece piece)
{
    const float radius = kForts[piece.cell].kind == Rampart::Bastions ? 0.41F : 0.43F;
    Model model;
    model.add(rampart(radius, 4, kForts[piece.cell]), at(onScreen(0, 5)) * scaled({1, 1, 0.95F}));
    // The yard stays open, for the roads and whatever else the tile has.
    std::vector<Clearing> footing;
    for (int step = 0; step < 32; ++step) {
        const Vec2 outward = kit::heading(kit::kTurn * step / 32);
        // The divisor makes the ring square instead of round: 0.31 out along an axis, about 0.44
        // toward a corner. Neighbouring discs are at most about 0.1 apart, so with a radius of
        // 0.075 they overlap into an unbroken band.
        footing.push_back({onScreen(0, 5) + outward * (0.31F / (0.5F - depthInTile(outward))), 0.075F});
    }
    return paintSite(model, footing, seedOf(piece));
}

Image paintColony(core::ArtPiece piece)
{
    const HouseStyle& style = kColonyHouses[piece.cell];
    Model model;
    model.add(house({0.23F, 0.14F, 0.1F}, style), at(onScreen(-29, 0)));
    model.add(house({0.14F, 0.1F, 0.065F}, style), at(onScreen(17, -10)));
    model.add(house({0.18F, 0.12F, 0.075F}, style), at(onScreen(32, 4)) * turned(90));
    model.add(flag(0.29F, matte(0xf4f0e4).with(striped({0, 0, 1}, 0.04F, matte(0xe0a020)))), at(onScreen(-10, -7)));
    for (const Vec2 place : {onScreen(-16, 14), onScreen(-10, 17)})
        model.add(block(Vec3{0.045F}), matte(0xc8a064), at(place));
    for (const Vec2 place : {onScreen(17, 13), onScreen(12, 16)})
        model.add(barrel(0.022F, timber()), at(place));
    // The wide middle circle joins the two around the houses into one yard.
    return paintSite(model, {{onScreen(-24, 3), 0.24F}, {onScreen(26, 4), 0.22F}, {onScreen(0, 1), 0.42F}},
                     seedOf(piece));
}

Image paintCamp(core::ArtPiece piece)
{
    Model model;
    model.add(tent(0.095F, 0xd0b080), at(onScreen(2, -7)));
    model.add(tent(0.078F, 0xa88c68), at(onScreen(-22, 1))).add(tent(0.075F, 0xe0cca4), at(onScreen(23, 2)));
    model.add(campfire(), at(onScreen(0, 8)));
    model.add(flag(0.28F, matte(0x241c1c)), at(onScreen(-13, -7)));
    Random random(seedOf(piece));
    // Dividing by 39 puts the last of the 40 stakes at the full 5.6 radians, which leaves a gap of
    // 0.68.
    for (int stake = 0; stake < 40; ++stake) {
        // The ring is open toward the viewer.
        const Vec2 outward = kit::heading(-0.45F + 5.6F * stake / 39);
        const Vec3 tip{outward * 0.45F + random.inDisc(0.015F), random.between(0.06F, 0.09F)};
        model.add(rod({outward * 0.39F, 0}, tip, 0.013F, 0.004F, 5), timber());
    }
    return paintSite(model, {{{0, 0}, 0.48F}}, seedOf(piece));
}

Image paintMine(core::ArtPiece piece)
{
    const Material beams = matte(0xc89858);
    const Material crag = matte(0xa09888).with(mottled(0.03F, 0.25F));
    // Put together around its own origin with the entrance toward -y, then placed as a whole.
    Model mine;
    mine.add(rock({0.14F, 0.12F, 0.14F}, 4), crag, scene::at(0, 0.06F));
    mine.add(block({0.085F, 0.12F, 0.1F}), matte(0x141010), scene::at(0, -0.02F));
    for (const float x : {-0.05F, 0.05F})
        mine.add(block({0.02F, 0.024F, 0.1F}), beams, scene::at(x, -0.08F));
    // Rests on the posts: its lift of 0.1 is their height, so the two have to change together.
    mine.add(block({0.15F, 0.03F, 0.022F}), beams, scene::at(0, -0.08F, 0.1F));
    mine.add(rock({0.1F, 0.085F, 0.05F}, 6), crag, scene::at(0, 0.01F, 0.115F));
    mine.add(oreCart(glossy(0x48484c)), scene::at(0, -0.17F) * turned(90) * scaled(0.42F));
    mine.add(heap(0.06F, 9, matte(0x8c867c), 2), scene::at(0.15F, -0.07F));

    const Vec2 place = onScreen(-14, 8);
    // Scaled first, then turned, then moved. The clearing is shifted toward the viewer, where the
    // entrance and the cart are.
    return paintSite(Model().add(mine, at(place) * turned(20) * scaled(1.2F)), {{place + Vec2{0.04F, -0.04F}, 0.28F}},
                     seedOf(piece));
}

} // namespace terrain
