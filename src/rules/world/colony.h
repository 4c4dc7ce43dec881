#pragma once

#include "core/io/data_io.h"
#include "core/io/id_table.h"
#include "core/map/tile_pos.h"

#include <cstdint>

namespace rules {

class GameState;

/// A player's hold on a resource outside all borders.
class Colony : public core::IdObject, public core::DataIO {
public:
    std::int32_t id = -1;
    core::TilePos pos;
    std::int32_t owner = 0;

    explicit Colony(GameState& state) : m_state(state) {}

    /// Lays road and railroad and gives the owner sight. The caller links the tile and counts the colony.
    void place(int newId, core::TilePos newPos, int newOwner);
    /// Unlinks and uncounts the colony, and parks it: it stays readable until the turn ends.
    void remove();

    /// Reading needs the world loaded.
    void serialize(core::Archive& archive) override;

private:
    GameState& m_state;
};

} // namespace rules
