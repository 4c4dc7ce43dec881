#pragma once

#include <functional>
#include <type_traits>
#include <vector>

namespace kit {

/// Calls `body` for 0..count-1 on every core and in no fixed order. Loops may nest; an exception ends the loop and
/// reaches the caller.
void parallelFor(int count, const std::function<void(int)>& body);

/// The results of `make` for 0..count-1, in that order.
template <typename Function>
auto parallelMap(int count, const Function& make)
{
    std::vector<std::invoke_result_t<Function, int>> results(count);
    parallelFor(count, [&](int index) { results[index] = make(index); });
    return results;
}

} // namespace kit
