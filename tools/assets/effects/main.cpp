/*
 * Describes the map's animated effects as functions from a clip's time to a frame of models and
 * puffs, and publishes each one as a job. Looping effects repeat a single function, with their
 * parts offset in time so that they don't move in step. The two defence batteries use one function
 * both for a still default frame and for the firing sequence in the death clip, so their state at
 * time 0 has to be the idle one. The command line runner receives all the jobs at once.
 */
#include "assets/troops/chassis.h"
#include "assets/troops/film.h"
#include "assets/troops/smoke.h"

namespace {

using namespace troops;

/// An effect that does one thing for ever, whichever action it is started in.
Design endless(int steps, int milliseconds, std::function<Frame(float)> frameAt)
{
    return {.clips = {{Action::Default, {Clip::Loop, steps, milliseconds, "", std::move(frameAt), false}}},
            .standIns = {{Action::Attack1, Action::Default}}};
}

/// Arcs that circle the selected unit's feet.
Frame cursor(float time)
{
    constexpr int kArcs = 4;
    constexpr float kRadius = 106;
    const auto arc = [](float from, float to, float halfWidth, float height) {
        return surface(8, 1, [=](float along, float out) {
            // Each arc fills 0.13 to 0.87 of its quarter, about 12 to 78 degrees, which leaves a
            // gap around each quarter's start for the pointer.
            const float angle = kit::kTurn * mix(from, to, along) / kArcs;
            return Vec3{kit::heading(angle) * (kRadius + halfWidth * (2 * out - 1)), height};
        });
    };
    // The tip lies at radius 86 and the base at 120, so the pointer aims inward at the unit.
    const Mesh pointer = prism({{kRadius - 20, 0}, {kRadius + 14, -14}, {kRadius + 14, 14}}, 4);
    Frame frame;
    for (int index = 0; index < kArcs; ++index) {
        // Over one loop every arc moves on by a quarter turn. At time 1 arc 0 would lie at -90
        // degrees, where arc 1 stood at time 0, so the loop closes without a jump.
        const Transform place = turned(-360 * (index + time) / kArcs);
        frame.model.add(arc(0.13F, 0.87F, 5.5F, 3), glowing(0xfffbe8), place).add(pointer, livery(1.2F), place);
    }
    return frame;
}

Frame disorder(float time)
{
    Frame frame;
    // Different offsets and last arguments keep the three fires from flickering alike.
    frame.add(blaze(52, time, 1), at(40, -50, 30)).add(blaze(42, time + 0.3F, 2), at(-30, 70, 26));
    return frame.add(blaze(32, time + 0.6F, 3), at(60, 50, 14));
}

/// A rocket climbs to `top` on a fading trail and bursts there: a glowing shell of stars that spreads, sags and
/// drops sparks as it burns out.
Frame firework(Vec3 top, std::uint32_t colour, float age)
{
    constexpr float kBurst = 0.22F;
    constexpr int kStars = 26;
    Frame frame;
    if (age < kBurst) {
        const float climb = age / kBurst;
        const Vec3 place = top * mix(0.2F, 1.0F, climb);
        // Rocket and trail both start at a fifth of the way up, so the trail grows from nothing to
        // a quarter of the path.
        const Vec3 trailStart = top * mix(0.2F, 0.75F, climb);
        frame.model.add(limb(trailStart, place, 0.6F, 1.8F, 4), glowing(0xffe8b0, 0.9F));
        frame.puffs = {{Tint::Smoke, trailStart, 10, 0.3F},
                       {Tint::Fire, place - Vec3{0, 0, 16}, 9, 0.8F},
                       {Tint::Flash, place, 12, 2}};
        return frame;
    }
    // From here `open` measures the burst, which is over by age 0.9; the rest of the cycle stays
    // dark.
    const float open = progress(kBurst, 0.9F, age);
    const auto starAt = [&](Vec3 way, float when) {
        // Stars shoot out fast and then slow down while the sag grows with the square of time: at
        // 0.5 a star is about 82 out and has dropped 9.
        return top + way * (92 * (1 - std::exp(-4.5F * when))) - Vec3{0, 0, 36 * when * when};
    };
    const float burning = 1 - open * open;
    for (int star = 0; star < kStars && open < 1; ++star) {
        // Even steps in height, from about 0.96 to -0.96, with a turn of 2.4 radians between
        // neighbours, spread the stars evenly over a sphere. The square root keeps `way` at unit
        // length.
        const float height = 1 - (2 * star + 1.0F) / kStars;
        const Vec3 way{kit::heading(2.4F * star) * std::sqrt(1 - height * height), height};
        const std::uint32_t hue = star % 4 == 0 ? 0xfffbe0 : colour;
        // The small lead keeps the head apart from the tail when `open` is 0, so the streak has a
        // length from the start.
        const Vec3 head = starAt(way, open + 0.01F);
        const Mesh streak = limb(starAt(way, mix(0.55F, 0.8F, open) * open), head, 2, 6 - 4.4F * open * open, 5);
        frame.model.add(streak, glowing(hue, 0.99F));
        frame.model.add(ellipsoid(Vec3{3.2F * burning + 1.2F}, 6), glowing(0xfffef4), at(head));
        // Sparks fall from the stars as they burn out.
        for (int spark = 1; spark <= 2 && open > 0.35F; ++spark)
            frame.model.add(ellipsoid(Vec3{1.4F}, 4), glowing(hue, 0.9F),
                            at(head - Vec3{0, 0, 14.0F * spark * (open - 0.3F) + 6.0F * spark}));
        if (star % 2 == 0)
            frame.puffs.push_back({Tint::Flash, head, 10 * burning + 6, 0.5F + 0.5F * burning});
    }
    frame.puffs.push_back({Tint::Flash, top, 56, 1.6F * smoothStep(0.55F, 0, open)});
    // A wide, faint glow swells and sinks after the bright core flash has gone.
    frame.puffs.push_back(
        {Tint::Flash, top - Vec3{0, 0, 20 * open}, 90 * open + 20, 0.35F * smoothStep(1, 0.3F, open)});
    return frame;
}

Frame fireworks(float time)
{
    Frame frame = firework({50, -50, 250}, 0xff5848, time);
    // The wrapped offsets keep the rockets a third of a cycle apart. At time 0.5 their ages are
    // 0.5, 0.83 and 0.16: two have burst and one is climbing. The wrap doesn't show, because a
    // firework is dark before its age returns to 0.
    frame.add(firework({-50, 60, 220}, 0x68d0ff, glm::fract(time + 0.33F)));
    return frame.add(firework({0, 10, 300}, 0xffd840, glm::fract(time + 0.66F)));
}

/// A battery that fires along x.
Design antiAir()
{
    const auto battery = [](float time) {
        const Transform rail = at(-14, 0, 46) * pitched(48);
        Frame frame{roadWheels({-30, 24}, 84, 17, {})};
        frame.model.add(box({-56, -32, 20}, {50, 32, 36}), armourPaint())
            .add(box({8, -30, -20}, {16, 30, 60}), armourPaint(), rail);
        for (const float side : kBothSides) {
            // The shift by side staggers the launches: sides of -1 and 1 start at 0.03 and 0.27.
            // Both lie after time 0, so the still frame shows two waiting missiles.
            const float age = ageAt(time, 0.15F + 0.12F * side, 0.75F + 0.12F * side);
            Frame missile{rocket(104, 7, matte(0xd84830))};
            // A missile that has finished its flight is left out, and its place on the rail stays
            // empty.
            if (age >= 1)
                continue;
            if (age > 0)
                missile.add(exhaust(12, 170 * age, time));
            // The square makes the missile accelerate along the rail, from -22 at rest to 40.5 at
            // half its age. Negative ages are held at 0, as squaring them would push a waiting
            // missile forward.
            frame.add(missile, rail * at(0, 17 * side, 250 * kit::square(std::max(age, 0.0F)) - 22));
        }
        return frame.add(dust(80, ageAt(time, 0.05F, 1)), at(-36, 0));
    };
    return {.clips = {{Action::Default, {Clip::Loop, 1, 1000, "", battery}},
                      {Action::Death, {Clip::Once, 14, 910, "Rocket", battery}}}};
}

/// A laser battery on a tracked hull beside the falling weapon's path, with its search radar behind, which turns
/// its emitter up and burns the weapon out of the sky with a beam.
Design missileDefence()
{
    const auto battery = [](float time) {
        const Vec3 station{110, -110, 0};
        const Vec3 target{0, 0, 150};
        // The hull lies with its bow towards the weapon's path.
        const Transform place = at(station) * turned(135);
        const Vec3 pivot = station + Vec3{0, 0, 74};
        const Vec3 way = normalize(target - pivot);
        // The pivot is about 173 from the target, so the emitter covers the first 86 and the beam
        // the remaining 87.
        const Vec3 muzzle = pivot + way * 86.0F;
        Model hull = tracks(150, 96, 30, {});
        hull.add(box({-72, -40, 22}, {66, 40, 46}), armourPaint())
            .add(frustum({132, 76}, {110, 64}, 10), armourPaint(), at(-4, 0, 46))
            .add(box({-70, -30, 46}, {-40, 30, 58}), armourPaint());
        // The search radar: a dish on a mast over the engine deck, tipped to the sky.
        hull.add(rod({-56, 0, 56}, {-56, 0, 92}, 4, 3), gunmetal())
            .add(frustum({54, 10}, {46, 6}, 8), glossy(0xd8dce0, 0.5F), at(-56, 0, 94) * pitched(-28))
            .add(box({-60, -4, 84}, {-52, 4, 96}), gunmetal());
        Frame frame;
        // The hull is modelled around its own origin and placed here, while the turret and emitter
        // below are built in world coordinates.
        frame.model.add(hull, place);
        // The turret carries the emitter, which rises to the weapon.
        frame.model.add(cylinder(30, 14), armourPaint(), at(station + Vec3{0, 0, 56}))
            .add(frustum({46, 46}, {34, 34}, 10), armourPaint(), at(station + Vec3{0, 0, 68}))
            .add(rod(pivot, muzzle, 13, 10), gunmetal())
            .add(rod(muzzle - way * 12.0F, muzzle, 14, 14), blackened());
        const float power = swell(0.12F, 0.85F, time);
        // The lens reaches 1.5 beyond the dark muzzle ring so that it isn't buried in it.
        frame.model.add(rod(muzzle - way * 1.0F, muzzle + way * 1.5F, 10, 10),
                        power > 0.05F ? glowing(0xe8fcff) : glossy(0x4a7888, 0.8F));
        // Below this threshold there is neither beam nor puffs, which gives the idle frame at time
        // 0.
        if (power > 0.05F) {
            // A white-hot core in a cyan sheath, haloed along its length, and a burst where it strikes.
            frame.model.add(rod(muzzle, target, 2 + 2 * power, 2 + 3 * power, 6), glowing(0xf4feff, 0.99F))
                .add(rod(muzzle, target, 5 + 5 * power, 5 + 8 * power, 8), glowing(0x58d8ff, 0.5F));
            // This assignment replaces the whole list, so the halos must be appended after it.
            frame.puffs = {{Tint::Flash, muzzle, 14 + 10 * power, 1.4F},
                           {Tint::Flash, target, 40 + 60 * power, 2},
                           {Tint::Fire, target, 24 + 36 * power, 1.4F * power}};
            constexpr int kHalos = 6;
            // Halos sit at one to five sixths of the beam; its ends already have flashes.
            for (int halo = 1; halo < kHalos; ++halo)
                frame.puffs.push_back(
                    {Tint::Flash, mix(muzzle, target, halo / float(kHalos)), 8 + 8 * power, 0.7F * power});
        }
        return frame;
    };
    return {.clips = {{Action::Default, {Clip::Loop, 1, 1000, "", battery, false}},
                      {Action::Death, {Clip::Once, 14, 910, "Beam", battery, false}}}};
}

kit::Job job(std::string name, std::string_view path, Design design)
{
    // The job owns its design but only views the path, so the path's text must outlive the job.
    return {std::move(name),
            [path, design = std::move(design)](const kit::Workshop& workshop) { publish(workshop, design, path); }};
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the map's animated effects.",
                          {job("cursor", interface::kCursorAnimation, endless(18, 1188, cursor)),
                           job("disorder", interface::kDisorderAnimation, endless(14, 1120, disorder)),
                           job("fireworks", interface::kFireworksAnimation, endless(33, 2178, fireworks)),
                           job("anti-air", interface::kAntiAirAnimation, antiAir()),
                           job("missile defence", interface::kMissileDefenceAnimation, missileDefence())});
}
