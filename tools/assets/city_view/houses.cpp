// The houses that fill a town's plots, and its tall buildings and skyscrapers.

#include "assets/city_view/houses.h"

namespace city_view {
namespace {

using namespace scene;

constexpr float kLot = 0.12F;

Vec3 lotCentre()
{
    return {0.5F * kPlot, 0.5F * kPlot, 0};
}

/// A colour two thirds of the way to the town's bare earth.
std::uint32_t trodden(std::uint32_t colour)
{
    constexpr std::uint32_t kEarth = 0x9c8866;
    std::uint32_t mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        mixed |= ((((colour >> shift) & 0xff) + 2 * ((kEarth >> shift) & 0xff)) / 3) << shift;
    return mixed;
}

/// How many storeys a house of an era may have.
float storeysOf(int era, kit::Random& random)
{
    switch (era) {
    case kAncient: return 1;
    case kRenaissance: return random.chance(0.35F) ? 2 : 1;
    case kIndustrial: return random.chance(0.3F) ? 3 : 2;
    default: return random.chance(0.25F) ? 4 : 3;
    }
}

Model townHouse(const Look& look, kit::Random& random)
{
    models::HouseStyle style = random.pick(look.style().houses);
    const float storeys = storeysOf(look.era, random);
    // Blocks of flats of one style are faced each in its own render or brick.
    if (look.era == kModern && style.roof == models::Roof::Flat) {
        static constexpr std::array<std::uint32_t, 5> kFacings{0xd8c49c, 0xb0644a, 0xc8ccd0, 0xa8b8a0, 0xe0d8c8};
        style.wall = random.pick(kFacings);
    }
    const Vec3 size{random.between(0.07F, 0.1F), random.between(0.055F, 0.075F),
                    0.012F + storeys * models::kStoreyHeight * 0.85F};
    Model model;
    // A little off the middle of its lot, but clear of a town wall along the lot's edge.
    const Transform place = at(random.spread(0.01F), random.spread(0.01F)) * turned(random.chance(0.5F) ? 0 : 90);
    model.add(models::house(size, style), place);
    // Often a low wing against one end, under the house's own roof: one house to a lot, never a second beside it.
    if (random.chance(0.6F) && size.x < 0.086F) {
        const Vec3 wing{0.026F, size.y * 0.7F, 0.01F + models::kStoreyHeight * 0.55F};
        model.add(models::house(wing, style), place * at(size.x / 2 + wing.x / 2 - 0.002F, 0));
    }
    return model;
}

/// The houses that no street reaches: yards, gardens, sheds and wells.
Model backLot(const Look& look, int kind, kit::Random& random)
{
    Model model;
    model.add(trees({0.09F, 0.09F}, 2 + kind % 2, look, random.seed()));
    switch (kind % 4) {
    case 0:
        // An orchard's corner: a haystack and a stack of cut wood.
        model.add(dome(0.018F, 0.028F, 14), matte(0xc8a858).with(bumpy(0.004F, 0.4F)).with(mottled(0.008F, 0.15F)),
                  at(0.025F, -0.025F));
        for (int log = 0; log < 3; ++log)
            model.add(scene::block({0.03F, 0.008F, 0.008F}), models::timber(),
                      at(-0.03F, -0.03F + 0.009F * static_cast<float>(log), 0.004F * static_cast<float>(log % 2)));
        break;
    case 1:
        model.add(cylinder(0.01F, 0.012F, 10), stoneOf(0xa8a090), at(0.01F, -0.02F));
        // A hen house behind a wattle fence.
        model.add(models::house({0.032F, 0.026F, 0.018F}, look.style().houses[0]), at(-0.028F, 0.032F));
        for (int stake = 0; stake < 6; ++stake)
            model.add(scene::block({0.003F, 0.003F, 0.012F}), models::timber(),
                      at(-0.05F + 0.009F * static_cast<float>(stake), 0.005F));
        model.add(scene::block({0.048F, 0.002F, 0.003F}), models::timber(), at(-0.027F, 0.005F, 0.009F));
        break;
    case 2: {
        // A kitchen garden: beds of different crops and lengths, some dug bare, and a path beside them.
        static constexpr std::array<std::uint32_t, 4> kBeds{0x5c8c34, 0x7c9c40, 0x8c6c48, 0x4c7c30};
        model.add(scene::block({0.012F, 0.09F, 0.002F}), matte(trodden(0xb8a888)), at(0.038F, 0));
        for (int row = 0; row < 4; ++row) {
            const float length = random.between(0.035F, 0.065F);
            const std::uint32_t crop = kBeds[static_cast<std::size_t>(row + kind) % kBeds.size()];
            const float height = crop == 0x8c6c48 ? 0.003F : random.between(0.006F, 0.011F);
            model.add(scene::block({length, 0.012F, height}), matte(crop).with(bumpy(0.006F, 0.5F)),
                      at(0.028F - length / 2, -0.036F + 0.022F * static_cast<float>(row)));
        }
        model.add(models::barrel(0.006F, models::timber()), at(-0.038F, 0.038F));
        break;
    }
    default:
        if (look.isModern()) {
            model.add(scene::block({0.09F, 0.09F, 0.002F}), matte(0x5c9c40));
            model.add(fountain(0.012F), at(0.02F, -0.02F));
        } else {
            model.add(models::house({0.06F, 0.04F, 0.03F}, look.style().houses[1]), at(0, 0.03F));
            model.add(models::barrel(0.008F, models::timber()), at(0.03F, -0.03F));
        }
        break;
    }
    return model;
}

} // namespace

Model fillerHouse(int house, const Look& look)
{
    kit::Random random(kit::hash(static_cast<kit::Seed>(house), static_cast<kit::Seed>(look.era),
                                 static_cast<kit::Seed>(look.culture)));
    Model lot;
    // The yard is trodden earth a shade off the lanes about it, not a slab laid on them.
    lot.add(yard({kLot + 0.01F, kLot + 0.01F}, trodden(look.style().ground)));
    lot.add(house < kHousesOnStreets ? townHouse(look, random) : backLot(look, house, random));
    return Model().add(lot, at(lotCentre()));
}

/// The paved plot a tall building stands on: a forecourt of pale slabs, with a road along its front edges so that
/// the street grid runs on to it.
Model downtownLot()
{
    Model lot;
    const float side = kPlot - 0.004F;
    lot.add(yard({side, side}, 0xa8a69e));
    lot.add(yard({side * 0.72F, side * 0.72F}, 0xbcb8ae), at(0, 0, 0.001F));
    const Material asphalt = matte(0x5c5e62).with(mottled(0.01F, 0.08F));
    const float road = 0.022F;
    lot.add(scene::block({road, side, 0.0035F}), asphalt, at((side - road) / 2, 0, 0));
    lot.add(scene::block({side, road, 0.0035F}), asphalt, at(0, -(side - road) / 2, 0));
    return lot;
}

Model tallBuilding(int style, int era)
{
    kit::Random random(kit::hash(static_cast<kit::Seed>(style), static_cast<kit::Seed>(era), 77));
    static constexpr std::array<std::uint32_t, 8> kStone{0xb86848, 0xd8c8a8, 0x9c6450, 0xe0dcd0,
                                                         0xc8a880, 0xa8aca8, 0xd89c78, 0xc0c4c8};
    Model model;
    if (era == kIndustrial) {
        // Tall beside the town's roofs, but not so tall that they stand over the whole view.
        const float height = random.between(0.24F, 0.38F);
        const models::Glazing glazing{kStone[static_cast<std::size_t>(style)], 0x485060, {0.45F, 0.55F}};
        model.add(models::officeBlock({0.1F, 0.09F, height}, glazing));
        if (style % 2 == 0)
            model.add(tank(0.012F, 0.03F, 0x8c6c4c), at(0.02F, 0.02F, height + 0.024F));
        else
            model.add(scene::block({0.06F, 0.05F, 0.03F}), matte(kStone[static_cast<std::size_t>(style)]),
                      at(-0.01F, 0.0F, height));
    } else {
        static constexpr std::array<std::uint32_t, 8> kGlass{0x3874b0, 0x38a8b8, 0x485468, 0x389884,
                                                             0x5c6c8c, 0x2c5c7c, 0x6c7c84, 0x4c84a8};
        const models::Glazing glazing{0xe0e0dc,
                                      kGlass[static_cast<std::size_t>(style)],
                                      {random.between(0.6F, 1.0F), random.between(0.6F, 0.9F)}};
        const float height = random.between(0.3F, 0.45F);
        model.add(models::officeBlock({0.1F, 0.095F, height}, glazing));
    }
    model.add(downtownLot());
    return Model().add(model, at(lotCentre()));
}

Model skyBuilding(int style)
{
    static constexpr std::array<models::Glazing, 8> kGlazings{{
        {0xc8ccd4, 0x38485c, {0.5F, 1}},
        {0xe8ecec, 0x38a8b8, {1, 0.7F}},
        {0xd0e0d8, 0x389884, {0.85F, 0.75F}},
        {0xf6f2e8, 0x4c7c9c, {1, 0.45F}},
        {0xc8d4dc, 0x3874b0, {0.82F, 0.75F}},
        {0xe0d0b0, 0x485468, {0.5F, 1}},
        {0x687888, 0x5890c0, {0.82F, 0.8F}},
        {0xe8e4e4, 0x485870, {0.6F, 0.5F}},
    }};
    const models::Glazing& glazing = kGlazings[static_cast<std::size_t>(style)];
    Model tower;
    switch (style % 4) {
    case 0: tower = models::steppedSkyscraper(glazing); break;
    case 1: tower = models::needleSkyscraper(glazing); break;
    case 2: tower = models::flaredSkyscraper(glazing); break;
    default: tower = models::roundSkyscraper(glazing); break;
    }
    // The landmarks are made for the map, where they stand on a third of a tile. Here they rise over the other towers
    // by about half again, and stay well below the top of the view.
    return Model().add(downtownLot(), at(lotCentre())).add(tower, at(lotCentre()) * scaled({0.55F, 0.55F, 0.85F}));
}

} // namespace city_view
