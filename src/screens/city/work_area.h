#pragma once

#include "base/rect.h"

#include <optional>

namespace engine {
class Canvas;
}
namespace interface {
class Context;
}
namespace rules {
class City;
}

/// What the city screen draws over the map.
namespace screens {

/// Which tile of the city's work area lies under a point of the screen.
std::optional<int> workIndexAt(const interface::Context& context, const rules::City& city, base::Point at);

/// The yields of the tiles that the city works, and a mark on those that others work. Those of `litIndex` stand out.
void drawWorkedTiles(interface::Context& context, engine::Canvas& canvas, const rules::City& city,
                     std::optional<int> litIndex);
/// A line around the tiles that it could work.
void drawWorkAreaOutline(interface::Context& context, engine::Canvas& canvas, const rules::City& city);

} // namespace screens
