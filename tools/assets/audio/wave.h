#pragma once

#include "assets/kit/noise.h"

#include <vector>

/// Sound: synthesis, a band that plays scores, and files. Times are in seconds and pitches in hertz.
namespace audio {

inline constexpr int kRate = 32000;

constexpr int samplesIn(double seconds)
{
    return static_cast<int>(seconds * kRate);
}

inline float fromDecibels(float decibels)
{
    return std::pow(10.0F, decibels / 20);
}

/// A value that runs straight through evenly spaced points over a sound's length: `440`, or `{0, 1, 0.3F, 0}`.
class Curve {
public:
    Curve(float constant) : m_points{constant} {}
    Curve(std::initializer_list<float> points) : m_points(points) {}

    float at(float share) const;

private:
    std::vector<float> m_points;
};

/// One channel. Each treatment gives a new wave, so they chain: `noise(0.2F).through(900, 4).struck(0.05F)`.
struct Wave {
    std::vector<float> samples;

    int size() const { return static_cast<int>(samples.size()); }
    float seconds() const { return static_cast<float>(size()) / kRate; }
    float peak() const;
    /// The root mean square of the loudest tenth of a second, with the deepest tones counting less.
    float loudness() const;

    /// Mixes another in, and grows to hold it.
    Wave& add(const Wave& other, float start = 0, float gain = 1);

    Wave shaped(const Curve& gain) const;
    /// Dies away to a third in `decay`, and has gone at its end.
    Wave struck(float decay) const;
    /// Throbs so many times a second; `depth` 1 takes it down to silence.
    Wave pulsed(const Curve& rate, float depth = 1) const;
    /// What a resonance lets through; the higher `sharpness`, the narrower. It peaks at 1 afterwards.
    Wave through(const Curve& centre, float sharpness) const;
    /// Without what lies above the pitch. It peaks at 1 afterwards.
    Wave below(const Curve& pitch) const;
    /// With the scattered echoes of open country.
    Wave echoing(float strength) const;
    /// Cut or padded to that length, with a few milliseconds of fade at both ends.
    Wave lasting(float length) const;
    /// Shorter by `overlap`, over which its end blends into its beginning.
    Wave looped(float overlap) const;
    /// At that loudness, in decibels below full scale, or as near as its peaks allow.
    Wave levelled(float decibels) const;
};

struct Stereo {
    Wave left;
    Wave right;

    Wave mono() const { return Wave().add(left, 0, 0.5F).add(right, 0, 0.5F); }
    /// At that level on average, or as near as its peaks allow.
    Stereo levelled(float decibels) const;
};

Wave noise(float length, kit::Seed seed = 1);
Wave sine(float length, const Curve& pitch);
/// A bright tone, for engines, horns and throats. `waver` is the share by which its pitch wanders.
Wave buzz(float length, const Curve& pitch, float waver = 0, kit::Seed seed = 1);

/// `count` sounds, one every `interval`.
template <typename Make>
Wave repeated(int count, float interval, Make make)
{
    Wave all;
    for (int index = 0; index < count; ++index)
        all.add(make(index), interval * static_cast<float>(index));
    return all;
}

/// `count` sounds of random strength at random moments of `span`.
template <typename Make>
Wave scattered(int count, float span, kit::Seed seed, Make make)
{
    kit::Random random(seed);
    Wave all;
    for (int index = 0; index < count; ++index) {
        const float start = random.between(0, span);
        const float gain = random.between(0.3F, 1);
        all.add(make(random), start, gain);
    }
    return all;
}

} // namespace audio
