/*
 * Models four artillery pieces and pairs each with a gunner. A machine function reads a Working
 * and derives its angles from it: `ready` cocks or raises the weapon, `scan` moves it while idle,
 * and an attack drives either a throwing arm or the recoil of a barrel. Parts that must move
 * together share one Transform, and landMachine() makes the Design from the machine and its
 * traits.
 */
#include "assets/troops/machine.h"
#include "assets/troops/roster.h"
#include "assets/troops/smoke.h"
#include "assets/troops/wardrobe.h"

namespace troops {
namespace {

SharedPerson gunner(Model headgear, const std::optional<Material>& trousers, Weapon tool)
{
    Outfit outfit{
        .headgear = std::move(headgear), .chest = livery(), .sleeves = livery(), .thighs = trousers, .shins = trousers};
    // Without trousers the gunner wears a skirt in the owner's colour, as the catapult's does.
    if (!trousers)
        outfit.skirt = livery();
    return std::make_shared<const Person>(std::move(outfit), std::move(tool));
}

Model axle(Vec3 hub, int spokes, const Material& material, const Working& working)
{
    // hub.z serves as both the height of the hub and the radius of the wheel, which makes the
    // wheel touch the ground at z 0.
    return paired(piece(rod({hub.x, 0, hub.z}, hub, 4, 4, 6), darkWood())
                      .add(wheel(hub.z, spokes, material), at(hub) * pitched(working.wheelTurn())));
}

Model beam(Vec3 from, Vec3 to, float thickness, const Material& material = wood())
{
    return piece(block({thickness, thickness, distance(from, to)}), material, aimed(from, to));
}

Model boulder()
{
    return piece(rock(Vec3{12}, 1), matte(0xb8b4ac));
}

/// How far a throwing arm has swung, 0..1.
float swingOf(const Working& working)
{
    if (!working.isAttacking())
        return 0.06F * std::abs(working.scan);
    // The square makes the arm start slowly: halfway through its window it has swung only a
    // quarter of the way. The second factor has its edges reversed, so it falls from 1 at 0.55 to
    // 0 at 1 and brings the arm back to rest for the next loop.
    return kit::square(progress(0.15F, kStrike, working.attack)) * smoothStep(1, 0.55F, working.attack);
}

/// In the arm until the strike, and then on its way from `release`.
Model shotOf(const Working& working, Vec3 loaded, Vec3 release)
{
    // From just before the strike the shot leaves the arm and flies straight along {170, 0, 70},
    // and is gone at 0.75, so the arm returns empty. `release` has to be near the loaded place at
    // full swing, or the boulder jumps.
    const float age = ageAt(working.attack, kStrike - 0.01F, 0.75F);
    if (age >= 1)
        return {};
    return Model().add(boulder(), at(age < 0 ? loaded : release + Vec3{170, 0, 70} * age));
}

Frame catapult(const Working& working)
{
    Model model = paired(beam({-78, 28, 28}, {72, 28, 28}, 12)
                             .add(beam({22, 28, 28}, {22, 28, 98}, 11))
                             .add(beam({66, 28, 30}, {24, 28, 88}, 8))
                             .add(roundShield(17, bronze()), at(-4, 30, 42) * turned(90)));
    model.add(rod({22, -34, 94}, {22, 34, 94}, 9, 9), livery()).add(beam({-72, -28, 28}, {-72, 28, 28}, 10));
    model.add(rod({-4, -28, 32}, {-4, 28, 32}, 10, 10), linen()).add(box({66, -28, 24}, {72, 28, 52}), livery());
    model.add(axle({-52, 42, 21}, 6, darkWood(), working)).add(axle({48, 42, 21}, 6, darkWood(), working));

    // A negative pitch leans the arm back: 58 degrees at rest, 70 when ready, and 12 forward at
    // full swing. There the cup's load is near {27, 0, 132}, close to the release point given
    // below.
    const Transform arm = at(-4, 0, 32) * pitched(mix(-58 - 12 * working.ready, 12.0F, swingOf(working)));
    model.add(beam({0, 0, 0}, {0, 0, 96}, 9), arm).add(dome(15, 12), darkWood(), arm * at(6, 0, 104) * pitched(-90));
    model.add(shotOf(working, arm({10, 0, 104}), {30, 0, 136}));
    return Frame().add({model}, pitched(3 * working.recoil()));
}

Frame trebuchet(const Working& working)
{
    constexpr Vec3 kPivot{10, 0, 128};
    Model model = paired(beam({-72, 30, 22}, {80, 30, 22}, 11)
                             .add(beam({-48, 30, 22}, kPivot + Vec3{0, 27, 0}, 9))
                             .add(beam({66, 30, 22}, kPivot + Vec3{0, 27, 0}, 9))
                             .add(slab({{-26, 56}, {45, 56}, {32, 84}, {-12, 84}}, 2), livery(), at(0, 35)));
    model.add(rod(kPivot - Vec3{0, 34, 0}, kPivot + Vec3{0, 34, 0}, 5, 5), gunmetal());
    model.add(axle({-54, 43, 17}, 6, darkWood(), working)).add(axle({60, 43, 17}, 6, darkWood(), working));

    // The arm turns about the pivot, with 124 of its length on the throwing side and 40 on the
    // other. At `ready` 1 it leans back 118 degrees, which brings the tip down to about z 71.
    const Transform arm = at(kPivot) * pitched(mix(-62 - 56 * working.ready, 18.0F, swingOf(working)));
    model.add(rod({0, 0, -40}, {0, 0, 124}, 7, 3.5F, 6), wood(), arm);
    // Only the position of the arm's short end is used, not its rotation, so the counterweight
    // hangs upright. That end sinks from about z 146 when ready to 92 at full swing.
    model.add(frustum({44, 38}, {30, 38}, 42), livery().with(striped({0, 0, 1}, 20, darkWood(), 0.25F)),
              at(arm({0, 0, -38}) - Vec3{0, 0, 44}));
    const Vec3 tip = arm({0, 0, 122});
    // The sling hangs straight down from the tip at swing 0 and whips round by 170 degrees, ending
    // almost straight above it.
    const Vec3 pouch = tip + pitched(170 * swingOf(working))({0, 0, -32});
    model.add(rod(tip, pouch, 1.6F, 1.6F, 4), linen()).add(shotOf(working, pouch, {50, 0, 262}));
    return {model};
}

Frame cannon(const Working& working)
{
    Model carriage =
        paired(piece(slab({{-98, 4}, {-84, 2}, {26, 36}, {26, 64}, {-16, 62}, {-98, 16}}, 9), livery(), at(0, 15)));
    carriage.add(box({-96, -15, 4}, {-74, 15, 17}), darkWood()).add(box({-44, -15, 30}, {-20, 15, 50}), livery());
    // These wheels have a radius of 42, twice the catapult's 21, and need half the turn for the
    // same ground, hence the halved time.
    carriage.add(axle({6, 38, 42}, 12, wood(), {.time = working.time / 2, .speed = working.speed}));
    Frame frame{carriage};
    // Negative pitch raises the muzzle, from 4 degrees to 16 when ready. Barrel and breech share
    // this Transform and so stay in line.
    const Transform trunnions = at(4, 0, 70) * pitched(-4 - 12 * working.ready - 6 * working.scan);
    frame.add(gunBarrel(88, 10, bronze(), working), trunnions);
    frame.model.add(limb({-34, 0, 0}, {-8, 0, 0}, 13, 13.5F, 10), bronze(), trunnions);
    return Frame().add(frame, at(8 - 22 * working.recoil(), 0));
}

Frame howitzer(const Working& working)
{
    const Material drab = glossy(0x7c845c, 0.25F);
    Frame frame{axle({10, 44, 29}, 0, livery(), working)};
    // Each trail swings outward from 4 to 24 degrees as the gun gets ready, and the mirrored copy
    // opens the other way.
    const Transform trail = at(0, 14, 32) * turned(-4 - 20 * working.ready);
    frame.model.add(paired(Model().add(
        beam({0, 0, 0}, {-108, 0, -24}, 11, drab).add(box({-114, -10, -32}, {-108, 10, -10}), gunmetal()), trail)));

    // Shield, block and cradle hang from the mount, so they traverse together while wheels and
    // trails stay put. The cradle adds the elevation on top, 16 to 38 degrees.
    const Transform mount = at(10, 0, 34) * turned(14 * working.scan);
    frame.model.add(paired(piece(box({0, 9, -8}, {4, 46, 56}), livery(), at(22, 0) * turned(12) * pitched(-14))),
                    mount);
    frame.model.add(block({36, 26, 26}), drab, mount);
    const Transform cradle = mount * at(0, 0, 30) * pitched(-16 - 22 * working.ready);
    frame.model.add(box({-34, -10, -12}, {56, 10, 1}), drab, cradle)
        .add(rod({-20, 0, 12}, {44, 0, 12}, 5, 5), livery(), cradle);
    frame.add(gunBarrel(132, 6, gunmetal(), working), cradle);
    return Frame().add(frame, at(-6 * working.recoil(), 0));
}

} // namespace

Roster artillery()
{
    const auto entry = [](const char* name, Machine machine, LandTraits traits) {
        // The closure keeps its own copy of machine and traits, so it stays valid after this
        // function returns.
        return Entry{name, [=] { return landMachine(machine, traits); }};
    };
    const Weapon rammerStaff = staff(170, piece(cylinder(6.5F, 18, 8), blackened()));
    const Weapon shell{swordDrill(), "", piece(lathe({{0, -14}, {6, -14}, {6, 16}, {0, 32}}, 8), bronze())};
    return {
        entry("Catapult", catapult, {"Catapult", false, gunner(helmet(bronze()), {}, staff(140)), {34, 88}}),
        entry("Trebuchet", trebuchet,
              {"Catapult", false, gunner(hood(linen()), matte(0x605444), staff(140)), {34, 88}}),
        entry("Cannon", cannon, {"Cannon", false, gunner(plumedHat(blackened()), linen(), rammerStaff), {-24, -82}}),
        entry("Howitzer", howitzer,
              {"Cannon", false, gunner(helmet(matte(0x74784c)), matte(0xa89460), shell), {-24, -82}})};
}

} // namespace troops
