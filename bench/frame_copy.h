#pragma once

#include "bench/row.h"

#include <cstdint>
#include <cstring>

namespace bench {

/// The yardstick of drawing: `memcpy` of a 1024 x 768 frame of 16-bit pixels.
inline void copyFrame(benchmark::State& state)
{
    const std::vector<std::uint16_t> from(std::size_t{1024} * 768, 1);
    std::vector<std::uint16_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint16_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

} // namespace bench
