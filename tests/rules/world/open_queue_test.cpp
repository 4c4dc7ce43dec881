#include "rules/world/open_queue.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace rules {
namespace {

/// Plays a search's pattern of pushes and pops, with costs spread over small and large steps so that many slots and
/// buckets fill, steps within a block and across blocks among them, and checks every pop against a heap ordered by cost
/// and then arrival.
TEST(OpenQueue, GivesTheCheapestFirstAndOfEqualsTheFirstToCome)
{
    for (const std::uint64_t spread : {std::uint64_t{3}, std::uint64_t{300}, std::uint64_t{1} << 17,
                                       std::uint64_t{1} << 20, std::uint64_t{1} << 40}) {
        SCOPED_TRACE(spread);
        std::mt19937_64 random(spread);
        OpenQueue queue;
        using Arrival = std::pair<std::uint64_t, int>;
        std::priority_queue<Arrival, std::vector<Arrival>, std::greater<>> expected;
        int arrivals = 0;
        const auto push = [&](std::uint64_t cost) {
            queue.push(cost, arrivals);
            expected.emplace(cost, arrivals++);
        };

        push(0);
        while (!expected.empty()) {
            ASSERT_FALSE(queue.empty());
            EXPECT_EQ(queue.least(), expected.top().first);
            const OpenQueue::Entry taken = queue.pop();
            ASSERT_EQ(std::pair(taken.cost, taken.tile), expected.top());
            expected.pop();
            for (int i = 0; arrivals < 5000 && i < 3; ++i)
                push(taken.cost + random() % spread / (i + 1));
        }
        EXPECT_TRUE(queue.empty());

        queue.push(spread, 1);
        queue.clear();
        queue.push(2, 2);
        EXPECT_EQ(queue.pop().tile, 2) << "a cleared queue starts again from nothing";
        EXPECT_TRUE(queue.empty());
    }
}

} // namespace
} // namespace rules
