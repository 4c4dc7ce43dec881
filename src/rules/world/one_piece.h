#pragma once

#include "core/map/spiral.h"

#include <bit>

namespace rules {

/// Whether the tiles around one, given as a bit for each direction, surely still hang together without it: those of a
/// road network, or those of a stretch of water.
inline bool staysInOnePiece(unsigned neighbours)
{
    const auto bit = [](int direction) { return 1U << direction; };
    if (std::popcount(neighbours) <= 1)
        return true;
    for (const int edge : core::kEdgeDirections) {
        const unsigned fan = bit(core::previousDirection(edge)) | bit(edge) | bit(core::nextDirection(edge));
        if ((neighbours & bit(edge)) != 0 && (neighbours & ~fan) == 0)
            return false;
    }

    unsigned reached = bit(std::countr_zero(neighbours));
    for (unsigned before = 0; reached != before;) {
        before = reached;
        for (int direction = 1; direction <= core::kDirectionCount; ++direction) {
            unsigned touching = bit(core::previousDirection(direction)) | bit(core::nextDirection(direction));
            if (core::isEdgeDirection(direction))
                touching |= bit(core::turnDirection(direction, 2)) | bit(core::turnDirection(direction, 6));
            if ((reached & bit(direction)) != 0)
                reached |= touching & neighbours;
        }
    }
    return reached == neighbours;
}

} // namespace rules
