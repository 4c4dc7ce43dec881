#pragma once

#include <functional>

namespace ai {

/// The best of the candidates offered so far. Each must beat the value that stands, so the first of equals wins.
template <typename Item, typename IsBetter>
struct Best {
    Item item; ///< Starts as what stands for "none".
    int value; ///< Starts as the value to beat.

    bool isBeatenBy(int candidateValue) const { return IsBetter{}(candidateValue, value); }

    /// True when the candidate has taken the lead.
    bool offer(const Item& candidate, int candidateValue)
    {
        if (!isBeatenBy(candidateValue))
            return false;
        item = candidate;
        value = candidateValue;
        return true;
    }
};

template <typename Item>
using Highest = Best<Item, std::greater<>>;
template <typename Item>
using Lowest = Best<Item, std::less<>>;

} // namespace ai
