#pragma once

#include "assets/ui/drawing.h"

namespace ui {

/// The game's name in gold, centred on that x. It is about 700 pixels wide and lies between y = 50 and 220.
void wordmark(Drawing& drawing, float middle);

} // namespace ui
