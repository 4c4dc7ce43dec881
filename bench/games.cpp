/*
 * Plays whole games from fixed seeds and keeps what their turns took, one entry for each size of
 * world. Everything goes through played(): the first request for a size plays its games, and later
 * ones return the stored result. The first game's session is kept as well, because lateGame()
 * hands out its state.
 */
#include "bench/games.h"

#include "autoplay/match/match.h"
#include "rules/game/game_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace bench {
namespace {

constexpr std::uint32_t kSeeds[] = {1, 2, 3};
constexpr std::ptrdiff_t kLateTurns = 50;

struct Played {
    PlayedGames games;
    // Also the mark that this size has been played: played() starts only while it is null.
    std::unique_ptr<GameSession> first;
};

/// Adds one whole game's figures to `games`.
void play(GameSession& session, PlayedGames& games)
{
    rules::GameState& state = session.state();
    std::vector<int> units;
    // The count is at least 1 because it is divided by below. There must be one entry for each
    // turn in the log, as both are read with the same index.
    const autoplay::MatchLog log =
        autoplay::playMatch(state, {.afterTurn = [&] { units.push_back(std::max(state.game.unitCount, 1)); }});
    // A game of 120 turns gives turns 70 to 119; one of 30 gives all of them.
    const std::ptrdiff_t turns = std::min(kLateTurns, std::ssize(log.turnMs));
    for (std::ptrdiff_t turn = std::ssize(log.turnMs) - turns; turn < std::ssize(log.turnMs); ++turn) {
        games.lateTurnMs.push_back(log.turnMs[turn]);
        games.lateTurnMsPerUnit.push_back(log.turnMs[turn] / units[turn]);
    }
    games.worstTurnMs = std::max(games.worstTurnMs, std::ranges::max(log.turnMs));
    fmt::print(stderr, "played a game on world size {}: {} turns, {} units at the end\n",
               state.world.characteristics.worldSize, log.turnMs.size(), state.game.unitCount);
}

Played& played(int size)
{
    static std::map<int, Played> bySize;
    // References into a map stay valid when other sizes are added, so callers may keep theirs.
    Played& found = bySize[size];
    if (!found.first) {
        for (const std::uint32_t seed : kSeeds) {
            auto session = std::make_unique<GameSession>(recipeFor(size, seed));
            play(*session, found.games);
            if (!found.first)
                found.first = std::move(session);
        }
    }
    return found;
}

} // namespace

GameSession::GameSession()
    : m_files(base::PathResolver::defaultDataFolder(), base::PathResolver::defaultDataFolder()),
      m_state(autoplay::emptyGame(m_files, m_ports))
{}

GameSession::GameSession(const autoplay::GameRecipe& recipe) : GameSession()
{
    autoplay::setUpSeededGame(*m_state, recipe);
}

autoplay::GameRecipe recipeFor(int size, std::uint32_t seed)
{
    autoplay::GameRecipe recipe{.seed = seed, .size = size};
    if (size == kLargeWorld)
        recipe.players = kLargeWorldPlayers;
    return recipe;
}

const PlayedGames& playedGames(int size)
{
    return played(size).games;
}

rules::GameState& lateGame()
{
    return played(kLargeWorld).first->state();
}

} // namespace bench
