/*
 * Wraps the bits of an enumeration in a type of its own, so that sets of different enumerations do
 * not mix. A single enumerator or a braced list converts to a set implicitly, which lets the
 * queries and operators take either. `set` and `clear` are built from `operator|` and `without`,
 * and `fromBits` takes raw bits as they are.
 */
#pragma once

#include <initializer_list>
#include <type_traits>

namespace base {

/// A set of the flags of `Enum`, whose enumerators are bit masks. Bits without a name are kept.
/// Several flags are written in braces: `flags.hasAny({Ability::Wheeled, Ability::Foot})`.
template <typename Enum>
class Flags {
public:
    using Bits = std::make_unsigned_t<std::underlying_type_t<Enum>>;

    constexpr Flags() = default;
    constexpr Flags(Enum flag) : m_bits(static_cast<Bits>(flag)) {}
    constexpr Flags(std::initializer_list<Enum> flags)
    {
        for (const Enum flag : flags)
            set(flag);
    }

    static constexpr Flags fromBits(Bits bits)
    {
        Flags flags;
        flags.m_bits = bits;
        return flags;
    }

    constexpr Bits bits() const { return m_bits; }

    // An enumerator of several bits counts as present when one of them is set; one of value 0
    // never does.
    constexpr bool has(Enum flag) const { return hasAny(flag); }
    constexpr bool hasAny(Flags flags) const { return (m_bits & flags.m_bits) != 0; }
    // True for an empty `flags`, where `hasAny` is false.
    constexpr bool hasAll(Flags flags) const { return (m_bits & flags.m_bits) == flags.m_bits; }
    constexpr bool any() const { return m_bits != 0; }
    constexpr bool none() const { return m_bits == 0; }

    constexpr void set(Flags flags, bool on = true) { *this = on ? *this | flags : without(flags); }
    constexpr void clear(Flags flags) { *this = without(flags); }
    constexpr void toggle(Flags flags) { m_bits ^= flags.m_bits; }

    // For narrow types `~` works on an int, so the cast brings the result back to the width of
    // `Bits`.
    constexpr Flags without(Flags flags) const { return fromBits(static_cast<Bits>(m_bits & ~flags.m_bits)); }
    constexpr Flags& operator|=(Flags flags) { return *this = *this | flags; }

    friend constexpr Flags operator|(Flags a, Flags b) { return fromBits(a.m_bits | b.m_bits); }
    friend constexpr Flags operator&(Flags a, Flags b) { return fromBits(a.m_bits & b.m_bits); }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Bits m_bits = 0;
};

} // namespace base
