#pragma once

#include "assets/ui/drawing.h"

namespace ui {

struct WordmarkPlace {
    float top = 50;
    float scale = 1;
};

/// The game's name in gold, centred on that x. At full size it is about 700 pixels wide and 170 high.
void wordmark(Drawing& drawing, float middle, const WordmarkPlace& place = {});

} // namespace ui
