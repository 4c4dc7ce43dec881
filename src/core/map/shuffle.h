#pragma once

#include <numeric>
#include <utility>
#include <vector>

namespace core {

/// The numbers 0..count-1 in a random order. `drawBelow(n)` gives 0..n-1, and is called with count, count - 1, ... 1.
template <typename Draw>
std::vector<int> shuffledIndexes(int count, Draw drawBelow)
{
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < count; ++i)
        std::swap(order[i], order[i + drawBelow(count - i)]);
    return order;
}

} // namespace core
