#pragma once

#include <QIcon>

/// The toolbar's pictures of the editor's own commands, drawn rather than loaded.
namespace editor::icons {

/// The clipboard's commands, which the editor keeps disabled.
QIcon cut();
QIcon copy();
QIcon paste();
QIcon grid();
QIcon terrainBrush();
QIcon resourceBrush();
QIcon overlayBrush();
/// `size` 0 to 3: the brushes of 1, 3, 5 and 7 tiles across.
QIcon brushSize(int size);
QIcon generateMap();
/// "What's this?": a question mark that the pointer carries.
QIcon contextHelp();
/// The program's own picture: an island on its tile.
QIcon program();

} // namespace editor::icons
