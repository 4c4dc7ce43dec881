/*
 * Builds headgear, worn kit and a few cloth patterns from simple solids. Pieces for the head are
 * laid out about one origin and those for the body about another, with x to the front and z up, so
 * the two kinds cannot trade places. Hats that leave hair in view start from hair() and add to it,
 * while the hood, the turban and the helmets do without. openFronted() gives the helmets and neck
 * guards their open face, and livery() marks the parts in the owner's colour.
 */
#include "assets/troops/wardrobe.h"

namespace troops {
namespace {

/// The part of a lathed shape that leaves an opening of `gap` degrees in front.
Mesh openFronted(Vec2 top, Vec2 bottom, float gap)
{
    // Angle 0 is the front, so a gap of 150 leaves the arc from 75 to 285 degrees. In `top` and
    // `bottom`, x is the radius and y the height.
    return surface(10, 1, [=](float round, float down) {
        const Vec2 ring = mix(top, bottom, down);
        return Vec3{kit::heading(kit::radians(mix(gap / 2, 360 - gap / 2, round))) * ring.x, ring.y};
    });
}

Model band(const Material& material, float height)
{
    return piece(torus(12.4F, 2.6F, 12), material, at(0, 0, height));
}

Model feather(Vec3 root, Vec3 tip, const Material& material)
{
    // The middle point is pushed forward and up, off the straight line, so that the feather
    // curves; it is also the widest.
    return piece(sweep({{root, 1.6F}, {mix(root, tip, 0.6F) + Vec3{2, 0, 3}, 4}, {tip, 1.6F}}, 6), material);
}

} // namespace

Model hair(std::uint32_t colour)
{
    // Set back by 2.6, so that the face stays clear.
    return piece(ellipsoid({12.6F, 12.2F, 12.4F}), matte(colour), at(-2.6F, 0, 3));
}

Model beard(std::uint32_t colour)
{
    return piece(ellipsoid({7, 8.5F, 8}, 8), matte(colour), at(6, 0, -11));
}

Model headband(std::uint32_t hairColour, const Material& material)
{
    return hair(hairColour).add(band(material, 6));
}

Model featherCrown(int count, float length, const Material& feathers)
{
    Model model = headband(kBlackHair, gold());
    for (int index = 0; index < count; ++index) {
        // Fans the feathers evenly about the middle: five stand at -48, -24, 0, 24 and 48 degrees,
        // four at -36, -12, 12 and 36. The division must be in floating point, or an even count
        // would lean to one side. A count of 0 leaves the bare headband.
        const float splay = 24 * (index - (count - 1) / 2.0F);
        model.add(feather({-4, 0, 10}, {-16, 0, 10 + length}, feathers), rolled(splay));
    }
    return model;
}

Model hood(const Material& cloth)
{
    return piece(ellipsoid({13.5F, 14, 15.5F}), cloth, at(-3.5F, 0, 2))
        .add(limb({-10, 0, 8}, {-24, 0, -6}, 7, 2), cloth)
        .add(lathe({{25, -27}, {20, -17}, {9, -10}}), cloth, scaled({0.8F, 1, 1}));
}

Model featheredCap(const Material& cloth)
{
    return hair(kBrownHair)
        .add(lathe({{15, 0}, {11, 9}, {0, 17}}), cloth, at(1, 0, 6) * pitched(-8) * scaled({1.3F, 0.9F, 1}))
        .add(feather({0, -11, 10}, {-22, -13, 30}, linen()));
}

Model brimmedHat(float brim, float droop, float crown, const Material& material)
{
    // `droop` lowers the edge of the brim and a negative one turns it up, as plumedHat() does with
    // -3. The hat is raised first and then tipped about the head's origin, which lifts the brim
    // off the face.
    return hair(kBrownHair)
        .add(lathe({{brim, -droop}, {13, 1.5F}, {12.5F, 0.6F * crown}, {8, 0.95F * crown}, {0, crown}}, 14), material,
             pitched(-10) * at(0, 0, 6));
}

Model plumedHat(const Material& felt)
{
    return brimmedHat(25, -3, 15, felt)
        .add(sweep({{{10, 10, 14}, 3}, {{-4, 12, 25}, 5.5F}, {{-22, 8, 22}, 5}, {{-31, 6, 10}, 2}}, 6), linen());
}

Model turban(const Material& cloth)
{
    return piece(ellipsoid({16, 15.5F, 11}), cloth, at(-1, 0, 11))
        .add(torus(13, 4.4F, 12), cloth, at(-1, 0, 8) * rolled(12))
        .add(sphere(3.4F, 6), gold(), at(15, 0, 11));
}

Model furHat()
{
    return hair(kBlackHair)
        .add(torus(12.5F, 5, 12), fur(0x9c7448), at(0, 0, 7))
        .add(lathe({{12, 8}, {7, 19}, {0, 30}}), livery())
        .add(neckGuard(fur(0x9c7448)));
}

Model mitre()
{
    return hair(kGreyHair)
        .add(lathe({{13, 5}, {11.5F, 22}, {6, 38}, {0, 44}}), livery())
        .add(ellipsoid({3.5F, 11.5F, 20}, 10), gold(), at(9, 0, 22) * pitched(-12))
        .add(sphere(4, 6), linen(), at(0, 0, 45));
}

Model bicorne()
{
    // The outline is drawn from front to back and then turned by 90 degrees, so the points end up
    // over the shoulders.
    const Mesh felt = slab({{-29, 4}, {-16, 12}, {-9, 25}, {9, 25}, {16, 12}, {29, 4}, {0, 6}}, 13);
    return hair(kGreyHair).add(felt, blackened(), turned(90)).add(sphere(4.4F, 6), gold(), at(6, 5, 18)).add(tuft(24));
}

Model shako()
{
    return hair(kBrownHair)
        .add(lathe({{12.5F, 5}, {14, 27}, {0, 27}}), blackened())
        .add(ellipsoid({10, 10, 1.6F}, 8), blackened(), at(10, 0, 5))
        .add(ellipsoid({2, 5, 6}, 6), gold(), at(13, 0, 16))
        .add(limb({10, 0, 28}, {11, 0, 38}, 3, 4, 6), linen());
}

Model peakedCap(const Material& cloth)
{
    return hair(kBrownHair)
        .add(lathe({{12.5F, 5}, {12.5F, 11}, {16, 15}, {0, 18}}), cloth)
        .add(ellipsoid({11, 10, 1.6F}, 8), blackened(), at(10, 0, 5.5F));
}

Model beret()
{
    return hair(kBrownHair).add(ellipsoid({15, 16, 6.5F}), livery(), at(0, -2, 11) * rolled(16));
}

Model crown()
{
    Model model = hair(kBrownHair).add(lathe({{12.5F, 6}, {13.5F, 14}}), gold());
    for (int point = 0; point < 6; ++point)
        model.add(cone(4, 12, 4), gold(), turned(60.0F * point) * at(12.5F, 0, 13));
    return model;
}

Model helmet(const Material& material)
{
    // The skirt starts at 4, just above the dome's edge at 3.5, so that no slit shows between
    // them.
    return piece(dome(14.4F, 14), material, at(-0.5F, 0, 3.5F)).add(openFronted({14, 4}, {15.5F, -4}, 150), material);
}

Model pointedHelmet(const Material& material, float point)
{
    // `point` is added to a base height of 13, and the slope below takes 0.45 of it: 10 gives a
    // tip at 23 and a bend at 15.5.
    return piece(lathe({{13.8F, 3}, {12.6F, 10}, {7, 11 + 0.45F * point}, {0, 13 + point}}), material)
        .add(box({12, -1.4F, -4}, {14.4F, 1.4F, 5}), material);
}

Model crestedHelmet(const Material& material, float crestHeight, float crestTurn)
{
    std::vector<Vec2> arc;
    // Nine points go from 25 degrees in front over the top to 161 at the back. The three added
    // after them return along the skull from back to front, so the outline does not cross itself.
    for (int step = 0; step <= 8; ++step)
        arc.push_back(kit::heading(kit::radians(25 + 17.0F * step)) * (15 + crestHeight));
    arc.insert(arc.end(), {{-12, 7}, {0, 14}, {11, 9}});
    // A `crestTurn` of 0 runs the crest from front to back, 90 from ear to ear.
    return helmet(material)
        .add(openFronted({13.6F, 4}, {12.5F, -12}, 80), material)
        .add(slab(arc, 6), livery(), at(0, 0, 2) * turned(crestTurn));
}

Model morion()
{
    const Mesh brim = surface(14, 1, [](float round, float out) {
        const Vec2 way = kit::heading(round * kit::kTurn);
        // The edge rises with the square of way.x: to 13 at the front and back, but only 2 at the
        // sides, which makes the two peaks.
        return Vec3{way * mix(Vec2{13}, Vec2{25, 18}, out), 5 + out * (11 * way.x * way.x - 3)};
    });
    return hair(kBrownHair)
        .add(dome(13.6F, 15), steel(), at(0, 0, 5))
        .add(brim, steel())
        .add(ellipsoid({12, 1.8F, 12}, 10), steel(), at(0, 0, 14));
}

Model greatHelm()
{
    return piece(lathe({{14.5F, -13}, {15, 8}, {11, 16}, {0, 18}}), steel())
        .add(openFronted({15.4F, 4}, {15.4F, 0.5F}, 240), blackened(), turned(180))
        .add(tuft(17));
}

Model kabuto()
{
    return piece(dome(14, 14), blackened(), at(0, 0, 4))
        .add(openFronted({14, 6}, {25, -9}, 110), lamellar(livery()))
        .add(paired(piece(sweep({{{14, 1, 8}, 2.4F}, {{16, 11, 17}, 2.8F}, {{15, 14, 33}, 1.4F}}, 5), gold())));
}

Model neckGuard(const Material& material)
{
    return piece(openFronted({13.5F, 5}, {16, -17}, 100), material);
}

Model tuft(float height)
{
    // The root is at the origin and `height` lifts it, so a hat passes the height of its own top.
    return piece(sweep({{{0, 0, 0}, 2.6F}, {{-4, 0, 10}, 5.4F}, {{-15, 0, 10}, 5}, {{-22, 0, -2}, 2}}, 6), livery(),
                 at(0, 0, height));
}

Model quiver()
{
    return piece(rod({-20, 10, 8}, {-20, -12, 56}, 6, 7), leather())
        .add(rod({-20, -12, 56}, {-20, -19, 72}, 4.5F, 7), linen())
        .add(sash(leather(), -1));
}

Model knapsack(const Material& cloth, const Material& roll)
{
    return piece(frustum({16, 32}, {14, 29}, 32), cloth, at(-22, 0, 18))
        .add(limb({-22, -16, 55}, {-22, 16, 55}, 7, 7), roll);
}

Model sash(const Material& material, float side)
{
    // The hoop is first flattened to 0.58 from front to back, to fit a chest, and then tilted. The
    // sign of `side` picks the shoulder, 1 or -1.
    return piece(lathe({{29, -3}, {30, 0}, {29, 3}}, 14), material,
                 at(0, 0, 32) * rolled(52 * side) * scaled({0.58F, 1, 1}));
}

Model crossBelts()
{
    // Mirroring one sash gives the other, and the two cross on the chest.
    return paired(sash(linen()));
}

Model shoulderPlates(const Material& material)
{
    return paired(piece(dome(12, 11, 10), material, at(0, 22, 46) * rolled(-28)));
}

Model collar(const Material& material)
{
    return piece(lathe({{24, 44}, {19, 54}, {7, 60}}), material, scaled({0.78F, 1, 1}));
}

Model pouches(const Material& material)
{
    return paired(piece(block({8, 10, 12}), material, at(14, 9, 6)).add(block({13, 7, 15}), material, at(-3, 20, -4)));
}

Material lamellar(const Material& plates)
{
    // Each row is 8 high and darkens from 1.1 at its lower edge to 0.5 at its upper, as if tucked
    // under the next: 6 up, the factor is 0.65. Rows follow the part's own z, so they tilt with
    // it.
    return plates.with([](Surface& surface) { surface.colour *= mix(1.1F, 0.5F, glm::fract(surface.local.z / 8)); });
}

Material fur(std::uint32_t colour)
{
    return matte(colour).with(mottled(4, 0.5F));
}

Material camouflage(std::uint32_t light, std::uint32_t dark)
{
    return matte(light).with(patched(kit::rgb(dark), 11, 0.45F));
}

} // namespace troops
