#pragma once

#include "platform/keys.h"

namespace engine {

using platform::Key;
using platform::Modifier;

/// A key with the Shift, Control and Alt held with it. A bare `Key` stands for that key alone:
/// `key == Key::Escape`, `key == withControl(Key::S)`; to ignore the modifiers, `switch (key.key)`.
struct KeyCode {
    Key key = Key::None;
    platform::Modifiers modifiers;

    constexpr KeyCode() = default;
    constexpr KeyCode(Key pressed, platform::Modifiers held = {})
        : key(pressed), modifiers(held.without(Modifier::NumLock))
    {}

    constexpr bool shift() const { return modifiers.has(Modifier::Shift); }
    constexpr bool control() const { return modifiers.has(Modifier::Control); }
    constexpr bool alt() const { return modifiers.has(Modifier::Alt); }

    /// The virtual-key code, with 0x10000 added for Shift, 0x20000 for Control and 0x40000 for Alt.
    constexpr int code() const { return static_cast<int>(key) | modifiers.bits() << 16; }

    friend constexpr bool operator==(KeyCode, KeyCode) = default;
};

constexpr KeyCode withShift(KeyCode key)
{
    return {key.key, key.modifiers | Modifier::Shift};
}

constexpr KeyCode withControl(KeyCode key)
{
    return {key.key, key.modifiers | Modifier::Control};
}

constexpr KeyCode withAlt(KeyCode key)
{
    return {key.key, key.modifiers | Modifier::Alt};
}

} // namespace engine
