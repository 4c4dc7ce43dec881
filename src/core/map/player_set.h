#pragma once

#include <bit>
#include <cstdint>

namespace core {

inline constexpr int kPlayerSlots = 32;
/// The slot that always holds the barbarians.
inline constexpr int kBarbarians = 0;

/// A set of player slots, saved as a 32-bit mask. A number that is no slot is never in it.
/// Iterating gives the members in ascending order, as they were when the loop began.
class PlayerSet {
public:
    class Iterator {
    public:
        constexpr explicit Iterator(std::uint32_t rest) : m_rest(rest) {}
        constexpr int operator*() const { return std::countr_zero(m_rest); }
        constexpr Iterator& operator++()
        {
            m_rest &= m_rest - 1;
            return *this;
        }
        friend constexpr bool operator==(Iterator, Iterator) = default;

    private:
        std::uint32_t m_rest;
    };

    static constexpr PlayerSet fromBits(std::uint32_t bits)
    {
        PlayerSet set;
        set.m_bits = bits;
        return set;
    }

    constexpr std::uint32_t bits() const { return m_bits; }
    constexpr bool has(int player) const { return (m_bits & bitOf(player)) != 0; }
    constexpr bool any() const { return m_bits != 0; }
    constexpr bool none() const { return m_bits == 0; }
    constexpr int count() const { return std::popcount(m_bits); }

    constexpr void add(int player) { m_bits |= bitOf(player); }
    constexpr void remove(int player) { m_bits &= ~bitOf(player); }
    constexpr void set(int player, bool in) { in ? add(player) : remove(player); }
    constexpr PlayerSet without(int player) const { return fromBits(m_bits & ~bitOf(player)); }

    constexpr Iterator begin() const { return Iterator(m_bits); }
    constexpr Iterator end() const { return Iterator(0); }

    friend constexpr PlayerSet operator|(PlayerSet a, PlayerSet b) { return fromBits(a.m_bits | b.m_bits); }
    friend constexpr PlayerSet operator&(PlayerSet a, PlayerSet b) { return fromBits(a.m_bits & b.m_bits); }
    friend constexpr bool operator==(PlayerSet, PlayerSet) = default;

private:
    static constexpr std::uint32_t bitOf(int player)
    {
        return static_cast<unsigned>(player) < kPlayerSlots ? 1U << player : 0;
    }

    std::uint32_t m_bits = 0;
};

} // namespace core
