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

/// What `portraitOf` shows, with the player's colour still apart.
Render portraitRenderOf(std::string_view name, base::Size size);

/// Moments of one of the unit's clips from the portrait's side, without the shadow. Every moment is framed alike:
/// the spot the unit stands on lies at `ground`, and a tile is `pixelsPerTile` across. Smoke and dust are left out.
std::vector<kit::Image> performanceOf(std::string_view name, Action action, std::span<const float> times,
                                      base::Size size, Vec2 ground, float pixelsPerTile, Colour playerColour);

/// The same view of as much of the unit as tells it from others in a small picture, filling the picture.
Render closeUpOf(std::string_view name, base::Size size);

} // namespace troops
