/*
 * Makes smoke, fire and foam as lists of puffs, worked out afresh from the arguments on each call.
 * Gunfire, explosion and dust run once over an `age` and give an empty frame outside it; blaze,
 * plume and wake repeat with the fraction of `time`. Random numbers are seeded inside the call, so
 * a puff keeps its character from one frame to the next and moves smoothly. Blaze and exhaust get
 * their smoke from plume().
 */
#include "assets/troops/smoke.h"

#include "assets/troops/parts.h"

namespace troops {

using kit::Random;
using kit::Seed;

Frame gunfire(float size, float age)
{
    Frame frame;
    if (!isUnderWay(age))
        return frame;
    const float flame = 1 - progress(0.1F, 0.3F, age);
    if (flame > 0) {
        frame.puffs = {{Tint::Fire, {0, 0, 0.5F * size}, 0.4F * size, 1.5F * flame, 1},
                       {Tint::Fire, {0, 0, 0.9F * size}, 0.25F * size, 1.2F * flame, 2},
                       {Tint::Flash, {0, 0, 0.3F * size}, 0.3F * size, 2 * flame, 3}};
    }
    // The cloud thickens while the flame dies, and the last factor brings it to nothing at age 1,
    // where the frame becomes empty, so it does not pop out of sight.
    const float density = 1.1F * smoothStep(0, 0.2F, age) * (1 - age * age);
    Random random(4);
    for (int index = 0; index < 4; ++index) {
        const Vec3 way = Vec3{0, 0, 0.45F + 0.3F * index} + random.inBall(0.25F);
        frame.puffs.push_back(
            {Tint::Smoke, way * size * (0.6F + 0.6F * age), size * (0.2F + 0.3F * age), density, random.seed()});
    }
    return frame;
}

Frame explosion(float radius, float age, Seed seed)
{
    Frame frame;
    if (!isUnderWay(age))
        return frame;
    // Bursts out fast and then almost stops: a quarter of the full spread at age 0, about 0.91 at
    // 0.3.
    const float spread = 1 - 0.75F * std::exp(-7 * age);
    // Draws must stay in the same order and number at every age, or the puffs would jump between
    // frames.
    Random random(seed);
    for (int index = 0; index < 16; ++index) {
        Vec3 way = random.inBall(0.75F);
        // Folds the ball into its upper half, so that the fire stays above the ground.
        way.z = std::abs(way.z);
        const float size = radius * spread * random.between(0.35F, 0.55F);
        // Puffs further out cool sooner, so the fire shrinks towards the core. With coolsAt at 0.5
        // a puff is at full heat until 0.4 and cold from 0.7; soot thickens as the heat goes.
        const float coolsAt = random.between(0.5F, 0.8F) - 0.45F * length(way);
        const float heat = smoothStep(coolsAt + 0.2F, coolsAt - 0.1F, age);
        const Vec3 centre = (way * spread + Vec3{0, 0, age * age * (0.4F + way.z)}) * radius;
        const float soot = 1.5F * smoothStep(0.9F, 0.3F, heat) * smoothStep(1.02F, 0.45F, age);
        frame.puffs.push_back({Tint::Soot, centre, size * (1 + 0.3F * age), soot, random.seed()});
        frame.puffs.push_back({Tint::Fire, centre, size, 1.9F * heat, random.seed()});
    }
    frame.puffs.push_back(
        {Tint::Flash, {0, 0, 0.25F * radius}, radius * spread * 1.1F, 1.8F * smoothStep(0.26F, 0, age), seed});
    return frame;
}

Frame blaze(float size, float time, Seed seed)
{
    Frame frame;
    frame.add(plume(Tint::Soot, Vec3{-0.5F, 0.3F, 3.4F} * size, size, time, 1.1F), at(0, 0, 0.6F * size));
    Random random(seed);
    constexpr int kTongues = 7;
    for (int index = 0; index < kTongues; ++index) {
        // The tongues are a seventh of a period apart, so that they do not rise together. Halfway
        // up, one is at 0.85 of `size`, with a radius of 0.4.
        const float age = glm::fract(time + static_cast<float>(index) / kTongues);
        const Vec3 place{random.inDisc(0.5F) * (1 - 0.7F * age), 0.2F + 1.3F * age};
        frame.puffs.push_back({Tint::Fire, place * size, size * (0.6F - 0.4F * age), 2.2F - 1.4F * age, random.seed()});
    }
    return frame;
}

Frame plume(Tint tint, Vec3 end, float radius, float time, float density)
{
    // Longer or thinner plumes get more puffs, so that they stay joined: a length of 100 with
    // radius 18 gives ten. `radius` must not be zero.
    const int count = std::max(static_cast<int>(1.8F * length(end) / radius), 3);
    Frame frame;
    // Two patterns alternate, so that after one period each puff has become the next but one.
    for (int index = -2; index < count; ++index) {
        // With ten puffs, number 3 goes from 0.3 to 0.5, where number 5 began. Starting at -2
        // supplies the two that enter at the origin meanwhile.
        const float age = (index + 2 * glm::fract(time)) / count;
        if (!isUnderWay(age))
            continue;
        // The mask gives 1 for -1 as well, where a remainder would give -1 and a third pattern.
        Random random(index & 1);
        const Vec3 place = end * age + random.inBall(0.4F * radius) * age;
        frame.puffs.push_back({tint, place, radius * (0.4F + 0.6F * age), density * (1 - age * age), random.seed()});
    }
    return frame;
}

Frame exhaust(float size, float trail, float time)
{
    Frame frame;
    if (trail > 0)
        frame.add(plume(Tint::Smoke, {0, 0, -trail}, 1.5F * size, time), at(0, 0, -2.5F * size));
    // The seed holds for 1/64 of a unit of time and then changes, so the flame jumps in steps
    // instead of gliding.
    const auto flicker = static_cast<Seed>(time * 64);
    const float reach = size * (1 + 0.25F * kit::fraction(kit::hash(flicker)));
    frame.puffs.push_back({Tint::Fire, {0, 0, -2.3F * reach}, 0.7F * size, 1.2F, flicker});
    frame.puffs.push_back({Tint::Fire, {0, 0, -1.4F * reach}, size, 1.8F, flicker + 1});
    frame.puffs.push_back({Tint::Flash, {0, 0, -0.6F * size}, 0.9F * size, 2.2F, flicker + 2});
    return frame;
}

Frame dust(float radius, float age)
{
    Frame frame;
    if (!isUnderWay(age))
        return frame;
    constexpr int kCount = 9;
    Random random(7);
    for (int index = 0; index < kCount; ++index) {
        const float reach = radius * random.between(0.7F, 1) * (0.4F + 0.6F * std::sqrt(age));
        const Vec3 place{kit::heading(kit::kTurn * index / kCount) * reach, radius * (0.1F + 0.2F * age)};
        frame.puffs.push_back({Tint::Smoke, place, radius * (0.25F + 0.2F * age), 0.55F * (1 - age), random.seed()});
    }
    return frame;
}

Frame wake(float length, float beam, float speed, float time)
{
    constexpr int kCount = 26;
    Frame frame;
    for (const float side : kBothSides) {
        for (int index = 0; index < kCount; ++index) {
            // A period moves each puff on by two places, which matches the two alternating seeds
            // below. Dividing by kCount + 2 keeps the last puff under 27/28, so none runs past the
            // end.
            const float aft = (index + 2 * glm::fract(time)) / (kCount + 2);
            // At rest the foam follows the outline of the hull; at full speed it opens out towards
            // the stern.
            const float width = mix(std::pow(swell(0, 1, aft), 0.6F), 1.5F * std::sqrt(aft), speed);
            const Vec3 place{length * (0.5F - aft * (1 + 0.35F * speed)), side * width * beam / 2, 0};
            const float density = mix(0.26F, 0.9F * (1 - aft), speed) * smoothStep(0, 0.05F, aft);
            frame.puffs.push_back({Tint::Smoke, place, 15 + 12 * speed * aft, density, kit::hash(index % 2), true});
        }
    }
    // These share one seed, so a single step per period is enough for a smooth loop.
    for (int index = 0; index < 5 && speed > 0; ++index) {
        const float age = (index + glm::fract(time)) / 5;
        frame.puffs.push_back(
            {Tint::Smoke, {-length * (0.44F + 0.4F * age), 0, 0}, 18 + 12 * age, speed * (1 - age), 3, true});
    }
    return frame;
}

} // namespace troops
