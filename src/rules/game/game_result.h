#pragma once

#include <cstdint>

namespace rules {

/// How a game was decided.
enum class GameResult : std::int32_t {
    Undecided = -1,
    Domination,
    Conquest,
    Cultural,
    Diplomatic,
    SpaceRace,
    TimeLimit,
    NoVictory, ///< The local player retired, or was destroyed by no other nation.
};

} // namespace rules
