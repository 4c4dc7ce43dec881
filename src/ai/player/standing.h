// Small measures of where a player stands, which many of its decisions share.
#pragma once

#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace ai {

/// -2 to 2.
inline int aggressionOf(const rules::Leader& player)
{
    return player.gameRace().effectiveAggression();
}

/// 1 for the strongest nation, 2 for the next, and so on.
inline int placeInPower(const rules::Leader& player)
{
    return core::kPlayerSlots - player.powerRank;
}

/// The other way round: 1 for the weakest nation, and the number of nations for the strongest.
inline int strengthOf(const rules::Leader& player)
{
    return player.state.game.livingPlayers.count() - placeInPower(player);
}

/// How much more the player holds against the other for acts of war than the other holds against it.
inline int warScoreDifference(const rules::Leader& player, int other)
{
    return player.relations[other].aggression - player.state.leader(other).relations[player.id].aggression;
}

inline int perCity(const rules::Leader& player, int amount)
{
    return amount / std::max(1, player.cityCount);
}

/// The number of cities beyond which the player wants no more.
inline int cityLimit(const rules::Leader& player)
{
    return player.cityCountThreshold() * 3 / 2;
}

inline bool wantsMoreCities(const rules::Leader& player)
{
    return player.cityCount < cityLimit(player);
}

/// The bound of a relation value on either side; feelings run higher in a larger world.
inline int relationLimit(const rules::GameState& state)
{
    return (state.world.width + state.world.height) / 2;
}

inline int countCommonEnemies(const rules::Leader& player, int other)
{
    return (player.enemies() & player.state.leader(other).enemies()).count();
}

} // namespace ai
