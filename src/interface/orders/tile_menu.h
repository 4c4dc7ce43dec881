#pragma once

#include "base/rect.h"
#include "core/map/tile_pos.h"

namespace interface {

class Context;

/// The menu of a right click: the tile's facts, its units and its city. Where there is only one thing to offer, that
/// opens at once, as does the city's production menu while Shift is held.
void showTileMenu(Context& context, core::TilePos pos, base::Point at);

} // namespace interface
