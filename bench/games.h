// The games that the rows of play time, saving and loading measure: played once in a run, then shared.
#pragma once

#include "autoplay/match/seeded_game.h"
#include "base/path_resolver.h"
#include "rules/ports/ports.h"

#include <memory>
#include <vector>

namespace bench {

constexpr int kLargeWorld = 4;
constexpr int kSmallWorld = 2;
constexpr int kLargeWorldPlayers = 16;

/// A state with the default rules and the computer players, and what it needs kept alive beside it.
class GameSession {
public:
    /// Ready to set a game up in or to load one into.
    GameSession();
    /// A new game of that recipe.
    explicit GameSession(const autoplay::GameRecipe& recipe);

    rules::GameState& state() { return *m_state; }

private:
    base::PathResolver m_files;
    rules::SilentPorts m_ports;
    std::unique_ptr<rules::GameState> m_state;
};

/// The recipe of the games on a world of that size: 16 players on the large world, as many as suit it on others.
autoplay::GameRecipe recipeFor(int size, std::uint32_t seed);

/// What whole games on one size of world took, turn by turn.
struct PlayedGames {
    std::vector<double> lateTurnMs;        ///< The last turns of every game, one after the other.
    std::vector<double> lateTurnMsPerUnit; ///< The same, each over the units in play after that turn.
    double worstTurnMs = 0;                ///< Of all their turns.
};

/// Plays the games of that size to their end, the first time it is asked.
const PlayedGames& playedGames(int size);

/// The first game on the large world, at its end.
rules::GameState& lateGame();

} // namespace bench
