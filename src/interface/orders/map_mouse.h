#pragma once

#include "core/map/tile_pos.h"
#include "engine/messages/engine_timer.h"
#include "rules/city/city_record.h"

namespace interface {

class Context;

/// What clicks, drags and moves of the mouse do on the map. Points are those of the screen.
class MapMouse {
public:
    /// A click on something that takes double clicks waits so long for a second one.
    static constexpr engine::Milliseconds kClickDelay = 250;
    /// A button held so long on one tile starts a go-to.
    static constexpr engine::Milliseconds kDragDelay = 500;

    explicit MapMouse(Context& context);

    void onMouseMove(engine::Point at);
    void onLeftButtonDown(engine::Point at);
    void onLeftButtonUp(engine::Point at);
    void onLeftClick(engine::Point at);
    void onLeftDoubleClick();
    void onRightClick(engine::Point at);

    /// Forgets any click or drag under way.
    void reset();

private:
    /// What lay under a click that may become a double one.
    struct ClickRecord {
        int cityId = -1;
        rules::StatusIconKind icon = rules::StatusIconKind::None;
        int foreignUnitId = -1;
    };

    void beginDrag();
    void endDrag();
    void leftClick(engine::Point at);
    void plainClick(core::TilePos pos, engine::Point at);
    void singleClick(core::TilePos pos);
    void doubleClick(const ClickRecord& click);
    void rightClick(engine::Point at);

    Context& m_context;
    ClickRecord m_click;
    /// Where the button went down, until it comes up or the go-to starts.
    std::optional<core::TilePos> m_pressedTile;
    bool m_skipNextDown = false;
    engine::EngineTimer m_clickTimer;
    engine::EngineTimer m_dragTimer;
};

} // namespace interface
