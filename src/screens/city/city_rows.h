#pragma once

#include "base/rect.h"
#include "rules/city/build.h"

namespace engine {
class Canvas;
}
namespace interface {
class Context;
}
namespace rules {
class City;
}

/// A city's shields, build and garrison, as the city screen and the advisors show them.
namespace screens {

/// The wasted shields from the left, and the useful ones after a gap.
void drawShieldRow(interface::Context& context, engine::Canvas& canvas, const rules::City& city, const base::Rect& row);

/// The small icon of something that the city could build.
void drawBuildIcon(interface::Context& context, engine::Canvas& canvas, const rules::City& city, rules::Build build,
                   base::Point at);
/// That of its current build.
void drawBuildIcon(interface::Context& context, engine::Canvas& canvas, const rules::City& city, base::Point at);

inline constexpr int kGarrisonStep = 32;

enum class GarrisonMode {
    /// Along the top of the row, with hit-point bars.
    Detailed,
    /// In the middle of the row, without bars and without leaders.
    Brief,
};

struct GarrisonDrawn {
    /// What the icons take up; -1 when some did not fit.
    int width = 0;
    /// The units before the first, and those that did not fit.
    int leftOut = 0;
};

/// The units on the city's tile from the `first` on, with a mark on those that keep order.
GarrisonDrawn drawGarrison(interface::Context& context, engine::Canvas& canvas, const rules::City& city,
                           const base::Rect& row, int first, GarrisonMode mode);

} // namespace screens
