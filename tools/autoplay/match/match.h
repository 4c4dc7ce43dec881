// Playing a game without a human, and saying how it went.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rules {
class GameState;
}

namespace autoplay {

struct MatchOptions {
    std::optional<int> turns = {}; ///< By default, until the game is decided.
    /// Checks the searches during each turn and looks for broken invariants after it; stops at the first.
    bool check = false;
    std::function<void()> afterTurn = {};
};

struct MatchLog {
    std::vector<double> turnMs; ///< What each turn took, without the check that follows it.
    std::vector<std::string> faults;
};

/// Hands any human's nation to the computer, and plays on.
MatchLog playMatch(rules::GameState& state, const MatchOptions& options);

/// Of the game's saved bytes: two games with the same checksum are in the same state.
std::uint64_t checksumOf(rules::GameState& state);

/// The state of the game and the speed of its turns, as one JSON object on one line.
std::string summaryOf(rules::GameState& state, const MatchLog& log);

} // namespace autoplay
