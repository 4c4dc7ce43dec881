/*
 * Turns a Machine, a function that draws a vehicle in a given working state, into a Design with a
 * full set of clips. landMachine and ship wrap it in a Battery or a Vessel, whose methods each
 * take a time from 0 to 1, choose the working state for that moment and add crew, smoke, wake or
 * explosions. Frames depend on the time alone, so looping clips use waves that come back to their
 * start. The barrel and the wreck at the end are shared helpers.
 */
#include "assets/troops/machine.h"

#include "assets/scene/scene.h"
#include "assets/troops/smoke.h"

namespace troops {
namespace {

// Scales the crew's body and, in landMachine, their running speed, so that shorter legs cover less
// ground.
constexpr float kCrewSize = 0.9F;

Bounds boundsOf(const Model::Piece& piece)
{
    // Starts inside out, so the first point sets both corners. Points are transformed before they
    // are compared, which gives a box in the space of the model.
    Bounds bounds{Vec3{1e9F}, Vec3{-1e9F}};
    for (const Vec3& local : piece.mesh->points)
        bounds = {min(bounds.low, piece.transform(local)), max(bounds.high, piece.transform(local))};
    return bounds;
}

/// Signal rockets in the owner's colour.
Frame salute(float height, float time)
{
    Frame frame;
    for (const float side : kBothSides) {
        // The rockets are staggered: one flies from 0.05 to 0.75 of the clip, the other from 0.25
        // to 0.95.
        const float age = ageAt(time, 0.15F + 0.1F * side, 0.85F + 0.1F * side);
        if (!isUnderWay(age))
            continue;
        // The rise is a swell that would end at 1.5, but the age stops at 1, so the flare does not
        // drop back to the vehicle.
        const Vec3 flare{30 * side * age, 20 * side * age, height + 170 * swell(0, 1.5F, age)};
        frame.puffs.push_back({Tint::Flash, flare - Vec3{0, 0, 12}, 18, 1.6F * (1 - age)});
        for (int spark = 0; spark < 8; ++spark) {
            // The sparks stay together as one ball until age 0.35, then spread into a ring of
            // radius 70 tilted along the rocket's course.
            const Vec3 way = rotated({1, side, 0.4F}, 45.0F * spark)({0, 0, 70 * progress(0.35F, 1, age)});
            Material star = livery(1.4F);
            star.finish.glow = 1;
            star.finish.opacity = 0.99F;
            frame.model.add(sphere(9 - 4 * age, 6), star, at(flare + way));
        }
    }
    return frame;
}

/// A low wall round the front of a vehicle.
Model sandbags()
{
    constexpr int kBagsToARow = 11;
    Model model;
    for (const int row : {0, 1}) {
        for (int bag = 0; bag < kBagsToARow - row; ++bag) {
            // Centres each row on the front. Eleven bags reach from -95 to 95 degrees and ten from
            // -85.5 to 85.5, so the upper bags lie over the joints of the lower. The division has
            // to be in floats to keep that half step.
            const float angle = 19 * (bag - (kBagsToARow - row - 1) / 2.0F);
            const Vec2 place = kit::heading(kit::radians(angle)) * Vec2{104, 78} + Vec2{24, 0};
            model.add(ellipsoid({11, 17, 9}, 8), matte(0xd8c494), at(Vec3{place, 8 + 14 * row}) * turned(angle));
        }
    }
    return model;
}

/// A land machine with whoever serves it.
struct Battery {
    Machine machine;
    LandTraits traits;

    // `poseOf` is called only when there is a crew, so callers need not check for one.
    template <typename Movement>
    Frame served(Frame frame, const Movement& poseOf) const
    {

        if (traits.crew)
            frame.add(traits.crew->posed(poseOf(*traits.crew)), at(Vec3{traits.crewPlace, 0}) * scaled(kCrewSize));
        return frame;
    }

    Frame standing(float time) const
    {
        return served(machine({.time = time}), [&](const Person& crew) { return crew.breathing(time); });
    }

    Frame running(float time) const
    {
        Frame frame;
        // The lift stays between 0 and 2, so the bounce does not push the machine into the ground.
        frame.add(machine({.time = time, .speed = 1}), at(0, 0, 1 + wave(2 * time)) * pitched(0.8F * wave(time)));
        for (const float side : kBothSides)
            frame.add(plume(Tint::Smoke, {-70, 0, 14}, 24, time, 0.35F), at(-75, 42 * side, 8));
        return served(frame, [&](const Person& crew) { return crew.running(time); });
    }

    Frame attacking(float time) const
    {
        // Ready is held at 1 throughout, which is where diggingIn leaves off. The crew keep their
        // guard while the machine does the firing.
        return served(machine({.time = time, .ready = 1, .attack = time}),
                      [](const Person& crew) { return crew.drill().guard; });
    }

    Frame dying(float time) const
    {
        const float collapse = progress(0.1F, 0.55F, time);
        // The wreck is made from the machine at rest. Without an engine there is no fire, so the
        // parts are only scorched to 0.3.
        Frame frame{wrecked(machine({}).model, collapse, traits.hasEngine ? collapse : 0.3F * collapse)};
        if (traits.hasEngine)
            frame.add(explosion(125, ageAt(time, 0, 0.95F)), at(0, 0, 25))
                .add(blaze(34 * progress(0.4F, 0.7F, time) + 1, 2 * time), at(0, 0, 30));
        else
            frame.add(explosion(60, ageAt(time, 0, 0.6F)), at(10, 0, 35)).add(dust(110, ageAt(time, 0.35F, 1)));
        return served(frame, [&](const Person& crew) { return crew.falling(time); });
    }

    Frame diggingIn(float time) const
    {
        const float share = smoothStep(0, 1, time);
        Frame frame = machine({.ready = share});
        // The wall rises out of the ground. Its top is at about 31, so a start 32 lower hides it
        // fully.
        if (traits.digsIn && share > 0)
            frame.model.add(sandbags(), at(0, 0, -32 * (1 - share)));
        return served(frame, [&](const Person& crew) { return blend(crew.atRest(), crew.drill().guard, share); });
    }

    Frame fidgeting(float time) const
    {
        return served(machine({.time = time, .scan = wave(time)}),
                      [&](const Person& crew) { return crew.lookingAbout(time); });
    }

    Frame cheering(float time) const
    {
        // Ready goes up and back down within the clip, so the loop closes. Only a machine without
        // a crew sends up rockets; otherwise the crew do the cheering.
        Frame frame = machine({.time = time, .ready = swell(0, 1, time)});
        if (!traits.crew)
            frame.add(salute(80, time));
        return served(frame, [&](const Person& crew) { return crew.cheering(time); });
    }
};

/// A ship on the water.
struct Vessel {
    Machine machine;
    ShipTraits traits;

    Frame afloat(const Working& working, float heel = 0) const
    {
        // Roll runs a quarter wave ahead of the bobbing, so the ship does not rock in step with
        // it. Pitch is between -2 and 0 at full speed, which keeps the bow raised, and vanishes at
        // rest.
        const Transform motion = at(0, 0, 1.2F * wave(working.time)) *
                                 rolled(heel + 1.3F * wave(working.time + 0.25F)) *
                                 pitched(working.speed * (wave(working.time) - 1));
        // The wake is not given the motion, as it has to lie flat on the water.
        return wake(traits.length, traits.beam, working.speed, working.time).add(machine(working), motion);
    }

    Frame standing(float time) const { return afloat({.time = time}); }
    Frame running(float time) const { return afloat({.time = time, .speed = 1}); }
    Frame fidgeting(float time) const { return afloat({.time = 2 * time, .scan = wave(time)}, 4 * wave(time)); }
    Frame cheering(float time) const { return standing(time).add(salute(90, time)); }

    Frame attacking(float time) const
    {
        const Working working{.time = time, .attack = time};
        // The hull heels with the recoil and rights itself as that fades.
        return afloat(working, -4 * working.recoil());
    }

    Frame anchoring(float time) const
    {
        Frame frame = afloat({.ready = smoothStep(0, 1, time)});
        const Vec3 hawse{0.44F * traits.length, 0, 24};
        const Vec3 buoy = mix(hawse, Vec3{0.5F * traits.length + 22, -18, 2}, time);
        // At time 0 the buoy is still at the hawse and the cable would have no length, so both are
        // left out.
        if (time > 0)
            frame.model.add(rod(hawse, buoy, 1.8F, 1.8F, 4), gunmetal()).add(sphere(8, 8), livery(), at(buoy));
        return frame;
    }

    Frame sinking(float time) const
    {
        constexpr int kFoamCount = 22;
        // The cube makes the ship linger and then go quickly: halfway through the clip it is down
        // by about 33 of the 320.
        const float depth = std::pow(progress(0.1F, 0.95F, time), 3.0F);
        const Transform plunge =
            at(0, 0, -320 * depth) * pitched(-38 * smoothStep(0.1F, 0.8F, time)) * rolled(24 * time);
        Frame frame;
        // A collapse of 0 keeps the hull in one piece and only darkens it. Once fully under it is
        // no longer drawn.
        if (depth < 1)
            frame.model.add(wrecked(machine({}).model, 0, 0.6F * time), plunge);
        frame.add(explosion(85, ageAt(time, 0, 0.55F)), at(-30, 0, 25))
            .add(explosion(60, ageAt(time, 0.15F, 0.7F), 1), at(50, 0, 35));
        // An oval of foam that widens from 0.6 to 1.1 of its size. The hash varies the puffs by
        // index, so each stays the same from frame to frame.
        for (int index = 0; index < kFoamCount; ++index) {
            const Vec2 place =
                kit::heading(kit::kTurn * index / kFoamCount) * Vec2{0.34F * traits.length, 55} * (0.6F + 0.5F * time);
            frame.puffs.push_back({Tint::Smoke, {place, 0}, 34, 0.6F * swell(0.1F, 1, time), kit::hash(index), true});
        }
        return frame;
    }
};

} // namespace

Design landMachine(const Machine& machine, const LandTraits& traits)
{
    constexpr int kEngineSpeed = 200;
    // Without an engine the crew push, so the machine moves at their pace, cut to a whole number.
    constexpr auto kCrewSpeed = static_cast<int>(kRunSpeed * kCrewSize);
    const Battery battery{machine, traits};
    const bool hasEngine = traits.hasEngine;
    return {
        hasEngine ? kEngineSpeed : kCrewSpeed,
        {{Action::Default, {Clip::Loop, 4, hasEngine ? 600 : 1600, "", doing(battery, &Battery::standing)}},
         {Action::Run,
          {Clip::Loop, 8, kRunMilliseconds, hasEngine ? "Engine" : "Wheels", doing(battery, &Battery::running)}},
         {Action::Attack1,
          {Clip::Loop, kAttackSteps, kAttackMilliseconds, traits.fireSound, doing(battery, &Battery::attacking)}},
         {Action::Death, {Clip::Once, 14, 1190, hasEngine ? "Explosion" : "Collapse", doing(battery, &Battery::dying)}},
         {Action::Fortify, {Clip::Once, 4, 320, "Ready", doing(battery, &Battery::diggingIn)}},
         {Action::Fidget, {Clip::Loop, 12, 1800, "", doing(battery, &Battery::fidgeting)}},
         {Action::Victory, {Clip::Loop, 10, 1000, "Cheer", doing(battery, &Battery::cheering)}}}};
}

Design ship(const Machine& machine, const ShipTraits& traits)
{
    constexpr int kShipSpeed = 190;
    const Vessel vessel{machine, traits};
    return {kShipSpeed,
            {{Action::Default, {Clip::Loop, 10, 1600, "", doing(vessel, &Vessel::standing)}},
             {Action::Run, {Clip::Loop, 6, 540, traits.runSound, doing(vessel, &Vessel::running)}},
             {Action::Attack1,
              {Clip::Loop, kAttackSteps, kAttackMilliseconds, traits.fireSound, doing(vessel, &Vessel::attacking)}},
             {Action::Death, {Clip::Once, 16, 1600, "Sinking", doing(vessel, &Vessel::sinking)}},
             {Action::Fortify, {Clip::Once, 4, 400, "", doing(vessel, &Vessel::anchoring)}},
             {Action::Fidget, {Clip::Loop, 10, 1800, "", doing(vessel, &Vessel::fidgeting)}},
             {Action::Victory, {Clip::Loop, 10, 1000, "Horn", doing(vessel, &Vessel::cheering)}}}};
}

Frame gunBarrel(float length, float radius, const Material& material, const Working& working, float delay)
{
    // Pairs of position along the barrel and radius. The last two points turn back inside the
    // muzzle, so the mouth is hollow: with length 60 and radius 5 the bore goes from 60 back to
    // 45.
    const Mesh tube = spindle({{-2 * radius, 0},
                               {-1.6F * radius, 1.35F * radius},
                               {length - 2 * radius, 0.9F * radius},
                               {length - 2 * radius, 1.2F * radius},
                               {length, 1.2F * radius},
                               {length, 0.7F * radius},
                               {length - 3 * radius, 0.6F * radius}},
                              8);
    // The tube slides back by up to 0.16 of its length, while the flash stays where the muzzle is
    // at rest.
    return Frame{piece(tube, material, at(-0.16F * length * working.recoil(), 0))}.add(
        gunfire(34 + 6.5F * radius, working.shotAge(delay)), at(length, 0) * pitched(90));
}

Model wrecked(const Model& model, float collapse, float scorch)
{
    Model wreck;
    // The fixed seed matters: the wreck is rebuilt for every frame, and each piece must fly the
    // same way each time. Draw exactly once for each piece, or the later ones would change course.
    kit::Random random(9);
    for (const Model::Piece& piece : model.pieces()) {
        const auto [low, high] = boundsOf(piece);
        const Vec3 centre = (low + high) / 2.0F;
        // Small pieces fly furthest, and whatever stands upright falls over.
        const float lightness = std::min(45 / distance(low, high), 1.0F);
        // A post 60 high and 10 wide has a ratio of 6 and counts as fully upright, adding 50
        // degrees of tilt. The floor of 1 avoids a division by zero for very thin pieces.
        const float uprightness =
            smoothStep(0.5F, 2, (high.z - low.z) / std::max({high.x - low.x, high.y - low.y, 1.0F}));
        const Vec2 way = random.inDisc(1);
        // Pieces scatter at random and a little outward from the middle. The hop is over when the
        // collapse reaches 1, and a centre that was at height 50 ends at 19.
        const Vec3 shift{(way * 45.0F * lightness + Vec2(centre) * 0.2F) * collapse,
                         50 * lightness * swell(0, 1, collapse) - 0.62F * centre.z * collapse * collapse};
        const float tilt = (25 * lightness + 6 + 50 * uprightness) * collapse;
        // Read from the right: the piece is placed, its centre brought to the origin, tilted there
        // and set down at its shifted place. The 0.2 keeps the axis from being zero when `way` is.
        wreck.add(*piece.mesh,
                  piece.material->with([scorch](Surface& surface) { surface.colour *= 1 - 0.85F * scorch; }),
                  at(centre + shift) * rotated({way, 0.2F}, tilt) * at(-centre) * piece.transform);
    }
    return wreck;
}

} // namespace troops
