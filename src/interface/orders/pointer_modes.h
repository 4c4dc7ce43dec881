#pragma once

#include "interface/orders/targets.h"

namespace interface {

class Context;

/// The state in which the next click picks a tile for the selected unit, with its cursor and its range outline.
/// The two ends of a go-to that is being aimed are kept in the game's view record.
class PointerModes {
public:
    explicit PointerModes(Context& context) : m_context(context) {}

    PointerMode mode() const { return m_mode; }
    /// `Refusal` while the tile under the pointer is no target.
    PointerMode effectiveMode() const { return m_refused ? PointerMode::Refusal : m_mode; }

    void setCursorMode(PointerMode mode);
    /// Takes only tiles within so many steps of the selected unit, and outlines them around `centre`.
    void setCursorModeWithRange(PointerMode mode, int range, core::TilePos centre);
    void resetCursorMode();
    /// The same; answers the effective mode that it ended.
    PointerMode cancelCursorMode();
    /// Tests the tile under the pointer anew, and leaves a mode whose unit is gone. Answers the tile if it is a target.
    std::optional<core::TilePos> updatePointer();

    // Aiming a go-to.

    void beginGoTo(core::TilePos origin);
    /// Whether a path is being shown.
    bool isAimingGoTo() const;
    void cancelGoToDrag();

private:
    void enter(PointerMode mode, std::optional<int> range);
    void showCursor();
    void hideRangeOutline();

    Context& m_context;
    PointerMode m_mode = PointerMode::None;
    bool m_refused = false;
    std::optional<int> m_targetRange;
    bool m_rangeOutlined = false;
};

} // namespace interface
