// For files of many length fields, such as saved games and scenarios: most changes keep the length and every
// offset, so that the file still loads often enough to be played, and the rest are libFuzzer's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::minstd_rand random(seed);
    if (size == 0 || random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int change = 0; change < changes; ++change) {
        std::uint8_t& byte = data[random() % size];
        switch (random() % 3) {
        case 0: byte = static_cast<std::uint8_t>(random()); break;
        case 1: byte ^= static_cast<std::uint8_t>(1U << (random() % 8)); break;
        default: byte = static_cast<std::uint8_t>(byte + static_cast<int>(random() % 5) - 2); break;
        }
    }
    return size;
}
