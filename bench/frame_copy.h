#pragma once

#include "bench/row.h"

#include <chrono>
#include <cstdint>
#include <cstring>

namespace bench {

/// The yardstick of drawing: `memcpy` of a 1024 x 768 frame of 16-bit pixels. Timed by hand, each copy times itself,
/// to stand beside measurements that are.
inline void copyFrames(benchmark::State& state, bool isTimedByHand)
{
    const std::vector<std::uint16_t> from(std::size_t{1024} * 768, 1);
    std::vector<std::uint16_t> to(from.size());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint16_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        if (isTimedByHand)
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

inline void copyFrame(benchmark::State& state)
{
    copyFrames(state, false);
}

inline void copyFrameTimedByHand(benchmark::State& state)
{
    copyFrames(state, true);
}

} // namespace bench
