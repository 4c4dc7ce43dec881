/*
 * Builds the small pieces that larger buildings are put together from, each as a Model assembled
 * mesh by mesh upward from the ground plane and returned by value. A Look is resolved by style()
 * to one entry of a constant table, and the pieces that take a Look draw their colours, roof or
 * tree from that entry; the others are given a colour or have fixed ones. Pieces nest, as when a
 * tower carries a cupola on top. Nothing is kept between calls, so they can be made in any order,
 * and scattered or lumpy shapes get explicit seeds.
 */
#include "assets/city_view/parts.h"

namespace city_view {
namespace {

using namespace scene;
using models::Facade;
using models::Roof;
using models::Tree;

// Colours here are packed as 0xRRGGBB. The ancient Roman entry uses this one for both stone and
// trim, so its columns match its walls.
constexpr std::uint32_t kMarble = 0xf2eee4;
// Goes into the glazing that glassBlock falls back on when a style brings none of its own.
constexpr std::uint32_t kConcrete = 0xd8d6d0;

// By culture, then era.
const std::array<std::array<Style, 4>, kCultureCount> kStyles{{
    {{
        {{{{0xf0e4c8, 0xd8b868, Roof::Thatch, Facade::Plain},
           {0xd8a070, 0xc8a050, Roof::Thatch, Facade::Plain},
           {0xe8d4b0, 0xb89048, Roof::Flat, Facade::Plain}}},
         0xc8bca0,
         0x58a090,
         0xb8a078,
         Roof::Flat,
         0x40a090,
         0xb09870,
         Tree::Rainforest,
         {}},
        // Adobe in ochre and red earth, under thatch or clay tiles, so that these towns never read as the white
        // cubes and domes of the Middle East.
        {{{{0xd8a878, 0x9c7444, Roof::Thatch, Facade::Plain},
           {0xe8d0a8, 0xa84c30, Roof::Hipped, Facade::Windowed},
           {0xc07850, 0x8c6a3c, Roof::Thatch, Facade::Windowed}}},
         0xc8b898,
         0x2c9c94,
         0xa84c30,
         Roof::Flat,
         0xe8b838,
         0xc8b088,
         Tree::Rainforest,
         {}},
        {{{{0xf0ece0, 0x58785c, Roof::Gabled, Facade::Windowed},
           {0xa8c0cc, 0x6c645c, Roof::Gabled, Facade::Windowed},
           {0xe8d494, 0x8c5040, Roof::Gabled, Facade::Windowed}}},
         0xf4f2ea,
         0xffffff,
         0x788078,
         Roof::Hipped,
         0xf8f8f4,
         0xa09884,
         Tree::Broadleaf,
         {0xe0d0b0, 0x485468, {0.5F, 0.6F}}},
        {{{{0xf0ece0, 0x6c7478, Roof::Hipped, Facade::Windowed},
           {0xb87058, 0x807c78, Roof::Flat, Facade::Windowed},
           {0xd8d4cc, 0x5c6064, Roof::Flat, Facade::Windowed}}},
         0xe0dcd0,
         0xc8ccd4,
         0x6c7074,
         Roof::Flat,
         0xc8d0d8,
         0x8c8a86,
         Tree::Broadleaf,
         {0xc8ccd4, 0x38485c, {0.5F, 1}}},
    }},
    {{
        {{{{0xe0d0a8, 0xc8a860, Roof::Steep, Facade::Timbered},
           {0xb88c58, 0x8c6440, Roof::Steep, Facade::Timbered},
           {0xd8c8a0, 0xb89858, Roof::Thatch, Facade::Plain}}},
         0xb8b0a0,
         0x8c6440,
         0x7c5c3c,
         Roof::Steep,
         0xc8a040,
         0xa89468,
         Tree::Pine,
         {}},
        {{{{0xf0e4c8, 0x9c4430, Roof::Steep, Facade::Timbered},
           {0xe8d8b0, 0x74503c, Roof::Steep, Facade::Timbered},
           {0xf0e4c8, 0x606c84, Roof::Steep, Facade::Windowed}}},
         0xb8b4ac,
         0xd8d4cc,
         0x566680,
         Roof::Steep,
         0x5c7888,
         0xa09884,
         Tree::Broadleaf,
         {}},
        {{{{0xc86848, 0x6c7a90, Roof::Gabled, Facade::Windowed},
           {0xb05840, 0x5c6674, Roof::Gabled, Facade::Windowed},
           {0xdcc8a0, 0x6c7a90, Roof::Steep, Facade::Windowed}}},
         0xc8b8a0,
         0xe8e0d0,
         0x5c6674,
         Roof::Steep,
         0x58907c,
         0x948c80,
         Tree::Broadleaf,
         {0xd8ccb8, 0x404c5c, {0.45F, 0.6F}}},
        // Rendered fronts, brick and concrete side by side, so that a modern street is not one white block.
        {{{{0xe4d4b4, 0x566274, Roof::Steep, Facade::Windowed},
           {0xb0644a, 0x4c5058, Roof::Flat, Facade::Windowed},
           {0xd8c49c, 0x44505c, Roof::Flat, Facade::Windowed}}},
         0xd8d8d4,
         0xe8e8e4,
         0x566274,
         Roof::Flat,
         0xb8c4cc,
         0x7c7e80,
         Tree::Broadleaf,
         {0xc8d4dc, 0x3874b0, {0.82F, 0.75F}}},
    }},
    {{
        {{{{0xf4eee0, 0xd06838, Roof::Hipped, Facade::Plain},
           {0xece0c8, 0xc05830, Roof::Gabled, Facade::Plain},
           {0xf0dcc0, 0xc86040, Roof::Hipped, Facade::Plain}}},
         kMarble,
         kMarble,
         0xc85c34,
         Roof::Gabled,
         0xd8b048,
         0xc8b890,
         Tree::Poplar,
         {}},
        {{{{0xecd4a0, 0xb85030, Roof::Hipped, Facade::Windowed},
           {0xe4b880, 0xa84c30, Roof::Gabled, Facade::Windowed},
           {0xf4ead4, 0xc86038, Roof::Hipped, Facade::Windowed}}},
         0xf0e8d8,
         0xf8f4ec,
         0xb85030,
         Roof::Hipped,
         0xd05c30,
         0xb8a480,
         Tree::Poplar,
         {}},
        {{{{0xf0d090, 0xb05434, Roof::Hipped, Facade::Windowed},
           {0xe8b0a0, 0xa04c34, Roof::Hipped, Facade::Windowed},
           {0xf0e8d8, 0xb86040, Roof::Hipped, Facade::Windowed}}},
         0xe8dcc0,
         0xf8f4ec,
         0xa85434,
         Roof::Hipped,
         0x58b098,
         0xa89c84,
         Tree::Poplar,
         {0xf6f2e8, 0x4c7c9c, {0.5F, 0.55F}}},
        {{{{0xf6f2e8, 0xd06838, Roof::Hipped, Facade::Windowed},
           {0xf0d8a8, 0xc05830, Roof::Hipped, Facade::Windowed},
           {0xe8e4dc, 0x8c8c88, Roof::Flat, Facade::Windowed}}},
         0xf0ece4,
         0xffffff,
         0xc05830,
         Roof::Flat,
         0xd8dcdc,
         0x98948c,
         Tree::Poplar,
         {0xf6f2e8, 0x4c7c9c, {1, 0.45F}}},
    }},
    {{
        {{{{0xecd4a4, 0xb88050, Roof::Flat, Facade::Plain},
           {0xd0a068, 0xf0e0b8, Roof::Flat, Facade::Plain},
           {0xe4c894, 0xc8a070, Roof::Flat, Facade::Plain}}},
         0xd8b880,
         0x2c68c0,
         0xc8a070,
         Roof::Flat,
         0x2c68c0,
         0xb89c70,
         Tree::Palm,
         {}},
        {{{{0xf4ecd8, 0xd8c49c, Roof::Flat, Facade::Plain},
           {0xe4c898, 0xf8f4e8, Roof::Domed, Facade::Plain},
           {0xf4ecd8, 0x38b0b8, Roof::Domed, Facade::Windowed}}},
         0xf0e4c8,
         0x28b0c0,
         0x28b0c0,
         Roof::Domed,
         0x28b0c0,
         0xb8a07c,
         Tree::Palm,
         {}},
        {{{{0xdcc090, 0xa89070, Roof::Flat, Facade::Windowed},
           {0xece0c4, 0x8894a0, Roof::Domed, Facade::Windowed},
           {0xc8a070, 0xd8c8a8, Roof::Flat, Facade::Windowed}}},
         0xe8dcc4,
         0xf0e8d4,
         0xe8b830,
         Roof::Domed,
         0xe8b830,
         0xa89070,
         Tree::Palm,
         {0xe8ecec, 0x38a8b8, {0.5F, 0.6F}}},
        {{{{0xf4ecd8, 0xc8b898, Roof::Flat, Facade::Windowed},
           {0xe8d4a8, 0x38b0b8, Roof::Domed, Facade::Windowed},
           {0xf0e8dc, 0xb8ac98, Roof::Flat, Facade::Windowed}}},
         0xf4f0e4,
         0xc8a040,
         0x38b0b8,
         Roof::Flat,
         0xc8a040,
         0x948c7c,
         Tree::Palm,
         {0xe8ecec, 0x38a8b8, {1, 0.7F}}},
    }},
    {{
        {{{{0xf0e0b8, 0xc8a060, Roof::Swept, Facade::Timbered},
           {0xe8d4a8, 0x8c5c40, Roof::Swept, Facade::Pillared},
           {0xe8dcc0, 0x6c8c84, Roof::Swept, Facade::Timbered}}},
         0xd8c8a8,
         0xb02c1c,
         0x6c8c84,
         Roof::Swept,
         0xe0b040,
         0xa89068,
         Tree::Pine,
         {}},
        {{{{0xf0e8d8, 0x4c6080, Roof::Swept, Facade::Pillared},
           {0xf0e8d8, 0x586470, Roof::Swept, Facade::Timbered},
           {0xe8dcc8, 0x3c8c68, Roof::Swept, Facade::Pillared}}},
         0xe8e0d0,
         0xb02c1c,
         0xe8b030,
         Roof::Swept,
         0xe8b030,
         0xb0a488,
         Tree::Pine,
         {}},
        {{{{0xd8d0c0, 0x687480, Roof::Swept, Facade::Windowed},
           {0xc87858, 0x8c8478, Roof::Flat, Facade::Windowed},
           {0xf0e8d4, 0x5c6070, Roof::Swept, Facade::Windowed}}},
         0xe8e4dc,
         0xb02c1c,
         0x5c6070,
         Roof::Swept,
         0xc04828,
         0x948c80,
         Tree::Pine,
         {0xd0e0d8, 0x389884, {0.6F, 0.6F}}},
        {{{{0xe8e8e4, 0x3c6c9c, Roof::Swept, Facade::Windowed},
           {0xe8e0d0, 0xb84430, Roof::Swept, Facade::Windowed},
           {0xd8dcdc, 0x586880, Roof::Flat, Facade::Windowed}}},
         0xe8e8e4,
         0xc84840,
         0x3c6c9c,
         Roof::Flat,
         0xc84840,
         0x7c7e80,
         Tree::Pine,
         {0xd0e0d8, 0x389884, {0.85F, 0.75F}}},
    }},
}};

} // namespace

// Any negative culture takes the fallback: era 1 with culture -1 gives the Roman entry, era 2 the
// European one. A culture past the end is held at the last row, so 7 reads as 4. The result refers
// into the constant table and is not a copy.
const Style& Look::style() const
{
    // What looks the same everywhere is built as around the Mediterranean before industry, and as in Europe since.
    const int builder = culture >= 0        ? std::min(culture, kCultureCount - 1)
                        : era < kIndustrial ? static_cast<int>(Culture::Roman)
                                            : static_cast<int>(Culture::European);
    // The rows are found by number alone, so their order in the table must follow the Culture enum
    // and the order within a row must follow the era constants. Clamping keeps an era such as -1
    // or 9 inside the four entries.
    return kStyles[builder][std::clamp(era, 0, 3)];
}

// The one place where pieces get their stone finish from a plain colour, so a change here reaches
// towers, chimneys, plinths and basins alike.
Material stoneOf(std::uint32_t colour)
{
    return models::stonework(colour);
}

// A roof passed in replaces only the shape; stone and roofing colours still come from the style. A
// domed hall is not left to models::house but made here as a flat-roofed house with domes set on
// it.
Model hall(Vec3 size, const Look& look, std::optional<Roof> roof)
{
    const Style& style = look.style();
    const Roof kind = roof.value_or(style.roof);
    if (kind != Roof::Domed)
        return models::house(size, {style.stone, style.roofing, kind, Facade::Windowed});
    // Domes sized by the hall's short side, so that a long hall gets a row of them and not one that overhangs it.
    Model model = models::house(size, {style.stone, style.stone, Roof::Flat, Facade::Windowed});
    // Taking the shorter and longer side, whichever way the hall lies, lets the same dome sizes
    // serve halls along x and along y.
    const float breadth = std::min(size.x, size.y);
    const float length = std::max(size.x, size.y);
    // Unit vector along the longer side, on which the outer domes are placed. A square hall counts
    // as lying along x, which has no effect because it gets only the middle dome.
    const Vec2 axis = size.x >= size.y ? Vec2{1, 0} : Vec2{0, 1};
    const Material tiles = glossy(style.cupola, 0.35F);
    model.add(dome(breadth * 0.36F, breadth * 0.42F, 16), tiles, at(0, 0, size.z));
    // From twice the breadth on there is room for three domes. At exactly that ratio the outer
    // ones just touch the middle one: their centres lie 0.6 breadths out, and the radii are 0.36
    // and 0.24 breadths. A lower limit or larger radii would make them run into each other.
    if (length >= 2 * breadth) {
        // Keeps each outer dome 0.16 breadths inside the end wall. For a hall of 0.3 by 0.1 the
        // offset is 0.15 - 0.04 = 0.11, and the dome of radius 0.024 ends at 0.134, short of the
        // wall at 0.15.
        const float off = length / 2 - breadth * 0.4F;
        for (const float side : {-1.0F, 1.0F})
            model.add(dome(breadth * 0.24F, breadth * 0.28F, 12), tiles, at(Vec3{axis * (side * off), size.z}));
    }
    return model;
}

// The row is centred on the origin, with the first and last column axes at the ends of `length`.
// Five columns over 0.2 stand at -0.1, -0.05, 0, 0.05 and 0.1. With a count of zero only the beam
// is made.
Model colonnade(float length, float height, int count, std::uint32_t colour)
{
    Model model;
    // There is one gap fewer than there are columns. The lower bound of 1 avoids dividing by zero
    // for a single column, which then stands at the left end.
    const float step = length / static_cast<float>(std::max(count - 1, 1));
    for (int index = 0; index < count; ++index)
        model.add(cylinder(0.0065F, height, 8), matte(colour), at(-length / 2 + step * index, 0, 0));
    // Reaches 0.007 beyond the outer column axes, a little more than the column radius of 0.0065,
    // so the end columns stay wholly under the beam.
    model.add(block({length + 0.014F, 0.016F, 0.01F}), matte(colour), at(0, 0, height));
    return model;
}

// All parts scale with the radius, so callers choose just that. The drum is narrower than the
// dome, which therefore overhangs it slightly.
Model cupola(float radius, const Look& look)
{
    Model model;
    model.add(cylinder(radius * 0.9F, radius * 0.5F, 16), matte(look.style().stone));
    // Culture 3 is MidEastern, whose domes are taller than they are wide in radius. The number
    // must follow the enum if its order changes.
    model.add(dome(radius, radius * (look.culture == 3 ? 1.25F : 0.95F), 16), glossy(look.style().cupola, 0.35F),
              at(0, 0, radius * 0.5F));
    // Its foot is sunk into the dome so that no gap shows. The ordinary dome ends at 1.45 radii
    // and the tall one at 1.75, while the tip reaches 1.9, so it shows above both.
    model.add(cone(radius * 0.12F, radius * 0.5F, 6), metal(0xe8c050), at(0, 0, radius * 1.4F));
    return model;
}

// The colours go through style(), but the top is chosen from the raw culture. A culture of -1
// therefore gets Roman or European colours under the plain flat cap.
Model tower(float width, float height, const Look& look)
{
    const Style& style = look.style();
    Model model;
    model.add(block({width, width, height}), stoneOf(style.stone));
    // One dark block pushed right through the tower gives an opening on both x faces. The extra
    // 0.003 makes it stand 0.0015 proud of each face; without it the ends would lie in the plane
    // of the wall. It spans from 0.8 to 0.3 widths below the top, so the tower must be taller than
    // 0.8 widths.
    model.add(block({width + 0.003F, width * 0.4F, width * 0.5F}), models::darkness(), at(0, 0, height - width * 0.8F));
    switch (static_cast<Culture>(look.culture)) {
    case Culture::European:
        // A four-sided cone is a pyramid spire. The turn of 45 degrees lines its edges up with the
        // tower's corners, and 0.72 widths is just over the half diagonal of 0.707, so the spire
        // covers the whole top.
        model.add(cone(width * 0.72F, width * 2.2F, 4), matte(style.roofing), at(0, 0, height) * turned(45));
        break;
    case Culture::MidEastern: model.add(cupola(width * 0.5F, look), at(0, 0, height)); break;
    case Culture::Asian:
        // The roof is 1.3 widths across, which leaves eaves of 0.15 widths on every side.
        model.add(models::roofOver({width * 1.3F, width * 1.3F}, {style.stone, style.roofing, Roof::Swept}),
                  at(0, 0, height));
        break;
    case Culture::Roman:
        model.add(models::roofOver({width, width}, {style.stone, style.roofing, Roof::Hipped}), at(0, 0, height));
        break;
    // Takes in American towers as well as any culture number outside the enum. The slab juts out
    // 0.004 on each side as a cornice.
    default: model.add(block({width + 0.008F, width + 0.008F, 0.008F}), matte(style.trim), at(0, 0, height)); break;
    }
    return model;
}

Model yard(Vec2 size, std::uint32_t colour)
{
    return Model().add(block({size, 0.0015F}), matte(colour).with(mottled(0.02F, 0.12F)));
}

// Three layers all start at ground level and differ in height: kerb 0.0015, grass 0.0025, gravel
// 0.003. The higher one covers the lower, so the heights must stay distinct and in this order.
Model lawn(Vec2 size)
{
    Model model;
    model.add(block({size, 0.0015F}), matte(0xa49c88).with(mottled(0.01F, 0.15F)));
    // Leaves 0.006 of kerb showing along each edge. Both sides of the lawn must be longer than
    // 0.012, or the grass would get a negative size.
    const Vec2 inner = size - Vec2{0.012F};
    const Material mown = matte(0x5e8e3c).with(bumpy(0.003F, 0.5F)).with(mottled(0.012F, 0.22F));
    const Material grass = matte(0x6c9c48)
                               .with(striped({1, 0, 0}, 0.02F, mown, 0.5F))
                               .with(patched(kit::rgb(0x84a858), 0.015F, 0.2F))
                               .with(bumpy(0.003F, 0.6F))
                               .with(mottled(0.02F, 0.2F));
    model.add(block({inner, 0.0025F}), grass);
    const Material gravel = matte(0xc8b890).with(mottled(0.004F, 0.2F)).with(bumpy(0.002F, 0.4F));
    // The two walks cross in the middle at equal height, which does not show because they share
    // one material.
    model.add(block({inner.x, 0.012F, 0.003F}), gravel);
    model.add(block({0.012F, inner.y, 0.003F}), gravel);
    return model;
}

Model flagpole(float height, std::uint32_t cloth)
{
    return models::flag(height, matte(cloth));
}

// The plume is part of the model and rises beyond `height`, so a picture of the piece needs room
// above the chimney itself.
Model smokestack(float height, std::uint32_t brick)
{
    Model model;
    model.add(rod({0, 0, 0}, {0, 0, height}, 0.012F, 0.008F), stoneOf(brick));
    // A sooty rim, wider than the tapered shaft, that starts 0.006 below the top and ends 0.002
    // above it.
    model.add(cylinder(0.0095F, 0.008F, 8), matte(0x302c2c), at(0, 0, height - 0.006F));
    for (int puff = 1; puff <= 3; ++puff) {
        const auto age = static_cast<float>(puff);
        // Puffs pale as they age: the blend is a third, two thirds and then wholly the lighter
        // grey.
        Material smoke = matte(mix(kit::rgb(0x8c8a88), kit::rgb(0xd8d8d8), age / 3));
        smoke.finish.glow = 0.35F;
        // Puffs grow evenly, 0.010, 0.014 and 0.018, and rise evenly, but drift with the square of
        // their age, 0.003, 0.012 and 0.027 along both x and y, which bends the plume. The puff
        // number is the seed, so each has its own lumps.
        model.add(lump(Vec3{0.006F + 0.004F * age}, 0.3F, static_cast<kit::Seed>(puff)), smoke,
                  at({Vec2{0.003F * age * age}, height + 0.016F * age}));
    }
    return model;
}

Model tank(float radius, float height, std::uint32_t colour)
{
    Model model;
    model.add(cylinder(radius, height, 16), glossy(colour, 0.3F));
    // The lid adds 0.3 radii on top, so the whole tank is taller than `height`.
    model.add(dome(radius, radius * 0.3F, 16), glossy(colour, 0.3F), at(0, 0, height));
    return model;
}

Model dish(float radius, std::uint32_t colour)
{
    Model model;
    model.add(rod({0, 0, 0}, {0, 0, radius * 0.9F}, radius * 0.12F, radius * 0.08F), matte(0x9c9ca0));
    // The profile lists distance from the axis and height, from the near-closed bottom out to the
    // rim, and is spun round the axis.
    const Mesh bowl = lathe({{0.02F * radius, 0}, {0.5F * radius, 0.08F * radius}, {radius, 0.3F * radius}}, 20);
    // The bowl is tilted about its own bottom first and lifted to the top of the mast afterwards.
    // In the other order it would swing away from the mast.
    model.add(bowl, glossy(colour, 0.4F), at(0, 0, radius * 0.9F) * pitched(-35));
    return model;
}

// `colour` is for the figure alone; the plinth keeps its own stone. The parts are fractions of the
// height: plinth to 0.35, body to 0.8, and a head from 0.8 to 0.96.
Model statue(float height, std::uint32_t colour)
{
    Model model;
    model.add(block({height * 0.5F, height * 0.5F, height * 0.35F}), stoneOf(0xc8c0b0));
    model.add(limb({0, 0, height * 0.35F}, {0, 0, height * 0.8F}, height * 0.1F, height * 0.07F), metal(colour));
    model.add(sphere(height * 0.08F), metal(colour), at(0, 0, height * 0.88F));
    // An arm raised toward the front, -y, whose end marks the full height.
    model.add(limb({0, 0, height * 0.7F}, {0, -height * 0.1F, height}, height * 0.03F, height * 0.025F), metal(colour));
    return model;
}

Model fountain(float radius)
{
    Model model;
    model.add(cylinder(radius, radius * 0.25F, 16), stoneOf(0xd8d0c0));
    Material water = glossy(0x78b8d0, 0.6F);
    water.finish.mirror = 0.3F;
    // The basin is a solid cylinder, so the water has to come out above its top to be seen. It
    // ends 0.01 radii plus 0.001 higher, and its smaller radius leaves the rim visible.
    model.add(cylinder(radius * 0.85F, radius * 0.26F, 16), water, at(0, 0, 0.001F));
    model.add(cylinder(radius * 0.12F, radius * 0.7F, 8), stoneOf(0xd8d0c0));
    return model;
}

// The jib points along +x with a short counter-arm behind, so callers turn the crane to where it
// should reach; the harbour turns it by -90 to swing it over the ship.
Model crane(float height)
{
    const Material steel = metal(0xd8b030);
    Model model;
    model.add(rod({0, 0, 0}, {0, 0, height}, 0.004F, 0.003F, 4), steel);
    model.add(rod({-height * 0.2F, 0, height}, {height * 0.6F, 0, height}, 0.003F, 0.002F, 4), steel);
    // The cable hangs from the jib at half the height outward and stops halfway down to the
    // ground.
    model.add(rod({height * 0.5F, 0, height}, {height * 0.5F, 0, height * 0.5F}, 0.0008F, 0.0008F, 4), matte(0x303030));
    return model;
}

// The area bounds where the trunks stand, not the crowns, which can reach past its edge. A count
// of zero gives an empty model.
Model trees(Vec2 area, int count, const Look& look, kit::Seed seed)
{
    Model model;
    // A single generator serves placing, sizing and planting in turn, so an extra draw anywhere in
    // the loop moves or reshapes the trees after it.
    kit::Random random(seed);
    for (int index = 0; index < count; ++index) {
        const Vec2 place{random.spread(area.x / 2), random.spread(area.y / 2)};
        models::plant(model, look.style().tree, {place, 0}, random.between(0.25F, 0.35F), random);
    }
    return model;
}

Model glassBlock(Vec3 size, const Look& look)
{
    // A glass colour of 0 is read as no glazing given, as the table leaves it blank for the two
    // eras before industry. A style therefore cannot ask for pure black glass.
    return models::officeBlock(size, look.style().glazing.glass == 0
                                         ? models::Glazing{kConcrete, 0x485468, {0.5F, 0.6F}}
                                         : look.style().glazing);
}

} // namespace city_view
