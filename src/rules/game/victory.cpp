/*
 * Decides whether a game has been won, and presents its end. `checkVictory` runs the permitted
 * tests in order of precedence, then the time limit, and records the first result. `endGame` adds
 * the winner's bonus and shows the closing screens. `abandonGame` reaches the same screens when
 * the local player leaves early. The recorded result is the shared state that keeps the ending
 * from being shown twice.
 */
#include "rules/game/victory.h"

#include "rules/city/city.h"
#include "rules/game/census.h"
#include "rules/game/date_text.h"
#include "rules/game/diplomatic_vote.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>
#include <functional>

namespace rules {
namespace {

constexpr int kCityCultureToWin = 20'000;
constexpr int kNationCultureToWin = 100'000;
constexpr int kYearsOfWarning = 20;

using Winner = std::optional<int>;

// Stops at the first player who passes, so the set's order settles it when several do.
template <typename Predicate>
Winner firstOf(core::PlayerSet players, Predicate wins)
{
    for (const int player : players) {
        if (wins(player))
            return player;
    }
    return std::nullopt;
}

Winner conqueror(GameState& state, const Census& /*census*/)
{
    const core::PlayerSet nations = state.livingNations();
    // With no living nation the count is 0 and nobody wins; the set is dereferenced only when it
    // has a member.
    return nations.count() == 1 ? Winner(*nations.begin()) : std::nullopt;
}

Winner spacefarer(GameState& state, const Census& /*census*/)
{
    const std::vector<int>& needed = state.scenario.rules.spaceshipPartCounts;
    return firstOf(state.livingNations(), [&](int player) {
        // Each kind of part must reach its own count, and both lists must be equally long: parts
        // {5, 2, 1} meet a need of {5, 1, 1}, but {6, 0, 1} do not. The check for an empty need
        // matters because two empty lists compare as equal.
        return !needed.empty() && std::ranges::equal(state.leader(player).spaceshipParts, needed, std::greater_equal());
    });
}

Winner dominator(GameState& state, const Census& census)
{
    return firstOf(state.livingNations(), [&](int player) {
        // Land and people must both pass; a lead in one does not make up for the other.
        return census.hasLandAbove(player, 2, 3) && census.hasPeopleAbove(player, 2, 3);
    });
}

Winner culturalLeader(GameState& state, const Census& /*census*/)
{
    for (const City& city : state.cities) {
        // Only the culture made under the present owner counts, so a captured city does not bring
        // its former owner's total along.
        if (city.cultureByPlayer[city.ownerId] >= kCityCultureToWin)
            return city.ownerId;
    }
    const auto cultureOf = [&](int player) { return state.leader(player).culture.accumulated; };
    return firstOf(state.livingNations(), [&](int player) {
        // One living rival with more than half the culture blocks the win. At 120,000 a rival with
        // 60,000 does not block it, one with 60,001 does.
        const auto rivals = [&](int other) { return cultureOf(other) > cultureOf(player) / 2; };
        return cultureOf(player) >= kNationCultureToWin && !firstOf(state.livingNations().without(player), rivals);
    });
}

int bestLivingPlayer(const GameState& state)
{
    int best = core::kBarbarians;
    // Starting from 0 with a strict comparison leaves the barbarians as the winner when no living
    // nation has a score above 0.
    float bestScore = 0;
    for (const int player : state.livingNations()) {
        if (state.leader(player).averageScore > bestScore) {
            bestScore = state.leader(player).averageScore;
            best = player;
        }
    }
    return best;
}

// All finders share one signature so that they fit in the table, which is why some take a census
// that they do not use.
struct VictoryTest {
    RuleOption option;
    GameResult result;
    Winner (*findWinner)(GameState&, const Census&);
};

/// In the order of precedence.
constexpr VictoryTest kVictoryTests[] = {
    {RuleOption::ConquestVictory, GameResult::Conquest, conqueror},
    {RuleOption::SpaceRaceVictory, GameResult::SpaceRace, spacefarer},
    {RuleOption::DominationVictory, GameResult::Domination, dominator},
    {RuleOption::CulturalVictory, GameResult::Cultural, culturalLeader},
    {RuleOption::DiplomaticVictory, GameResult::Diplomatic, holdDiplomaticVote},
};

void record(Game& game, GameResult result, int winner)
{
    game.result = result;
    game.winner = winner;
}

void decideGame(GameState& state)
{
    Game& game = state.game;
    const Census census(state);
    for (const VictoryTest& test : kVictoryTests) {
        // A finder is not called when its option is off or an earlier test has won. This matters
        // for the diplomatic one, which holds a vote.
        if (const Winner winner = game.allows(test.option) ? test.findWinner(state, census) : std::nullopt) {
            record(game, test.result, *winner);
            return;
        }
    }
    // Compared for equality, so the warning belongs to a single date: an end year of 2050 gives it
    // in 2030.
    if (game.date == state.endYear - kYearsOfWarning)
        state.notifier.popup("RETIREWARNING", {yearText(state.host, state.endYear)});
    else if (game.date == state.endYear)
        record(game, GameResult::TimeLimit, bestLivingPlayer(state));
}

Label victoryLabel(GameResult result)
{
    switch (result) {
    case GameResult::Conquest: return Label::ConquestVictory;
    case GameResult::Cultural: return Label::CulturalVictory;
    case GameResult::Diplomatic: return Label::DiplomaticVictory;
    case GameResult::SpaceRace: return Label::SpaceRaceVictory;
    default: return Label::DominationVictory;
    }
}

void announceResult(GameState& state, GameResult result, int winner)
{
    // `NoVictory` is announced as a loss even when the local player is named as the best.
    if (state.isLocal(winner) && result != GameResult::NoVictory) {
        const char* key = result == GameResult::TimeLimit ? "END_GAME_WIN2" : "END_GAME_WIN";
        state.notifier.popup(key, {state.host.label(victoryLabel(result))});
    } else {
        const Label verdict = state.rand() % 2 == 0 ? Label::DefeatVerdict1 : Label::DefeatVerdict2;
        state.notifier.popup("END_GAME_LOSS", {state.host.label(verdict)});
    }
}

void leaveForTitle(Host& host)
{
    host.backToTitle = true;
    host.quitGame = true;
}

} // namespace

bool checkVictory(GameState& state)
{
    constexpr int kLeaveTheGame = 0;
    const Game& game = state.game;
    if (state.host.quitGame)
        return true;
    // A player who chose to go on after the result has it still recorded, which stops the tests
    // from running again.
    if (game.result != GameResult::Undecided)
        return false;
    decideGame(state);
    // `game` refers to the state's own record, so this sees what `decideGame` has just stored.
    if (game.result == GameResult::Undecided)
        return false;

    if (game.result == GameResult::SpaceRace && state.isLocal(game.winner))
        state.notifier.spaceshipLaunched();
    endGame(state, game.result, game.winner);
    if (state.prompter.ask("GAMEOVERMAN") != kLeaveTheGame)
        return false;
    leaveForTitle(state.host);
    return true;
}

void endGame(GameState& state, GameResult result, int winner)
{
    // When no more than one player has ever been alive, the end passes without bonus or screens.
    if (state.history.scores.everAliveMask().count() <= 1)
        return;
    state.notifier.gameEnding();
    if (result != GameResult::NoVictory) {
        // At difficulty 3 a local winner with 50 years to spare gains (3 + 1) * 50 = 200, a
        // computer player 150. `NoVictory` skips this, so the winner may then be -1, which is no
        // valid slot.
        const int bonusPerYear = state.game.difficulty + (state.isLocal(winner) ? 1 : 0);
        state.leader(winner).averageScore += static_cast<float>((state.endYear - state.game.date) * bonusPerYear);
    }
    announceResult(state, result, winner);
    state.notifier.closingSequence(result, winner);
}

void abandonGame(GameState& state, GameResult result, int winner)
{
    leaveForTitle(state.host);
    // Must be read before `record` overwrites the result, or the ending would never be shown.
    const bool wasUndecided = state.game.result == GameResult::Undecided;
    record(state.game, result, winner);
    if (wasUndecided)
        endGame(state, result, winner);
}

int bestAveragedPlayer(const GameState& state)
{
    // Starting below 0 lets a player with a score of 0 be chosen, unlike in `bestLivingPlayer`.
    // Counting down with a strict comparison is what gives ties to the higher slot.
    int best = -1;
    float bestScore = -1;
    for (int player = state.game.playersAtStart; player >= 1; --player) {
        if (state.leader(player).averageScore > bestScore) {
            bestScore = state.leader(player).averageScore;
            best = player;
        }
    }
    return best;
}

} // namespace rules
