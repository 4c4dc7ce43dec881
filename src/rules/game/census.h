#pragma once

#include "core/map/player_set.h"

#include <array>

namespace rules {

class GameState;

/// How the world's land and people are shared among the players.
struct Census {
    explicit Census(const GameState& state);

    /// Whether the player holds more than the fraction, rounded down, of the land and coast.
    bool hasLandAbove(int player, int numerator, int denominator) const
    {
        return tiles[player] > totalTiles * numerator / denominator;
    }

    bool hasPeopleAbove(int player, int numerator, int denominator) const
    {
        return citizens[player] > totalCitizens * numerator / denominator;
    }

    std::array<int, core::kPlayerSlots> tiles{};
    std::array<int, core::kPlayerSlots> citizens{};
    int totalTiles = 0;
    int totalCitizens = 0;
};

} // namespace rules
