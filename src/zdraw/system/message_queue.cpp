/*
 * Turns back-end events into typed messages and hands them out by type. Each take first drains the
 * back end, then removes the first queued match. Paints never enter the queue: invalidated areas
 * are merged in m_invalid, and take makes a paint of them when nothing else it was asked for is
 * waiting.
 */
#include "zdraw/system/message_queue.h"

#include <algorithm>
#include <utility>

namespace zdraw {
namespace {

using platform::Event;

MessageType typeOf(const Event& event)
{
    // A button other than the left counts as the right one.
    const bool isLeft = event.button == platform::MouseButton::Left;
    switch (event.type) {
    case Event::Type::KeyDown: return MessageType::KeyDown;
    case Event::Type::KeyUp: return MessageType::KeyUp;
    case Event::Type::MouseMove: return MessageType::MouseMove;
    case Event::Type::ButtonDown: return isLeft ? MessageType::LeftDown : MessageType::RightDown;
    case Event::Type::ButtonUp: return isLeft ? MessageType::LeftUp : MessageType::RightUp;
    case Event::Type::Wheel: return MessageType::Wheel;
    case Event::Type::Activate:
    case Event::Type::Deactivate: return MessageType::Activation;
    case Event::Type::CloseRequest: return MessageType::CloseRequest;
    case Event::Type::Expose: break;
    }
    return MessageType::Paint;
}

} // namespace

void MessageQueue::postUser(UserMessage message)
{
    m_messages.push_back({.type = MessageType::User, .user = message});
}

void MessageQueue::removeUser(UserMessage message)
{
    std::erase_if(m_messages,
                  [=](const Message& each) { return each.type == MessageType::User && each.user == message; });
}

void MessageQueue::postChar(int character)
{
    // With [a, KeyDown] queued, posting b gives [a, b, KeyDown]. The character carries the current
    // modifiers because take copies those of an input message back into m_modifiers.
    m_messages.insert(find(kAllMessages.without(MessageType::Char)),
                      {.type = MessageType::Char, .event = {.modifiers = m_modifiers}, .character = character});
}

void MessageQueue::invalidate(const Rect& area)
{
    m_invalid = m_invalid.united(area);
}

void MessageQueue::invalidateAll()
{
    invalidate(Rect::at({}, m_backend.frameSize()));
}

void MessageQueue::add(const Event& event)
{
    const MessageType type = typeOf(event);
    if (type == MessageType::Paint) {
        invalidateAll();
        return;
    }
    // Only the last of a series of moves matters.
    if (type == MessageType::MouseMove && !m_messages.empty() && m_messages.back().type == type)
        m_messages.pop_back();
    m_messages.push_back({.type = type, .event = event});
}

std::deque<Message>::iterator MessageQueue::find(MessageTypes types)
{
    return std::find_if(m_messages.begin(), m_messages.end(),
                        [=](const Message& each) { return types.has(each.type); });
}

void MessageQueue::collectEvents()
{
    while (const std::optional<Event> event = m_backend.pollEvent())
        add(*event);
    // While input is waiting the modifiers are left alone, or they would run ahead of the keys and
    // clicks still to be taken.
    if (find(kInputMessages) == m_messages.end())
        m_modifiers = m_backend.modifiers();
}

std::optional<Message> MessageQueue::take(MessageTypes types)
{
    collectEvents();
    if (const auto found = find(types); found != m_messages.end()) {
        const Message message = *found;
        m_messages.erase(found);
        if (kInputMessages.has(message.type))
            m_modifiers = message.event.modifiers;
        return message;
    }
    if (!types.has(MessageType::Paint))
        return std::nullopt;
    // The invalid area is emptied even if none of it lies in the frame. In a frame 640 wide, an
    // area from 600 to 700 is painted from 600 to 640.
    const Rect area = std::exchange(m_invalid, {}).intersected(Rect::at({}, m_backend.frameSize()));
    return area.empty() ? std::nullopt : std::optional(Message{.type = MessageType::Paint, .paintArea = area});
}

void MessageQueue::discard(MessageTypes types)
{
    // Going through take, this also collects new events, moves the modifiers on and, with Paint
    // among the types, forgets the invalid area.
    while (take(types)) {
    }
}

} // namespace zdraw
