#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace base {

/// The square root, rounded down. A number below 2 is returned as it is.
constexpr int intSqrt(int n)
{
    if (n <= 1)
        return n;
    int root = n / 2;
    for (;;) {
        const int next = (n / root + root) / 2;
        if (next >= root)
            return root;
        root = next;
    }
}

/// The nearest value that an `int` can hold.
constexpr int saturate(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Whether `index` is one of 0..count-1.
constexpr bool inRange(std::int64_t index, std::int64_t count)
{
    return index >= 0 && index < count;
}

/// The number of an enumerator, for use as an index.
template <typename Enum>
constexpr int toInt(Enum value)
{
    return static_cast<int>(value);
}

} // namespace base
