#pragma once

#include "platform/backend.h"
#include "zdraw/api/event_sink.h"

#include <deque>

namespace zdraw {

enum class MessageType : std::uint16_t {
    KeyDown = 1 << 0,
    KeyUp = 1 << 1,
    Char = 1 << 2,
    MouseMove = 1 << 3,
    Wheel = 1 << 4,
    LeftDown = 1 << 5,
    LeftUp = 1 << 6,
    RightDown = 1 << 7,
    RightUp = 1 << 8,
    Activation = 1 << 9,
    CloseRequest = 1 << 10,
    Paint = 1 << 11,
    User = 1 << 12,
};
using MessageTypes = base::Flags<MessageType>;

inline constexpr MessageTypes kKeyMessages{MessageType::KeyDown, MessageType::KeyUp, MessageType::Char};
inline constexpr MessageTypes kMouseMessages{MessageType::MouseMove, MessageType::Wheel,     MessageType::LeftDown,
                                             MessageType::LeftUp,    MessageType::RightDown, MessageType::RightUp};
inline constexpr MessageTypes kInputMessages = kKeyMessages | kMouseMessages;
inline constexpr MessageTypes kWindowMessages{MessageType::Activation, MessageType::CloseRequest, MessageType::Paint};
inline constexpr MessageTypes kAllMessages = kInputMessages | kWindowMessages | MessageType::User;

struct Message {
    MessageType type;
    /// What the back end reported; of a character, only the modifiers.
    platform::Event event{};
    int character = 0;
    UserMessage user = 0;
    Rect paintArea{};
};

/// The window's pending messages. Unlike the back end's events they can be taken by type, leaving the others in order.
class MessageQueue {
public:
    explicit MessageQueue(platform::Backend& backend) : m_backend(backend) {}

    void postUser(UserMessage message);
    void removeUser(UserMessage message);
    /// Queues a character behind those at the head of the queue, and ahead of everything else.
    void postChar(int character);
    /// Adds to what the one paint message will name.
    void invalidate(const Rect& area);
    void invalidateAll();

    /// Removes the oldest message of these types; a paint only when there is no other.
    std::optional<Message> take(MessageTypes types);
    void discard(MessageTypes types);

    /// What was held at the input message taken last, or at the last look when no input was pending.
    platform::Modifiers modifiers() const { return m_modifiers; }

private:
    void collectEvents();
    void add(const platform::Event& event);
    std::deque<Message>::iterator find(MessageTypes types);

    platform::Backend& m_backend;
    std::deque<Message> m_messages;
    Rect m_invalid;
    platform::Modifiers m_modifiers;
};

} // namespace zdraw
