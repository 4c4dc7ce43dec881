#pragma once

#include "core/map/tile_pos.h"
#include "rules/history/screen_records.h"

namespace rules {
class World;
}

namespace interface {

/// For each tile of a work area, in spiral order, which of its edges (`core::kEdgeDirections`) are on the outline.
using SiteEdges = decltype(rules::ViewRecord::outlineEdges);

/// The outline of the tiles that a new city of the player could work. Blank where none can be founded.
SiteEdges citySiteEdges(const rules::World& world, core::TilePos site, int player);

} // namespace interface
