#pragma once

#include "assets/city_view/parts.h"

namespace city_view {

/// The parts of a town's walls, each drawn at a place of its own.
enum class WallPart { Back, Front, FortCorner, HarbourSide };

/// Town walls are the low ones of a small defended town; old walls are the great ones.
struct WallChoice {
    bool old = false;
    bool withFort = false;    ///< For the fort's corner.
    bool withHarbour = false; ///< For the harbour's side.
};

/// In the world's coordinates. A culture of -1 gives the common shape, from which the shared shadows are cast.
scene::Model wallPart(WallPart part, const WallChoice& choice, const Look& look);
/// Where the part's picture lies, and where its shadow's.
Rect wallArea(WallPart part);
Rect wallShadowArea(WallPart part);

/// The great tree before the walls, in the world's coordinates.
scene::Model wallTree(int land);
Rect wallTreeArea();

} // namespace city_view
