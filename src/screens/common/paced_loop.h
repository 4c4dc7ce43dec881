#pragma once

#include "engine/types.h"

#include <functional>

namespace engine {
class Widget;
}

namespace screens {

/// How a screen that animates by itself runs: modally, drawing a frame at most once a period and handling the input
/// that comes between frames, and sleeping until the next frame or the next message instead of spinning. While it
/// runs, the screen gets the keys. Hiding the screen also ends the loop.
///
///     PacedLoop loop(*this, 50);
///     loop.run([this](engine::Milliseconds elapsed) {
///         m_clock = elapsed;
///         redraw();
///         return !m_done;
///     });
///
/// The input that arrives between two frames is handled by the screen's own handlers; they end the loop through
/// whatever the frame function reads.
class PacedLoop {
public:
    /// `period`: the least time from the start of one frame to the start of the next, at least 1.
    PacedLoop(engine::Widget& screen, engine::Milliseconds period);

    /// Shows the screen and calls `frame` at once, then once a period and after any input, with the time since the
    /// call of `run`, until it answers false. Afterwards the keys go back to whoever had them before.
    void run(const std::function<bool(engine::Milliseconds elapsed)>& frame);

    /// The time of the clock that the loop keeps, for screens that note moments between frames.
    static engine::Milliseconds now();

private:
    engine::Widget& m_screen;
    engine::Milliseconds m_period;
};

} // namespace screens
