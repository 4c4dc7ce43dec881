#pragma once

#include "assets/scene/render.h"
#include "assets/troops/roster.h"

namespace troops {

/// Every design. A unit type whose looks change with the eras is there under the name of each.
const Roster& catalogue();

/// A unit as it stands on the map, facing along x, in tiles. A leader or an army is that of the first era.
/// An unknown name throws.
Model modelOf(std::string_view name);

/// The unit from its right front, as large as fits, over its shadow on a clear ground.
kit::Image portraitOf(std::string_view name, base::Size size, Colour playerColour);

/// The same view of as much of the unit as tells it from others in a small picture.
Render closeUpOf(std::string_view name, base::Size size);

} // namespace troops
