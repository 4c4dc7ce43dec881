#pragma once

#include "core/map/tile_pos.h"

namespace core {

class Map;

// Rivers run along the edges between tiles. In doubled coordinates a tile's centre is twice its position, the middle of
// an edge is the sum of the two tiles that share it, and one diagonal step leads from there to a corner or a centre.

/// The four diagonal steps, clockwise.
enum class Heading { NorthEast, SouthEast, SouthWest, NorthWest };

/// An edge, and the way in which a river is followed along it: away from the sea.
struct RiverEdge {
    TilePos middle;
    Heading heading;
};

/// Grows a river inland from its mouth, forking now and then. Only branches that reach a source, where a mountain is
/// raised, are kept. A river does not cross the map's seams.
void growRiverFrom(Map& map, RiverEdge mouth);

} // namespace core
