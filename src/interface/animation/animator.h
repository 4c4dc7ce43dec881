#pragma once

#include "core/scenario/fixed_orders.h"
#include "engine/types.h"

namespace engine {
class Canvas;
}

namespace rules {
class Unit;
}

namespace interface {

class MainScreen;

/// Draws the frames of the map: whatever stands or moves on its layer.
class Animator {
public:
    explicit Animator(MainScreen& screen) : m_screen(screen) {}

    /// Draws one frame.
    void step();
    /// Draws frames until no unit is on its way.
    void finishMoves();
    /// Draws frames for so long; with `pump` it dispatches messages meanwhile.
    void waitMs(engine::Milliseconds duration, bool pump);

    /// The unit digs in; returns when it has been seen to.
    void showFortifying(rules::Unit& unit);
    /// The unit sets to work.
    void showJob(rules::Unit& unit, core::Job job);

    /// The selection marker, still, around a point of the layer.
    void drawGoToMarker(engine::Point centre);
    /// The unit's present frame in the middle of the area. False when it has no animation.
    bool drawAnimationInRect(const rules::Unit& unit, engine::Canvas& canvas, const engine::Rect& area);

    bool markerHidden = false;

private:
    void drawVisibleUnits();

    MainScreen& m_screen;
};

} // namespace interface
