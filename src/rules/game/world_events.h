#pragma once

/// What happens to the world as a whole at the end of every turn.
namespace rules {

class GameState;

/// Pollution and nuclear events may degrade a few land tiles.
void applyGlobalWarming(GameState& state);
/// A tradeable good that a player is using may run out.
void applyResourceDepletion(GameState& state);
/// Flags the city with the most culture, and the best one of another owner.
void markBestCities(GameState& state);

} // namespace rules
