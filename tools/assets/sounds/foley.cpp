/*
 * Builds noises from sines, buzzes and filtered noise, each given a course of loudness and laid
 * over the others with a start in seconds and a strength. Simple noises are the parts of richer
 * ones: a blast ends in a thud, coins are many small clangs, and a crowd is many cries. Nothing is
 * kept between calls; variation comes from the seeds.
 */
#include "assets/sounds/foley.h"

namespace sounds {

using namespace audio;

Wave knock(float pitch, float decay)
{
    // The length follows the decay, so a slower strike has room to fade: the default of 0.018
    // gives about 0.11 seconds. The overtone, at an uneven 2.4 times the pitch, and the noise die
    // sooner than the body, as in wood.
    const float length = 6 * decay;
    return sine(length, pitch)
        .struck(decay)
        .add(sine(length, 2.4F * pitch).struck(decay / 2), 0, 0.4F)
        .add(noise(length).through(3 * pitch, 1.5F).struck(decay / 4), 0, 0.5F);
}

Wave thud(float pitch, float decay)
{
    const float length = 5 * decay;
    // The pitch drops as the blow lands: a thud of 100 starts at 160 and ends at 70.
    return sine(length, {1.6F * pitch, pitch, 0.8F * pitch, 0.7F * pitch})
        .struck(decay)
        .add(noise(length).below(7 * pitch).struck(decay / 2), 0, 0.8F);
}

Wave clang(float pitch, float decay)
{
    Wave wave = noise(0.03F).through(2 * pitch, 1).struck(0.006F);
    for (const float overtone : {1.0F, 1.51F, 2.13F, 2.76F, 3.9F}) {
        // An overtone above half the sample rate would fold back as a false lower tone, so those
        // near the limit are left out. The uneven ratios make it metal and not a musical note.
        if (pitch * overtone < 0.45F * kRate)
            wave.add(sine(4 * decay, pitch * overtone).struck(decay / std::sqrt(overtone)), 0, 0.4F / overtone);
    }
    return wave;
}

Wave ping(float pitch, float decay)
{
    return sine(4 * decay, pitch).struck(decay).add(sine(decay, 3 * pitch).struck(decay / 4), 0, 0.15F);
}

Wave whoosh(float length, const Curve& pitch)
{
    // The seed is fixed, so whooshes differ only by length and by the path of the filter.
    return noise(length, 3).through(pitch, 2).shaped({0, 0.35F, 1, 0.3F, 0});
}

Wave paper(float length, kit::Seed seed)
{
    // Each crinkle draws its own pitch and seed, so that they don't sound like one click repeated.
    const auto crinkle = [](kit::Random& random) {
        const float pitch = random.between(1800, 5000);
        return noise(0.03F, random.seed()).through(pitch, 1.2F).struck(0.007F);
    };
    return whoosh(length, {1200, 2600, 1500}).add(scattered(14, length, seed, crinkle), 0, 0.5F);
}

Wave creak(float length, const Curve& rate)
{
    // The rate is in slips per second, slow enough to be heard as separate jerks. The two narrow
    // filters stand for the body that rings with them.
    const Wave slips = buzz(length, rate, 0.2F);
    return slips.through(620, 9).add(slips.through(1350, 7), 0, 0.5F).shaped({0, 1, 0.7F, 0});
}

Wave coins(int count, float span)
{
    return scattered(count, span, 5, [](kit::Random& random) { return clang(random.between(2500, 4200), 0.06F); });
}

Wave rubble(int count, float span)
{
    const auto stone = [](kit::Random& random) {
        const float pitch = random.between(180, 1500);
        return noise(0.12F, random.seed()).through(pitch, 3).struck(0.025F);
    };
    return scattered(count, span, 9, stone).shaped({1, 0.7F, 0.15F});
}

Wave splash(float length, kit::Seed seed)
{
    return noise(length, seed)
        .through({900, 2200, 1400}, 0.8F)
        .shaped({0, 1, 0.55F, 0.3F, 0.12F, 0})
        .add(bubbles(6, 0.7F * length), 0, 0.3F);
}

Wave bubbles(int count, float span)
{
    return scattered(count, span, 4, [](kit::Random& random) {
        const float pitch = random.between(300, 900);
        return sine(0.07F, {pitch, 1.7F * pitch}).struck(0.02F);
    });
}

Wave blast(float size, kit::Seed seed)
{
    // Bigger blasts are duller: size 0.05 gives about 1476 and size 3 about 191. An eighth of that
    // sets the thud, which is held at 48 or above; size 3 would otherwise fall to 24. The opening
    // crack uses the next seed, so its noise is not a copy of the body's.
    const float body = 330 / std::sqrt(size);
    return noise(size + 0.1F, seed)
        .below({4 * body, 1.5F * body, body, 0.6F * body, 0.4F * body})
        .struck(0.3F * size)
        .add(noise(0.06F, seed + 1).through(1800, 0.7F).struck(0.01F), 0, 0.7F)
        .add(thud(std::max(body / 8, 48.0F), 0.15F * size), 0, 0.5F);
}

Wave cry(float length, const Curve& pitch, kit::Seed seed)
{
    // The filters keep nearly the same place whatever the pitch, as a mouth does, so high and low
    // voices both sound like throats.
    const Wave throat = buzz(length, pitch, 0.04F, seed).add(noise(length, seed), 0, 0.25F);
    return throat.through({620, 760, 600}, 6)
        .add(throat.through({1050, 1220, 1000}, 8), 0, 0.6F)
        .add(throat.through(2600, 9), 0, 0.15F)
        .shaped({0, 1, 0.9F, 0.7F, 0.4F, 0});
}

Wave crowd(float length, int voices, float pitch, kit::Seed seed)
{
    const auto shout = [&](kit::Random& random) {
        const float own = pitch * random.between(0.7F, 1.7F);
        // A voice lasts at most 0.45 of the length and the voices are spread over 0.55 of it,
        // which together make up the whole.
        const float held = length * random.between(0.2F, 0.45F);
        return cry(held, {0.85F * own, 1.1F * own, own, 0.8F * own}, random.seed());
    };
    return scattered(voices, 0.55F * length, seed, shout).echoing(0.8F).below(3200);
}

Wave chirp(float length, const Curve& pitch)
{
    return sine(length, pitch).shaped({0, 1, 0.9F, 0.6F, 0});
}

} // namespace sounds
