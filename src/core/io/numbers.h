#pragma once

#include <span>

namespace core {

/// Unlike std::clamp, allows `high` below `low`; `low` wins then.
constexpr int clamp(int value, int low, int high)
{
    if (value < low || high < low)
        return low;
    return value > high ? high : value;
}

enum class SortOrder { SmallestFirst, LargestFirst };

/// Reorders two parallel arrays by key. The sort is not stable, but the order of equal keys is always the same, and
/// games depend on it.
void sortPairs(std::span<int> values, std::span<int> keys, SortOrder order);

} // namespace core
