#pragma once

#include "rules/game/game_result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class PathResolver;
}

namespace rules {

class GameState;

/// The high-score file: one text line for every finished game, appended at its end and read by the hall of fame.
inline constexpr std::string_view kHighScoreFile = "HighScores.tq3";

/// One finished game.
struct HighScore {
    static constexpr std::size_t kLongestName = 255;

    std::string name; ///< The local player's leader name, blanks and all.
    int race = -1;
    int score = 0;
    int difficulty = 0;
    int outcome = 0; ///< A `GameResult`, as a number.
    int won = 0;     ///< 1 when the local player won.

    friend bool operator==(const HighScore&, const HighScore&) = default;
};

/// "name race score difficulty outcome won", the name's blanks written as underscores, with its line end.
std::string highScoreLine(const HighScore& entry);
/// Empty when the line does not hold a name and five whole numbers, and nothing else.
std::optional<HighScore> parseHighScoreLine(std::string_view line);
/// Every sound line, in the order of the file; a damaged line is left out and the rest are kept.
std::vector<HighScore> readHighScores(const base::PathResolver& files);

/// Appends the local player's line for the game's recorded result. False when the file could not be written.
bool writeHighScore(const GameState& state, const base::PathResolver& files, bool won);

} // namespace rules
