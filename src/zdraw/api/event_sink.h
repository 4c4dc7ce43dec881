#pragma once

#include "platform/keys.h"
#include "zdraw/api/types.h"

namespace zdraw {

/// What a message posted by the program carries: for the engine, which timer is due.
using UserMessage = std::uint64_t;

/// The hit-test code of the window's inside, as against its caption (2) and borders (10 to 17).
inline constexpr int kHitClient = 1;

/// The program's side of the window. The library calls it from inside the pumps, and it may pump in its turn.
class EventSink {
public:
    virtual void onSize(Size size) = 0;
    /// The rectangle must be presented again.
    virtual void onPaint(const Rect& area) = 0;
    /// Asked, in screen coordinates, before a button goes down: only a press on `kHitClient` is the program's.
    virtual int onHitTest(Point at) = 0;
    /// `GraphicsInterface::modifiers` tells what was held with it.
    virtual void onKey(platform::Key key, bool down) = 0;
    /// A Windows-1252 code, 1 to 255, right after the key that typed it; or whatever `postChar` was given.
    virtual void onChar(int character) = 0;
    virtual void onMouseMove(Point at) = 0;
    /// 120 for a notch away from the player.
    virtual void onMouseWheel(int delta, Point at) = 0;
    virtual void onLeftButtonDown(bool isDouble, Point at) = 0;
    virtual void onLeftButtonUp(Point at) = 0;
    virtual void onRightButtonDown(bool isDouble, Point at) = 0;
    virtual void onRightButtonUp(Point at) = 0;
    virtual void onActivate(bool active, bool minimised) = 0;
    virtual void onUserMessage(UserMessage message) = 0;
    /// The desktop asks the program to end. The window stays open.
    virtual void onCloseRequest() = 0;

protected:
    ~EventSink() = default;
};

} // namespace zdraw
