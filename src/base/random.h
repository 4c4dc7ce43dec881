#pragma once

#include <cstdint>

namespace base {

/// The generator behind play and the map generator. Its whole state is a seed that the caller owns, and may save.
class RandomGenerator {
public:
    /// Advances the seed and gives a value in [0, 1).
    static constexpr double nextFraction(std::uint32_t& seed) { return next(seed) / double{kScale}; }

    /// Advances the seed and gives a value in [0, n). Only the low 16 bits of `n` count; 0 gives 0.
    static constexpr int nextBelow(std::uint32_t& seed, int n)
    {
        return static_cast<int>(next(seed) * static_cast<std::uint16_t>(n) / kScale);
    }

private:
    static constexpr std::uint32_t kScale = 32768;

    static constexpr std::uint32_t next(std::uint32_t& seed)
    {
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16) % kScale;
    }
};

/// A 15-bit `rand` for choices that are not saved with the game: nations at set-up, names, advice, decoration.
/// Unlike the C library's it is the same everywhere, and each user has a stream of its own.
class Rand {
public:
    static constexpr int kMax = 32767;

    constexpr explicit Rand(std::uint32_t seed = 1) : m_seed(seed) {}

    /// The next value, 0..kMax.
    constexpr int operator()() { return RandomGenerator::nextBelow(m_seed, kMax + 1); }

private:
    std::uint32_t m_seed;
};

} // namespace base
