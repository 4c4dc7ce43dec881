#pragma once

#include "core/io/data_io.h"

#include <array>
#include <bit>
#include <cstdint>
#include <iterator>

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

    /// Visits the set bits in ascending order. The set must not change meanwhile: walk a copy for that.
    class Iterator {
    public:
        explicit Iterator(const BitSet& set) : m_set(&set), m_rest(set.m_words[0]) { skipEmptyWords(); }

        int operator*() const { return m_word * kWordBits + std::countr_zero(m_rest); }
        bool operator==(std::default_sentinel_t) const { return m_rest == 0; }
        Iterator& operator++()
        {
            m_rest &= m_rest - 1;
            skipEmptyWords();
            return *this;
        }

    private:
        void skipEmptyWords()
        {
            while (m_rest == 0 && m_word + 1 < kMaxBits / kWordBits)
                m_rest = m_set->m_words[++m_word];
        }

        const BitSet* m_set;
        std::uint64_t m_rest;
        int m_word = 0;
    };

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

    /// Adds the other's bits; the size stays.
    BitSet& operator|=(const BitSet& other)
    {
        for (std::size_t i = 0; i < m_words.size(); ++i)
            m_words[i] |= other.m_words[i];
        return *this;
    }
    friend BitSet operator|(BitSet a, const BitSet& b) { return a |= b; }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    void serialize(Archive& archive) override;

private:
    static constexpr int kWordBits = 64;

    static constexpr bool isStored(int bit) { return bit >= 0 && bit < kMaxBits; }
    static constexpr std::uint64_t maskOf(int bit) { return std::uint64_t{1} << (bit % kWordBits); }

    std::array<std::uint64_t, kMaxBits / kWordBits> m_words{};
    int m_size;
};

} // namespace core
