#pragma once

#include "rules/game/game_result.h"

namespace rules {

class GameState;

/// Tests the kinds of victory after a turn and, when one is met, records it and shows the end of the game.
/// True when the game is to be left. A game that goes on after its result is not tested again.
bool checkVictory(GameState& state);

/// Gives the winner the bonus for the years to spare, and shows the end of the game. Does not record the result.
void endGame(GameState& state, GameResult result, int winner);

/// Leaves for the title menu because the local player has retired or been destroyed. `winner` is the destroyer, or
/// the best player with `GameResult::NoVictory`. The end of the game is shown unless it has been before.
void abandonGame(GameState& state, GameResult result, int winner);

/// The player with the highest averaged score, living or not; a tie goes to the higher slot. -1 when there is none.
int bestAveragedPlayer(const GameState& state);

} // namespace rules
