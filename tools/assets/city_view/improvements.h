#pragma once

#include "assets/city_view/parts.h"
#include "screens/city_view/view_plan.h"

namespace city_view {

/// An improvement that stands on plots, on the ground of its whole footprint, whose first plot's corner is the origin.
scene::Model plotImprovement(int slot, const Look& look);
/// The palace, by its stage: the main building over three plots, or the wing on one.
scene::Model palace(int stage, const Look& look, bool wing);

/// An improvement or wonder that stands at a place of its own, in the world's coordinates, by era and by the local
/// era where that matters. Throws for another slot.
scene::Model placedImprovement(int slot, int era);
/// The cell of the view that a placed improvement's picture covers.
Rect placedArea(int slot);

/// The ruins of an improvement of each footprint, and of placed ones small and large.
scene::Model ruins(int piece);

/// The centre of a footprint, from the corner of its first plot.
scene::Vec3 footprintCentre(screens::city_view::Footprint kind);

} // namespace city_view
