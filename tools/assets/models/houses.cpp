/*
 * Builds dwellings and camp props by adding simple solids, each with a material and a transform,
 * to a Model that is returned. A house is walls with a patterned facade, then dark blocks for
 * openings, then a roof set at the walls' height. The openings are blocks that poke slightly out
 * of the wall instead of holes cut into it, so their small extra lengths matter. The roof builders
 * take the wall top as z = 0, which lets other models put the same roofs over walls of their own.
 */
#include "assets/models/houses.h"

namespace models {
namespace {

using namespace scene;

constexpr float kEaves = 0.012F;

Material facadeOf(Vec3 size, const HouseStyle& style)
{
    const Material plaster = matte(style.wall).with(mottled(0.04F, 0.1F));
    // Rounds the width to a whole number of bays near 0.04 wide: 0.25 gives 6 bays of about
    // 0.0417. The minimum of 1 prevents a division by zero for walls narrower than 0.02. Only the
    // width along x is fitted; the depth has to take the same bay.
    const float bay = size.x / std::max(std::round(size.x / 0.04F), 1.0F);
    const float storey = size.z / std::max(std::round(size.z / kStoreyHeight), 1.0F);
    // Turns the window pattern inside out: the beams are the ground and plaster fills the large
    // panes, so what is left between the panes reads as framing.
    const auto framed = [&](std::uint32_t beams, Vec2 panel) {
        return matte(beams).with(windows({bay, storey}, panel, plaster));
    };
    switch (style.facade) {
    case Facade::Windowed: return plaster.with(windows({bay, storey}, {0.4F, 0.42F}, matte(0x38404c)));
    case Facade::Timbered: return framed(0x54382a, {0.76F, 0.82F});
    case Facade::Pillared: return framed(0xb02c1c, {0.64F, 0.86F});
    case Facade::Plain: break;
    }
    return plaster;
}

Material roofingOf(const HouseStyle& style)
{
    if (style.roof == Roof::Thatch)
        return matte(style.roofing).with(mottled(0.012F, 0.3F));
    return glossy(style.roofing, 0.08F).with(masonry({0.014F, 0.016F}, 0.2F));
}

Model flatRoof(Vec2 size, const HouseStyle& style)
{
    constexpr float kParapet = 0.011F;
    Model model;
    model.add(block({size - kParapet, 0.003F}), matte(style.roofing));
    for (const float side : {-0.5F, 0.5F}) {
        model.add(block({size.x + 0.002F, kParapet, kParapet}), matte(style.wall), at(0, side * (size.y - kParapet)));
        model.add(block({kParapet, size.y + 0.002F, kParapet}), matte(style.wall), at(side * (size.x - kParapet), 0));
    }
    return model;
}

Model gabledRoof(Vec2 size, float pitch, const HouseStyle& style)
{
    const float height = size.y * pitch;
    Model model;
    model.add(roof({size, height}), matte(style.wall));
    Mesh slopes;
    const Vec2 reach = size / 2.0F + kEaves * Vec2{0.6F, 1};
    // The slope climbs 2 * pitch per unit of depth, so running it kEaves past the wall lowers it
    // by 2 * pitch * kEaves. At pitch 0.4 the eaves lie at 0.004 - 0.0096 = -0.0056. The 0.004,
    // used at the ridge too, keeps the roofing parallel to the gable body and just above it.
    const float eaves = 0.004F - 2 * pitch * kEaves;
    for (const float y : {-reach.y, reach.y})
        slopes.addFace(
            {{-reach.x, y, eaves}, {reach.x, y, eaves}, {reach.x, 0, height + 0.004F}, {-reach.x, 0, height + 0.004F}});
    return model.add(slopes, roofingOf(style));
}

/// Four hollow slopes that rise to a ridge, their eaves lifting toward the corners.
Model sweptRoof(Vec2 size, const HouseStyle& style)
{
    const Vec2 eaves = size / 2.0F + 1.6F * kEaves;
    // Half the ridge's length, kept positive so that its ends can't swap over on a deep plan. A
    // 0.25 by 0.16 hall gets (0.25 - 0.128) / 2 = 0.061.
    const Vec2 ridge{std::max(size.x - size.y * 0.8F, 0.004F) / 2, 0};
    const float height = 0.42F * size.y + 0.01F;
    // The first corner is repeated so that side + 1 stays in range for the last side.
    constexpr std::array<Vec2, 5> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

    Model model;
    for (int side = 0; side < 4; ++side) {
        model.add(surface(6, 4,
                          [&](float along, float up) {
                              const Vec2 place = mix(kCorners[side], kCorners[side + 1], along) * mix(eaves, ridge, up);
                              // The fourth power confines the lift to the corners: along the eaves
                              // it is 0.02 at a corner, 0.00125 a quarter of the way along and 0
                              // in the middle.
                              const float lift = 0.02F * kit::square(kit::square(2 * along - 1) * (1 - up));
                              // The inner mix makes the slope hollow: halfway up it has gained
                              // only 0.5 * 0.7 = 0.35 of the height.
                              return Vec3{place, height * up * kit::mix(0.4F, 1.0F, up) + lift - 0.008F};
                          }),
                  roofingOf(style));
    }
    const Vec3 top{ridge.x + 0.006F, 0, height - 0.006F};
    return model.add(rod(top * Vec3{-1, 1, 1}, top, 0.005F, 0.005F, 6),
                     matte(mix(kit::rgb(style.roofing), Colour{1}, 0.3F)));
}

} // namespace

Model walls(Vec3 size, const Material& material)
{
    return Model().add(box(Vec3{0}, size), material, at(-size.x / 2, -size.y / 2));
}

Model roofOver(Vec2 size, const HouseStyle& style)
{
    switch (style.roof) {
    case Roof::Flat: return flatRoof(size, style);
    case Roof::Domed:
        // The wall colour is passed as the roofing too, which leaves the style's roofing colour to
        // the dome.
        return flatRoof(size, {style.wall, style.wall})
            .add(dome(size.y * 0.36F, size.y * 0.42F), glossy(style.roofing, 0.3F));
    case Roof::Hipped: return Model().add(roof({size + 2 * kEaves, size.y * 0.33F}, size.y * 0.5F), roofingOf(style));
    case Roof::Gabled: return gabledRoof(size, 0.4F, style);
    case Roof::Steep: return gabledRoof(size, 0.68F, style);
    case Roof::Thatch:
        return Model().add(roof({size + 2.4F * kEaves, size.y * 0.72F}, size.y * 0.32F), roofingOf(style),
                           at(0, 0, -0.008F));
    case Roof::Swept: break;
    }
    return sweptRoof(size, style);
}

Model house(Vec3 size, const HouseStyle& style)
{
    Model model = walls(size, facadeOf(size, style));
    const float door = std::min(0.036F, size.z * 0.75F);
    // One block runs through the whole depth and sticks out 0.0015 at either end, so it makes a
    // doorway at the front and at the back.
    model.add(block({0.022F, size.y + 0.003F, door}), darkness());
    if (style.facade == Facade::Plain)
        model.add(block({size.x + 0.003F, 0.016F, 0.016F}), darkness(), at(0, 0, size.z * 0.5F));
    return model.add(roofOver(size, style), at(0, 0, size.z));
}

Model roundHut(float radius, std::uint32_t wall, std::uint32_t thatch)
{
    const float height = radius * 0.85F;
    Model model;
    model.add(cylinder(radius, height), matte(wall).with(mottled(0.02F, 0.15F)));
    model.add(block({radius * 0.55F, radius, height * 0.8F}), darkness(), at(0, -radius * 0.52F));
    model.add(lathe({{radius * 1.28F, 0},
                     {radius * 0.75F, radius * 0.62F},
                     {radius * 0.1F, radius * 1.2F},
                     {0, radius * 1.45F}}),
              roofingOf({wall, thatch, Roof::Thatch}), at(0, 0, height * 0.9F));
    return model;
}

Model tent(float radius, std::uint32_t hide)
{
    const float height = radius * 2.1F;
    Model model;
    model.add(cone(radius, height, 9),
              matte(hide).with(mottled(0.03F, 0.2F)).with(striped({0, 0, 1}, height * 0.42F, matte(0x8c2a1c), 0.2F)));
    model.add(cone(radius * 0.42F, height * 0.55F, 6), darkness(), turned(35) * at(0, -radius * 0.62F) * rolled(-8));
    for (int pole = 0; pole < 4; ++pole)
        model.add(
            rod({0, 0, height * 0.9F}, {kit::heading(1.7F * pole) * radius * 0.25F, height * 1.22F}, 0.004F, 0.003F, 5),
            timber());
    return model;
}

Model flag(float height, const Material& cloth)
{
    const Vec2 size = Vec2{0.36F, 0.22F} * height;
    Model model;
    model.add(cylinder(0.005F, height, 6), timber());
    model.add(
        surface(8, 1,
                [&](float out, float up) {
                    // The wave is zero where the cloth meets the pole, so the cloth stays
                    // attached; the last term lets the free end droop.
                    return Vec3{out * size.x, 0.12F * size.x * std::sin(out * 7), height - size.y * (up + 0.15F * out)};
                }),
        cloth, turned(35));
    return model;
}

Model campfire()
{
    Model model;
    for (int stone = 0; stone < 7; ++stone)
        model.add(rock(Vec3{0.012F}, stone), matte(0x706a64), at({kit::heading(0.9F * stone) * 0.032F, 0.004F}));
    model.add(cone(0.022F, 0.06F, 7), glowing(0xf86c14));
    // Set off-centre by more than the difference in radius, or the larger flame would hide it.
    return model.add(cone(0.013F, 0.04F, 7), glowing(0xffd848), at(0.01F, -0.01F));
}

Model barrel(float radius, const Material& staves)
{
    const float height = radius * 2.4F;
    const float end = radius * 0.84F;
    return Model().add(
        lathe({{end, 0}, {radius, height * 0.33F}, {radius, height * 0.67F}, {end, height}, {0, height}}),
        staves.with(striped({0, 0, 1}, height * 0.3F, matte(0x403c3c), 0.2F)));
}

Material stonework(std::uint32_t colour)
{
    return matte(colour).with(masonry({0.034F, 0.02F}, 0.2F));
}

Material timber()
{
    return matte(0x7c5836).with(mottled(0.015F, 0.3F));
}

Material darkness()
{
    return matte(0x2c221c);
}

} // namespace models
