#pragma once

#include "core/map/tile_pos.h"
#include "engine/graphics/sprite.h"
#include "engine/widgets/push_button.h"

namespace interface {

class Context;

/// A small panel that shows a tile, its terrain, its resource and what it yields.
class TileInfoPopup final : public engine::ImageWidget {
public:
    explicit TileInfoPopup(Context& context);

    /// Opens over the tile, as the local player knows it, and returns when it has been closed.
    void showTile(core::TilePos pos);

    void draw() override;
    void onCommand(int id) override;
    bool onCommandKey(char character, engine::KeyCode key) override;

private:
    engine::Rect placeOver(core::TilePos pos) const;
    void drawFacts();

    Context& m_context;
    core::TilePos m_pos;
    engine::Sprite m_background;
    engine::PushButton m_closeButton;
};

} // namespace interface
