#pragma once

#include "base/rect.h"
#include "platform/keys.h"

namespace platform {

enum class MouseButton { Left, Right };

/// One notch of the wheel, turned away from the player.
inline constexpr int kWheelNotch = 120;

/// Something that happened to the window. Only the fields that belong to the type mean anything.
struct Event {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMove,
        ButtonDown,
        ButtonUp,
        Wheel,
        Activate,
        Deactivate,
        /// The window has lost its picture and must be presented anew.
        Expose,
        CloseRequest,
    };

    Type type = Type::Expose;
    /// What was held when a key or mouse event happened.
    Modifiers modifiers{};
    Key key = Key::None;
    /// The Windows-1252 character that a key going down types; 0 for none.
    char character = 0;
    /// The pointer, in the frame's pixels and always inside it.
    base::Point position{};
    MouseButton button = MouseButton::Left;
    /// The button goes down for the second time in quick succession.
    bool isDouble = false;
    int wheelDelta = 0;
    /// The window is minimised as it gains or loses the focus.
    bool minimised = false;
};

} // namespace platform
