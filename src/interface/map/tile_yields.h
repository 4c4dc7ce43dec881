#pragma once

#include "core/map/tile_pos.h"
#include "engine/graphics/sprite.h"

namespace rules {
class GameState;
}

namespace interface {

struct YieldIcons {
    const engine::Sprite& food;
    const engine::Sprite& shield;
    const engine::Sprite& commerce;
    const engine::Sprite& nothing;
};

/// A row of icons for what a tile yields to a player, around `centre` and squeezed to the width of a tile.
void drawTileYields(engine::Canvas& canvas, const rules::GameState& state, core::TilePos pos, engine::Point centre,
                    int player, const YieldIcons& icons, bool zoomedOut = false);

} // namespace interface
