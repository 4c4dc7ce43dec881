/*
 * Builds four land vehicles for the moment that a Working describes. The three armoured ones share
 * a plan: a turret is built about its own centre, turned by `scan` on the hull, and the hull is
 * set on its running gear through sprung(), so recoil and settling move the body but not the
 * tracks or wheels. The rocket artillery takes a finished lorry() instead and mounts a pod on its
 * bed. vehicles() wraps each function for landMachine(), which gets its sound and engine settings.
 */
#include "assets/troops/chassis.h"
#include "assets/troops/roster.h"
#include "assets/troops/smoke.h"

namespace troops {
namespace {

// Recoil pushes the body back and lifts its nose, as a negative pitch raises the front; `ready`
// lowers it by up to 7.
Transform sprung(const Working& working)
{
    return at(-5 * working.recoil(), 0, -7 * working.ready) * pitched(-2.5F * working.recoil());
}

Model aerial(Vec3 foot, const Working& working)
{
    const Vec3 top = foot + Vec3{-6, 0, 62};
    return piece(rod(foot, top, 1.6F, 1.2F, 4), blackened())
        .add(flag(top, top - Vec3{0, 0, 15}, {-28, -12, -2}, working.time, 0.2F), livery());
}

Frame tank(const Working& working)
{
    Frame hull{piece(slab({{-84, 24}, {78, 24}, {88, 42}, {52, 68}, {-62, 68}, {-86, 54}}, 74), armourPaint())};
    hull.model.add(paired(piece(box({-84, 36, 42}, {80, 55, 49}), livery())));
    hull.model.add(box({-60, -24, 68}, {-34, 24, 71}), gunmetal())
        .add(rod({-88, -26, 60}, {-88, 26, 60}, 9, 9), darkWood());

    Frame turret{piece(lathe({{35, 0}, {36, 12}, {31, 27}, {20, 33}, {0, 34}}, 14), livery(), scaled({1.15F, 1, 1}))};
    turret.model.add(cylinder(12, 8), armourPaint(), at(-8, 10, 32)).add(aerial({-26, -16, 26}, working));
    turret.model.add(rod({36, -15, 16}, {36, 15, 16}, 11, 11), armourPaint());
    // The gun is pitched about its root at the turret's face, and since it belongs to the turret
    // it also follows `scan`. `ready` at 1 raises it by 9 degrees.
    turret.add(gunBarrel(66, 4.8F, gunmetal(), working), at(40, 0, 17) * pitched(-9 * working.ready));
    hull.add(turret, at(6, 0, 68) * turned(42 * working.scan)).add(fumes(working), at(-90, 24, 44));
    return Frame{tracks(176, 108, 42, working)}.add(hull, sprung(working));
}

Frame battleTank(const Working& working)
{
    const Material sand = glossy(0xc8b484, 0.2F).with(patched(kit::rgb(0x94865c), 34, 0.35F));
    Frame hull{piece(slab({{-104, 24}, {92, 24}, {110, 42}, {62, 55}, {-106, 57}}, 96), sand)};
    hull.model.add(paired(piece(slab({{-102, 26}, {88, 26}, {106, 44}, {-102, 50}}, 12), livery(), at(0, 55))));
    hull.model.add(box({-100, -32, 56}, {-66, 32, 59}), gunmetal().with(striped({1, 0, 0}, 9, sand, 0.4F)));

    Frame turret{piece(
        prism({{-66, -30}, {-30, -41}, {24, -41}, {56, -13}, {56, 13}, {24, 41}, {-30, 41}, {-66, 30}}, 24), livery())};
    turret.model.add(frustum({70, 56}, {60, 46}, 5), sand, at(-10, 0, 24)).add(cylinder(10, 9), sand, at(-8, -14, 28));
    turret.model.add(rod({-8, -14, 42}, {24, -14, 44}, 2.4F, 1.8F, 5), blackened())
        .add(block({14, 12, 10}), glass(), at(14, 16, 27));
    turret.model.add(box({-78, -28, 6}, {-66, 28, 22}), gunmetal()).add(aerial({-56, 22, 22}, working));
    turret.add(gunBarrel(104, 4.6F, sand, working), at(52, 0, 13) * pitched(-7 * working.ready));
    // The fumes go on the hull, not the turret, so they stay at the stern while the gun turns.
    hull.add(turret, at(0, 0, 56) * turned(38 * working.scan)).add(fumes(working), at(-108, 0, 44));
    return Frame{tracks(208, 116, 36, working)}.add(hull, sprung(working));
}

Frame mechInfantry(const Working& working)
{
    Frame hull{piece(slab({{-92, 24}, {72, 24}, {102, 50}, {-96, 50}}, 80), armourPaint())};
    hull.model.add(frustum({196, 92}, {138, 68}, 28), livery(), at(2, 0, 50));
    hull.model.add(paired(
        piece(box({-60, 5, 78}, {-22, 28, 81}), armourPaint()).add(block({10, 20, 9}), glass(), at(75, 15, 66))));

    Frame turret{piece(frustum({46, 42}, {32, 30}, 20), armourPaint())};
    turret.model.add(rod({-16, 27, 16}, {20, 27, 20}, 6, 6), gunmetal()).add(aerial({-14, -12, 18}, working));
    // An automatic gun fires twice in a round.
    Working burst = working;
    // Past 0.65 the clock jumps back by 0.3, so the stretch from 0.35 to 0.65 plays a second time:
    // 0.7 counts as 0.4. Only the barrel gets this copy; the hull rocks by the real clock.
    burst.attack = working.attack > 0.65F ? working.attack - 0.3F : working.attack;
    turret.add(gunBarrel(52, 2.6F, blackened(), burst), at(18, 0, 11) * pitched(-10 * working.ready));
    hull.add(turret, at(18, 0, 78) * turned(60 * working.scan)).add(fumes(working), at(-96, 26, 56));
    return Frame{roadWheels({-68, -26, 22, 64}, 100, 20, working)}.add(hull, sprung(working));
}

Frame rocketArtillery(const Working& working)
{
    Frame pod{piece(box({-16, -36, 0}, {112, 36, 38}), livery().with(striped({1, 0, 0}, 48, armourPaint(), 0.25F)))};
    for (const float height : {10, 28}) {
        for (const float across : {-24, 0, 24})
            pod.model.add(spindle({{0, 7.5F}, {6, 7}, {18, 0}}, 6), linen(), at(112, across, height));
    }
    for (const float shot : {0, 1, 2}) {
        // Each rocket flies for 0.35 of the round and starts 0.17 after the last: 0.25 to 0.6,
        // 0.42 to 0.77, 0.59 to 0.94. So they overlap, and all are gone before the round ends.
        const float age = ageAt(working.attack, 0.25F + 0.17F * shot, 0.6F + 0.17F * shot);
        if (isUnderWay(age)) {
            // The rockets are parts of the pod, so they leave along its aim however it is turned.
            // They start from the upper row, at -24, 0 and 24 across, and the pitch of 90 lays
            // them along x.
            pod.add(Frame{rocket(48, 4.5F, gunmetal())}.add(exhaust(11, 70, age)),
                    at(130 + 130 * age, 24 * (shot - 1), 28) * pitched(90));
        }
    }
    // Blows out of the back of the pod, hence the pitch of -90.
    pod.add(gunfire(60, working.shotAge(-0.12F)), at(-16, 0, 20) * pitched(-90));
    Frame frame = lorry(working);
    frame.model.add(cylinder(26, 12), gunmetal(), at(-60, 0, kLorryBed));
    // Read from right to left: the pod is tilted about its origin, moved back 28, turned, then put
    // on the bed. The hinge thus lies behind the turntable and goes round with it. The pod travels
    // at 14 degrees and rises to 36 when `ready` is 1.
    return frame.add(pod, at(-60, 0, kLorryBed + 10) * turned(24 * working.scan) * at(-28, 0) *
                              pitched(-14 - 22 * working.ready));
}

} // namespace

Roster vehicles()
{
    // The inner lambda runs later and copies the view, not its characters, so `fireSound` must
    // outlive the roster, as a string literal does.
    const auto armour = [](const Machine& machine, std::string_view fireSound) {
        return [=] { return landMachine(machine, {.fireSound = fireSound, .hasEngine = true, .digsIn = true}); };
    };
    return {
        {"Tank", armour(tank, "Cannon")},
        {"Mech Infantry", armour(mechInfantry, "MachineGun")},
        {"Battle Tank", armour(battleTank, "Cannon")},
        {"Rocket Artillery", [] { return landMachine(rocketArtillery, {.fireSound = "Rocket", .hasEngine = true}); }}};
}

} // namespace troops
