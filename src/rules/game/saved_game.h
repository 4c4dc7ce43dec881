#pragma once

#include "base/bytes.h"

#include <string>
#include <string_view>

namespace base {
class PathResolver;
}

namespace rules {

class GameState;

inline constexpr std::string_view kSaveExtension = ".SAV";

enum class LoadResult { Loaded, CannotOpen, NotASavedGame, OlderVersion, Damaged };

/// The saved game of the state as it stands; empty if it cannot be written. Does not affect play.
base::Bytes savedGameBytes(GameState& state);

/// Draws a new save stamp and writes the file, adding the extension to a name that has none.
/// Returns the file's size, or 0 when it failed, in which case an older file of that name is untouched.
int saveGame(GameState& state, const base::PathResolver& files, std::string_view name);

/// Reads a game into a state that has just been constructed, and that is to be thrown away unless this succeeds.
/// The running game is thus never at risk. Nothing is shown, but for the host's progress bar and error box.
LoadResult loadGame(GameState& fresh, base::ByteSpan bytes);
/// A file with "multi" in its name is loaded with the whole map revealed.
LoadResult loadGame(GameState& fresh, const base::PathResolver& files, std::string_view name);

/// If the player wants autosaves, writes this turn's and removes the one of five turns ago.
void autosave(GameState& state, const base::PathResolver& files);
/// If the player wants autosaves, removes those of the previous game.
void deleteAutosaves(const GameState& state, const base::PathResolver& files);

} // namespace rules
