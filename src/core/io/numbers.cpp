#include "core/io/numbers.h"

#include <algorithm>
#include <utility>

namespace core {

void sortPairs(std::span<int> values, std::span<int> keys, SortOrder order)
{
    // The arrays fill from the back: each pass moves there the pairs with the key that must come last.
    std::size_t unsorted = keys.size();
    while (unsorted > 0) {
        const auto [smallest, largest] = std::minmax_element(keys.begin(), keys.begin() + unsorted);
        const int lastKey = order == SortOrder::LargestFirst ? *smallest : *largest;
        for (std::size_t i = 0; i < unsorted;) {
            if (keys[i] != lastKey) {
                ++i;
                continue;
            }
            --unsorted;
            std::swap(keys[i], keys[unsorted]);
            std::swap(values[i], values[unsorted]);
        }
    }
}

} // namespace core
