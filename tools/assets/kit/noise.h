#pragma once

#include "assets/kit/vector.h"

#include <cstdint>
#include <iterator>

namespace kit {

using Seed = std::uint32_t;

/// Scrambles a number; neighbouring numbers give unrelated results.
constexpr Seed hash(Seed value)
{
    value = (value ^ value >> 16) * 0x7FEB352DU;
    value = (value ^ value >> 15) * 0x846CA68BU;
    return value ^ value >> 16;
}

/// One seed from several numbers.
template <typename... More>
constexpr Seed hash(Seed first, Seed second, More... more)
{
    return hash(hash(first + 0x9E3779B9U) ^ second, static_cast<Seed>(more)...);
}

/// A hashed value as a fraction, 0..1.
constexpr float fraction(Seed hashed)
{
    return static_cast<float>(hashed >> 8) / (1 << 24);
}

/// A stream of random choices that is the same on every machine. Take one draw a statement, or inside braces:
/// the order in which a call's arguments are worked out is up to the compiler.
class Random {
public:
    explicit constexpr Random(Seed seed) : m_state(hash(seed)) {}

    constexpr Seed seed() { return hash(m_state += 0x9E3779B9U); }
    constexpr float between(float low, float high) { return low + (high - low) * fraction(seed()); }
    /// Within `reach` either side of 0.
    constexpr float spread(float reach) { return between(-reach, reach); }
    constexpr int below(int count) { return static_cast<int>(seed() % static_cast<Seed>(count)); }
    constexpr bool chance(float probability) { return fraction(seed()) < probability; }
    Vec2 inDisc(float radius);
    Vec3 inBall(float radius);

    template <typename Range>
    const auto& pick(const Range& choices)
    {
        return choices[below(static_cast<int>(std::size(choices)))];
    }

private:
    Seed m_state;
};

/// Smooth noise, about -1..1, with features one unit apart. With a `period` it repeats every so many units.
float noise(Vec2 point, Seed seed, int period = 0);
float noise(Vec3 point, Seed seed);

/// Layers of noise, each twice as fine and `gain` times as strong as the last; about -1..1.
float layeredNoise(Vec2 point, Seed seed, int layers, float gain = 0.5F, int period = 0);
float layeredNoise(Vec3 point, Seed seed, int layers, float gain = 0.5F);

/// Layers of sharp crests with round valleys between them, 0..1.
float ridgedNoise(Vec2 point, Seed seed, int layers, int period = 0);

/// Where a point lies among sites that are scattered about one unit apart.
struct Cell {
    Vec2 offset{0}; ///< From the nearest site.
    float edge = 0; ///< How much further the second nearest is; 0 on the border between two cells.
    Seed id = 0;    ///< Random, and the same all over the cell.
};
Cell cellAt(Vec2 point, Seed seed, int period = 0);

} // namespace kit
