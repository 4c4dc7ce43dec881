// Games that are a function of a few numbers, for tools, tests and benchmarks.
#pragma once

#include "rules/game/game_state.h"

#include <memory>
#include <optional>

namespace autoplay {

struct GameRecipe {
    std::uint32_t seed = 1; ///< Of the map, the choice of nations and play alike.
    int size = core::kStandardWorldSize;
    std::optional<int> players = {}; ///< By default as many as the world size is meant for.
    int difficulty = 2;
    std::optional<core::LandForm> landForm = {}; ///< By default the generator's own.
    std::optional<int> humanRace = {};           ///< Gives the first seat to a local human player of that nation.
};

/// A state with the default rules and the computer players, to set a game up in or to load one into.
/// The resolver and the ports must outlive it. Throws std::runtime_error when the rules cannot be read.
std::unique_ptr<rules::GameState> emptyGame(const base::PathResolver& files, rules::Ports ports);

/// Generates a world of middling settings in a state that has just been constructed, and seats the players.
void setUpSeededGame(rules::GameState& fresh, const GameRecipe& recipe);

} // namespace autoplay
