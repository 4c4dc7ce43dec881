// Where cities may stand, and how good the place would be.
#pragma once

#include "core/map/tile_pos.h"

namespace rules {
class GameState;
}

namespace ai {

/// What a site's work area has to offer. Tiles that another city can work are left out.
struct CitySiteDetail {
    // What the last tile examined could yield once improved.
    int food = 0;
    int shields = 0;
    int commerce = 0;

    int freshWaterBonus = 0;
    int coastBonus = 0;
    int luxuries = 0;

    // The number of tiles of each kind.
    int richTiles = 0;            ///< More than two food, and shields.
    int foodAndCommerceTiles = 0; ///< More than two food, and commerce but no shields.
    int balancedTiles = 0;        ///< Two food, and shields or commerce.
    int poorTiles = 0;            ///< One food, and shields or commerce.
    int barrenTiles = 0;          ///< No food.
};

/// Whether `citySiteValue` of an ordinary site is above 0, at a fraction of its cost. `owner` may be -1 for anybody.
bool isCitySite(const rules::GameState& state, core::TilePos pos, int owner);

/// 0 where the owner would found no city, and `detail` is then left alone; else at least 1.
/// `startPosition` holds the site to what a nation's first city needs.
int citySiteValue(const rules::GameState& state, core::TilePos pos, int owner, bool startPosition = false,
                  CitySiteDetail* detail = nullptr);

} // namespace ai
