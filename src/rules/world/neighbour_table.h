#pragma once

#include "core/map/map_grid.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace rules {

/// The indices of each tile's neighbours, worked out once for a map, for scans that go from tile to tile many times.
class NeighbourTable {
public:
    /// Where a neighbour would lie off the map.
    static constexpr int kOffMap = -1;

    using Order = std::array<int, core::kDirectionCount>;
    using Neighbours = std::array<std::int16_t, core::kDirectionCount>;

    /// With the neighbours of a tile in the given order of directions.
    explicit NeighbourTable(const Order& order) : m_order(order)
    {
        for (int place = 0; place < core::kDirectionCount; ++place)
            m_places[m_order[place]] = place;
    }

    /// Works the table out anew unless it was for this grid.
    void fit(const core::MapGrid& grid)
    {
        if (!m_neighbours.empty() && grid == m_grid)
            return;
        m_grid = grid;
        m_neighbours.clear();
        for (const core::TilePos pos : m_grid.positions()) {
            Neighbours& neighbours = m_neighbours.emplace_back();
            for (int i = 0; i < core::kDirectionCount; ++i) {
                const std::optional<core::TilePos> near = m_grid.neighbour(pos, m_order[i]);
                neighbours[i] = static_cast<std::int16_t>(near ? m_grid.indexOf(*near) : kOffMap);
            }
        }
    }

    /// The direction of the neighbour at a place in the order.
    int direction(int place) const { return m_order[place]; }
    /// The place of a direction 1..8 in the order.
    int placeOf(int direction) const { return m_places[direction]; }
    /// In the table's order; `kOffMap` where there is none.
    const Neighbours& operator[](int tile) const { return m_neighbours[tile]; }

private:
    Order m_order;
    std::array<int, core::kDirectionCount + 1> m_places{};
    core::MapGrid m_grid;
    std::vector<Neighbours> m_neighbours;
};

/// Spreads from a tile to each neighbour for which `take(fromIndex, toIndex)` holds; it must hold only once for any
/// tile.
template <typename Take>
void flood(const NeighbourTable& table, int start, Take take)
{
    std::vector<int> pending = {start};
    while (!pending.empty()) {
        const int tile = pending.back();
        pending.pop_back();
        for (const int near : table[tile]) {
            if (near != NeighbourTable::kOffMap && take(tile, near))
                pending.push_back(near);
        }
    }
}

} // namespace rules
