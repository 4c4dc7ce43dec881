#pragma once

#include "assets/ui/sheet.h"

/// The pictures of popups, controls, cursors and the control panel.
namespace widgets {

void makePalettes(const kit::Workshop& workshop);
void makePopups(const kit::Workshop& workshop);
void makeControls(const kit::Workshop& workshop);
void makeCursors(const kit::Workshop& workshop);
void makeMarks(const kit::Workshop& workshop);
void makeScreenParts(const kit::Workshop& workshop);
void makePanelBoxes(const kit::Workshop& workshop);
void makePanelButtons(const kit::Workshop& workshop);

} // namespace widgets
