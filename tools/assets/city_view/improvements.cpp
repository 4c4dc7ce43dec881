/*
 * Each improvement and palace part is put together here from simple solids, houses and ready-made
 * landmarks, drawn in the style of an era and, for some, a culture. A slot number chooses the
 * builder in plotImprovement, which gives it either the city's own look or a plain one that keeps
 * the era but takes a standard culture. The builders work about the origin, with the ground at
 * height zero and the front toward negative y, and know nothing of where they will stand. Only the
 * two public builders at the end move the finished model, by the centre of its footprint, so that
 * the plot's corner becomes the origin. A builder's ground plan and its footprint must therefore
 * agree.
 */
#include "assets/city_view/improvements.h"

#include <stdexcept>

namespace city_view {
namespace {

using namespace scene;
using models::Facade;
using models::Roof;
using screens::city_view::Footprint;
using screens::city_view::footprintOf;

// Colours are packed as 0xRRGGBB. These are std::uint32_t, so a literal listed beside them in a
// std::array without a stated type needs its U suffix, or the element type can't be deduced.
constexpr std::uint32_t kConcrete = 0xd8d6d0;
constexpr std::uint32_t kSteel = 0xb8c0c8;
constexpr std::uint32_t kBrick = 0xa85a40;
constexpr std::uint32_t kGold = 0xe8c050;
constexpr std::uint32_t kWhite = 0xf4f2ec;
constexpr std::uint32_t kRed = 0xc03828;
constexpr std::uint32_t kGreen = 0x4c8c3c;
constexpr std::uint32_t kBronze = 0x9c7038;

/// The size of a plot's building, leaving a walk around it.
constexpr float kLot = 0.12F;

// Keeps the era but swaps the culture, so that ordinary buildings look alike in every city of an
// age. Eras compare in order of time: a Renaissance city gets the Roman look, an industrial one
// the European.
Look common(int era)
{
    return {era, era < kIndustrial ? static_cast<int>(Culture::Roman) : static_cast<int>(Culture::European)};
}

/// A house of the era's common style.
Model townBlock(Vec3 size, const Look& look, int variant = 0)
{
    // Later builders go a storey higher, under another of their roofs.
    const bool later = look.era == kRenaissance;
    // Only the walls' height grows, by four fifths of a storey; the ground plan stays as asked, so
    // callers can place towers and neighbours by the size they passed in.
    const Vec3 built = later ? Vec3{size.x, size.y, size.z + models::kStoreyHeight * 0.8F} : size;
    // The remainder keeps the index within the first three house styles. Variant 2 takes style 2
    // in most eras, but in the Renaissance (2 + 1) % 3 wraps round to style 0. Variants must not
    // be negative.
    return models::house(built, look.style().houses[static_cast<std::size_t>((variant + (later ? 1 : 0)) % 3)]);
}

// Unlike townBlock, this takes its colours and roof straight from the caller and ignores the era,
// so a builder that wants an era's difference must choose the colours itself.
Model plainBlock(Vec3 size, std::uint32_t wall, std::uint32_t roofing, Roof roof, Facade facade = Facade::Windowed)
{
    return models::house(size, {wall, roofing, roof, facade});
}

// The improvements of the era sheets, each in four eras.

Model recycling(const Look& look)
{
    // The yard goes down first and both branches build on it. The early branch returns, so
    // everything after it belongs to the industrial and modern eras, a pattern most of the
    // builders below share.
    Model model;
    model.add(yard({kLot, kLot}, 0x9c968c));
    if (look.era < kIndustrial) {
        // A rag and bone yard: a shed, heaps and a cart.
        model.add(townBlock({0.06F, 0.05F, 0.04F}, look), at(-0.025F, 0.02F));
        model.add(lump({0.02F, 0.018F, 0.014F}, 0.4F, 3), matte(0x8c7c64), at(0.03F, -0.02F));
        model.add(lump({0.016F, 0.014F, 0.012F}, 0.4F, 4), matte(0x707468), at(0.01F, -0.04F));
        return model;
    }
    // From here on the era isn't asked again: industrial and modern towns get the same sorting
    // shed, bins and stack.
    model.add(plainBlock({0.08F, 0.06F, 0.045F}, 0x7c9c7c, 0x506850, Roof::Gabled), at(-0.015F, 0.02F));
    // The bin number also picks the colour from a list of three, so the loop's bound and the list
    // must change together. The bins stand at x -0.03, -0.002 and 0.026, in front of the shed.
    for (int bin = 0; bin < 3; ++bin)
        model.add(scene::block({0.022F, 0.014F, 0.014F}), matte(std::array{0x3c8c4cU, 0x2c64a8U, 0xd8a828U}[bin]),
                  at(-0.03F + 0.028F * bin, -0.04F));
    // Adding a part hands back the model, which lets the last part and the return share one
    // statement.
    return model.add(smokestack(0.1F, 0x8c8c88), at(0.035F, 0.03F));
}

// A forge in the early eras, then a works of three joined sheds with two chimneys, in brick or, in
// modern times, grey.
Model factory(const Look& look)
{
    Model model;
    model.add(yard({kLot, kLot}, 0x8c8478));
    if (look.era < kIndustrial) {
        // A forge and workshop.
        model.add(townBlock({0.08F, 0.06F, 0.045F}, look, 1), at(0, 0.015F));
        return model.add(smokestack(0.075F, 0x8c7c6c), at(0.035F, 0.035F));
    }
    const std::uint32_t brick = look.era == kModern ? 0x8c9098 : kBrick;
    // Each shed is 0.03 deep and they stand 0.03 apart, so their walls meet and the three gables
    // read as one ridged roof over a hall 0.1 by 0.09.
    for (int bay = 0; bay < 3; ++bay)
        model.add(plainBlock({0.1F, 0.03F, 0.05F}, brick, 0x5c5854, Roof::Gabled), at(0, -0.03F + 0.03F * bay));
    // Both chimneys start from the ground at the back of the rearmost shed and pass up through it.
    // Their heights count from the ground, not the roof: 0.16 clears walls of 0.05 by 0.11.
    model.add(smokestack(0.16F, brick), at(0.04F, 0.04F));
    return model.add(smokestack(0.13F, brick), at(0.02F, 0.045F));
}

// A barn with round bins before industry, and a barn beside a row of tall silos after it.
Model granary(const Look& look)
{
    Model model;
    model.add(yard({kLot, kLot}, look.style().ground));
    if (look.era < kIndustrial) {
        model.add(townBlock({0.07F, 0.05F, 0.04F}, look, 2), at(-0.02F, 0.02F));
        // The two bins stand at y -0.03 and 0.005, to the right of the house, whose walls end at x
        // 0.015.
        for (int bin = 0; bin < 2; ++bin)
            model.add(models::roundHut(0.018F, 0xd8c8a0, 0xc8a858), at(0.035F, -0.03F + 0.035F * bin));
        model.add(models::barrel(0.008F, models::timber()), at(-0.03F, -0.04F));
        return model;
    }
    // Only the silos' colour tells the modern granary from the industrial one; the barn beside
    // them is the same in both.
    for (int silo = 0; silo < 3; ++silo)
        model.add(tank(0.016F, 0.12F, look.era == kModern ? kConcrete : 0xc0b8a8), at(0.03F, -0.035F + 0.033F * silo));
    return model.add(plainBlock({0.05F, 0.07F, 0.05F}, 0xb85c44, 0x6c6460, Roof::Gabled), at(-0.025F, 0));
}

// A hall raised on a plinth 0.012 high. Whatever stands on the plinth carries that height in its
// own placement, so a change to the plinth must be carried through to the hall and the columns.
Model courthouse(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(yard({kLot, kLot}, style.ground));
    model.add(frustum({0.1F, 0.09F}, {0.095F, 0.085F}, 0.012F), stoneOf(style.stone));
    model.add(hall({0.085F, 0.06F, 0.05F}, look, look.era == kModern ? Roof::Flat : Roof::Hipped),
              at(0, 0.008F, 0.012F));
    // The columns stand at y -0.03, clear of the hall's front wall at 0.008 - 0.03 = -0.022, which
    // makes a shallow porch.
    model.add(colonnade(0.07F, 0.045F, 6, style.trim), at(0, -0.03F, 0.012F));
    // The walls end at 0.012 + 0.05 = 0.062, and the tower starts a little above that, at 0.07,
    // where the roof has begun to rise.
    if (look.era >= kRenaissance)
        model.add(tower(0.022F, 0.05F, look), at(0, 0.008F, 0.07F));
    return model;
}

// The plan is the same in all eras; age shows in the look, in the number of columns and in the
// cupola that comes with the Renaissance.
Model library(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(yard({kLot, kLot}, style.ground));
    model.add(hall({0.09F, 0.07F, 0.055F}, look), at(0, 0.01F));
    // A modern front has three columns over the same width of 0.08 instead of five, so they stand
    // wider apart.
    model.add(colonnade(0.08F, 0.05F, look.era == kModern ? 3 : 5, style.trim), at(0, -0.03F));
    if (look.era >= kRenaissance)
        model.add(cupola(0.02F, look), at(0, 0.01F, 0.075F));
    return model;
}

// Modern banks leave early with a glass block alone. The others are built up in layers, each
// starting where the one below ends.
Model bank(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(yard({kLot, kLot}, style.ground));
    if (look.era == kModern)
        return model.add(glassBlock({0.08F, 0.07F, 0.16F}, look), at(0, 0.01F));
    // The layers count up from this plinth of 0.014: the columns reach 0.014 + 0.055 = 0.069, the
    // pediment rests at 0.07 and the gilt ball sits at 0.085. Changing one height means moving
    // everything above it.
    model.add(frustum({0.1F, 0.085F}, {0.096F, 0.082F}, 0.014F), stoneOf(style.stone));
    model.add(hall({0.085F, 0.065F, 0.06F}, look, Roof::Flat), at(0, 0.008F, 0.014F));
    model.add(colonnade(0.08F, 0.055F, 4, style.trim), at(0, -0.03F, 0.014F));
    model.add(models::roofOver({0.085F, 0.02F}, {style.trim, style.trim, Roof::Gabled}), at(0, -0.03F, 0.07F));
    return model.add(sphere(0.006F), metal(kGold), at(0, -0.03F, 0.085F));
}

// Two wings round a planted court in the early eras, and a cross of white flat-roofed blocks with
// a lit red sign later.
Model hospital(const Look& look)
{
    Model model;
    model.add(yard({kLot, kLot}, look.style().ground));
    if (look.era < kIndustrial) {
        // A cloister of healing around a garden.
        model.add(townBlock({0.1F, 0.03F, 0.04F}, look), at(0, 0.04F));
        model.add(townBlock({0.03F, 0.07F, 0.04F}, look), at(-0.035F, 0));
        // The last number is the seed of the planting. Being fixed, it gives the same trees in the
        // same places each time the model is built.
        model.add(trees({0.04F, 0.04F}, 2, look, 19), at(0.02F, -0.015F));
        return model;
    }
    // The rear block is the taller, 0.09 against 0.07, so it still shows over the one that runs
    // forward through it. The forward block ends at y -0.05, the wall that carries the sign.
    model.add(plainBlock({0.1F, 0.04F, 0.09F}, kWhite, 0x909090, Roof::Flat), at(0, 0.025F));
    model.add(plainBlock({0.04F, 0.1F, 0.07F}, kWhite, 0x909090, Roof::Flat), at(0, 0));
    // The bars are centred 0.001 in front of the wall at -0.05 and are 0.004 thick, so they stand
    // out by 0.003 instead of being buried in it.
    model.add(scene::block({0.02F, 0.004F, 0.006F}), glowing(kRed), at(0, -0.051F, 0.05F));
    // The upright is lowered so that both bars share a middle: 0.05 + 0.003 and 0.043 + 0.01 both
    // give 0.053. Move the two together.
    return model.add(scene::block({0.006F, 0.004F, 0.02F}), glowing(kRed), at(0, -0.051F, 0.043F));
}

// One plan serves all eras. The house follows the common style, while the tower's height and the
// flag's colour turn on whether the look is modern.
Model constabulary(const Look& look)
{
    Model model;
    model.add(yard({kLot, kLot}, look.style().ground));
    model.add(townBlock({0.08F, 0.06F, 0.045F}, look, 1), at(0, 0.015F));
    model.add(tower(0.025F, look.isModern() ? 0.07F : 0.09F, look), at(0.035F, -0.03F));
    return model.add(flagpole(0.06F, look.isModern() ? 0x2c3c8c : kRed), at(-0.04F, -0.04F));
}

// Burners' mounds in the early eras; from industry on, a flat-roofed boiler house with two
// chimneys and a heap of coal in front.
Model coalPlant(const Look& look)
{
    Model model;
    model.add(yard({kLot, kLot}, 0x6c6860));
    if (look.era < kIndustrial) {
        // Charcoal burners' mounds.
        for (int mound = 0; mound < 3; ++mound)
            model.add(dome(0.022F, 0.025F), matte(0x403830).with(mottled(0.01F, 0.3F)),
                      at(-0.03F + 0.03F * mound, -0.02F + 0.02F * (mound % 2)));
        return model.add(smokestack(0.02F, 0x403830), at(0, 0));
    }
    model.add(plainBlock({0.08F, 0.05F, 0.06F}, 0x8c5c48, 0x4c4844, Roof::Flat), at(-0.01F, 0.02F));
    // The chimneys differ in height, 0.18 and 0.15, and are staggered in x and y, so that neither
    // hides the other from the front.
    model.add(smokestack(0.18F, 0x8c5c48), at(0.03F, 0.035F));
    model.add(smokestack(0.15F, 0x8c5c48), at(0.01F, 0.04F));
    return model.add(lump({0.03F, 0.02F, 0.012F}, 0.3F, 5), matte(0x282420), at(0.02F, -0.035F));
}

// A guild house with a tower early on, and later a wide flat-roofed works with vents and a crane.
// Only the modern works has pale walls and a lit strip.
Model robotWorks(const Look& look)
{
    Model model;
    model.add(yard({kLot, kLot}, 0x9c988c));
    if (look.era < kIndustrial) {
        // The clockmakers' and smiths' guild.
        model.add(townBlock({0.08F, 0.07F, 0.05F}, look, 2), at(0, 0.01F));
        return model.add(tower(0.02F, 0.07F, look), at(0.04F, -0.035F));
    }
    model.add(plainBlock({0.1F, 0.08F, 0.05F}, look.era == kModern ? 0xe0e4e8 : 0xb0a898, 0x6c7478, Roof::Flat),
              at(0, 0.01F));
    // The vents start at 0.05, the height of the walls below them, which works because the roof is
    // flat. A pitched roof would swallow them or leave them hanging.
    for (int vent = 0; vent < 3; ++vent)
        model.add(cylinder(0.007F, 0.012F, 8), metal(kSteel), at(-0.03F + 0.03F * vent, 0.01F, 0.05F));
    // The front wall is at 0.01 - 0.04 = -0.03, so a strip 0.004 thick centred at -0.031 shows
    // 0.003 in front of it.
    if (look.era == kModern)
        model.add(scene::block({0.09F, 0.004F, 0.01F}), glowing(0x40a0e0, 1), at(0, -0.031F, 0.035F));
    return model.add(crane(0.07F), at(-0.04F, -0.04F));
}

// A stone platform with a fire and a watchtower early on, then a low emplacement with a pair of
// gun barrels, to which modern times add a dish.
Model airDefences(const Look& look)
{
    Model model;
    model.add(yard({kLot, kLot}, 0x8c8c70));
    if (look.era < kIndustrial) {
        // Watch fires and a catapult platform.
        model.add(frustum({0.07F, 0.07F}, {0.06F, 0.06F}, 0.03F), stoneOf(look.style().stone));
        model.add(models::campfire(), at(0, 0, 0.03F));
        return model.add(tower(0.02F, 0.08F, look), at(0.035F, 0.035F));
    }
    model.add(dome(0.04F, 0.02F), matte(0x7c8060), at(0, 0));
    // The barrels begin at 0.018, just under the dome's crown at 0.02, so that no gap shows at
    // their roots.
    model.add(rod({0, 0, 0.018F}, {0.04F, -0.04F, 0.07F}, 0.004F, 0.003F), metal(0x606868));
    // This is the first barrel with both ends moved by 0.01 in x and y, which keeps the two
    // parallel. Change the aim of both alike.
    model.add(rod({0.01F, 0.01F, 0.018F}, {0.05F, -0.03F, 0.07F}, 0.004F, 0.003F), metal(0x606868));
    if (look.era == kModern)
        model.add(dish(0.025F, 0xe8e8e8), at(-0.035F, 0.035F));
    return model;
}

Model laboratory(const Look& look)
{
    Model model;
    model.add(yard({kLot, kLot}, look.style().ground));
    if (look.era < kIndustrial) {
        // The alchemists' house with its furnace.
        model.add(townBlock({0.07F, 0.06F, 0.05F}, look), at(-0.01F, 0.01F));
        return model.add(smokestack(0.05F, 0x8c7c6c), at(0.035F, -0.03F));
    }
    model.add(plainBlock({0.09F, 0.06F, 0.05F}, kWhite, 0x9ca4a8, Roof::Flat), at(0, 0.015F));
    // The dome rests on the flat roof, so its height must equal the 0.05 of the block below.
    model.add(dome(0.025F, 0.025F), glossy(0xe8ecf0, 0.4F), at(0.02F, 0.015F, 0.05F));
    return model.add(tank(0.012F, 0.04F, kSteel), at(-0.04F, -0.035F));
}

// The early eras get a columned cistern house instead of a station, since this slot has a model in
// every era.
Model metro(const Look& look)
{
    Model model;
    model.add(yard({kLot, kLot}, look.style().ground));
    if (look.era < kIndustrial) {
        // Cisterns below a pillared canopy.
        model.add(frustum({0.08F, 0.08F}, {0.07F, 0.07F}, 0.012F), stoneOf(look.style().stone));
        model.add(colonnade(0.06F, 0.04F, 4, look.style().trim), at(0, -0.02F, 0.012F));
        model.add(colonnade(0.06F, 0.04F, 4, look.style().trim), at(0, 0.02F, 0.012F));
        // The canopy lies exactly on the columns: a plinth of 0.012 and columns of 0.04 make
        // 0.052.
        return model.add(scene::block({0.07F, 0.05F, 0.006F}), stoneOf(look.style().stone), at(0, 0, 0.052F));
    }
    // A station: a glass hall over the stairs down.
    model.add(plainBlock({0.1F, 0.05F, 0.045F}, look.era == kModern ? 0xd8dcdc : 0xa05838, 0x506070, Roof::Gabled),
              at(0, 0.025F));
    // The stairs are no hole but a thin slab of darkness laid on the yard in front of the station,
    // with the pane of glass hung above it as a shelter.
    model.add(scene::block({0.04F, 0.03F, 0.004F}), models::darkness(), at(0, -0.03F));
    const Material glass = translucent(0x88b0c8, 0.6F);
    return model.add(scene::block({0.05F, 0.035F, 0.003F}), glass, at(0, -0.03F, 0.03F));
}

// Two plots along the row

Model barracks(const Look& look)
{
    Model model;
    // Two plots less the margin that a single building keeps: a plan of kPlot + kLot centred on a
    // pair of plots leaves (kPlot - kLot) / 2 at each end, the same as kLot on one plot.
    model.add(yard({kLot, kPlot + kLot}, 0xa89870));
    model.add(townBlock({0.1F, 0.05F, 0.045F}, look, 1), at(0, 0.08F));
    model.add(townBlock({0.1F, 0.05F, 0.045F}, look, 1), at(0, 0.02F) * turned(0));
    model.add(flagpole(0.1F, look.isModern() ? 0x4c6c3c : kRed), at(0.03F, -0.06F));
    // A drill yard with a row of figures.
    for (int soldier = 0; soldier < 4; ++soldier)
        model.add(limb({0, 0, 0}, {0, 0, 0.02F}, 0.004F, 0.003F), matte(look.isModern() ? 0x4c5c3c : 0x9c3028),
                  at(-0.03F + 0.02F * soldier, -0.06F));
    return model;
}

// Three quite different markets, two of them returning early: a glass one for modern times, an
// iron hall for the industrial era, and open stalls for the two eras before.
Model marketplace(const Look& look)
{
    Model model;
    model.add(yard({kLot, kPlot + kLot}, look.style().ground));
    if (look.era == kModern) {
        model.add(glassBlock({0.1F, 0.22F, 0.06F}, look), at(0, 0.01F));
        // The lit slab is a little smaller than the glass block on each side and lies halfway up
        // its 0.06, so it is enclosed by the block.
        return model.add(scene::block({0.09F, 0.2F, 0.004F}), glowing(0xe8c850, 1), at(0, 0.01F, 0.03F));
    }
    if (look.era == kIndustrial) {
        // An iron market hall.
        model.add(plainBlock({0.1F, 0.22F, 0.05F}, 0x8c9ca0, 0x586870, Roof::Gabled), at(0, 0.01F));
        // The pane starts at 0.05, where the walls end and the gabled roof begins, and covers the
        // same ground as the hall.
        return model.add(scene::block({0.1F, 0.22F, 0.006F}), translucent(0x9cc0d0, 0.5F), at(0, 0.01F, 0.05F));
    }
    // Stalls under striped awnings.
    kit::Random random(7);
    // Eight stalls in four pairs, all drawing from one generator with a fixed seed, so the cloths
    // come out the same at each build.
    for (int stall = 0; stall < 8; ++stall) {
        // The division drops the odd stall, so both of a pair get the same y: stalls 4 and 5 both
        // give 5 / 2 * 2 = 4, hence y 0.02, at x -0.035 and 0.035. Without it the right-hand
        // column would slip by half a row.
        const Vec2 place{-0.035F + 0.07F * (stall % 2), -0.1F + 0.03F * static_cast<float>(stall / 2 * 2)};
        // A stall that draws white has a plain awning, as the stripes added below are of the same
        // white.
        const std::uint32_t cloth = random.pick(std::array{kRed, 0xe8c040U, 0x3c6ca8U, kWhite, kGreen});
        model.add(scene::block({0.028F, 0.028F, 0.02F}), models::timber(), at(place.x, place.y));
        model.add(roof({0.034F, 0.034F, 0.012F}), matte(cloth).with(striped({0, 1, 0}, 0.008F, matte(kWhite))),
                  at(place.x, place.y, 0.02F));
    }
    // The fountain takes the middle of the aisle, between the last pair of stalls at y 0.08.
    return model.add(fountain(0.02F), at(0, 0.08F));
}

Model greatFoundry(const Look& look)
{
    Model model;
    model.add(yard({kLot, kPlot + kLot}, 0x7c7468));
    const std::uint32_t brick = look.era == kModern ? 0x9ca0a4 : kBrick;
    model.add(plainBlock({0.11F, 0.2F, 0.07F}, brick, 0x4c4844, Roof::Gabled), at(0, 0.02F));
    // The four chimneys rise through the right side of the hall at y -0.06, -0.01, 0.04 and 0.09,
    // with heights of 0.18 and 0.2 in turn.
    for (int stack = 0; stack < 4; ++stack)
        model.add(smokestack(0.18F + 0.02F * (stack % 2), brick), at(0.04F, -0.06F + 0.05F * stack));
    return model;
}

Model warCollege(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(yard({kLot, kPlot + kLot}, style.ground));
    model.add(hall({0.09F, 0.2F, 0.065F}, look), at(0, 0.02F));
    // The tower stands on the ground inside the hall's plan, so only the part above the hall is
    // seen. Its height of 0.1 has to stay well over the hall's 0.065.
    model.add(tower(0.03F, 0.1F, look), at(0, 0.08F, 0.0F));
    model.add(flagpole(0.08F, kRed), at(0.04F, -0.08F));
    // The row is turned about its own middle first and then moved, so it runs along the hall's
    // long wall at x -0.045. In the other order the offset would be turned too, and the columns
    // would land elsewhere.
    return model.add(colonnade(0.08F, 0.05F, 5, style.trim), at(-0.05F, 0.0F) * turned(90));
}

// Two plots deep

Model stockExchange(const Look& look)
{
    const Style& style = look.style();
    Model model;
    // Here the long side lies along x, not y as in the buildings above, so this plan needs a
    // footprint two plots deep.
    model.add(yard({kPlot + kLot, kLot}, style.ground));
    if (look.era == kModern)
        return model.add(glassBlock({0.2F, 0.09F, 0.22F}, look), at(0, 0));
    model.add(frustum({0.24F, 0.1F}, {0.23F, 0.095F}, 0.014F), stoneOf(style.stone));
    model.add(hall({0.22F, 0.08F, 0.07F}, look, Roof::Flat), at(0, 0.005F, 0.014F));
    model.add(colonnade(0.08F, 0.065F, 6, style.trim), at(0.05F, -0.04F, 0.014F) * turned(0));
    // Plinth and hall end at 0.014 + 0.07 = 0.084, and with a flat roof the cupola can sit almost
    // directly on that, at 0.085.
    return model.add(cupola(0.025F, look), at(-0.03F, 0.005F, 0.085F));
}

// A thin tapering mast with a dish at three fifths of its height. It stands on its own origin, so
// the caller lifts it to the roof it belongs on.
Model mastOf(float height)
{
    Model model;
    model.add(rod({0, 0, 0}, {0, 0, height}, 0.003F, 0.0015F, 6), metal(kSteel));
    return model.add(dish(0.012F, kWhite), at(0, 0, height * 0.6F));
}

Model secretService(const Look& look)
{
    Model model;
    model.add(yard({kPlot + kLot, kLot}, 0x7c7c78));
    if (look.isModern()) {
        model.add(plainBlock({0.2F, 0.085F, 0.12F}, 0x5c6064, 0x3c4044, Roof::Flat), at(0, 0));
        // The mast's base is at 0.12, the height of the flat-roofed block. Its dish thus comes to
        // 0.12 + 0.072 = 0.192 above the ground.
        return model.add(mastOf(0.12F), at(-0.06F, 0.02F, 0.12F));
    }
    model.add(townBlock({0.2F, 0.08F, 0.06F}, look, 2), at(0, 0.005F));
    return model.add(tower(0.03F, 0.12F, look), at(-0.07F, 0.02F));
}

// Two by two

/// A modern stadium seen close: an outer wall, then rows of seats stepping down to a mown pitch. Alternate rows
/// take a darker seat, so that the tiers read in light and shade.
Model stadium()
{
    // The seats run down from the rim, at radius kOuter and height kTop, to the pitch, at kInner
    // and kPitch. The number of rows can change freely, as each row takes an equal share of that
    // slope.
    constexpr int kTiers = 7;
    constexpr float kOuter = 0.124F;
    constexpr float kInner = 0.078F;
    constexpr float kTop = 0.08F;
    constexpr float kPitch = 0.014F;
    // Every ring is turned as a circle and then stretched by this one transform, so the wall, the
    // rows and the pitch keep meeting. A part given another stretch would leave gaps.
    const Transform oval = scaled({1.2F, 0.95F, 1});
    Model model;
    // The profile is a list of radius and height. It ends at kOuter and kTop, exactly where the
    // first row of seats begins.
    model.add(lathe({{kOuter + 0.004F, 0}, {kOuter + 0.006F, kTop - 0.004F}, {kOuter, kTop}}, 32),
              matte(0xe4e2dc).with(striped({0, 0, 1}, 0.02F, matte(0xc8c6c0), 0.2F)), oval);
    for (int tier = 0; tier < kTiers; ++tier) {
        // The cast comes before the division, since whole numbers would give 0 for every row.
        const float from = static_cast<float>(tier) / kTiers;
        const float to = static_cast<float>(tier + 1) / kTiers;
        // One row's inner end is the next row's outer end. Row 0 runs from radius 0.124 in to
        // about 0.117 and drops from 0.08 to about 0.071; row 6 ends at 0.078 and 0.014, the edge
        // of the pitch.
        const float outer = kit::mix(kOuter, kInner, from);
        const float inner = kit::mix(kOuter, kInner, to);
        const float top = kit::mix(kTop, kPitch, from);
        const float step = kit::mix(kTop, kPitch, to);
        // The colour goes by the parity of the row. The riser built with it leans inward by 0.002,
        // from the tread's edge to the start of the next row.
        const std::uint32_t seat = tier % 2 == 0 ? 0x3c5c94 : 0x2c4474;
        // The tread of a row, then its riser down to the next.
        model.add(lathe({{outer, top}, {inner + 0.002F, top}, {inner, step}}, 32),
                  matte(seat).with(mottled(0.004F, 0.25F)), oval);
    }
    model.add(cylinder(kInner, kPitch, 32), matte(0x4c9c3c).with(striped({1, 0, 0}, 0.016F, matte(0x3c8430))), oval);
    // The white lines of the pitch.
    return model.add(block({0.002F, 0.09F, 0.0015F}), matte(kWhite), at(0, 0, kPitch));
}

// Modern looks take the stadium and the Renaissance a palazzo; whatever is left falls through to
// the ancient arena at the end.
Model arena(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(yard({0.28F, 0.28F}, style.ground));
    if (look.isModern())
        return model.add(stadium(), scaled(1.05F));
    if (look.era == kRenaissance) {
        // The new age holds its games in a palazzo's court: arcaded wings round a sanded ring, a domed hall at its
        // head and a fountain in the ring.
        model.add(yard({0.18F, 0.16F}, 0xd8c49c), at(0, -0.02F, 0.003F));
        model.add(hall({0.26F, 0.06F, 0.075F}, look, Roof::Domed), at(0, 0.1F));
        // The loop mirrors a wing and its arcade about the court. The wings' inner walls are at
        // 0.105 - 0.0275 = 0.0775 from the middle, so arcades at 0.072 stand on the court side of
        // them.
        for (const float side : {-1.0F, 1.0F}) {
            model.add(hall({0.055F, 0.16F, 0.055F}, look), at(side * 0.105F, -0.03F));
            model.add(colonnade(0.14F, 0.035F, 6, style.trim), at(side * 0.072F, -0.03F) * turned(90));
        }
        // This row closes the court at the front, just beyond the ends of the wings at y -0.11.
        model.add(colonnade(0.15F, 0.03F, 7, style.trim), at(0, -0.115F));
        return model.add(fountain(0.022F), at(0, -0.02F)).add(flagpole(0.1F, kRed), at(0, 0.1F, 0.12F));
    }
    return model.add(models::arena(), scaled(0.85F)).add(flagpole(0.08F, kRed), at(0.1F, -0.1F, 0.06F));
}

// Two halls form an L round a planted green, with a tower over the rear hall and columns along its
// front.
Model university(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(lawn({0.28F, 0.28F}));
    model.add(hall({0.24F, 0.06F, 0.06F}, look), at(0, 0.09F));
    // The side hall reaches back to y 0.07 while the rear hall starts at 0.06, and this small
    // overlap joins them at the corner without a gap.
    model.add(hall({0.06F, 0.18F, 0.06F}, look), at(-0.09F, -0.02F));
    model.add(tower(0.04F, look.isModern() ? 0.16F : 0.14F, look), at(0.0F, 0.09F));
    // The patch covers x from -0.02 to 0.1 and y from -0.1 to 0.02, clear of both halls, so that
    // no tree grows through a wall.
    model.add(trees({0.12F, 0.12F}, 4, look, 11), at(0.04F, -0.04F));
    if (look.era >= kRenaissance)
        model.add(cupola(0.03F, look), at(-0.09F, -0.02F, 0.08F));
    return model.add(colonnade(0.12F, 0.05F, 7, style.trim), at(0.0F, 0.055F));
}

Model worldAssembly(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(yard({0.28F, 0.28F}, style.ground));
    if (look.isModern()) {
        // The tall slab and the low round chamber overlap on purpose of plan: the chamber's radius
        // of 0.09 carries it into the slab's front corner, so they read as one building.
        model.add(glassBlock({0.08F, 0.16F, 0.3F}, look), at(0.02F, 0.04F));
        // The profile closes at radius 0, which gives the chamber its shallow roof without a
        // separate lid.
        model.add(lathe({{0.09F, 0}, {0.09F, 0.03F}, {0.05F, 0.05F}, {0, 0.055F}}, 24), matte(kWhite),
                  at(-0.04F, -0.06F));
    } else {
        model.add(hall({0.22F, 0.16F, 0.08F}, look, Roof::Flat), at(0, 0.02F));
        model.add(cupola(0.05F, look), at(0, 0.02F, 0.08F));
        model.add(colonnade(0.16F, 0.07F, 8, style.trim), at(0, -0.07F));
    }
    // The pole's number picks its flag, so the five colours and the loop's bound belong together.
    // The poles run from x -0.1 to 0.1 along the front edge.
    for (int pole = 0; pole < 5; ++pole)
        model.add(flagpole(0.07F, std::array{kRed, 0x2c5cb8U, kGreen, 0xe8c040U, kWhite}[pole]),
                  at(-0.1F + 0.05F * pole, -0.12F));
    return model;
}

Model royalAcademy(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(yard({0.28F, 0.28F}, style.ground));
    model.add(hall({0.2F, 0.12F, 0.08F}, look), at(0, 0.05F));
    model.add(colonnade(0.16F, 0.075F, 8, style.trim), at(0, -0.02F));
    model.add(cupola(0.04F, look), at(0, 0.05F, 0.1F));
    // The statue and the fountain stand at equal distances either side of the middle, in front of
    // the columns, which leaves the way to the door open.
    model.add(statue(0.05F, kBronze), at(-0.06F, -0.09F));
    return model.add(fountain(0.025F), at(0.06F, -0.09F));
}

// Monuments, the same everywhere

Model hallOfHeroes()
{
    // The monuments from here to atomicProject take no look at all, so an era or culture can't
    // change them.
    Model model;
    model.add(frustum({0.11F, 0.11F}, {0.1F, 0.1F}, 0.015F), stoneOf(0xd8d0c0));
    model.add(colonnade(0.09F, 0.06F, 5, kWhite), at(0, -0.03F, 0.015F));
    model.add(colonnade(0.09F, 0.06F, 5, kWhite), at(0, 0.03F, 0.015F));
    model.add(models::roofOver({0.1F, 0.08F}, {kWhite, 0xd8c8a8, Roof::Gabled}), at(0, 0, 0.08F));
    // The statue stands on the plinth between the two rows of columns, and at 0.035 it fits below
    // the roof at 0.08.
    return model.add(statue(0.035F, kGold), at(0, 0, 0.015F));
}

Model hallOfRecords()
{
    Model model;
    model.add(frustum({0.1F, 0.1F}, {0.09F, 0.09F}, 0.015F), stoneOf(0xc8b898));
    model.add(scene::block({0.08F, 0.08F, 0.09F}), stoneOf(0xd8c8a8), at(0, 0, 0.015F));
    // The layers add up without gaps: a plinth of 0.015, a block of 0.09, and so a cap from 0.105
    // that narrows to a small flat top.
    model.add(frustum({0.085F, 0.085F}, {0.02F, 0.02F}, 0.04F), stoneOf(0xd8c8a8), at(0, 0, 0.105F));
    // The doorway is a dark slab, centred 0.001 before the block's front at -0.04 so that it shows
    // on the wall.
    return model.add(scene::block({0.02F, 0.004F, 0.04F}), models::darkness(), at(0, -0.041F, 0.015F));
}

Model medicalCorps()
{
    Model model;
    model.add(plainBlock({0.09F, 0.07F, 0.06F}, kWhite, 0xa8b0b0, Roof::Gabled), at(0, 0.01F));
    model.add(models::tent(0.02F, 0xe8e4d8), at(-0.035F, -0.035F));
    // The same sign as the hospital's, set 0.001 before this front wall at 0.01 - 0.035 = -0.025.
    // Both bars are centred at height 0.038.
    model.add(scene::block({0.02F, 0.004F, 0.006F}), glowing(kRed), at(0, -0.026F, 0.035F));
    return model.add(scene::block({0.006F, 0.004F, 0.02F}), glowing(kRed), at(0, -0.026F, 0.028F));
}

Model terracottaArmy()
{
    Model model;
    model.add(yard({0.12F, 0.12F}, 0xa87c58));
    // Sixteen figures in ranks 0.027 apart, from -0.04 to 0.041 both ways, which fills the yard
    // and leaves a border of about 0.02.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Vec2 place{-0.04F + 0.027F * column, -0.04F + 0.027F * row};
            model.add(limb({0, 0, 0}, {0, 0, 0.022F}, 0.005F, 0.004F), matte(0xb86c48), at(place.x, place.y));
            model.add(sphere(0.004F), matte(0xb86c48), at(place.x, place.y, 0.027F));
        }
    }
    return model;
}

Model triumphalArch()
{
    return Model().add(models::triumphalArch(), scaled(0.9F));
}

Model billOfRights()
{
    Model model;
    model.add(frustum({0.1F, 0.1F}, {0.09F, 0.09F}, 0.012F), stoneOf(0xe0d8c8));
    model.add(models::house({0.07F, 0.06F, 0.07F}, {0xc86848, 0xf0f0f0, Roof::Hipped, Facade::Windowed}),
              at(0, 0.01F, 0.012F));
    // The look is given as bare numbers, era 1 and culture 1, so the tower stays the same in every
    // city. If the eras or cultures were renumbered, this would change without a warning.
    model.add(tower(0.02F, 0.06F, {1, 1}), at(0, 0.01F, 0.08F));
    return model.add(flagpole(0.09F, 0x2c4c9c), at(0.04F, -0.04F));
}

Model primeMeridian()
{
    Model model;
    model.add(lawn({0.12F, 0.12F}));
    // The style names no facade here, so the house keeps the default one.
    model.add(models::house({0.06F, 0.06F, 0.05F}, {0xc87858, 0x707478, Roof::Flat}), at(0, 0.02F));
    model.add(dome(0.022F, 0.025F), glossy(0x58907c, 0.3F), at(0, 0.02F, 0.05F));
    // The line itself, of brass across the lawn.
    return model.add(scene::block({0.003F, 0.12F, 0.002F}), metal(kGold), at(0.035F, 0, 0.003F));
}

Model atomicProject()
{
    Model model;
    model.add(yard({0.12F, 0.12F}, 0x9c9890));
    model.add(dome(0.045F, 0.06F), matte(kConcrete), at(0, 0.01F));
    model.add(plainBlock({0.03F, 0.05F, 0.03F}, 0xb8b4ac, 0x707070, Roof::Flat), at(0.04F, -0.035F));
    return model.add(smokestack(0.1F, 0xb8b4ac), at(-0.04F, -0.04F));
}

Model houseOfWisdom(const Look& look)
{
    Model model;
    // A plan 0.44 long in x and one plot wide, unlike the palace, whose length lies along y.
    model.add(yard({0.44F, 0.12F}, 0xc8b088));
    // Era and culture are fixed, so the building looks the same wherever it stands; the city's own
    // look reaches only the trees.
    model.add(hall({0.36F, 0.1F, 0.07F}, {kRenaissance, static_cast<int>(Culture::MidEastern)}, Roof::Flat), at(0, 0));
    for (const float x : {-0.12F, 0.0F, 0.12F})
        model.add(cupola(0.035F, {kRenaissance, static_cast<int>(Culture::MidEastern)}), at(x, 0, 0.07F));
    // The scale is applied first and the move after it, so the minaret shrinks about its own foot
    // and still stands at x 0.18.
    model.add(models::minaret(0xf0e4c8, 0x28b0c0), at(0.18F, -0.04F) * scaled(0.7F));
    return model.add(trees({0.3F, 0.02F}, 4, look, 23), at(0, -0.07F));
}

// By culture

Model temple(const Look& look)
{
    Model model;
    model.add(yard({kLot, kLot}, look.style().ground));
    // Each culture returns its own landmark, scaled down to one plot. There is no default, so that
    // a compiler can warn here when a culture is added to the list.
    switch (static_cast<Culture>(look.culture)) {
    case Culture::American: return model.add(models::stepPyramid(0xc8c0a4, 0xb04830), scaled(0.4F));
    case Culture::European: return model.add(models::cathedral(), scaled(0.4F));
    case Culture::Roman: return model.add(models::columnedTemple(), scaled(0.38F));
    case Culture::MidEastern: return model.add(models::ziggurat(), scaled(0.4F));
    case Culture::Asian: return model.add(models::pagoda(3, 0x6c8c84), scaled(0.5F));
    }
    // Reached only when the culture is none of the five; the result is then the bare yard.
    return model;
}

Model greatShrine(const Look& look)
{
    Model model;
    model.add(yard({kLot, kLot}, look.style().ground));
    // Built like the temple's choice, but with other landmarks or, for the Americans, other
    // colours and a totem pole, so that the two don't look alike in one city.
    switch (static_cast<Culture>(look.culture)) {
    case Culture::American:
        model.add(models::stepPyramid(0xe0d8c0, 0x40a090), scaled(0.45F));
        return model.add(models::totemPole(), at(0.045F, -0.045F) * scaled(0.6F));
    case Culture::European: return model.add(models::bellTower(0xb8b4ac, 0x566680), scaled(0.5F));
    case Culture::Roman: return model.add(models::domedHall(0xf0e8d8, 0xb85030, 0xd05c30), scaled(0.42F));
    case Culture::MidEastern: return model.add(models::mosque(0xf0e4c8, 0x28b0c0), scaled(0.42F));
    case Culture::Asian: return model.add(models::palaceHall(0xe8b030), scaled(0.42F));
    }
    return model;
}

Model grandOpera(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(yard({kLot, kLot}, style.ground));
    model.add(hall({0.1F, 0.08F, 0.07F}, look), at(0, 0.01F));
    model.add(colonnade(0.09F, 0.06F, 6, style.trim), at(0, -0.035F));
    // Cupola and statue share x 0 and y 0.015, so the gilt figure at 0.14 crowns the cupola. Move
    // them together.
    model.add(cupola(0.03F, look), at(0, 0.015F, 0.09F));
    return model.add(statue(0.03F, kGold), at(0, 0.015F, 0.14F));
}

Model grandArsenal(const Look& look)
{
    Model model;
    model.add(yard({kLot, kPlot + kLot}, 0x9c9078));
    model.add(hall({0.1F, 0.24F, 0.06F}, look), at(0, 0.02F));
    // The tower is centred on the hall's front wall, at 0.02 - 0.12 = -0.1, so half of it stands
    // forward as a gatehouse.
    model.add(tower(0.03F, 0.11F, look), at(-0.02F, -0.1F));
    for (int gun = 0; gun < 3; ++gun)
        model.add(rod({0, 0, 0.008F}, {0.03F, -0.01F, 0.012F}, 0.004F, 0.003F), metal(0x484c50),
                  at(0.02F, -0.02F + 0.04F * gun));
    return model.add(flagpole(0.08F, kRed), at(0.045F, -0.1F));
}

Model vaccineInstitute(const Look& look)
{
    Model model;
    model.add(yard({kPlot + kLot, kLot}, look.style().ground));
    model.add(hall({0.22F, 0.08F, 0.07F}, look, Roof::Flat), at(0, 0.005F));
    // The domes sit at 0.07, the top of the flat-roofed hall, and equally far from its middle.
    // Their colour is the culture's own cupola colour.
    model.add(dome(0.03F, 0.03F), glossy(look.style().cupola, 0.3F), at(-0.06F, 0.005F, 0.07F));
    model.add(dome(0.03F, 0.03F), glossy(look.style().cupola, 0.3F), at(0.06F, 0.005F, 0.07F));
    // The hospital's sign again, 0.001 before this hall's front at 0.005 - 0.04 = -0.035, both
    // bars centred at 0.053.
    model.add(scene::block({0.02F, 0.004F, 0.006F}), glowing(kRed), at(0, -0.036F, 0.05F));
    return model.add(scene::block({0.006F, 0.004F, 0.02F}), glowing(kRed), at(0, -0.036F, 0.043F));
}

Model summerPalace(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(lawn({0.28F, 0.28F}));
    // Three halls make a court open at the front. The rear one starts at y 0.03 and the side ones
    // reach back to 0.04, so their corners join.
    model.add(hall({0.18F, 0.08F, 0.06F}, look), at(0, 0.07F));
    model.add(hall({0.06F, 0.12F, 0.05F}, look), at(-0.09F, -0.02F));
    model.add(hall({0.06F, 0.12F, 0.05F}, look), at(0.09F, -0.02F));
    // The water is a copy that isn't const, since its mirror has to be set by hand after the
    // glossy finish is made.
    Material water = glossy(0x58a0c0, 0.6F);
    water.finish.mirror = 0.35F;
    // The pool is 0.1 wide and the side halls leave 0.12 between them, so a strip of lawn 0.01
    // wide stays on either side.
    model.add(scene::block({0.1F, 0.08F, 0.004F}), water, at(0, -0.04F));
    model.add(trees({0.24F, 0.04F}, 4, look, 31), at(0, -0.11F));
    return model.add(tower(0.03F, 0.09F, look), at(0, 0.07F, 0.06F)).add(flagpole(0.05F, style.cupola), at(0.1F, 0.1F));
}

Model greatPlayhouse(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(yard({0.28F, 0.28F}, style.ground));
    // Tiers of seats in a half round, open toward the stage.
    const Material seats =
        stoneOf(style.stone).with(striped({0, 0, 1}, 0.008F, matte(kit::rgb(style.stone) * 0.7F), 0.3F));
    // The bowl is one curved sheet, described by a function of two fractions: how far round the
    // half circle, and how far up the slope from the front seats to the back.
    Mesh tiers = surface(16, 4, [](float around, float up) {
        // The angle runs from a quarter turn to three quarters, the half with negative x, so the
        // open side faces the stage at x 0.1. Halfway round and at the top, the point is (-0.12,
        // 0, 0.055).
        const float angle = kit::kPi * (0.5F + around);
        const float radius = kit::mix(0.05F, 0.12F, up);
        return Vec3{radius * std::cos(angle), radius * std::sin(angle), 0.055F * up};
    });
    model.add(tiers, seats, at(0.02F, 0.02F));
    model.add(scene::block({0.03F, 0.16F, 0.05F}), stoneOf(style.stone), at(0.1F, 0.02F));
    // The row is turned to run along y, and stands just before the stage wall's face at 0.1 -
    // 0.015 = 0.085, on the side of the seats.
    model.add(colonnade(0.14F, 0.04F, 8, style.trim), at(0.082F, 0.02F) * turned(90));
    return model.add(hall({0.12F, 0.05F, 0.06F}, look), at(0.0F, -0.1F));
}

Model holyCity(const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(yard({0.28F, 0.28F}, style.ground));
    // The temples' and shrines' landmarks return here at about twice the scale, for a square of
    // four plots. The cases break instead of returning, as several add a second part first.
    switch (static_cast<Culture>(look.culture)) {
    case Culture::American: model.add(models::stepPyramid(0xece4cc, 0xc83c28), scaled(0.8F)); break;
    case Culture::European:
        model.add(models::cathedral(), scaled(0.85F));
        // The lesser tower is put at the front right corner, where the great building behind
        // doesn't hide it. The Middle Eastern and Asian cities do the same.
        model.add(models::bellTower(0xaaa69c, 0x566680), at(0.1F, -0.1F) * scaled(0.6F));
        break;
    case Culture::Roman:
        model.add(models::domedHall(0xf0e8d8, 0xb85030, 0xd05c30), scaled(0.8F));
        model.add(colonnade(0.24F, 0.05F, 12, kWhite), at(0, -0.12F));
        break;
    case Culture::MidEastern:
        model.add(models::mosque(0xf0e4c8, 0xe8b830), scaled(0.85F));
        model.add(models::minaret(0xf0e4c8, 0xe8b830), at(0.11F, -0.11F) * scaled(0.7F));
        break;
    case Culture::Asian:
        model.add(models::palaceHall(0xe8b030), scaled(0.75F));
        model.add(models::pagoda(5, 0xc04828), at(0.1F, -0.1F) * scaled(0.7F));
        break;
    }
    return model;
}

// The palace's middle, three plots long in y. Stage 0 is a timber hall that ignores the look; from
// stage 1 the stone palace grows, each stage keeping what the one before had.
Model palaceHall(int stage, const Look& look)
{
    Model model;
    if (stage == 0) {
        // A chieftain's hall of timber within a stockade.
        model.add(yard({kLot, 0.44F}, 0xa89468));
        model.add(models::house({0.1F, 0.3F, 0.05F}, {0xb08c58, 0xc8a860, Roof::Thatch, Facade::Timbered}), turned(90));
        return model.add(flagpole(0.08F, kRed), at(0.04F, -0.18F));
    }
    const Style& style = look.style();
    // Everything above the plinth is measured from this height, which is 0.065 at stage 1, 0.08 at
    // stage 2 and 0.095 at stage 3. There is no upper limit: a later stage would just be taller.
    const float height = 0.05F + 0.015F * static_cast<float>(stage);
    // Where public buildings are domed, the hall's own domes stand in for the cupola.
    const bool domed = style.roof == Roof::Domed;
    model.add(yard({0.14F, 0.46F}, style.ground));
    model.add(frustum({0.13F, 0.42F}, {0.125F, 0.41F}, 0.012F), stoneOf(style.stone));
    model.add(hall({0.1F, 0.38F, height}, look), at(0, 0, 0.012F) * turned(0));
    // The row follows the palace up: its height is four fifths of the hall's, and it has 12, 14
    // and 16 columns at stages 1 to 3 over an unchanged length of 0.3.
    model.add(colonnade(0.3F, height * 0.8F, 10 + 2 * stage, style.trim), at(-0.055F, 0, 0.012F) * turned(90));
    if (stage >= 2 && !domed)
        model.add(cupola(0.035F, look), at(0, 0, height + 0.02F));
    // The towers stand on the ground at y -0.17 and 0.17, just inside the ends of the hall at
    // 0.19, and rise 0.07 beyond the height of its walls.
    if (stage >= 3) {
        model.add(tower(0.03F, height + 0.07F, look), at(0, -0.17F));
        model.add(tower(0.03F, height + 0.07F, look), at(0, 0.17F));
    }
    return model.add(flagpole(0.06F, kRed), at(0, 0, height + 0.04F));
}

// A wing for one plot that follows the same stages as the hall: a hut and fire at 0, a stone wing
// from 1, then trees at 2 and a fountain at 3.
Model palaceWing(int stage, const Look& look)
{
    Model model;
    if (stage == 0) {
        model.add(yard({kLot, kLot}, 0xa89468));
        model.add(models::roundHut(0.03F, 0xc8a878, 0xc8a860));
        return model.add(models::campfire(), at(0.04F, -0.04F));
    }
    // The wing starts lower and gains less at each stage, 0.012 against the hall's 0.015, so it
    // stays below the middle: 0.076 against 0.095 at stage 3.
    const float height = 0.04F + 0.012F * static_cast<float>(stage);
    model.add(yard({kLot, kLot}, look.style().ground));
    model.add(hall({0.1F, 0.1F, height}, look));
    if (stage >= 2)
        model.add(trees({0.03F, 0.1F}, 2, look, 41), at(0.05F, 0));
    if (stage >= 3)
        model.add(fountain(0.015F), at(-0.045F, -0.045F));
    return model;
}

} // namespace

// The centre is half the footprint's extent, with depth along x and the row along y. A pair is one
// plot deep and two along, so its centre is (0.5, 1) plots; a triple's is (0.5, 1.5).
Vec3 footprintCentre(Footprint kind)
{
    switch (kind) {
    case Footprint::Pair: return {0.5F * kPlot, kPlot, 0};
    case Footprint::Triple: return {0.5F * kPlot, 1.5F * kPlot, 0};
    case Footprint::Deep: return {kPlot, 0.5F * kPlot, 0};
    case Footprint::Square: return {kPlot, kPlot, 0};
    case Footprint::DeepTriple: return {1.5F * kPlot, 0.5F * kPlot, 0};
    // The single plot comes here, and so would a footprint that has no case of its own.
    default: return {0.5F * kPlot, 0.5F * kPlot, 0};
    }
}

// Some builders get the city's look, others the plain one, and the monuments none. Passing look
// instead of plain is what makes a building differ from culture to culture within an era.
Model plotImprovement(int slot, const Look& look)
{
    const Look plain = common(look.era);
    Model model;
    switch (slot) {
    case 1: model = barracks(look); break;
    case 2: model = granary(plain); break;
    case 3: model = temple(look); break;
    case 4: model = marketplace(look); break;
    case 5: model = library(plain); break;
    case 6: model = courthouse(plain); break;
    case 9: model = bank(plain); break;
    case 10: model = greatShrine(look); break;
    case 11: model = university(plain); break;
    case 12: model = arena(plain); break;
    case 13: model = factory(plain); break;
    case 14: model = robotWorks(plain); break;
    case 15: model = recycling(plain); break;
    case 16: model = coalPlant(plain); break;
    case 19: model = hospital(plain); break;
    case 20: model = laboratory(plain); break;
    case 21: model = airDefences(plain); break;
    case 22: model = metro(plain); break;
    case 28: model = constabulary(plain); break;
    case 34: model = houseOfWisdom(look); break;
    case 37: model = terracottaArmy(); break;
    case 38: model = grandArsenal(look); break;
    case 39: model = grandOpera(look); break;
    case 41: model = holyCity(look); break;
    case 42: model = royalAcademy(plain); break;
    case 43: model = greatPlayhouse(look); break;
    case 44: model = worldAssembly(plain); break;
    case 46: model = primeMeridian(); break;
    case 48: model = billOfRights(); break;
    case 49: model = vaccineInstitute(look); break;
    case 50: model = hallOfRecords(); break;
    case 51: model = atomicProject(); break;
    case 52: model = triumphalArch(); break;
    case 54: model = hallOfHeroes(); break;
    case 55: model = stockExchange(plain); break;
    case 56: model = summerPalace(look); break;
    case 57: model = warCollege(plain); break;
    case 59: model = secretService(plain); break;
    case 62: model = greatFoundry(plain); break;
    case 63: model = medicalCorps(); break;
    // The slot numbers have gaps, and a number in a gap stops the build here with its value in the
    // message instead of giving an empty plot.
    default: throw std::invalid_argument("no model for improvement " + std::to_string(slot));
    }
    // The centre comes from the slot's footprint, not from the model's size. A new improvement
    // thus needs both a case above and a footprint that fits its plan, or it will stand off its
    // plots.
    return Model().add(model, at(footprintCentre(footprintOf(slot))));
}

// Hall and wing are separate models, each with the corner of its own plots as the origin. The hall
// takes a row of three plots and the wing a single one, to match the yards they lay.
Model palace(int stage, const Look& look, bool wing)
{
    if (wing)
        return Model().add(palaceWing(stage, look), at(footprintCentre(Footprint::Single)));
    return Model().add(palaceHall(stage, look), at(footprintCentre(Footprint::Triple)));
}

} // namespace city_view
