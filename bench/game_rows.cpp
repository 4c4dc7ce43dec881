// The game's own work against sweeps: making a world, saving and loading, and the computer players' turns.
#include "bench/games.h"
#include "bench/sweep.h"
#include "rules/game/game_state.h"
#include "rules/game/saved_game.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

using bench::GameSession;
using bench::PlayedGames;

// Every pass needs an empty session to set the world up in, and building it is kept off the clock.
// The seed is fixed, so each pass makes the same world.
void generateWorld(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        GameSession session;
        state.ResumeTiming();
        autoplay::setUpSeededGame(session.state(), bench::recipeFor(bench::kLargeWorld, 1));
    }
}

void saveLateGame(benchmark::State& state)
{
    // The first call may play whole games, so it has to stay ahead of the timed loop.
    rules::GameState& game = bench::lateGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(savedGameBytes(game));
}

void loadLateGame(benchmark::State& state)
{
    // The game is saved once, and each pass loads the same bytes into a new session.
    const base::Bytes bytes = savedGameBytes(bench::lateGame());
    for (auto _ : state) {
        state.PauseTiming();
        GameSession session;
        state.ResumeTiming();
        if (loadGame(session.state(), bytes) != rules::LoadResult::Loaded)
            state.SkipWithError("the late game does not load");
    }
}

double mean(const std::vector<double>& values)
{
    // An empty list gives 0 / 1 = 0 instead of a division by zero.
    return std::accumulate(values.begin(), values.end(), 0.0) /
           static_cast<double>(std::max<std::size_t>(values.size(), 1));
}

/// A figure of the played games, in milliseconds, reported as the time of every pass.
bench::Measurement playedFigure(double (*figure)(const PlayedGames&), int size)
{
    return [figure, size](benchmark::State& state) {
        // The games are played here at the latest, when the measurement runs and not when the row
        // is registered. A figure of 250 ms becomes 0.25 s. The floor keeps the time above zero,
        // since BestTimes passes over runs that took none.
        const double seconds = std::max(figure(bench::playedGames(size)) / 1000, 1e-9);
        for (auto _ : state)
            state.SetIterationTime(seconds);
    };
}

double lateTurnMs(const PlayedGames& games)
{
    return mean(games.lateTurnMs);
}

double worstTurnMs(const PlayedGames& games)
{
    return games.worstTurnMs;
}

double lateTurnMsPerUnit(const PlayedGames& games)
{
    return mean(games.lateTurnMsPerUnit);
}

using bench::withinTimes;

const bench::AddRow kGenerate({"generate", generateWorld, bench::sweepTiles, withinTimes(100)});
const bench::AddRow kSave({"save", saveLateGame, bench::sweepTiles, withinTimes(10)});
const bench::AddRow kLoad({"load", loadLateGame, bench::sweepTiles, withinTimes(50)});
const bench::AddRow kLateTurn({"late_turn", playedFigure(lateTurnMs, bench::kLargeWorld), bench::sweepTiles,
                               withinTimes(100), true});
const bench::AddRow kWorstTurn({"worst_turn", playedFigure(worstTurnMs, bench::kLargeWorld), bench::sweepTiles,
                                withinTimes(300), true});
const bench::AddRow kTurnGrowth({"turn_growth", playedFigure(lateTurnMsPerUnit, bench::kLargeWorld),
                                 playedFigure(lateTurnMsPerUnit, bench::kSmallWorld), withinTimes(2), true});

} // namespace
