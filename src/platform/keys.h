#pragma once

#include "base/flags.h"

#include <cstdint>

namespace platform {

/// Virtual-key codes. Letters and digits have the codes of their ASCII capitals.
// clang-format off
enum class Key : int {
    None = 0,
    Backspace = 8, Tab = 9,
    /// The keypad's 5 while Num Lock is off.
    Clear = 12,
    Enter = 13,
    Shift = 16, Control, Alt, Pause, CapsLock,
    Escape = 27,
    Space = 32, PageUp, PageDown, End, Home, Left, Up, Right, Down,
    PrintScreen = 44, Insert, Delete,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Menu = 93,
    Numpad0 = 96, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    Multiply, Add, Separator, Subtract, Decimal, Divide,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    NumLock = 144, ScrollLock,
    Semicolon = 186, Equals, Comma, Minus, Period, Slash, Backquote,
    LeftBracket = 219, Backslash, RightBracket, Quote,
    /// Carries a character that no key above types, such as a composed one.
    Text = 231,
};
// clang-format on

enum class Modifier : std::uint8_t { Shift = 1, Control = 2, Alt = 4, NumLock = 8 };
using Modifiers = base::Flags<Modifier>;

/// The keypad's digits and operators; not its Enter, nor what its keys mean while Num Lock is off.
constexpr bool isKeypad(Key key)
{
    return key >= Key::Numpad0 && key <= Key::Divide;
}

/// A key with the modifiers held while it is pressed.
struct KeyStroke {
    Key key = Key::None;
    Modifiers modifiers;
};

/// The character that a stroke types on a US keyboard, control characters included; 0 for none.
char characterOf(KeyStroke stroke);
/// The stroke that types a character on a US keyboard; `Key::Text` when there is none.
KeyStroke strokeOf(char character);

} // namespace platform
