#pragma once

#include <iterator>

namespace base {

/// Every number of a range once, from a chosen start to the end and on from the beginning. It is its own iterator.
class Rotation {
public:
    /// The `count` numbers from `lowest` up, beginning `start` (not negative) places in.
    constexpr Rotation(int count, int start, int lowest) : m_count(count), m_start(start), m_lowest(lowest) {}

    constexpr Rotation begin() const { return *this; }
    constexpr std::default_sentinel_t end() const { return {}; }
    constexpr bool operator==(std::default_sentinel_t) const { return m_step >= m_count; }
    constexpr int operator*() const { return m_lowest + (m_start + m_step) % m_count; }
    constexpr Rotation& operator++()
    {
        ++m_step;
        return *this;
    }

private:
    int m_count;
    int m_start;
    int m_lowest;
    int m_step = 0;
};

/// `rotation(4, 2)` gives 2, 3, 0, 1; `rotation(4, 2, 1)` gives 3, 4, 1, 2.
constexpr Rotation rotation(int count, int start, int lowest = 0)
{
    return {count, start, lowest};
}

} // namespace base
