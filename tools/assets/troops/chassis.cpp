/*
 * Builds what motor vehicles share: tracks, road wheels, a whole lorry and engine smoke. Wheels
 * and tracks are modelled for one side and doubled by `paired`. All movement is worked out from
 * the `Working` passed in, and nothing is kept between calls.
 */
#include "assets/troops/chassis.h"

#include "assets/troops/smoke.h"

namespace troops {

Material armourPaint()
{
    return glossy(0x8c9468, 0.2F).with(mottled(26, 0.18F));
}

Model tracks(float length, float width, float height, const Working& working)
{
    constexpr float kBreadth = 22;
    constexpr float kLink = 18;
    const float end = length / 2;
    // Light bars fill 0.4 of each link. At speed 1 the pattern slides by two whole links while
    // time goes from 0 to 1, so a loop closes without a jump.
    const Material links = matte(0x34322e).with([shift = 2 * working.time * working.speed](Surface& surface) {
        if (glm::fract(surface.local.x / kLink - shift) < 0.4F)
            surface.colour *= 3.2F;
    });
    Model side = piece(slab({{22 - end, 0},
                             {end - 26, 0},
                             {end, 0.55F * height},
                             {end - 8, height},
                             {8 - end, height},
                             {-end, 0.55F * height}},
                            kBreadth),
                       links, at(0, (width - kBreadth) / 2));
    // Needs a length of at least 1.72 heights, as the spacing divides by `count - 1`. A length of
    // 200 and height of 40 give 5 wheels, at -72, -36, 0, 36 and 72.
    const int count = static_cast<int>(length / (0.86F * height));
    for (int index = 0; index < count; ++index) {
        const float x = (end - 0.7F * height) * (2.0F * index / (count - 1) - 1);
        side.add(lathe({{0.38F * height, 0}, {0.34F * height, 3}, {0.14F * height, 1}, {0, 4}}, 8), armourPaint(),
                 at(x, width / 2, 0.45F * height) * rolled(-90));
    }
    return paired(side);
}

Model roadWheels(std::initializer_list<float> places, float width, float radius, const Working& working)
{
    Model side;
    for (const float place : places)
        side.add(wheel(radius, 0, armourPaint()), at(place, width / 2 - 6, radius) * pitched(working.wheelTurn()));
    return paired(side);
}

Frame lorry(const Working& working)
{
    Model model = roadWheels({-76, -32, 70}, 92, 21, working);
    model.add(box({-108, -30, 22}, {104, 30, 42}), gunmetal())
        .add(box({-110, -42, 43}, {48, 42, kLorryBed}), armourPaint());
    model.add(slab({{50, 38}, {110, 38}, {110, 64}, {100, 92}, {50, 92}}, 82), livery());
    // Slightly wider than the cab and about 1 in front of its slope, so that the panes are not
    // buried in it.
    model.add(slab({{70, 68}, {109.6F, 68}, {103, 86}, {70, 86}}, 83), glass())
        .add(box({108, -42, 28}, {115, 42, 40}), gunmetal());
    return Frame{model}.add(fumes(working), at(46, 36, 92));
}

Frame fumes(const Working& working)
{
    // Drifts 24 back at rest and 54 at speed 1.
    return plume(Tint::Smoke, {-24 - 30 * working.speed, 0, 30}, 15, working.time, 0.4F);
}

} // namespace troops
