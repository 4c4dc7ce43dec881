#pragma once

#include "core/io/data_io.h"

#include <array>
#include <bit>
#include <cstdint>

namespace core {

/// The number of players in a player set, or of bits in any other word.
constexpr int countBits(std::uint32_t value)
{
    return std::popcount(value);
}

/// Up to 256 bits, saved as a "bitm" chunk; a city keeps its improvements in one.
class BitSet final : public DataIO {
public:
    static constexpr int kMaxBits = 256;

    explicit BitSet(int bits = 0) : m_size(bits) {}

    /// Also clears every bit.
    void resize(int bits) { *this = BitSet(bits); }
    int size() const { return m_size; }

    /// False for any bit outside the store, -1 included.
    bool test(int bit) const { return isStored(bit) && (m_words[bit / kWordBits] & maskOf(bit)) != 0; }

    void set(int bit, bool value = true)
    {
        if (!isStored(bit))
            return;
        std::uint64_t& word = m_words[bit / kWordBits];
        word = value ? word | maskOf(bit) : word & ~maskOf(bit);
    }

    /// Calls `visit(bit)` for every set bit, in ascending order.
    template <class Visitor>
    void forEachSet(Visitor&& visit) const
    {
        for (int i = 0; i < kMaxBits / kWordBits; ++i) {
            for (std::uint64_t rest = m_words[i]; rest != 0; rest &= rest - 1)
                visit(i * kWordBits + std::countr_zero(rest));
        }
    }

    void serialize(Archive& archive) override;

private:
    static constexpr int kWordBits = 64;

    static constexpr bool isStored(int bit) { return bit >= 0 && bit < kMaxBits; }
    static constexpr std::uint64_t maskOf(int bit) { return std::uint64_t{1} << (bit % kWordBits); }

    std::array<std::uint64_t, kMaxBits / kWordBits> m_words{};
    int m_size;
};

} // namespace core
