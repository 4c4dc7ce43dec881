#pragma once

#include <optional>

namespace rules {

class GameState;
struct Census;

/// Holds the vote for a leader of the world if it is due and its convener calls it. Gives the winner, if there is one.
std::optional<int> holdDiplomaticVote(GameState& state, const Census& census);

} // namespace rules
