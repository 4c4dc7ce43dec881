/*
 * Builds seven engine-driven ships as frames for a given Working, the state of the ship at one
 * moment. Shared parts such as funnels, turrets, masts and a torpedo's wake turn that state into
 * motion and smoke, and the ship functions set them on a hull. Bows point along x and starboard is
 * -y, so a turn of -90 brings a gun to bear on that side. The functions keep nothing from one
 * frame to the next. poweredShips() pairs them with the hulls and sounds that ship() needs to make
 * a design.
 */
#include "assets/troops/hull.h"
#include "assets/troops/roster.h"
#include "assets/troops/smoke.h"

namespace troops {
namespace {

constexpr Hull kIronclad{240, 84, 14, 0, 0, 0.1F, 2.6F};
constexpr Hull kTransport{280, 76, 34, 14, 4, 0.55F, 4};
constexpr Hull kDestroyer{290, 50, 22, 14, 0, 0.55F, 1.9F};
constexpr Hull kBattleship{350, 88, 24, 12, 0, 0.3F, 2};
constexpr Hull kSubmarine{260, 36, 13, 8, -4, 0, 2};
constexpr Hull kCarrier{340, 78, 34, 0, 0, 0.7F, 2.6F};
// missileSubmarine() shapes its own body, so this hull serves the roster's traits alone.
constexpr Hull kMissileSubmarine{310, 58, 0};

Material navyGrey()
{
    return glossy(0xb0b8c0, 0.2F);
}

Material deckPlates()
{
    return matte(0x6c747c);
}

Model deckhouse(Vec3 size, Vec3 place, const Material& walls = navyGrey())
{
    // Rows of windows are set 1.25 heights apart, more than the wall is high: 27.5 for a house of
    // 22.
    return piece(frustum(size, Vec2(size) * 0.92F, size.z),
                 walls.with(windows({9, size.z * 1.25F}, {0.6F, 0.22F}, glossy(0x283848))), at(place));
}

Frame funnel(Vec3 foot, float radius, float height, const Working& working)
{
    const Model stack =
        piece(cylinder(radius, height), livery()).add(cylinder(radius + 0.6F, 7), blackened(), at(0, 0, height - 6));
    Frame frame;
    frame.model.add(stack, at(foot) * pitched(-5) * scaled({1.25F, 1, 1}));
    // At a speed of 0 the smoke drifts by (-50, 10, 55), at 1 by (-100, 10, 30), so under way it
    // trails longer and flatter. The last factor of the plume goes from 0.6 to 0 as `ready` rises
    // to 1.
    const Vec3 drift{-50 - 50 * working.speed, 10, 55 - 25 * working.speed};
    return frame.add(plume(Tint::Soot, drift, 1.2F * radius + 10, working.time, 0.6F * (1 - working.ready)),
                     at(foot + Vec3{-4, 0, height + 6}));
}

/// At rest it points along `bearing`, 0 or -180; in a fight, to starboard.
Frame turret(Vec3 place, float size, int guns, float bearing, const Working& working)
{
    Frame frame{piece(cylinder(0.42F * size, 0.5F * size), navyGrey(), at(0, 0, -0.4F * size))};
    frame.model.add(frustum({1.1F * size, size}, {0.8F * size, 0.8F * size}, 0.42F * size), livery(), at(0, 0, 2));
    for (int gun = 0; gun < guns; ++gun) {
        // Guns are spread about the middle: three on a turret of size 35 lie at -9.45, 0 and 9.45.
        // Dividing by 2.0F and not 2 lets an even number straddle the middle as well.
        const Vec3 port{0.4F * size, (gun - (guns - 1) / 2.0F) * 0.27F * size, 0.27F * size};
        frame.add(gunBarrel(1.1F * size, 2.4F, gunmetal(), working, 0.04F * gun), at(port) * pitched(-10));
    }
    return Frame().add(frame, at(place) * turned(working.isAttacking() ? -90 : bearing + 45 * working.scan));
}

// The block at the top looks the same after half a turn, so 180 degrees over a clip bring it back
// without a jump.
Model signalMast(Vec3 foot, float height, const Working& working)
{
    return piece(rod(foot, foot + Vec3{0, 0, height}, 3, 1.6F, 5), navyGrey())
        .add(rod({0, -18, 0}, {0, 18, 0}, 1.6F, 1.6F, 4), navyGrey(), at(foot + Vec3{0, 0, 0.65F * height}))
        .add(block({4, 22, 7}), linen(), at(foot + Vec3{0, 0, height}) * turned(180 * working.time));
}

/// A streak of foam that curves away to starboard.
Frame torpedo(float bow, const Working& working)
{
    Frame frame;
    const float run = ageAt(working.attack, 0.25F, 1);
    // Puffs follow the head at steps of 0.06, nine at most, and none lies behind the launch. By a
    // lag of 0.48 a puff has spread from 13 to 23.6 and thinned from 1.5 to 0.25.
    for (float lag = 0; lag < 0.5F && lag < run; lag += 0.06F) {
        const float way = run - lag;
        // For a bow at 90 the head is at (76.5, -105) half way and at (36, -190) at the end.
        const Vec3 place{bow * (1 - 0.6F * way * way), -20 - 170 * way, 0};
        // The seed follows the lag and not the place, so a puff keeps its noise as the streak runs
        // on.
        frame.puffs.push_back(
            {Tint::Smoke, place, 13 + 22 * lag, 1.5F - 2.6F * lag, kit::hash(static_cast<kit::Seed>(lag * 100)), true});
    }
    return frame.add(dust(36, working.shotAge(-0.15F)), at(bow, -20));
}

Frame ironclad(const Working& working)
{
    const Material iron = glossy(0x60646c, 0.4F).with(masonry({22, 40}, 0.3F));
    Frame frame{kIronclad.built(iron, darkWood())};
    frame.model.add(frustum({150, 70}, {112, 38}, 32), iron, at(-6, 0, 12))
        .add(block({114, 40, 4}), livery(), at(-6, 0, 44));
    frame.model.add(frustum({26, 26}, {14, 14}, 14), iron, at(32, 0, 48)).add(ensign({-104, 0, 12}, 62, working));
    for (const float x : {-42, -6, 30}) {
        frame.add(gunBarrel(20, 4, blackened(), working, x / 600), at(x, -26, 28) * turned(-90));
        // The port guns get a default Working and not the ship's, which leaves them out of the
        // fight to starboard.
        frame.add(gunBarrel(20, 4, blackened(), {}), at(x, 26, 28) * turned(90));
    }
    return frame.add(funnel({-16, 0, 46}, 11, 62, working));
}

Frame transport(const Working& working)
{
    Frame frame{kTransport.built(glossy(0x48505c, 0.2F), matte(0xb89c74))};
    Model& model = frame.model;
    model.add(deckhouse({70, 58, 22}, {-76, 0, 33}, linen())).add(deckhouse({48, 50, 18}, {-68, 0, 55}, linen()));
    // The fixed seed gives the crates the same heights in each frame; otherwise they would jump
    // about as a clip plays.
    kit::Random random(2);
    for (const float x : {-14, 26, 76}) {
        for (const float y : {-14, 14}) {
            // Makes a chequered pattern: wood at (-14, -14) and (26, 14), livery at (-14, 14) and
            // (26, -14).
            const Material cargo = (x > 20 && x < 30) == (y > 0) ? wood() : livery();
            model.add(block({34, 25, random.between(14, 28)}), cargo, at(x, y, 33));
        }
    }
    for (const float x : {-36, 51}) {
        const Transform post = at(x, 0, 33) * turned(40 * working.scan);
        model.add(rod({0, 0, 0}, {0, 0, 84}, 3.4F, 2.4F, 5), linen(), post)
            .add(rod({0, 0, 26}, {46, 0, 66}, 2.2F, 2, 5), linen(), post);
    }
    model.add(ensign({-134, 0, 36}, 42, working));
    frame.add(gunBarrel(22, 2.4F, gunmetal(), working), at(112, 0, 52) * pitched(-10));
    return frame.add(funnel({-84, 0, 70}, 11, 30, working));
}

Frame destroyer(const Working& working)
{
    Frame frame{kDestroyer.built(navyGrey(), deckPlates())};
    frame.model.add(deckhouse({130, 28, 14}, {-6, 0, 20})).add(deckhouse({34, 32, 24}, {44, 0, 33}));
    frame.model.add(signalMast({30, 0, 50}, 62, working)).add(ensign({-140, 0, 20}, 40, working));
    frame.add(funnel({2, 0, 32}, 8, 34, working)).add(funnel({-36, 0, 32}, 8, 30, working));
    return frame.add(turret({86, 0, 30}, 24, 1, 0, working)).add(turret({-96, 0, 24}, 24, 1, -180, working));
}

Frame battleship(const Working& working)
{
    Frame frame{kBattleship.built(navyGrey(), matte(0xd0b888))};
    frame.model.add(deckhouse({118, 52, 18}, {-16, 0, 22}))
        .add(deckhouse({44, 38, 22}, {18, 0, 40}))
        .add(deckhouse({26, 26, 26}, {16, 0, 62}));
    frame.model.add(block({12, 42, 7}), navyGrey(), at(16, 0, 88)).add(signalMast({10, 0, 92}, 36, working));
    frame.model.add(signalMast({-62, 0, 40}, 52, working)).add(ensign({-168, 0, 22}, 44, working));
    for (const float x : {-48, -20, 8})
        frame.model.add(paired(piece(dome(8, 9, 8), navyGrey(), at(x, 32, 23))
                                   .add(rod({x, 32, 28}, {x + 6, 50, 34}, 1.6F, 1.6F, 4), gunmetal())));
    frame.add(funnel({-28, 0, 40}, 13, 36, working));
    // The second turret stands 11 higher, so its guns, at 40 + 9.45, clear the roof of the first
    // at 29 + 2 + 14.7.
    frame.add(turret({106, 0, 29}, 35, 3, 0, working)).add(turret({64, 0, 40}, 35, 3, 0, working));
    return frame.add(turret({-104, 0, 26}, 35, 3, -180, working));
}

Frame submarine(const Working& working)
{
    const Material plating = glossy(0x68747c, 0.4F);
    Model model = kSubmarine.built(plating, deckPlates()).add(ellipsoid({92, 27, 11}), plating);
    model.add(cylinder(11, 34), livery(), at(6, 0, 10) * scaled({2.3F, 1, 1}))
        .add(cylinder(9, 2), blackened(), at(8, 0, 43) * scaled({2, 1, 1}));
    model.add(sweep({{{0, 0, 0}, 2.2F}, {{0, 0, 28}, 2}, {{8, 0, 32}, 2.2F}}, 5), steel(),
              at(12, 0, 44) * turned(90 * working.scan));
    model.add(cylinder(4, 12, 6), plating, at(58, 0, 12)).add(rod({50, 0, 25}, {84, 0, 30}, 3, 2, 5), gunmetal());
    model.add(ensign({-14, 0, 40}, 34, working));
    // The dive, 11 deep when `ready` is 1, applies to the boat alone, and the wake stays on the
    // surface.
    return torpedo(90, working).add({model}, at(0, 0, -11 * working.ready));
}

Frame missileSubmarine(const Working& working)
{
    const Material tiles = glossy(0x383c44, 0.5F);
    Model model = piece(spindle({{-160, 0}, {-120, 15}, {-70, 29}, {110, 29}, {138, 22}, {152, 11}, {156, 0}}, 16),
                        tiles, at(0, 0, -5));
    model.add(frustum({128, 36}, {116, 28}, 12), livery(), at(-22, 0, 16));
    // Six hatches a side, from -70 to 25, which fit on the casing's flat top between -80 and 36.
    for (float x = -70; x < 35; x += 19)
        model.add(paired(piece(cylinder(5.6F, 2, 8), linen(), at(x, 7.5F, 28))));
    model.add(cylinder(9, 50), tiles, at(68, 0, 18) * scaled({2.6F, 1, 1}))
        .add(cylinder(9.4F, 14), livery(), at(68, 0, 55) * scaled({2.6F, 1, 1}));
    model.add(ellipsoid({10, 38, 2.5F}, 8), tiles, at(72, 0, 48))
        .add(slab({{-152, 0}, {-122, 0}, {-138, 42}, {-152, 42}}, 5), livery());
    model.add(rod({64, 0, 68}, {64, 0, 90 + 8 * working.scan}, 2, 2, 5), steel());
    return torpedo(110, working).add({model}, at(0, 0, -12 * working.ready));
}

Frame carrier(const Working& working)
{
    const Material runway = matte(0x585c64).with([](Surface& surface) {
        // A line along y = -8 with dashes 21.6 long in every 36. fract() does not turn negative
        // astern of the middle, so the rhythm holds across x = 0.
        const float across = std::abs(surface.local.y + 8);
        if (across < 2.2F && glm::fract(surface.local.x / 36) < 0.6F)
            surface.colour = kit::rgb(0xf0f0e8);
    });
    const std::vector<Vec2> outline{{-172, -40}, {-110, -52}, {96, -52},  {176, -30},
                                    {176, 24},   {80, 54},    {-120, 54}, {-172, 36}};
    Frame frame{kCarrier.built(navyGrey(), deckPlates())};
    Model& model = frame.model;
    // The runway is the same outline made smaller, so a rim of livery shows around it.
    model.add(prism(outline, 8), livery(), at(0, 0, 34))
        .add(prism(outline, 1), runway, at(0, 0, 42) * scaled({0.96F, 0.86F, 1}));
    model.add(deckhouse({62, 20, 22}, {8, 42, 42})).add(deckhouse({38, 22, 16}, {14, 42, 64}, livery()));
    model.add(signalMast({10, 42, 80}, 36, working)).add(ensign({-168, 30, 42}, 36, working));
    const Model plane = piece(prism({{22, 0}, {-12, 18}, {-8, 0}, {-12, -18}}, 3), linen())
                            .add(limb({-14, 0, 4}, {18, 0, 3}, 3.5F, 2.5F, 6), livery());
    for (const float x : {-132, -94, -56})
        model.add(plane, at(x, 24, 45) * turned(-55));
    // The magnitude of the scan keeps this plane from rolling back past 104; at a scan of 1 or -1
    // it stands at 134.
    model.add(plane, at(104 + 30 * std::abs(working.scan), -8, 45));
    return frame.add(gunBarrel(24, 2.6F, gunmetal(), working), at(120, -44, 34) * turned(-40) * pitched(-12));
}

} // namespace

Roster poweredShips()
{
    const auto entry = [](const char* name, Machine machine, const Hull& hull, std::string_view fireSound) {
        // The hull and the function are copied, since the entry runs after this call. The sound is
        // a view of text owned elsewhere, so it has to be a literal or live as long as the entry.
        return Entry{name, [=] { return ship(machine, hull.traits("Steamer", fireSound)); }};
    };
    return {entry("Ironclad", ironclad, kIronclad, "Cannon"),
            entry("Transport", transport, kTransport, "Rifle"),
            entry("Destroyer", destroyer, kDestroyer, "Cannon"),
            entry("Battleship", battleship, kBattleship, "Cannon"),
            entry("Submarine", submarine, kSubmarine, "Torpedo"),
            entry("Carrier", carrier, kCarrier, "MachineGun"),
            entry("Missile Submarine", missileSubmarine, kMissileSubmarine, "Torpedo")};
}

} // namespace troops
