/*
 * Goes once through the map and once through the cities, adding land, coast and citizens to the
 * owner's slot and to the totals.
 */
#include "rules/game/census.h"

#include "rules/city/city.h"
#include "rules/game/game_state.h"

namespace rules {

Census::Census(const GameState& state)
{
    for (const GameTile& tile : state.world.tiles()) {
        if (countsAsTerritory(tile)) {
            ++tiles[tile.owner()];
            ++totalTiles;
        }
    }
    for (const City& city : state.cities) {
        citizens[city.ownerId] += city.size;
        totalCitizens += city.size;
    }
}

} // namespace rules
