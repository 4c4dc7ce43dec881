#pragma once

#include "base/rect.h"

/// Moving the view by the arrow keys and at the edges of the screen.
namespace interface {

class Context;

/// One stride in a direction whose parts are -1, 0 or 1. It stays on the map and inside the scroll bounds.
void scrollView(Context& context, base::Point direction);
/// A stride towards each edge of the screen that the pointer touches.
void edgeScroll(Context& context);

} // namespace interface
