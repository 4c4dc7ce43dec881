#pragma once

#include <string_view>

/// The commands that concern the game as a whole, for the map's keys and menus and for the title menu.
namespace interface {

class Context;

/// Asks for a name and saves. Only to be called during the human turn, and between the actions of units.
void saveGameCommand(Context& context);
/// Asks for a saved game and loads it. True when that game is now the context's: the caller must then touch nothing
/// of the former one. Otherwise the player has been told why, and the running game is as it was.
bool loadGameCommand(Context& context);
/// The same for a file that is known already.
bool loadGameFile(Context& context, std::string_view file);

/// Asks whether to leave the program. True when the player does.
bool confirmQuit(Context& context);
/// The same, but leaving only the game, for the title menu.
bool quitToTitle(Context& context);
void confirmRetire(Context& context);

void showPreferences(Context& context);

} // namespace interface
