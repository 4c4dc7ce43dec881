/*
 * Stores finished games as lines of text and reads them back. Writing loads the whole file, adds a
 * line built by highScoreLine() and writes everything again; reading cuts the file at its line
 * ends and passes the pieces to parseHighScoreLine(). Blanks separate the fields, so a name's
 * blanks travel as underscores, and its underscores all come back as blanks. The two line
 * functions must agree on the order of the fields.
 */
#include "rules/history/high_scores.h"

#include "base/path_resolver.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace rules {
namespace {

// The carriage return counts as a blank so that lines ending in "\r\n" still parse; otherwise the
// last word would be "1\r" and be refused as a number.
constexpr std::string_view kBlanks = " \t\r";

/// The next word of the line, which is then left after it; empty at the end.
std::string_view nextWord(std::string_view& line)
{
    const std::size_t start = line.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find_first_of(kBlanks), line.size());
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(end);
    return word;
}

std::optional<int> wholeNumber(std::string_view word)
{
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use and reports success, so "12a" would
    // pass as 12 without the test of the end. Overflow comes back as an error.
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string highScoreLine(const HighScore& entry)
{
    std::string name = entry.name;
    std::ranges::replace(name, ' ', '_');
    return fmt::format("{} {} {} {} {} {}\n", name, entry.race, entry.score, entry.difficulty, entry.outcome,
                       entry.won);
}

std::optional<HighScore> parseHighScoreLine(std::string_view line)
{
    HighScore entry;
    const std::string_view name = nextWord(line);
    if (name.empty())
        return std::nullopt;
    entry.name = name.substr(0, HighScore::kLongestName);
    std::ranges::replace(entry.name, '_', ' ');
    // Same order as in highScoreLine(): "Ann_Lee 3 1200 2 1 1" gives race 3, score 1200,
    // difficulty 2, outcome 1, won 1.
    for (int* field : {&entry.race, &entry.score, &entry.difficulty, &entry.outcome, &entry.won}) {
        const std::optional<int> value = wholeNumber(nextWord(line));
        if (!value)
            return std::nullopt;
        *field = *value;
    }
    if (!nextWord(line).empty())
        return std::nullopt;
    return entry;
}

std::vector<HighScore> readHighScores(const base::PathResolver& files)
{
    std::vector<HighScore> entries;
    const std::optional<base::Bytes> bytes = files.read(kHighScoreFile);
    if (!bytes)
        return entries;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (std::optional<HighScore> entry = parseHighScoreLine(text.substr(0, end)))
            entries.push_back(std::move(*entry));
        // Skips the line end as well. The last line may have none, and removing more than the view
        // holds is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return entries;
}

bool writeHighScore(const GameState& state, const base::PathResolver& files, bool won)
{
    const Leader* player = state.localLeader();
    if (!player)
        return false;
    const HighScore entry{
        .name = player->leaderName().text,
        .race = player->raceId,
        .score = static_cast<int>(player->averageScore),
        .difficulty = player->level,
        .outcome = static_cast<int>(state.game.result),
        .won = won ? 1 : 0,
    };
    // The file is written anew around the added line, so that a failure leaves the old one whole.
    base::Bytes contents = files.read(kHighScoreFile).value_or(base::Bytes{});
    // Without this the new line would run on from an unterminated last one, and the reader would
    // drop both as one damaged line.
    if (!contents.empty() && contents.back() != '\n')
        contents.push_back('\n');
    const std::string line = highScoreLine(entry);
    contents.insert(contents.end(), line.begin(), line.end());
    return files.write(kHighScoreFile, contents);
}

} // namespace rules
