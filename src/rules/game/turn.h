#pragma once

/// The round of a game. The program loops: `startHumanTurn`, the player's orders, `endTurn`, `checkVictory`.
/// Without a local player only the last two remain.
namespace rules {

class GameState;

/// The local player's start-of-turn work, then the autosave. A game that has just been loaded has had both.
void startHumanTurn(GameState& state);

/// Plays the computer players, runs everybody's upkeep and the world's events, and advances the calendar.
/// Stops short as soon as the host's quit flag is set.
void endTurn(GameState& state);

} // namespace rules
