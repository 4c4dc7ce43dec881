/*
 * Assembles pre-industrial landmarks from stacked and crossed solids, reusing the house models for
 * halls, shrines and roofs. A single block or frustum often runs right through a building, so that
 * one solid supplies a door, stair or opening on two opposite sides. Details are layered by making
 * each one stick out a little further than the one behind it. Parts are placed with literal
 * heights that repeat the size of what is underneath, so resizing a base means moving everything
 * above it. Repeated parts are shifted from the centre first and then turned about it.
 */
#include "assets/models/houses.h"
#include "assets/models/landmarks.h"

namespace models {
namespace {

using namespace scene;

constexpr std::uint32_t kMarble = 0xf2eee2;
constexpr std::uint32_t kTerracotta = 0xc85c34;
constexpr std::uint32_t kSlate = 0x566680;

Material gilding()
{
    return metal(0xf0c040);
}

/// Sloping terraces that narrow from `bottom` to `top`, with a stair up each of the two sides that show.
Model terraces(int count, float bottom, float top, float height, std::uint32_t stone, std::uint32_t stair)
{
    Model model;
    const float rise = height / static_cast<float>(count);
    for (int level = 0; level < count; ++level) {
        // Dividing by count - 1 makes the first terrace exactly `bottom` wide and the last exactly
        // `top`, so `count` must be at least 2. Five terraces from 0.34 to 0.13 narrow by 0.0525
        // each.
        const float width = kit::mix(bottom, top, static_cast<float>(level) / static_cast<float>(count - 1));
        model.add(frustum(Vec2{width}, Vec2{width - rise * 0.35F}, rise), stonework(stone), at(0, 0, rise * level));
    }
    // One flight spans the whole pyramid and comes out on two opposite sides, 0.035 beyond the
    // foot of each. The extra 0.002 of height keeps it from coinciding with the top terrace.
    const Mesh flight = frustum({0.055F, bottom + 0.07F}, {0.045F, top}, height + 0.002F);
    const Material steps = matte(stair).with(striped({0, 0, 1}, 0.022F, matte(kit::rgb(stair) * 0.6F), 0.4F));
    return model.add(flight, steps).add(flight, steps, turned(90));
}

Model squareTower(float width, float height, const Material& wall)
{
    Model model;
    model.add(block({width, width, height}), wall);
    // The openings run from 0.8 to 0.25 of the width below the top. For a tower 0.07 wide and 0.27
    // high that is from 0.214 to 0.2525. The height should therefore be at least 0.8 of the width.
    const Transform belfry = at(0, 0, height - width * 0.8F);
    model.add(block({width + 0.003F, width * 0.4F, width * 0.55F}), darkness(), belfry);
    return model.add(block({width * 0.4F, width + 0.003F, width * 0.55F}), darkness(), belfry);
}

Mesh onionDome(float radius)
{
    // Pairs of radius and height for a dome of radius 1. It springs from 0.82, swells to 1 at half
    // a radius up and ends in a point at 1.8, so a drum beneath needs about 0.82 of the dome's
    // radius.
    std::vector<Vec2> profile{{0.82F, 0},   {0.98F, 0.25F}, {1, 0.5F},      {0.88F, 0.82F},
                              {0.6F, 1.1F}, {0.25F, 1.32F}, {0.06F, 1.52F}, {0, 1.8F}};
    for (Vec2& point : profile)
        point *= radius;
    return lathe(profile, 16);
}

} // namespace

Model stepPyramid(std::uint32_t stone, std::uint32_t shrine)
{
    constexpr float kHeight = 0.24F;
    // The shrine's colour also paints the stairs, and the stone's colour returns as the shrine's
    // roofing.
    Model model = terraces(5, 0.34F, 0.13F, kHeight, stone, shrine);
    model.add(house({0.09F, 0.085F, 0.055F}, {shrine, stone, Roof::Flat, Facade::Plain}), at(0, 0, kHeight));
    return model.add(frustum({0.07F, 0.03F}, {0.05F, 0.012F}, 0.05F), stonework(stone), at(0, 0, kHeight + 0.055F));
}

Model ziggurat()
{
    constexpr float kHeight = 0.2F;
    Model model = terraces(3, 0.34F, 0.17F, kHeight, 0xc8965c, 0xe6c890);
    return model.add(house({0.1F, 0.09F, 0.06F}, {0x2c68c0, 0xe8c050, Roof::Flat, Facade::Plain}), at(0, 0, kHeight));
}

Model obelisk()
{
    Model model;
    model.add(block({0.08F, 0.08F, 0.03F}), stonework(0xd8c098));
    // The shaft starts at the ground, inside the plinth, so the tip is placed at the shaft's
    // height alone and not on top of both.
    model.add(frustum(Vec2{0.048F}, Vec2{0.03F}, 0.28F), matte(0xe0b898).with(mottled(0.01F, 0.2F)));
    return model.add(frustum(Vec2{0.03F}, Vec2{0}, 0.04F), gilding(), at(0, 0, 0.28F));
}

Model totemPole()
{
    constexpr std::array<std::uint32_t, 5> kPaints{0x8c5a34, 0xc03820, 0x2c9c94, 0xe8d8b0, 0xc03820};
    Model model;
    for (std::size_t face = 0; face < kPaints.size(); ++face)
        model.add(ellipsoid({0.022F, 0.022F, 0.032F}), matte(kPaints[face]), at(0, 0, 0.025F + 0.047F * face));
    return model.add(frustum({0.04F, 0.012F}, {0.14F, 0.012F}, 0.03F), matte(0x2c9c94), at(0, 0, 0.17F) * turned(35));
}

Model stoneCircle()
{
    const Material sarsen = matte(0xb4b0a4).with(mottled(0.02F, 0.3F));
    Model trilithon;
    for (const float y : {-0.028F, 0.028F})
        trilithon.add(block({0.026F, 0.03F, 0.085F}), sarsen, at(0, y));
    trilithon.add(block({0.03F, 0.1F, 0.022F}), sarsen, at(0, 0, 0.085F));
    Model model;
    // Five steps of 72 degrees close the ring. Because the shift is applied before the turn, each
    // group keeps the same side toward the centre.
    for (int place = 0; place < 5; ++place)
        model.add(trilithon, turned(72.0F * place + 10) * at(0.11F, 0));
    return model;
}

Model meadHall()
{
    constexpr float kMound = 0.045F;
    Model model;
    model.add(frustum({0.4F, 0.27F}, {0.34F, 0.2F}, kMound), matte(0x78964a));
    model.add(house({0.29F, 0.15F, 0.075F}, {0xa87848, 0xd8b050, Roof::Steep, Facade::Timbered}), at(0, 0, kMound));
    // The gables' beams cross above the ridge.
    for (const float x : {-0.155F, 0.155F}) {
        // Each beam starts outside one eave and leans past the middle. The pair meets at a height
        // of about 0.228, while the roofing's ridge is at 0.045 + 0.075 + 0.102 + 0.004 = 0.226,
        // so the crossing clears it.
        for (const float side : {-1.0F, 1.0F})
            model.add(rod({x, 0.088F * side, 0.11F}, {x, -0.035F * side, 0.275F}, 0.008F, 0.006F, 5), matte(0x8c2c1c));
    }
    return model;
}

Model columnedTemple()
{
    constexpr float kFloor = 0.045F;
    constexpr float kColumns = 0.125F;
    Model model;
    model.add(frustum({0.37F, 0.26F}, {0.31F, 0.2F}, kFloor), stonework(0xe0d8c4));
    model.add(block({0.21F, 0.1F, kColumns}), matte(0x988c7c), at(0, 0, kFloor));
    for (int x = -3; x <= 3; ++x) {
        for (int y = -2; y <= 2; ++y) {
            // Keeps only the border of the 7 by 5 grid, which leaves 20 columns. The inner places
            // would fall inside the solid block in the middle.
            if (std::abs(x) == 3 || std::abs(y) == 2)
                model.add(cylinder(0.0105F, kColumns, 8), matte(kMarble), at(0.046F * x, 0.041F * y, kFloor));
        }
    }
    model.add(block({0.3F, 0.19F, 0.022F}), matte(kMarble), at(0, 0, kFloor + kColumns));
    return model.add(roofOver({0.3F, 0.165F}, {kMarble, kTerracotta, Roof::Gabled}),
                     at(0, 0, kFloor + kColumns + 0.026F));
}

Model arena()
{
    const Material arcades = matte(0xe6d6b4).with([](Surface& surface) {
        // The angle as a share of a full turn, so that multiplying by 20 below gives 20 whole bays
        // with no seam.
        const float around = std::atan2(surface.local.y, surface.local.x) / kit::kTurn;
        const Vec2 inBay = abs(glm::fract(Vec2{around * 20, surface.local.z / 0.046F}) - 0.5F);
        // The radius test limits the arches to the outer wall at 0.135 and leaves the seating
        // plain. It has to stay a little below that radius, because the middle of each of the 24
        // flat sides is only about 0.134 from the axis.
        if (length(Vec2(surface.local)) > 0.132F && inBay.x < 0.24F && inBay.y < 0.3F)
            surface.colour *= 0.14F;
    });
    Model model;
    model.add(lathe({{0.135F, 0}, {0.135F, 0.098F}, {0.118F, 0.098F}, {0.068F, 0.035F}}, 24), arcades);
    // Slightly wider and higher than the inner edge of the seating, so the two overlap.
    return model.add(cylinder(0.07F, 0.036F), matte(0xd8b070));
}

Model cathedral()
{
    constexpr HouseStyle kStyle{0xd6ccb6, kSlate, Roof::Steep};
    const Material stone = stonework(kStyle.wall);
    // Tall lancets of stained glass, leaded across.
    const Material stained = glossy(0x3c4c84, 0.3F).with(striped({0, 0, 1}, 0.018F, matte(0x8c7a52), 0.18F));
    const Material glazed = stone.with(windows({0.046F, 0.15F}, {0.36F, 0.6F}, stained));
    Model model;
    model.add(walls({0.28F, 0.11F, 0.15F}, glazed)).add(roofOver({0.28F, 0.11F}, kStyle), at(0, 0, 0.15F));
    // Turned first and then shifted, so the transept's ridge runs along y while its centre lies on
    // the nave's axis.
    const Transform transept = at(0.06F, 0) * turned(90);
    model.add(walls({0.23F, 0.092F, 0.148F}, glazed), transept)
        .add(roofOver({0.23F, 0.092F}, kStyle), transept * at(0, 0, 0.148F));
    // A darker plinth, and buttresses between the windows that step in toward the eaves.
    const Material footing = stonework(0xa89e8a);
    model.add(walls({0.288F, 0.118F, 0.018F}, footing));
    // These are steps of 0.046, the width of a window bay, without 0.023 and 0.069: the transept
    // covers x from 0.014 to 0.106.
    for (const float x : {-0.069F, -0.023F, 0.115F})
        for (const float side : {-1.0F, 1.0F}) {
            const Transform foot = at(x, side * 0.062F);
            model.add(frustum({0.014F, 0.022F}, {0.012F, 0.012F}, 0.12F), stone, foot);
            model.add(frustum({0.012F, 0.012F}, {0.012F, 0.002F}, 0.022F), stone, foot * at(0, 0, 0.12F));
        }
    // The transept's ends: a portal under a round window in the gable, between corner buttresses.
    for (const float side : {-1.0F, 1.0F}) {
        // Half of the transept's length of 0.23, with the sign of the side being dressed. It must
        // follow that length, or the portal and window would float or be buried.
        const float face = side * 0.115F;
        model.add(block({0.036F, 0.01F, 0.062F}), footing, at(0.06F, face));
        model.add(block({0.024F, 0.014F, 0.05F}), darkness(), at(0.06F, face));
        model.add(rod({0.06F, face, 0.176F}, {0.06F, face + side * 0.005F, 0.176F}, 0.015F, 0.015F, 16), footing);
        // Narrower than the disc behind it and 0.0015 further out, so a ring of the darker stone
        // remains as a frame.
        model.add(rod({0.06F, face, 0.176F}, {0.06F, face + side * 0.0065F, 0.176F}, 0.011F, 0.011F, 16),
                  glossy(0x6a3c68, 0.4F));
        for (const float x : {0.012F, 0.108F})
            model.add(frustum({0.016F, 0.014F}, {0.01F, 0.008F}, 0.13F), stone, at(x, face));
    }
    // The west front between its towers: a deep doorway and a round window over it.
    model.add(block({0.008F, 0.03F, 0.058F}), darkness(), at(-0.14F, 0));
    model.add(block({0.006F, 0.036F, 0.006F}), footing, at(-0.142F, 0, 0.058F));
    model.add(rod({-0.138F, 0, 0.105F}, {-0.144F, 0, 0.105F}, 0.017F, 0.017F, 16), footing);
    model.add(rod({-0.139F, 0, 0.105F}, {-0.1455F, 0, 0.105F}, 0.013F, 0.013F, 16), glossy(0x6a3c68, 0.4F));
    // The towers leave a strip 0.046 wide between them, recessed by 0.02 behind their fronts. The
    // doorway and round window above are sized to fit into it.
    for (const float y : {-0.058F, 0.058F}) {
        model.add(squareTower(0.07F, 0.27F, stone), at(-0.125F, y));
        model.add(block({0.076F, 0.076F, 0.008F}), footing, at(-0.125F, y, 0.27F));
        model.add(frustum(Vec2{0.074F}, Vec2{0}, 0.17F), glossy(kSlate, 0.2F), at(-0.125F, y, 0.278F));
    }
    // The nave's ridge is at about 0.225, so the foot of this small spire is hidden in the roofs
    // where they cross.
    return model.add(cone(0.018F, 0.12F, 6), glossy(kSlate, 0.2F), at(0.06F, 0, 0.2F));
}

Model castleKeep()
{
    constexpr std::uint32_t kStone = 0xaaa69c;
    Model model;
    model.add(house({0.15F, 0.15F, 0.19F}, {kStone, 0x7c786e, Roof::Flat, Facade::Plain}));
    for (int corner = 0; corner < 4; ++corner) {
        // Shifting by half the keep's width and then turning centres a tower on each corner of the
        // walls.
        const Transform place = turned(90.0F * corner) * at(0.075F, 0.075F);
        model.add(cylinder(0.031F, 0.225F), stonework(kStone), place);
        model.add(cone(0.04F, 0.07F), matte(0xa83c2c), place * at(0, 0, 0.225F));
    }
    return model;
}

Model domedHall(std::uint32_t wall, std::uint32_t roofing, std::uint32_t cupola)
{
    constexpr float kDrumTop = 0.235F;
    Model model;
    model.add(house({0.34F, 0.13F, 0.11F}, {wall, roofing, Roof::Hipped}));
    model.add(house({0.23F, 0.12F, 0.125F}, {wall, roofing, Roof::Gabled}), turned(90));
    // The drum rises from the ground through both roofs, and only the part above them shows.
    model.add(cylinder(0.076F, kDrumTop, 16), matte(wall).with(windows({0.03F, 0.135F}, {0.35F, 0.25F}, darkness())));
    model.add(dome(0.08F, 0.11F, 16), glossy(cupola, 0.3F), at(0, 0, kDrumTop));
    // Starts 0.005 below the top of the dome, so that its flat foot sinks into the curve.
    model.add(cylinder(0.016F, 0.035F, 8), matte(kMarble), at(0, 0, kDrumTop + 0.105F));
    return model.add(cone(0.018F, 0.04F, 8), gilding(), at(0, 0, kDrumTop + 0.14F));
}

Model bellTower(std::uint32_t wall, std::uint32_t spire)
{
    Model model;
    model.add(block({0.068F, 0.068F, 0.25F}), stonework(wall));
    model.add(squareTower(0.078F, 0.075F, matte(kMarble)), at(0, 0, 0.25F));
    return model.add(frustum(Vec2{0.07F}, Vec2{0}, 0.11F), glossy(spire, 0.2F), at(0, 0, 0.325F));
}

Model mosque(std::uint32_t wall, std::uint32_t cupola)
{
    const Material tiles = glossy(cupola, 0.6F);
    Model model;
    model.add(walls({0.24F, 0.24F, 0.1F}, matte(wall).with(windows({0.048F, 0.1F}, {0.45F, 0.55F}, darkness()))));
    model.add(block({0.1F, 0.26F, 0.135F}), matte(wall));
    // Each block is narrower and lower than the last but 0.003 deeper, which leaves nested frames
    // round the doorway at both the front and the back.
    model.add(block({0.07F, 0.263F, 0.115F}), tiles).add(block({0.04F, 0.266F, 0.085F}), darkness());
    // The dome springs at 0.82 * 0.09 = 0.0738, which matches the drum's radius of 0.074, and it
    // is sunk 0.005 into the drum.
    model.add(cylinder(0.074F, 0.17F, 16), matte(wall)).add(onionDome(0.09F), tiles, at(0, 0, 0.165F));
    for (int corner = 0; corner < 4; ++corner)
        model.add(onionDome(0.028F), tiles, turned(90.0F * corner) * at(0.09F, 0.09F, 0.1F));
    return model.add(minaret(wall, cupola), at(-0.145F, -0.145F)).add(minaret(wall, cupola), at(0.145F, 0.145F));
}

Model minaret(std::uint32_t wall, std::uint32_t cap)
{
    Model model;
    model.add(rod({0, 0, 0}, {0, 0, 0.32F}, 0.023F, 0.014F), matte(wall));
    for (const float height : {0.18F, 0.265F})
        model.add(lathe({{0.016F, 0}, {0.03F, 0.012F}, {0.03F, 0.022F}, {0, 0.022F}}), matte(wall), at(0, 0, height));
    return model.add(onionDome(0.022F), glossy(cap, 0.5F), at(0, 0, 0.32F));
}

Model pagoda(int storeys, std::uint32_t roofing)
{
    constexpr float kRise = 0.072F;
    Model model;
    for (int storey = 0; storey < storeys; ++storey) {
        // The width drops to 0.003 at the ninth storey and below zero at the tenth, so `storeys`
        // has to stay well under that.
        const float width = 0.115F - 0.014F * storey;
        // The walls are 0.06 high and the rise is 0.072. The swept roof is taller than the
        // difference, so the next storey grows out of it.
        model.add(house({width, width, 0.06F}, {0xe8d8b8, roofing, Roof::Swept, Facade::Pillared}),
                  at(0, 0, kRise * storey));
    }
    return model.add(cone(0.009F, 0.09F, 6), gilding(), at(0, 0, kRise * storeys));
}

Model palaceHall(std::uint32_t roofing)
{
    const HouseStyle style{0x7c2c1c, roofing, Roof::Swept, Facade::Pillared};
    Model model;
    model.add(frustum({0.36F, 0.27F}, {0.33F, 0.24F}, 0.055F), stonework(0xe0dcd0));
    model.add(frustum({0.07F, 0.35F}, {0.07F, 0.24F}, 0.057F), matte(0xb8b4a8));
    model.add(house({0.25F, 0.16F, 0.08F}, style), at(0, 0, 0.055F));
    // The lower walls end at 0.135 and their roof rises to about 0.2, so the upper hall's foot is
    // hidden inside that roof.
    return model.add(house({0.19F, 0.105F, 0.075F}, style), at(0, 0, 0.14F));
}

Model tieredCastle()
{
    constexpr HouseStyle kStyle{0xf4f2ea, 0x3c8c78, Roof::Swept};
    Model model;
    model.add(frustum({0.29F, 0.26F}, {0.22F, 0.19F}, 0.1F), stonework(0x9c988c));
    for (int storey = 0; storey < 4; ++storey) {
        // Both sides lose 0.036 per storey, from 0.21 by 0.18 down to 0.102 by 0.072 at the
        // fourth. A fixed step suits these four storeys; the short side would reach zero at the
        // sixth.
        const Vec2 size = Vec2{0.21F, 0.18F} - 0.036F * storey;
        model.add(house({size, 0.062F}, kStyle), at(0, 0, 0.1F + 0.078F * storey));
    }
    return model;
}

} // namespace models
