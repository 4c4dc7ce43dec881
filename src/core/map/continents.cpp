/*
 * Divides the map into connected areas of land and water and numbers them. Each area is
 * flood-filled from the first tile still without an id, so the tiles' continent ids double as
 * visited marks. Sorting then renumbers areas and tiles together, and continentsChanged() comes
 * last, when the new ids are final.
 */
#include "core/map/map.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace core {

void Map::computeContinents()
{
    std::vector<int> formerIds;
    formerIds.reserve(m_tiles.size());
    for (Tile* tile : m_tiles) {
        formerIds.push_back(tile->continentId());
        tile->setContinentId(-1);
    }

    continents.clear();
    for (const TilePos pos : positions()) {
        if (tileAt(pos).continentId() == -1)
            continents.push_back(fillContinent(pos, continentCount()));
    }
    sortContinents();
    continentsChanged(formerIds);
}

/// Land joins at corners as well as edges, so water can join only at edges.
Continent Map::fillContinent(TilePos start, int id)
{
    const bool isLand = tileAt(start).isLand();
    std::vector<TilePos> reached = {start};
    tileAt(start).setContinentId(id);
    // The list is queue and result in one: it grows during the walk, and its final length is the
    // area's size.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const auto [direction, near] : neighbours(reached[next]).indexed()) {
            Tile& tile = tileAt(near);
            if (tile.continentId() == id || tile.isLand() != isLand || !(isLand || isEdgeDirection(direction)))
                continue;
            // Marked on being queued, not on being visited, so no tile enters the list twice.
            tile.setContinentId(id);
            reached.push_back(near);
        }
    }
    return {isLand ? 1 : 0, static_cast<std::int32_t>(reached.size())};
}

void Map::sortContinents()
{
    const std::vector<Continent> unsorted = continents;
    std::vector<int> order(unsorted.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so areas equal in kind and size keep the order in which they were found.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::pair(unsorted[a].isLand, unsorted[a].size) > std::pair(unsorted[b].isLand, unsorted[b].size);
    });

    // The inverse of `order`: if the area found as 2 sorts first, order[0] is 2 and newIds[2] is
    // 0.
    std::vector<int> newIds(order.size());
    landmassCount = -1;
    for (int id = 0; id < continentCount(); ++id) {
        continents[id] = unsorted[order[id]];
        newIds[order[id]] = id;
        // Land sorts first, so the first water id equals the number of landmasses. Without water
        // it stays -1.
        if (landmassCount == -1 && continents[id].isLand == 0)
            landmassCount = id;
    }
    for (Tile* tile : m_tiles)
        tile->setContinentId(newIds[tile->continentId()]);
}

} // namespace core
