#pragma once

#include "core/map/tile_pos.h"

#include <optional>
#include <vector>

namespace rules {
class Leader;
class Unit;
} // namespace rules

namespace interface {

/// The order in which a player's units are offered during one turn, and how far the offering has come.
class UnitQueue {
public:
    struct Next {
        rules::Unit* unit = nullptr;
        /// The search has passed the end of the queue, or has found nobody.
        bool wrapped = false;
    };

    /// Each unit is followed by the nearest that is left; those that bombard come before all others.
    void buildUnitQueue(const rules::Leader& player, core::TilePos start);
    void append(int unitId);
    void clear() { *this = {}; }

    /// Moves on to the next of the player's units that awaits orders.
    Next advance(const rules::Leader& player);
    /// The next search starts after this unit; at the head when it is not queued.
    void moveTo(int unitId);

    const std::vector<int>& unitIds() const { return m_unitIds; }

private:
    std::vector<int> m_unitIds;
    std::optional<std::size_t> m_cursor;
};

} // namespace interface
