#pragma once

#include "rules/player/leader_record.h"

#include <optional>
#include <vector>

namespace rules {

class GameState;

inline constexpr int kMaxSeats = 16;
/// The slot of the human player in a new game.
inline constexpr int kHumanSeat = 1;

/// Who takes part in a new game.
struct Seating {
    struct Human {
        int race = 1;
        CustomNames names;
    };

    int playerCount = 2; ///< With the human, without the barbarians.
    /// The computer players' races in seat order. From the first entry that is the race count, or from the end of
    /// the list, they are drawn.
    std::vector<int> chosenRaces;
    std::optional<Human> human; ///< None for a game among computer players.
};

/// Makes a fresh state, whose world has been generated or taken from a scenario, ready for its first turn: seats
/// the players, gives them nations, colours and their first units, and fills the barbarians' camps.
/// The seed, the difficulty and the options of `Game` are the caller's to set beforehand.
void newGameSetup(GameState& state, const Seating& seating);

/// The colour that stands for a race: its unique one in a world of many players, else its default.
int raceColourIndex(const GameState& state, int race);

} // namespace rules
