/*
 * Models six aircraft and turns each into a Design of animation clips. A machine function takes a
 * Working, which holds the pose and the clock, and returns a Frame with the aircraft about its own
 * origin; flying() wraps it in clips that set height, bank, crash and either a bombing run or a
 * supply drop. Machines therefore know nothing of altitude, and a looping clip closes only if what
 * it shows at time 1 matches time 0.
 */
#include "assets/troops/machine.h"
#include "assets/troops/roster.h"
#include "assets/troops/smoke.h"

namespace troops {
namespace {

constexpr float kAltitude = 150;
// Height at `ready` 1, where the Fortify clip ends.
constexpr float kParked = 30;
constexpr int kAirSpeed = 280;

/// A pair of wings from the outline of the left one.
Model wings(const std::vector<Vec2>& outline, const Material& material, float dihedral = 0)
{
    // The prism is 4 thick, so it is first lowered by 2 to centre it on z 0 and only then rolled;
    // the tilt thus hinges on the centreline.
    return paired(piece(prism(outline, 4), material, rolled(dihedral) * at(0, 0, -2)));
}

/// In the owner's colour outboard of `from`.
Material tipped(const Material& material, float from)
{
    // Assigning through Finish& replaces just that part of the surface and leaves its position
    // data alone. The abs lets one test serve both wings.
    return material.with([from](Surface& surface) {
        if (std::abs(surface.local.y) > from)
            static_cast<Finish&>(surface) = livery().finish;
    });
}

/// In the owner's colour, with a ring so far out on each wing.
Material roundelled(Vec2 centre, float radius)
{
    return livery().with([=](Surface& surface) {
        // `out` is the distance from the centre in radii, so the ring covers 0.42 to 1. With the
        // fighter's radius of 14 that is a band from about 5.9 to 14, and the owner's colour shows
        // through the middle.
        const float out = distance(Vec2{surface.local.x, std::abs(surface.local.y)}, centre) / radius;
        if (out > 0.42F && out < 1)
            static_cast<Finish&>(surface) = linen().finish;
    });
}

Model canopy(Vec3 centre, Vec3 radii)
{
    return piece(ellipsoid(radii, 10), glossy(0x78c0e8, 1), at(centre));
}

/// Turning about z, in a faint disc.
Model airscrew(float radius, int blades, float turn)
{
    // The blades spin too fast to be seen whole: they show as faint blurs in a pale disc.
    Model model =
        piece(cone(5.5F, 10, 8), gunmetal()).add(lathe({{0, 0}, {radius, 0}}, 16), translucent(0xc8ccd0, 0.26F));
    // `turn` counts blade spacings, not revolutions: a turn of 1 puts each blade where the next
    // one was. Any whole number of turns over a loop therefore looks seamless, whatever the number
    // of blades.
    for (int blade = 0; blade < blades; ++blade)
        model.add(box({0, -2.6F, 0}, {radius, 2.6F, 2}), translucent(0xa8aeb4, 0.3F),
                  turned(360.0F * (blade + turn) / blades));
    return model;
}

Model propeller(Vec3 hub, float radius, const Working& working)
{
    // The airscrew is built about z, and the pitch of 90 lays its axis along x. Two spacings for
    // each unit of time keep loops closed.
    return Model().add(airscrew(radius, 3, 2 * working.time), at(hub) * pitched(90));
}

Frame guns(Vec3 leftMuzzle, const Working& working)
{
    Frame frame;
    for (const float side : kBothSides) {
        // Sides of 1 and -1 are half a cycle apart, so the guns fire in turn: at attack 0 the ages
        // are 0.25 and 0.75, since glm::fract also brings negative values into 0..1. Without an
        // attack the age is -1, which the tracer loop below tests for.
        const float age = working.isAttacking() ? glm::fract(2.5F * working.attack + 0.25F * side) : -1;
        const Vec3 muzzle = leftMuzzle * Vec3{1, side, 1};
        frame.add(gunfire(46, age / 2), at(muzzle) * pitched(90));
        // A stream of tracer reaches well ahead, so that a still picture shows where the guns are aimed.
        constexpr int kTracers = 3;
        for (int tracer = 0; age >= 0 && tracer < kTracers; ++tracer) {
            // The tracers are a third of a run apart and wrap round, which keeps the stream evenly
            // filled. A tracer starts 50 ahead of the muzzle and is 56 long, so at the end of its
            // run its tip is at 50 + 330 + 56 = 436, the distance at which the spark appears.
            const float run = glm::fract(age + static_cast<float>(tracer) / kTracers);
            frame.model.add(rod({0, 0, 0}, {56, 0, 0}, 2.2F, 3.4F, 4), glowing(0xffe070, 0.99F),
                            at(muzzle + Vec3{50 + 330 * run, 0, 0}));
            // Where the stream ends it strikes: a spark of light.
            if (run > 0.75F)
                frame.puffs.push_back({Tint::Flash, muzzle + Vec3{436, 0, 0}, 9 + 10 * (run - 0.75F) * 4, 1.6F});
        }
    }
    return frame;
}

Frame jetPipe(Vec3 nozzle, const Working& working)
{
    // The engine is off once the aircraft is more than halfway to its parked pose. Otherwise the
    // exhaust size is 8 at rest and 13 at speed 1.
    if (working.ready > 0.5F)
        return {};
    return Frame().add(exhaust(8 + 5 * working.speed, 0, working.time), at(nozzle) * pitched(90));
}

Frame fighter(const Working& working)
{
    const Material skin = glossy(0xb8bca8, 0.4F);
    Model model = piece(spindle({{-84, 0}, {-80, 4}, {-10, 14}, {40, 15}, {62, 12}, {66, 0}}), skin);
    model.add(wings({{36, 0}, {33, 56}, {26, 86}, {14, 96}, {2, 86}, {-10, 50}, {-14, 0}}, roundelled({14, 64}, 14), 6),
              at(0, 0, -6));
    model.add(wings({{-58, 0}, {-66, 32}, {-78, 34}, {-82, 0}}, livery()));
    model.add(slab({{-56, 4}, {-70, 34}, {-82, 34}, {-86, 0}}, 4), livery()).add(canopy({4, 0, 13}, {20, 8, 10}));
    // The painted nose band has slightly larger radii than the fuselage under it, 15 against about
    // 14.2 at x 46 on a straight profile, so the skin does not cover it.
    model.add(spindle({{46, 15}, {63, 12.6F}}), livery()).add(propeller({66, 0, 0}, 30, working));
    return Frame{model}.add(guns({36, 38, -2}, working));
}

Frame bomber(const Working& working)
{
    const Material skin = glossy(0x949c78, 0.3F);
    Model model = piece(spindle({{-112, 0}, {-108, 6}, {-30, 16}, {64, 17}, {90, 13}, {92, 0}}), skin);
    model.add(wings({{46, 0}, {26, 132}, {16, 142}, {4, 134}, {-12, 0}}, roundelled({17, 108}, 12), 3));
    model.add(wings({{-78, 0}, {-90, 48}, {-108, 48}, {-108, 0}}, livery()), at(0, 0, 4));
    model.add(paired(piece(ellipsoid({15, 2.6F, 23}, 10), livery(), at(-99, 48, 10))));
    model.add(canopy({90, 0, 0}, {16, 12, 12}))
        .add(canopy({58, 0, 14}, {16, 10, 9}))
        .add(canopy({-28, 0, 15}, {8, 8, 8}));
    // `out` is a float, so out / 6 keeps its fraction. The outer engine sits 6 further back than
    // the inner one, following the sweep of the leading edge, and paired() makes four engines of
    // the two.
    for (const float out : {38, 74}) {
        const Vec3 hub{62 - out / 6, out, 1};
        model.add(paired(
            piece(spindle({{-54, 0}, {-20, 9}, {-2, 9}, {0, 0}}, 8), skin, at(hub)).add(propeller(hub, 18, working))));
    }
    return Frame{model}.add(guns({102, 4, 0}, working));
}

Frame helicopter(const Working& working)
{
    Model model = piece(ellipsoid({58, 27, 29}, 14), livery(), at(12, 0)).add(canopy({44, 0, 4}, {29, 22, 21}));
    model.add(rod({-34, 0, 8}, {-122, 0, 18}, 12, 5), livery())
        .add(slab({{-108, 16}, {-124, 50}, {-134, 50}, {-126, 10}}, 4), linen());
    model.add(limb({-18, 0, 28}, {18, 0, 28}, 11, 12), glossy(0x8c9468))
        .add(cylinder(3.5F, 18, 6), gunmetal(), at(4, 0, 34));
    model.add(paired(piece(sweep({{{-28, 27, -38}, 2.4F}, {{40, 27, -38}, 2.4F}, {{56, 27, -31}, 2.2F}}, 5), gunmetal())
                         .add(rod({-10, 18, -20}, {-10, 27, -38}, 2, 2, 4), gunmetal())
                         .add(rod({28, 18, -20}, {28, 27, -38}, 2, 2, 4), gunmetal())
                         .add(box({-14, 22, -12}, {14, 27.4F, 12}), blackened())));
    // The main rotor keeps its axis along z, while the tail rotor is rolled by 90 to turn about y.
    // Both advance by whole blade spacings for each unit of time; the 0.3 only shifts the starting
    // angle.
    model.add(airscrew(104, 4, 2 * working.time + 0.3F), at(4, 0, 50))
        .add(airscrew(20, 2, 3 * working.time), at(-126, -5, 36) * rolled(90));
    // Guns join the model before the tilt, so the tracer dips with the nose, by 10 degrees at
    // speed 1.
    return Frame().add(Frame{model}.add(guns({52, 26, -16}, working)), at(14, 0, 8) * pitched(10 * working.speed));
}

Frame jetFighter(const Working& working)
{
    const Material skin = glossy(0xc8d0d8, 0.6F);
    // Two points at x -88 close the tail with a flat disc of radius 10, and the jet pipe below is
    // placed at its centre.
    Model model = piece(spindle({{-88, 0}, {-88, 10}, {-50, 15}, {30, 14}, {72, 9}, {112, 0}}), skin);
    model.add(wings({{44, 0}, {20, 22}, {-32, 82}, {-50, 82}, {-42, 0}}, livery()));
    model.add(wings({{-54, 0}, {-86, 42}, {-98, 42}, {-88, 0}}, livery()));
    model.add(slab({{-40, 10}, {-80, 58}, {-96, 58}, {-84, 8}}, 4), livery()).add(canopy({50, 0, 11}, {24, 8, 9}));
    model.add(paired(
        piece(limb({-52, 82, 0}, {-6, 82, 0}, 3, 2.4F, 6), linen()).add(rod({-30, 16, -5}, {26, 16, -5}, 8, 8), skin)));
    return Frame{model}.add(guns({60, 14, 0}, working)).add(jetPipe({-88, 0, 0}, working));
}

/// Flat facets that rise from the left half of an outline to a ridge point.
Model facets(const std::vector<Vec2>& outline, Vec3 peak, const Material& material)
{
    Mesh mesh;
    // Writing the test as corner + 1 keeps an empty outline from wrapping the unsigned size, so
    // fewer than two points give no faces. The edge from the last point back to the first is left
    // open; outline ends and peak must lie on y 0 for the mirrored half to close it.
    for (std::size_t corner = 0; corner + 1 < outline.size(); ++corner)
        mesh.addFace({{outline[corner], 0}, {outline[corner + 1], 0}, peak});
    return paired(piece(mesh, material));
}

Material radarAbsorbent()
{
    return glossy(0x50545e, 0.35F);
}

Frame stealthFighter(const Working& working)
{
    // Only the parts of the wings beyond 36 from the centreline carry the owner's colour.
    Model model = wings({{104, 0}, {-58, 84}, {-78, 78}, {-42, 32}, {-76, 0}}, tipped(radarAbsorbent(), 36));
    model.add(facets({{100, 0}, {20, 30}, {-40, 30}, {-74, 0}}, {30, 0, 32}, radarAbsorbent()));
    model.add(paired(piece(slab({{-46, 0}, {-88, 46}, {-104, 46}, {-74, 0}}, 4), livery(), at(0, 4) * rolled(-36))));
    model.add(frustum({26, 17}, {8, 6}, 10), gold(), at(46, 0, 19));
    return Frame{model}.add(guns({70, 12, -2}, working)).add(jetPipe({-74, 0, 2}, working));
}

Frame stealthBomber(const Working& working)
{
    const Material edged = radarAbsorbent().with([](Surface& surface) {
        // Along the leading edge, from {78, 0} to {-28, 148}, x + 0.72y stays close to 78. The
        // limit of 52 thus gives a band 26 deep in x that follows the edge, and the test on y
        // leaves the middle plain.
        if (surface.local.x + 0.72F * surface.local.y > 52 && surface.local.y > 22)
            static_cast<Finish&>(surface) = livery().finish;
    });
    Model model = wings({{78, 0}, {-28, 148}, {-46, 130}, {-14, 80}, {-48, 44}, {-32, 22}, {-54, 0}}, edged);
    model.add(ellipsoid({56, 19, 15}), radarAbsorbent(), at(12, 0)).add(canopy({46, 0, 8}, {12, 10, 6}));
    model.add(paired(
        piece(ellipsoid({30, 12, 10}), radarAbsorbent(), at(2, 32)).add(box({24, 24, 2}, {30, 40, 8}), blackened())));
    return Frame{model}.add(guns({60, 20, -2}, working));
}

/// Released at the aircraft's height; the aircraft itself is not in the picture.
Frame bombing(int count, float time)
{
    Frame frame;
    for (int bomb = 0; bomb < count; ++bomb) {
        // Impacts come at 0.3, 0.38 and 0.46, and an explosion lasts 0.54, so the third one ends
        // exactly at time 1. A fourth bomb would be cut off by the end of the clip.
        const float impact = 0.3F + 0.08F * bomb;
        // A single bomb lands at the origin. Several land on a ring of radius 44 at steps of 120
        // degrees, which gives three distinct places before they repeat.
        const Vec3 target = count > 1 ? turned(120.0F * bomb)({44, 0, 0}) : Vec3{0};
        const float fall = ageAt(time, impact - 0.3F, impact);
        if (isUnderWay(fall)) {
            // Squaring the age makes the bomb speed up as under gravity: halfway through its fall
            // it is still at 112.5 of 150.
            const Transform place = at(target + Vec3{0, 0, kAltitude * (1 - fall * fall)});
            frame.model.add(lathe({{0, 0}, {7, 8}, {7, 20}, {2, 32}, {7, 40}}, 8), gunmetal(), place);
        }
        frame.add(explosion(88, ageAt(time, impact, impact + 0.54F), bomb), at(target));
        // Each bomb leaves a crater of scorched earth, which shows once its fireball has lifted.
        const float scorch = smoothStep(impact + 0.08F, impact + 0.3F, time);
        // The 31 degrees per bomb keep the craters from looking alike. Seeds step by 7 for each
        // bomb, more than the five patches, so no two patches share one.
        for (int patch = 0; patch < 5; ++patch) {
            const Vec3 place = target + turned(72.0F * patch + 31.0F * bomb)({14, 0, 0});
            frame.puffs.push_back(
                {Tint::Soot, place, 30, 1.1F * scorch, static_cast<kit::Seed>(7 * bomb + patch), true});
        }
    }
    return frame;
}

/// A supply crate under a striped canopy, let go from a side door at `age` 0 and on the ground at 1.
Frame airdrop(float age)
{
    if (age <= 0)
        return {};
    const float fall = std::min(age, 1.0F);
    const float open = smoothStep(0.05F, 0.3F, fall);
    // It leaves the door below and beside the hovering aircraft, and drifts out clear of it as it falls.
    constexpr float kDoorHeight = kAltitude + (kParked - kAltitude) * 0.45F - 24;
    // The three axes move at different paces: height falls steadily, while the square root carries
    // the crate sideways early. At fall 0.25 it has covered half of its way out, y -123, but only
    // a quarter of its way down, z 54.
    const Vec3 place = mix(Vec3{4, -96, kDoorHeight}, Vec3{-10, -150, 0}, Vec3{fall, std::sqrt(fall), fall});
    const Material silk = livery().with([](Surface& surface) {
        // Four repeats round the circle, each half linen and half livery, give eight panels of 45
        // degrees.
        if (glm::fract(std::atan2(surface.local.y, surface.local.x) * 4 / kit::kTurn) < 0.5F)
            static_cast<Finish&>(surface) = linen().finish;
    });
    Model load = piece(box({-15, -15, 0}, {15, 15, 24}), wood());
    load.add(box({-15.5F, -2, 0}, {15.5F, 2, 24.5F}), matte(0x4a3c28));
    // Taken from `age`, the last 8% of the fall collapses the canopy. At 1 its scale would reach
    // 0, so it is left out and the bare crate stays on the ground for later ages.
    const float settle = progress(0.92F, 1, age);
    if (settle < 1) {
        Model canopy = piece(dome(44, 28, 16), silk, at(0, 0, 80));
        for (int cord = 0; cord < 6; ++cord)
            canopy.add(rod({9, 0, 24}, {43, 0, 80}, 0.8F, 0.8F, 3), linen(), turned(60.0F * cord));
        const float spread = mix(0.25F, 1.0F, open) * (1 - settle);
        load.add(canopy, scaled({spread, spread, mix(0.35F, 1.0F, open) * (1 - 0.8F * settle)}));
    }
    // The swing fades with the fall, so the crate lands level.
    return Frame{Model().add(load, at(place) * rolled(6 * wave(2 * age) * (1 - fall)))};
}

Design flying(const Machine& machine, std::string_view sound, int bombs)
{
    // The clips outlive this call, so the lambdas hold copies of the machine and of each other.
    // The bob of 3 fades as `ready` grows; at 0.45 the height is about 96, at 1 it is exactly
    // kParked.
    const auto aloft = [machine](const Working& working, float bank = 0) {
        const float height = mix(kAltitude + 3 * wave(working.time), kParked, working.ready);
        return Frame().add(machine(working), at(0, 0, height) * rolled(bank));
    };
    const auto crashing = [machine](float time) {
        constexpr float kImpact = 0.5F;
        // The fall takes the first half of the clip and gathers speed: at time 0.25 the aircraft
        // has dropped only a quarter of the way, to 116.
        const float fall = progress(0, kImpact, time);
        const Transform place = at(0, 0, mix(kAltitude, 14.0F, fall * fall));
        Frame frame;
        if (fall < 1) {
            frame.add({machine({.time = time}).model}, place * pitched(32 * fall) * rolled(70 * fall));
            frame.add(blaze(24 + 14 * fall, 3 * time), place * pitched(-50));
        } else {
            // The wreck uses a Working with fixed default values, so propellers and rotors stand
            // still. It is placed before wrecked() gets it, which therefore works on a model
            // already at its final height.
            const float collapse = progress(kImpact, 0.75F, time);
            frame.model.add(wrecked(Model().add(machine({}).model, place), collapse, 1));
        }
        // The first explosion travels down with the aircraft. The second starts 0.04 before
        // impact, so it is already growing when the diving model is swapped for the level wreck.
        return frame.add(explosion(46, ageAt(time, 0, 0.35F), 1), place)
            .add(explosion(120, ageAt(time, kImpact - 0.04F, 1.05F)));
    };
    Design design{
        kAirSpeed,
        {{Action::Default, {Clip::Loop, 8, 800, "", [=](float time) { return aloft({.time = time}); }}},
         {Action::Run, {Clip::Loop, 6, 400, sound, [=](float time) { return aloft({.time = time, .speed = 1}); }}},
         {Action::Attack1,
          {Clip::Loop, kAttackSteps, kAttackMilliseconds, "MachineGun",
           [=](float time) { return aloft({.time = time, .speed = 1, .attack = time}); }}},
         {Action::Death, {Clip::Once, 16, 1280, "Explosion", crashing}},
         {Action::Fortify,
          {Clip::Once, 6, 480, "", [=](float time) { return aloft({.time = time, .ready = smoothStep(0, 1, time)}); }}},
         {Action::Fidget,
          {Clip::Loop, 12, 1320, "", [=](float time) { return aloft({.time = 2 * time}, 22 * wave(time)); }}}}};
    // An aircraft gets a Victory clip or a Build clip, not both: a bomb count of 0 selects the
    // supply drop.
    if (bombs > 0) {
        design.clips[Action::Victory] = {
            Clip::Once, 20, 1320, "Bomb", [bombs](float time) { return bombing(bombs, time); }, false};
    } else {
        // It hovers low over the drop zone while its load leaves by the side door and floats down.
        const auto droppingLoad = [=](float time) {
            // kDoorHeight in airdrop() is worked out from the same 0.45, and the dust below lies
            // at the point where the crate lands; change such pairs together.
            return aloft({.time = 3 * time, .ready = 0.45F * swell(0, 1, time)})
                .add(airdrop(ageAt(time, 0.12F, 0.78F)))
                .add(dust(120, ageAt(time, 0.6F, 1)), at(-10, -150, 0));
        };
        design.clips[Action::Build] = {Clip::Loop, 14, 1120, sound, droppingLoad};
    }
    return design;
}

} // namespace

Roster aircraft()
{
    const auto entry = [](const char* name, Machine machine, std::string_view sound, int bombs) {
        // The Design is built when the entry's function is called. `sound` is a view that is kept
        // until then, so it must refer to text that lives on, such as the literals below.
        return Entry{name, [=] { return flying(machine, sound, bombs); }};
    };
    return {entry("Fighter", fighter, "Propeller", 1),          entry("Bomber", bomber, "Propeller", 3),
            entry("Helicopter", helicopter, "Rotor", 0),        entry("Jet Fighter", jetFighter, "Jet", 1),
            entry("Stealth Fighter", stealthFighter, "Jet", 1), entry("Stealth Bomber", stealthBomber, "Jet", 3)};
}

} // namespace troops
