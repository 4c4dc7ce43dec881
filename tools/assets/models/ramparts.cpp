/*
 * Assembles a regular polygon of defences around the origin. One wall is modelled along x and
 * repeated by turning it, each corner gets a tower, and the gate is set over the middle of the
 * first wall. The style's kind picks the shapes of walls, towers and gate, while its house style
 * supplies their colours and roofs.
 */
#include "assets/models/ramparts.h"

namespace models {
namespace {

using namespace scene;

constexpr float kWallHeight = 0.075F;

/// Calls `add` with evenly spaced places along x, between the ends of a wall.
void along(float length, float spacing, const std::function<void(float x, int index)>& add)
{
    // The count is rounded down and the gaps are widened to fill the wall. A length of 0.5 at a
    // spacing of 0.036 gives 13 places about 0.0385 apart, the first half a gap from the end. A
    // wall shorter than one spacing gets none, and the division below is never reached.
    const int count = static_cast<int>(length / spacing);
    for (int index = 0; index < count; ++index)
        add(length * ((index + 0.5F) / count - 0.5F), index);
}

/// One side, along x, with the outside toward -y.
Model curtain(float length, const RampartStyle& style)
{
    const Material stone = stonework(style.towers.wall);
    Model model;
    switch (style.kind) {
    case Rampart::Palisade:
        along(length, 0.021F, [&](float x, int index) {
            // The height hangs on the index alone, so the outline can be rebuilt exactly.
            const float height = kWallHeight * (0.9F + 0.25F * kit::fraction(kit::hash(index)));
            model.add(lathe({{0.011F, 0}, {0.011F, height * 0.8F}, {0, height}}, 6),
                      matte(kit::rgb(style.towers.wall) * (index % 2 == 0 ? 1.1F : 0.8F)), at(x, 0));
        });
        break;
    case Rampart::Battlements:
        model.add(frustum({length, 0.045F}, {length, 0.034F}, kWallHeight), stone);
        along(length, 0.036F, [&](float x, int) {
            // Set off centre, the merlons end at y = -0.017, flush with the outer edge of the
            // wall's top, which is 0.034 deep.
            model.add(block({0.02F, 0.012F, 0.016F}), stone, at(x, -0.011F, kWallHeight));
        });
        break;
    case Rampart::Bastions:
        model.add(frustum({length, 0.08F}, {length, 0.05F}, 0.055F), stone);
        model.add(block({length, 0.028F, 0.059F}), matte(0x74944a), at(0, 0.006F));
        break;
    case Rampart::Bunkers:
        model.add(frustum({length, 0.05F}, {length, 0.024F}, 0.058F),
                  matte(style.towers.wall).with(masonry({0.07F, 0.06F}, 0.15F)));
        along(length, 0.05F, [&](float x, int) {
            model.add(block({0.005F, 0.005F, 0.08F}), matte(0x484c50), at(x, 0));
        });
        model.add(block({length, 0.004F, 0.004F}), matte(0x585c60), at(0, 0, 0.074F));
        break;
    }
    return model;
}

Model gun(float height)
{
    return Model().add(rod({0, 0, height}, {0.075F, 0, height + 0.016F}, 0.01F, 0.006F, 6), glossy(0x2c2e32));
}

Model stoneTower(const RampartStyle& style)
{
    constexpr float kHeight = 0.125F;
    const Material stone = stonework(style.towers.wall);
    Model model;
    if (!style.hasRoundTowers) {
        model.add(frustum({0.085F, 0.085F}, {0.072F, 0.072F}, kHeight), stone);
        // Two crossed blocks make the openings on all four sides. They are 0.08 long where the
        // tapering tower is about 0.077 wide, so just their ends show; a wider tower would swallow
        // them.
        model.add(block({0.08F, 0.014F, 0.024F}), darkness(), at(0, 0, 0.08F));
        model.add(block({0.014F, 0.08F, 0.024F}), darkness(), at(0, 0, 0.08F));
        return model.add(roofOver({0.074F, 0.074F}, style.towers), at(0, 0, kHeight));
    }
    model.add(
        lathe({{0.046F, 0}, {0.04F, kHeight - 0.025F}, {0.05F, kHeight - 0.018F}, {0.05F, kHeight}, {0, kHeight}}),
        stone);
    const Mesh cap = style.towers.roof == Roof::Domed ? dome(0.038F, 0.045F) : cone(0.056F, 0.075F);
    return model.add(cap, glossy(style.towers.roofing, 0.2F), at(0, 0, kHeight));
}

/// With the outside toward x, to which `outward` turns it.
Model tower(const RampartStyle& style, const Transform& outward)
{
    // The caller only moves the result into place without turning it. Whatever must face outward,
    // such as a gun or a pointed work, therefore has to apply `outward` itself, while houses,
    // stone towers and domes stay aligned with the axes.
    Model model;
    switch (style.kind) {
    case Rampart::Palisade:
        model.add(frustum({0.062F, 0.062F}, {0.045F, 0.045F}, 0.1F), timber());
        return model.add(house({0.06F, 0.06F, 0.035F}, style.towers), at(0, 0, 0.1F));
    case Rampart::Battlements: return stoneTower(style);
    case Rampart::Bastions: {
        const std::vector<Vec2> arrow{
            {0.115F, 0}, {0.01F, 0.075F}, {-0.045F, 0.04F}, {-0.045F, -0.04F}, {0.01F, -0.075F}};
        model.add(prism(arrow, 0.068F), stonework(style.towers.wall), outward);
        model.add(prism(arrow, 0.071F), matte(0x74944a), outward * scaled({0.7F, 0.7F, 1}));
        return model.add(gun(0.082F), outward * at(-0.01F, 0));
    }
    case Rampart::Bunkers: break;
    }
    model.add(cylinder(0.058F, 0.068F, 8), matte(style.towers.wall));
    model.add(cylinder(0.06F, 0.012F, 8), darkness(), at(0, 0, 0.04F));
    model.add(dome(0.042F, 0.034F), glossy(0x5e6c4c, 0.3F), at(0, 0, 0.068F));
    return model.add(gun(0.08F), outward * at(0.02F, 0));
}

Model gate(const RampartStyle& style)
{
    const bool isWooden = style.kind == Rampart::Palisade;
    const bool isRoofed = isWooden || style.kind == Rampart::Battlements;
    const Vec3 size{0.115F, isRoofed ? 0.06F : 0.088F, isRoofed ? 0.1F : 0.08F};
    Model model;
    model.add(block(size), isWooden ? timber() : stonework(style.towers.wall));
    // The passage is a dark block with a dark rod across its top as the arch, the rod's radius
    // being half the block's width. Both reach 0.002 beyond each face of the gate, since they
    // would otherwise be hidden inside it.
    model.add(block({0.046F, size.y + 0.004F, 0.042F}), darkness());
    model.add(rod({0, -size.y / 2 - 0.002F, 0.042F}, {0, size.y / 2 + 0.002F, 0.042F}, 0.023F, 0.023F), darkness());
    if (isRoofed)
        model.add(roofOver(size, style.towers), at(0, 0, size.z));
    return model;
}

} // namespace

Model rampart(float radius, int corners, const RampartStyle& style)
{
    const float step = 360.0F / static_cast<float>(corners);
    // Half a step away from a corner lies the middle of a side, so x is the distance from the
    // centre to a wall and y is half a wall's length. With radius 1 and 4 corners both are 0.707.
    // A closed ring needs at least 3 corners; with 2, x falls to zero.
    const Vec2 halfSide = kit::heading(kit::radians(step / 2)) * radius;
    const Model side = curtain(2 * halfSide.y, style);
    Model model;
    for (int corner = 0; corner < corners; ++corner) {
        const float turn = step * static_cast<float>(corner);
        model.add(side, turned(turn) * at(0, -halfSide.x));
        // Corner 0 is the right-hand end of the first wall: with 4 corners it lies at 45 - 90 =
        // -45 degrees.
        const Transform outward = turned(turn + step / 2 - 90);
        model.add(tower(style, outward), at(outward({radius, 0, 0})));
    }
    return model.add(gate(style), at(0, -halfSide.x));
}

} // namespace models
