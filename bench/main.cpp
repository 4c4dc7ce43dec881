/*
 * Runs both measurements of every registered row and writes a table of their ratios. measureAll
 * schedules the pairs under the names "/ours" and "/peer", lets BestTimes gather the results while
 * the library runs them, and then turns each pair into a line. The rows are already there when
 * main starts, because AddRow constants in other files register them while they are constructed.
 */
#include "base/files.h"
#include "bench/row.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace bench {
namespace {

constexpr int kRepetitions = 5;
constexpr double kSecondsPerRepetition = 0.1;

/// Keeps each measurement's best time, which is the one least disturbed by whatever else the machine does.
class BestTimes : public benchmark::ConsoleReporter {
public:
    BestTimes() : ConsoleReporter(OO_None) {}

    // Aggregates such as the mean are passed over, and so are runs without a time. A batch that
    // holds nothing else leaves the stored times alone.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        const Run* best = nullptr;
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.real_accumulated_time > 0 &&
                (!best || secondsOf(run) < secondsOf(*best)))
                best = &run;
        if (best) {
            // The function name is the name given to schedule, such as "save/ours", without the
            // settings that the library appends to the full name.
            m_seconds[best->run_name.function_name] = secondsOf(*best);
            ConsoleReporter::ReportRuns({*best});
        }
    }

    /// Nothing for a measurement that was filtered out or failed.
    std::optional<double> seconds(const std::string& name) const
    {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? std::nullopt : std::optional(found->second);
    }

private:
    // The accumulated time covers all iterations: 0.1 s over 50 of them is 0.002 s each.
    static double secondsOf(const Run& run) { return run.real_accumulated_time / static_cast<double>(run.iterations); }

    std::map<std::string, double> m_seconds;
};

void schedule(const std::string& name, const Measurement& measurement, bool isTimedByHand)
{
    benchmark::internal::Benchmark* scheduled = benchmark::RegisterBenchmark(name.c_str(), measurement)
                                                    ->Repetitions(kRepetitions)
                                                    ->MinTime(kSecondsPerRepetition)
                                                    ->Unit(benchmark::kMicrosecond);
    if (isTimedByHand)
        scheduled->UseManualTime();
}

std::string lineOf(const Row& row, double ours, double peer)
{
    const bool isSpeedUp = row.target.kind == Target::Kind::AtLeastTimesAsFast;
    // Ours at 10 and the peer at 25 give 2.5 for a speed-up; ours at 120 and the peer at 100 give
    // 1.2 for a limit. The test uses the unrounded ratio, so 1.254 is printed as 1.25 and still
    // misses a bound of 1.25.
    const double ratio = isSpeedUp ? peer / ours : ours / peer;
    const bool isMet = isSpeedUp ? ratio >= row.target.bound : ratio <= row.target.bound;
    return fmt::format("{}\t{:.2f}\t{}{}\t{}\n", row.name, ratio, isSpeedUp ? ">=" : "<=", row.target.bound,
                       isMet ? "ok" : "short");
}

using PlainMeasurement = void (*)(benchmark::State&);

/// A yardstick that several rows divide by is timed once for each of them, and may be slowed by whatever else the
/// machine was doing at that moment. Every such row divides by the best of those times, so that a busy moment makes
/// no row look better than it is.
std::map<PlainMeasurement, double> bestYardsticks(const std::vector<Row>& rows, const BestTimes& times)
{
    std::map<PlainMeasurement, double> best;
    for (const Row& row : rows) {
        // Null when the peer is not a plain function, such as a lambda; that row keeps its own
        // time.
        const PlainMeasurement* yardstick = row.peer.target<PlainMeasurement>();
        const std::optional<double> peer = times.seconds(row.name + "/peer");
        if (yardstick && peer) {
            // An entry that exists is left as it is, so times of 100 and 90 end as 90.
            double& time = best.try_emplace(*yardstick, *peer).first->second;
            time = std::min(time, *peer);
        }
    }
    return best;
}

std::string measureAll()
{
    std::vector<Row>& rows = allRows();
    // Rows from different files register in no fixed order, so sorting keeps the table the same
    // from build to build.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.name < b.name; });
    for (const Row& row : rows) {
        schedule(row.name + "/ours", row.ours, row.isTimedByHand);
        schedule(row.name + "/peer", row.peer, row.isTimedByHand);
    }
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);

    const std::map<PlainMeasurement, double> yardsticks = bestYardsticks(rows, times);
    std::string table = "name\tratio\ttarget\tresult\n";
    for (const Row& row : rows) {
        const std::optional<double> ours = times.seconds(row.name + "/ours");
        std::optional<double> peer = times.seconds(row.name + "/peer");
        // bestYardsticks made an entry under these same two conditions, so at() finds one.
        if (const PlainMeasurement* yardstick = row.peer.target<PlainMeasurement>(); yardstick && peer)
            peer = yardsticks.at(*yardstick);
        if (ours && peer)
            table += lineOf(row, *ours, *peer);
    }
    return table;
}

} // namespace

std::vector<Row>& allRows()
{
    // A local static exists from the first call on, whichever file's AddRow comes first.
    static std::vector<Row> rows;
    return rows;
}

} // namespace bench

int main(int argc, char** argv)
{
    // This takes the library's own flags out of argv, so the table's path must be all that is
    // left.
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        fmt::print(stderr, "usage: orv_bench TABLE.tsv [--benchmark_filter=REGEX]\n");
        return 2;
    }
    const std::string table = bench::measureAll();
    fmt::print("\n{}", table);
    if (!base::replaceFile(argv[1], base::asBytes(table))) {
        fmt::print(stderr, "cannot write {}\n", argv[1]);
        return 1;
    }
    return 0;
}
