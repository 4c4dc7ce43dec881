/*
 * Makes and treats sound sample by sample. Sources and most treatments go through `generate`,
 * which calls a function for each sample in turn, so that a phase, a filter or a random stream can
 * carry its state from one sample to the next. Curves are read by a sample's share of the whole
 * length, so one curve stretches to fit any sound. Filtering rescales to a peak of 1, and
 * `levelled` sets a level from what it measures.
 */
#include "assets/audio/wave.h"

#include <functional>
#include <numeric>

namespace audio {
namespace {

/// Leaves room for what encoding and resampling add.
constexpr float kHighestPeak = 0.8F;
constexpr float kStep = 1.0F / kRate;

/// `valueAt(index, share)`, in order.
Wave generate(int count, auto valueAt)
{
    Wave wave{std::vector<float>(count)};
    for (int index = 0; index < count; ++index)
        wave.samples[index] = valueAt(index, static_cast<float>(index) / static_cast<float>(count));
    return wave;
}

Wave peaking(const Wave& wave)
{
    // Silence stays silence: the floor under the peak keeps the division finite.
    return wave.shaped(1 / std::max(wave.peak(), 1e-9F));
}

/// A state-variable filter, which stays stable while its pitch moves.
class Filter {
public:
    struct Output {
        float low;
        float band;
    };

    Output step(float input, float pitch, float sharpness)
    {
        // The tangent runs to infinity at half the sample rate, so the pitch is held to 0.45 of
        // the rate, 14400 Hz.
        const float g = std::tan(kit::kPi * std::min(pitch * kStep, 0.45F));
        const float band = (m_first + g * (input - m_second)) / (1 + g * (g + 1 / sharpness));
        const float low = m_second + g * band;
        // Both states move on for the next sample, so a filter must see each sample once and in
        // order, and a new sound needs a new filter.
        m_first = 2 * band - m_first;
        m_second = 2 * low - m_second;
        return {low, band};
    }

private:
    float m_first = 0;
    float m_second = 0;
};

/// Moves a phase, 0..1, on by one sample.
float turn(float& phase, float pitch)
{
    // Adding up small turns, 440 / 32000 = 0.01375 a sample for 440 Hz, keeps the wave unbroken
    // while the pitch slides.
    phase += pitch * kStep;
    return phase -= std::floor(phase);
}

} // namespace

float Curve::at(float share) const
{
    // `{0, 1, 0.3F, 0}` at share 0.5 gives place 1.5, halfway between 1 and 0.3, so 0.65.
    const float place = kit::clamp01(share) * static_cast<float>(m_points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return kit::mix(m_points[before], m_points[std::min(before + 1, m_points.size() - 1)], place - std::floor(place));
}

float Wave::peak() const
{
    return std::accumulate(samples.begin(), samples.end(), 0.0F,
                           [](float most, float sample) { return std::max(most, std::abs(sample)); });
}

float Wave::loudness() const
{
    // The power follows the sound with a time constant of 0.1 s instead of a true window. What
    // lies below about 120 Hz gathers in `rumble` and is taken off before squaring.
    constexpr float kFollowing = kStep / 0.1F;
    constexpr float kRumble = kit::kTurn * 120 * kStep;
    float rumble = 0;
    float power = 0;
    float most = 0;
    for (const float sample : samples) {
        rumble += kRumble * (sample - rumble);
        power += kFollowing * (kit::square(sample - rumble) - power);
        most = std::max(most, power);
    }
    return std::sqrt(most);
}

Wave& Wave::add(const Wave& other, float start, float gain)
{
    const int first = samplesIn(start);
    samples.resize(std::max(size(), first + other.size()));
    for (int index = 0; index < other.size(); ++index)
        samples[first + index] += gain * other.samples[index];
    return *this;
}

Wave Wave::shaped(const Curve& gain) const
{
    return generate(size(), [&](int index, float share) { return samples[index] * gain.at(share); });
}

Wave Wave::struck(float decay) const
{
    constexpr float kAttack = 0.001F;
    return generate(size(), [&](int index, float share) {
        // The rise over the first millisecond, 32 samples, avoids a click, and the last factor
        // brings silence over the final 30 percent, however slow the decay.
        const float time = static_cast<float>(index) * kStep;
        return samples[index] * std::min(time / kAttack, 1.0F) * std::exp(-time / decay) *
               kit::smoothStep(1, 0.7F, share);
    });
}

Wave Wave::pulsed(const Curve& rate, float depth) const
{
    float phase = 0;
    return generate(size(), [&](int index, float share) {
        return samples[index] * (1 - depth * (0.5F + 0.5F * std::cos(kit::kTurn * turn(phase, rate.at(share)))));
    });
}

Wave Wave::through(const Curve& centre, float sharpness) const
{
    Filter filter;
    return peaking(generate(
        size(), [&](int index, float share) { return filter.step(samples[index], centre.at(share), sharpness).band; }));
}

Wave Wave::below(const Curve& pitch) const
{
    constexpr float kFlat = 0.707F;
    Filter filter;
    return peaking(generate(
        size(), [&](int index, float share) { return filter.step(samples[index], pitch.at(share), kFlat).low; }));
}

Wave Wave::echoing(float strength) const
{
    constexpr int kEchoes = 40;
    constexpr float kLongest = 0.6F;
    // `below` rescales to a peak of 1, so the wave's own peak is put back. The fixed seed below
    // gives the same delays on each call.
    const Wave dull = below(2500).shaped(peak());
    kit::Random random(7);
    Wave all = *this;
    for (int echo = 0; echo < kEchoes; ++echo) {
        const float delay = random.between(0.02F, kLongest);
        all.add(dull, delay, (echo % 2 == 0 ? 0.3F : -0.3F) * strength * std::exp(-5 * delay));
    }
    return all;
}

Wave Wave::lasting(float length) const
{
    constexpr float kFade = 0.002F * kRate;
    // Rounds where `samplesIn` would cut: 0.7F is slightly under 0.7, which would give 22399
    // samples instead of 22400.
    const auto count = static_cast<int>(std::lround(static_cast<double>(length) * kRate));
    return generate(count, [&](int index, float) {
        const float edge = static_cast<float>(std::min(index, count - 1 - index)) / kFade;
        return index < size() ? samples[index] * std::min(edge, 1.0F) : 0;
    });
}

Wave Wave::looped(float overlap) const
{
    const int blended = samplesIn(overlap);
    const int count = size() - blended;
    return generate(count, [&](int index, float) {
        if (index >= blended)
            return samples[index];
        // With 1000 samples and 100 blended, 900 remain. The new sample 0 is the old 900, which
        // used to follow the old 899, now the last, so the seam is unbroken. The overlap may be at
        // most half the wave, or the blend does not finish.
        return kit::mix(samples[count + index], samples[index],
                        static_cast<float>(index) / static_cast<float>(blended));
    });
}

Wave Wave::levelled(float decibels) const
{
    // For -20 dB the target is 0.1. A loudness of 0.05 asks for a gain of 2, but a peak of 0.5
    // allows only 0.8 / 0.5 = 1.6.
    return shaped(std::min(fromDecibels(decibels) / loudness(), kHighestPeak / peak()));
}

Stereo Stereo::levelled(float decibels) const
{
    const Wave both = mono();
    const double energy = std::inner_product(both.samples.begin(), both.samples.end(), both.samples.begin(), 0.0);
    const auto level = static_cast<float>(std::sqrt(energy / both.size()));
    // One gain for both channels keeps their balance, and the louder channel's peak limits it.
    const float gain = std::min(fromDecibels(decibels) / level, kHighestPeak / std::max(left.peak(), right.peak()));
    return {left.shaped(gain), right.shaped(gain)};
}

Wave noise(float length, kit::Seed seed)
{
    kit::Random random(seed);
    return generate(samplesIn(length), [&](int, float) { return random.spread(1); });
}

Wave sine(float length, const Curve& pitch)
{
    float phase = 0;
    return generate(samplesIn(length),
                    [&](int, float share) { return std::sin(kit::kTurn * turn(phase, pitch.at(share))); });
}

Wave buzz(float length, const Curve& pitch, float waver, kit::Seed seed)
{
    constexpr float kWaversPerSecond = 14;
    float phase = 0;
    return generate(samplesIn(length), [&](int, float share) {
        // `share * length` is the time in seconds, so the pitch wanders at the same pace in short
        // and long sounds.
        const float now =
            pitch.at(share) * (1 + waver * kit::noise(kit::Vec2{share * length * kWaversPerSecond, 0.3F}, seed));
        // A saw whose jump is spread over two samples, so that it does not alias.
        const float at = turn(phase, now);
        // One sample's turn. Right after the jump the square lifts -1 to 0, and right before it
        // the other lowers 1 to 0, so both sides meet in the middle.
        const float width = now * kStep;
        if (at < width)
            return 2 * at - 1 + kit::square(1 - at / width);
        return at > 1 - width ? 2 * at - 1 - kit::square((at - 1) / width + 1) : 2 * at - 1;
    });
}

} // namespace audio
