/*
 * Declares the receiver that zdraw calls with the window's messages. It has no state of its own
 * but a reference to the engine, whose desktop and message pump hold the drag, the hooks and the
 * input count.
 */
#pragma once

#include "engine/types.h"
#include "zdraw/api/event_sink.h"

namespace engine {

class Desktop;
struct MouseTarget;

/// Where the window's messages enter the engine and are passed to the widget that they are for.
class EventSink final : public zdraw::EventSink {
public:
    explicit EventSink(Engine& engine) : m_engine(engine) {}

    void onSize(Size size) override;
    void onPaint(const Rect& area) override;
    int onHitTest(Point at) override;
    void onKey(platform::Key key, bool down) override;
    void onChar(int character) override;
    void onMouseMove(Point at) override;
    void onMouseWheel(int delta, Point at) override;
    void onLeftButtonDown(bool isDouble, Point at) override;
    void onLeftButtonUp(Point at) override;
    void onRightButtonDown(bool isDouble, Point at) override;
    void onRightButtonUp(Point at) override;
    void onActivate(bool active, bool minimised) override;
    void onUserMessage(zdraw::UserMessage message) override;
    void onCloseRequest() override;

private:
    Desktop& desktop() const;
    void countInput() const;
    void runAfterInputHook() const;
    // True when the press has begun a move or resize, and so must not be dispatched to the widget
    // as well.
    bool startDrag(const MouseTarget& target) const;

    Engine& m_engine;
};

} // namespace engine
