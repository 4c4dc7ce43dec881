#include "assets/troops/chassis.h"
#include "assets/troops/roster.h"
#include "assets/troops/smoke.h"

namespace troops {
namespace {

/// Along x about its middle.
Model cruiseMissileBody()
{
    return Model()
        .add(rocket(168, 11, livery()), at(-84, 0) * pitched(90))
        .add(paired(piece(prism({{16, 0}, {-2, 58}, {-16, 58}, {-12, 0}}, 3), livery())));
}

/// At rest it hangs in its flight pose a little above the ground, so that it reads as a missile and not as a gun.
Frame cruiseMissileAtRest(const Working& working)
{
    constexpr float kHover = 64;
    return Frame().add(Frame{cruiseMissileBody()}, at(0, 0, kHover + 3 * wave(working.time)) * pitched(-4));
}

/// A warhead bursting on the ground: a white flash, clods of earth flung out on arcs trailing smoke, a ring of dust,
/// a column of black smoke and a scorched ring left on the ground, so that it reads apart from a bomb's fireball.
Frame warheadBurst(float radius, float age)
{
    Frame frame;
    if (!isUnderWay(age))
        return frame;
    kit::Random random(41);
    constexpr int kClods = 22;
    for (int index = 0; index < kClods; ++index) {
        const Vec2 way = kit::heading(kit::kTurn * (index + random.spread(0.4F)) / kClods);
        const float speed = radius * random.between(1.1F, 2.2F);
        const float lift = radius * random.between(1.6F, 3.2F);
        const float size = random.between(5, 10);
        const kit::Seed seed = random.seed();
        // Hidden in the first flash, then clear of the fireball; the clods thin out as they fall.
        if (age < 0.1F)
            continue;
        const auto placeAt = [&](float flight) {
            return Vec3{way * (0.4F * radius + speed * flight),
                        std::max(lift * flight - 1.8F * lift * flight * flight, 0.0F) + size};
        };
        const float flight = std::min(age * 1.6F, 1.0F);
        const float fade = smoothStep(0.1F, 0.22F, age) * smoothStep(1, 0.55F, age);
        // Each clod is a soft smudge in a wisp of smoke, too small for hard edges to read as anything but noise.
        frame.puffs.push_back({Tint::Smoke, placeAt(0.8F * flight), 2.6F * size, 0.45F * fade, seed + 1});
        frame.puffs.push_back({Tint::Soot, placeAt(flight), 2 * size, 0.55F * fade, seed});
    }
    // The column climbs and leans a little downwind.
    for (int index = 0; index < 7; ++index) {
        const float rise = static_cast<float>(index) / 6;
        const float height = radius * (0.3F + 1.5F * rise) * std::sqrt(progress(0, 0.6F, age));
        const float density = 1.6F * smoothStep(0.15F, 0.35F, age) * smoothStep(1, 0.6F, age);
        frame.puffs.push_back({Tint::Soot,
                               {-0.2F * height, 0.1F * height, height},
                               radius * (0.45F + 0.35F * rise) * (0.7F + 0.6F * age),
                               density,
                               random.seed()});
        frame.puffs.push_back({Tint::Smoke,
                               {-0.2F * height, 0.1F * height, height + 0.3F * radius},
                               radius * (0.35F + 0.3F * rise) * (0.7F + 0.6F * age),
                               0.6F * density,
                               random.seed()});
    }
    frame.add(explosion(radius, std::min(age * 1.3F, 1.0F), 41)).add(dust(radius, age));
    frame.puffs.push_back({Tint::Flash, {0, 0, 0.2F * radius}, 0.8F * radius, 2 * smoothStep(0.1F, 0, age), 41});
    // The scorch: a dark ring on the ground about a burnt middle, which shows once the fireball has lifted off it
    // rather than in specks through the gaps of the first burst.
    for (int index = 0; index < 16; ++index) {
        const Vec2 place = kit::heading(kit::kTurn * index / 16) * radius * random.between(0.45F, 0.7F);
        frame.puffs.push_back(
            {Tint::Soot, {place, 0}, 0.45F * radius, 1.1F * smoothStep(0.3F, 0.55F, age), random.seed(), true});
    }
    for (int index = 0; index < 6; ++index) {
        const Vec2 place = kit::heading(kit::kTurn * index / 6) * radius * random.between(0.05F, 0.3F);
        frame.puffs.push_back(
            {Tint::Soot, {place, 0}, 0.5F * radius, 0.8F * smoothStep(0.3F, 0.55F, age), random.seed(), true});
    }
    return frame;
}

Design cruiseMissile()
{
    constexpr float kAltitude = 95;
    const auto underWay = [](float time) {
        return Frame{cruiseMissileBody()}.add(exhaust(12, 90, time), at(-84, 0) * pitched(90));
    };
    const auto cruising = [=](float time) { return Frame().add(underWay(time), at(0, 0, kAltitude + 2 * wave(time))); };
    const auto diving = [=](float time) {
        const float height = kAltitude + 60 * swell(0, 0.8F, time) - 50 * progress(0.7F, 1, time);
        return Frame().add(underWay(time),
                           at(0, 0, height) * pitched(-25 * swell(0, 0.4F, time) + 80 * smoothStep(0.25F, 0.9F, time)));
    };
    Design design = landMachine(cruiseMissileAtRest, {});
    design.speed = 300;
    design.clips.erase(Action::Victory);
    design.clips[Action::Run] = {Clip::Loop, 6, 400, "Rocket", cruising};
    design.clips[Action::Attack1] = {Clip::Once, 8, 480, "", diving};
    design.clips[Action::Death] = {
        Clip::Once, 18, 1170, "Explosion", [](float time) { return warheadBurst(120, time); }, false};
    return design;
}

Frame mushroomCloud(float time)
{
    const float growth = 1 - std::exp(-3.6F * time);
    const float fade = smoothStep(1, 0.72F, time);
    const float top = 70 + 470 * growth;
    Frame frame;
    kit::Random random(6);
    // Each billow glows, and turns to ash sooner the further it is from the core.
    // `whiteness` is how much of its ash is pale smoke rather than soot: the cap's crown is lit, its underside dark.
    const auto billow = [&](Vec3 centre, float radius, float coolsAt, float whiteness) {
        const float heat = smoothStep(coolsAt + 0.22F, coolsAt - 0.12F, time + random.spread(0.07F));
        const float ash = smoothStep(0.95F, 0.35F, heat) * fade;
        frame.puffs.push_back({Tint::Soot, centre, 1.1F * radius, 1.7F * (1 - whiteness) * ash, random.seed()});
        frame.puffs.push_back({Tint::Smoke, centre + Vec3{0, -0.1F, 0.3F} * radius, 0.8F * radius,
                               (0.4F + 1.6F * whiteness) * ash, random.seed()});
        frame.puffs.push_back({Tint::Fire, centre, radius, 2 * heat, random.seed()});
    };
    for (int index = 0; index < 9; ++index)
        billow({random.inDisc(14), top * index / 9}, 44 + 0.9F * kit::square(index - 5.0F), 0.3F + 0.03F * index, 0.2F);
    for (int index = 0; index < 14; ++index) {
        const Vec2 way = kit::heading(kit::kTurn * index / 14);
        billow({way * (30 + 135 * growth), top + random.spread(14)}, 50 + 38 * growth, 0.2F, 0.55F);
        billow({way * (20 + 70 * growth), top + 62 * growth}, 46 + 34 * growth, 0.16F, 0.9F);
    }
    // A skirt of dust and smoke rolls out at the foot of the stem.
    for (int index = 0; index < 24; ++index) {
        const Vec2 way = kit::heading(kit::kTurn * index / 24);
        const Vec3 centre{way * (40 + 150 * growth) + random.inDisc(10), 16};
        const float radius = 34 + 30 * growth;
        const float heat = smoothStep(0.3F, 0.05F, time);
        frame.puffs.push_back({Tint::Soot, centre, radius, 0.9F * fade, random.seed()});
        frame.puffs.push_back(
            {Tint::Smoke, centre + Vec3{0, 0, 0.35F * radius}, 0.8F * radius, 0.9F * fade, random.seed()});
        frame.puffs.push_back({Tint::Fire, centre, radius, 2 * heat, random.seed()});
    }
    // The cap's crown cools first and turns to white smoke, while the soot gathers on its underside.
    const float crown = smoothStep(0.12F, 0.4F, time) * fade;
    for (int index = 0; index < 10; ++index) {
        const Vec2 way = kit::heading(kit::kTurn * (index + 0.5F) / 10);
        frame.puffs.push_back({Tint::Smoke,
                               {way * (25 + 95 * growth), top + 70 * growth},
                               40 + 30 * growth,
                               1.6F * crown,
                               random.seed()});
        frame.puffs.push_back({Tint::Soot,
                               {way * (45 + 120 * growth), top - 45 * growth},
                               34 + 26 * growth,
                               1.4F * crown,
                               random.seed()});
    }
    frame.puffs.push_back({Tint::Smoke, {0, 0, top + 95 * growth}, 50 + 40 * growth, 1.3F * crown, random.seed()});
    // The ground about the burst is scorched, and stays so while the cloud drifts away: burnt black at the middle,
    // singed dark over the fields and woods about it.
    const float scorch = smoothStep(0.03F, 0.25F, time);
    for (int index = 0; index < 14; ++index) {
        const Vec2 place = random.inDisc(20 + 130 * growth);
        frame.puffs.push_back({Tint::Soot, {place, 0}, 96, 1.1F * scorch, random.seed(), true});
    }
    for (int index = 0; index < 30; ++index) {
        const Vec2 place = kit::heading(kit::kTurn * index / 30) * (180 + 160 * growth) + random.inDisc(30);
        frame.puffs.push_back({Tint::Soot, {place, 0}, 96, 0.5F * scorch, random.seed(), true});
    }
    for (int index = 0; index < 18; ++index) {
        const Vec2 place = kit::heading(kit::kTurn * index / 18) * (70 + 190 * growth) + random.inDisc(24);
        frame.puffs.push_back({Tint::Soot, {place, 0}, 80, 0.7F * smoothStep(0.03F, 0.25F, time), random.seed(), true});
    }
    // Beyond that the singeing thins out in ragged patches, so that the scorched ground has no clean edge.
    for (int index = 0; index < 40; ++index) {
        const Vec2 place = kit::heading(kit::kTurn * (index + 0.5F) / 40) * (250 + 210 * growth) + random.inDisc(80);
        frame.puffs.push_back({Tint::Soot, {place, 0}, random.between(40, 80), 0.32F * scorch, random.seed(), true});
    }
    for (int index = 0; index < 36; ++index) {
        const Vec2 place = kit::heading(kit::kTurn * index / 36) * (60 + 360 * std::sqrt(progress(0, 0.5F, time)));
        frame.puffs.push_back({Tint::Smoke, {place, 0}, 52, 0.8F * smoothStep(0.5F, 0.1F, time), random.seed(), true});
    }
    // The shock wave runs out over the ground ahead of the dust, as a ring of light.
    const float shock = progress(0, 0.35F, time);
    for (int index = 0; index < 48 && shock < 1; ++index) {
        const Vec2 place = kit::heading(kit::kTurn * index / 48) * (90 + 520 * std::sqrt(shock));
        frame.puffs.push_back({Tint::Flash, {place, 0}, 26, 1.5F * (1 - shock), random.seed(), true});
    }
    frame.puffs.push_back(
        {Tint::Flash, {0, 0, 90}, 200 + 900 * std::min(time, 0.2F), 2.4F * smoothStep(0.2F, 0, time)});
    return frame;
}

/// It comes down nose first in place of an attack; its death is the blast, and its victory is to be shot down.
Design nuclearWeapon(const Machine& launcher, const Model& warhead, float length)
{
    const Model noseDown = Model().add(warhead, at(0, 0, length + 10) * pitched(180));
    const auto falling = [=](float time) {
        return Frame{noseDown}.add(exhaust(16, 120, time), at(0, 0, length + 10) * pitched(180));
    };
    const auto shotDown = [=](float time) {
        Frame frame;
        if (time < 0.75F)
            frame.model.add(wrecked(noseDown, time / 0.75F, std::min(3 * time, 1.0F)));
        return frame.add(explosion(85, time), at(0, 0, length * 0.4F * (1 - time)));
    };
    Design design = landMachine(launcher, {.hasEngine = true});
    design.speed = 260;
    design.clips[Action::Attack1] = {Clip::Loop, 6, 400, "", falling, false};
    design.clips[Action::Victory] = {Clip::Once, 14, 980, "Explosion", shotDown, false};
    design.clips[Action::Death] = {Clip::Once, 36, 2880, "Nuke", mushroomCloud, false};
    return design;
}

Design tacticalNuke()
{
    constexpr float kLength = 196;
    const Model missile = rocket(kLength, 15, livery());
    const auto launcher = [=](const Working& working) {
        const Transform erector =
            at(-98, 0, kLorryBed + 20) * pitched(76 - 66 * working.ready - 16 * std::abs(working.scan));
        Frame frame = lorry(working);
        frame.model.add(missile, erector).add(box({14, -9, 0}, {22, 9, 130}), gunmetal(), erector);
        return frame;
    };
    Design design = nuclearWeapon(launcher, missile, kLength);
    design.sharedWith[Action::Death] = "ICBM";
    return design;
}

Design icbm()
{
    constexpr float kLength = 236;
    const Model missile = rocket(kLength, 20, livery()).add(cylinder(20.6F, 9), blackened(), at(0, 0, 138));
    const Material hazard = matte(0xf0c828).with([](Surface& surface) {
        if (glm::fract(std::atan2(surface.local.y, surface.local.x) * 10 / kit::kTurn) < 0.5F)
            surface.colour = Colour{0.03F};
    });
    Model silo =
        piece(lathe({{92, 0}, {84, 12}, {62, 12}}, 16), matte(0xb8b4a8)).add(lathe({{62, 12}, {50, 12}}, 16), hazard);
    silo.add(lathe({{50, 12}, {50, 1}, {0, 1}}, 16), blackened());
    silo.add(paired(piece(box({-40, 0, 0}, {40, 7, 40}), glossy(0x8c9468), at(0, 60, 18) * rolled(-76))));
    const auto launcher = [=](const Working& working) {
        Frame frame{Model(silo).add(missile, at(0, 0, 4 - 120 * working.ready - 30 * std::abs(working.scan)))};
        return frame.add(plume(Tint::Smoke, {-36, 20, 30}, 16 + 14 * std::abs(working.scan), working.time, 0.5F),
                         at(-26, -26, 20));
    };
    Design design = nuclearWeapon(launcher, missile, kLength);
    design.clips.erase(Action::Run);
    design.standIns[Action::Run] = Action::Attack1;
    return design;
}

} // namespace

Roster missiles()
{
    return {{"Cruise Missile", cruiseMissile}, {"Tactical Nuke", tacticalNuke}, {"ICBM", icbm}};
}

} // namespace troops
