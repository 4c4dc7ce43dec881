/*
 * Takes messages from the queue one at a time and passes them to the event sink. A message has
 * left the queue before its handler runs, so a handler may itself pump, post or discard. Key
 * presses take a longer way than the rest, since the character they type is delivered within the
 * same dispatch.
 */
#include "zdraw/system/graphics_system.h"

namespace zdraw {

bool GraphicsSystem::pump(MessageTypes types)
{
    const std::optional<Message> message = m_queue.take(types);
    if (message)
        dispatch(*message);
    return message.has_value();
}

bool GraphicsSystem::waitMessage(std::optional<platform::Microseconds> deadline)
{
    if (pumpMessage())
        return true;
    // Nothing is dispatched after the wait: false tells the caller to call again for whatever has
    // arrived.
    m_backend.waitForEvent(deadline);
    return false;
}

bool GraphicsSystem::pumpClick()
{
    const std::optional<Message> message = m_queue.take(kMouseMessages);
    if (!message)
        return false;
    dispatch(*message);
    // The release is handled along with its press if it is already queued, but it is not waited
    // for. A double click's release stays for a later pump.
    if (message->type == MessageType::LeftDown && !message->event.isDouble)
        pump(MessageType::LeftUp);
    else if (message->type == MessageType::RightDown && !message->event.isDouble)
        pump(MessageType::RightUp);
    return true;
}

void GraphicsSystem::drainUserMessages()
{
    while (pumpUserMessage()) {
    }
}

void GraphicsSystem::dispatch(const Message& message)
{
    // Without a sink the message is lost, though pump still returns true for it.
    if (!m_sink)
        return;
    const platform::Event& event = message.event;
    switch (message.type) {
    case MessageType::KeyDown: dispatchKeyDown(event); break;
    case MessageType::KeyUp: m_sink->onKey(event.key, false); break;
    case MessageType::Char: m_sink->onChar(message.character); break;
    case MessageType::MouseMove: m_sink->onMouseMove(event.position); break;
    case MessageType::Wheel: m_sink->onMouseWheel(event.wheelDelta, event.position); break;
    case MessageType::LeftDown:
        if (isClientPress(event))
            m_sink->onLeftButtonDown(event.isDouble, event.position);
        break;
    case MessageType::LeftUp: m_sink->onLeftButtonUp(event.position); break;
    case MessageType::RightDown:
        if (isClientPress(event))
            m_sink->onRightButtonDown(event.isDouble, event.position);
        break;
    case MessageType::RightUp: m_sink->onRightButtonUp(event.position); break;
    case MessageType::Activation:
        // The whole frame is marked for painting on losing activation as well as on gaining it.
        m_queue.invalidateAll();
        m_sink->onActivate(event.type == platform::Event::Type::Activate, event.minimised);
        break;
    case MessageType::CloseRequest: m_sink->onCloseRequest(); break;
    case MessageType::Paint: m_sink->onPaint(message.paintArea); break;
    case MessageType::User: m_sink->onUserMessage(message.user); break;
    }
}

void GraphicsSystem::dispatchKeyDown(const platform::Event& event)
{
    // The character is queued first, so that a handler which discards pending input, as one that opens a dialog does,
    // discards it too. The keypad's keys are commands and never type.
    const bool isKeypad = platform::isKeypad(event.key);
    // The cast keeps codes above 127 positive: 0xE9 arrives as 233.
    if (event.character != 0 && !isKeypad)
        m_queue.postChar(static_cast<unsigned char>(event.character));
    m_sink->onKey(event.key, true);

    if (isKeypad)
        m_queue.discard(MessageType::Char);
    while (pumpChar()) {
    }
}

bool GraphicsSystem::isClientPress(const platform::Event& event)
{
    // The event's position is relative to the window and the hit test wants it offset by the
    // window's corner: (5, 7) in a window at (100, 50) becomes (105, 57). Only presses are
    // filtered so; releases reach the sink wherever they fall.
    return m_sink->onHitTest(event.position + m_windowRect.topLeft()) == kHitClient;
}

} // namespace zdraw
