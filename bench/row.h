#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

/// Every figure is a ratio of our time to a peer's, measured in the same run, so that it says the same on any machine.
namespace bench {

struct Target {
    enum class Kind {
        /// The ratio is the peer's time over ours, and must reach the bound.
        AtLeastTimesAsFast,
        /// The ratio is our time over the peer's, and must not pass the bound.
        WithinTimes,
    };

    Kind kind;
    double bound;
};

constexpr Target atLeastTimesAsFast(double bound)
{
    return {Target::Kind::AtLeastTimesAsFast, bound};
}

constexpr Target withinTimes(double bound)
{
    return {Target::Kind::WithinTimes, bound};
}

/// Sets up, then does the work once in each pass of `for (auto _ : state)`.
using Measurement = std::function<void(benchmark::State&)>;

struct Row {
    std::string name;
    Measurement ours;
    Measurement peer;
    Target target;
    /// For work too long to repeat, such as whole games: both measurements time themselves and report each pass
    /// with `state.SetIterationTime`.
    bool isTimedByHand = false;
};

std::vector<Row>& allRows();

/// A constant of this type adds a row to the table, so a new file here edits no list:
///     const bench::AddRow kCopy({"screen_copy", copyScreen, copyMemory, bench::withinTimes(1.25)});
struct AddRow {
    explicit AddRow(Row row) { allRows().push_back(std::move(row)); }
};

} // namespace bench
