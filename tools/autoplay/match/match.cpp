/*
 * Plays a game turn by turn with every nation in the computer's hands, and condenses the outcome
 * into one line of JSON. playMatch times each turn and gathers faults in a MatchLog, which
 * summaryOf then combines with the final state.
 */
#include "autoplay/match/match.h"

#include "base/math.h"
#include "rules/game/game_state.h"
#include "rules/game/invariants.h"
#include "rules/game/saved_game.h"
#include "rules/game/turn.h"
#include "rules/game/victory.h"
#include "rules/player/leader.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace autoplay {

using rules::GameState;

namespace {

constexpr std::ptrdiff_t kLateTurns = 50;

double playTimedTurn(GameState& state)
{
    const auto start = std::chrono::steady_clock::now();
    // The victory check is part of the measured time, and it settles the result that playMatch
    // tests before the next turn.
    endTurn(state);
    checkVictory(state);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double lateTurnMs(const std::vector<double>& turnMs)
{
    // Averages the last 50 turns, or all of them in a shorter match: 40, 50 and 60 ms give 50. No
    // turns give 0 instead of a division by zero.
    const std::ptrdiff_t turns = std::min(kLateTurns, std::ssize(turnMs));
    return turns == 0 ? 0 : std::accumulate(turnMs.end() - turns, turnMs.end(), 0.0) / static_cast<double>(turns);
}

int topEra(const GameState& state)
{
    int era = 0;
    for (const int nation : state.livingNations())
        era = std::max(era, state.leader(nation).era);
    return era;
}

} // namespace

MatchLog playMatch(GameState& state, const MatchOptions& options)
{
    state.game.humanPlayers = {};
    state.localPlayer.reset();

    // Set in both cases, so that a state checked in an earlier match does not stay so.
    state.network.checkSearches(options.check);
    MatchLog log;
    // Tested before each turn, so a game that is already decided, or a limit of 0, plays nothing
    // and leaves the log empty.
    while (state.game.result == rules::GameResult::Undecided && log.faults.empty() &&
           (!options.turns || std::ssize(log.turnMs) < *options.turns)) {
        log.turnMs.push_back(playTimedTurn(state));
        if (options.check)
            log.faults = findBrokenInvariants(state);
        if (options.afterTurn)
            options.afterTurn();
    }
    return log;
}

std::uint64_t checksumOf(GameState& state)
{
    return base::checksum(savedGameBytes(state));
}

std::string summaryOf(GameState& state, const MatchLog& log)
{
    const rules::Game& game = state.game;
    // Doubled braces print as single ones. The checksum is a string of 16 hex digits, because many
    // JSON readers hold numbers as doubles, which are exact only up to 53 bits. The worst turn
    // needs its own test for an empty log, as std::ranges::max requires at least one element.
    return fmt::format(R"({{"turn": {}, "result": {}, "winner": {}, "players": {}, "cities": {}, "units": {}, )"
                       R"("topEra": {}, "wars": {}, "checksum": "{:016x}", "lateTurnMs": {:.2f}, )"
                       R"("worstTurnMs": {:.2f}}})",
                       game.turn, base::toInt(game.result), game.winner, state.livingNations().count(), game.cityCount,
                       game.unitCount, topEra(state), state.warsDeclared, checksumOf(state), lateTurnMs(log.turnMs),
                       log.turnMs.empty() ? 0.0 : std::ranges::max(log.turnMs));
}

} // namespace autoplay
