/*
 * Builds two craft from simple solids, each added to a model with its own material and place. Both
 * share the turned hull and engine profiles, which rise from z = 0, so those parts are placed by
 * their lower ends.
 */
#include "assets/movies/spacecraft.h"

namespace movies {

using namespace scene;

namespace {

Mesh stage(float radius, float height)
{
    return lathe({{0, 0},
                  {radius, 0},
                  {radius, 0.8F * height},
                  {0.8F * radius, 0.89F * height},
                  {0.4F * radius, 0.97F * height},
                  {0, height}},
                 24);
}

// The mouth is at z = 0 and the narrow end 1.9 radii up: one of 0.04 reaches 0.076, inside a hull
// that starts at 0.05.
Mesh nozzle(float radius)
{
    return lathe({{radius, 0}, {0.8F * radius, radius}, {0.35F * radius, 1.9F * radius}}, 20);
}

Material plating()
{
    return glossy(0xe8ecf0, 0.4F).with(masonry({0.09F, 0.11F}, 0.12F));
}

} // namespace

Model rocket()
{
    Model model;
    model.add(stage(0.05F, 0.85F), glossy(0xf4f4f0).with(striped({0, 0, 1}, 0.24F, matte(0x24344c), 0.1F)),
              at(0, 0, 0.05F));
    model.add(nozzle(0.04F), metal(0x686060));
    for (const float side : {-0.075F, 0.075F}) {
        model.add(stage(0.028F, 0.42F), glossy(0xd87838), at(side, 0, 0.04F));
        model.add(nozzle(0.026F), metal(0x686060), at(side, 0, 0));
    }
    return model;
}

/// It is built standing up, and then laid along x.
Model starship()
{
    const Material panes = glowing(0xffe0a0);
    Model ship;
    ship.add(cylinder(0.05F, 1.3F, 8), metal(0x8c949c).with(striped({0, 0, 1}, 0.06F, matte(0x303840), 0.3F)),
             at(0, 0, 0.2F));
    ship.add(stage(0.13F, 0.6F), plating().with(striped({0, 0, 1}, 0.3F, glossy(0x2c5c9c), 0.14F)), at(0, 0, 1.4F));
    ship.add(lathe({{0.17F, 0.17F}, {0.19F, 0.22F}, {0.19F, 0.36F}, {0.06F, 0.46F}}, 24), plating());

    for (int third = 0; third < 3; ++third) {
        const Transform around = turned(120.0F * third);
        ship.add(nozzle(0.095F), metal(0x787070), around * at(0.1F, 0, 0));
        ship.add(limb({0.13F, 0, 0.58F}, {0.13F, 0, 0.86F}, 0.085F, 0.085F, 20), metal(0xe0b050), around);
        // The extra 60 degrees put the panels at 60, 180 and 300, between the engines at 0, 120
        // and 240.
        ship.add(box({0.19F, -0.004F, 0.24F}, {0.62F, 0.004F, 0.46F}),
                 glossy(0x1c3c7c, 0.8F).with(striped({1, 0, 0}, 0.06F, matte(0xa8b4c4), 0.12F)), around * turned(60));
    }
    for (const float along : {1.08F, 1.26F}) {
        ship.add(torus(0.42F, 0.05F, 64), plating(), at(0, 0, along));
        for (int spoke = 0; spoke < 6; ++spoke)
            ship.add(rod({0, 0, along}, {0.42F, 0, along}, 0.014F, 0.014F), plating(), turned(60.0F * spoke));
        // The centres lie just inside the tube's outer edge at 0.42 + 0.05 = 0.47, so each pane
        // bulges out by 0.006.
        for (int window = 0; window < 48; ++window)
            ship.add(sphere(0.011F, 6), panes, turned(7.5F * window) * at(0.465F, 0, along));
    }
    // Pitching acts first and turns z into x; the shift then centres the length of 2, so z = 0
    // comes to x = -1 and the bow at 1.4 + 0.6 to x = 1.
    return Model().add(ship, at(-1, 0, 0) * pitched(90));
}

} // namespace movies
