/*
 * Maps SDL's key symbols and modifier bits to the backend's own. `keyOf` tries the keypad, the
 * named keys, the function keys, the digit row, the character that the layout gives the key, and
 * last its place on the keyboard. The first match wins, so the order of these steps is part of the
 * result.
 */
#include "platform/sdl/sdl_keyboard.h"

#include "base/math.h"

#include <array>

namespace platform {
namespace {

// Matched by symbol, which follows the user's layout, while `KeypadKey` is matched by position.
struct NamedKey {
    SDL_Keycode code;
    Key key;
};

// Left and right variants share one key. Keys whose symbol is an ASCII control code, such as the
// main Enter and Tab, are left to `strokeOf`; Delete must be listed, as that step stops just below
// it.
constexpr std::array kNamedKeys = std::to_array<NamedKey>({
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
    {SDLK_PAUSE, Key::Pause},
    {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_END, Key::End},
    {SDLK_HOME, Key::Home},
    {SDLK_LEFT, Key::Left},
    {SDLK_UP, Key::Up},
    {SDLK_RIGHT, Key::Right},
    {SDLK_DOWN, Key::Down},
    {SDLK_PRINTSCREEN, Key::PrintScreen},
    {SDLK_INSERT, Key::Insert},
    {SDLK_DELETE, Key::Delete},
    {SDLK_APPLICATION, Key::Menu},
    {SDLK_NUMLOCKCLEAR, Key::NumLock},
    {SDLK_SCROLLLOCK, Key::ScrollLock},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_KP_MULTIPLY, Key::Multiply},
    {SDLK_KP_PLUS, Key::Add},
    {SDLK_KP_COMMA, Key::Separator},
    {SDLK_KP_MINUS, Key::Subtract},
    {SDLK_KP_DIVIDE, Key::Divide},
});

struct KeypadKey {
    SDL_Scancode code;
    Key withNumLock;
    Key without;
};

constexpr std::array kKeypadKeys = std::to_array<KeypadKey>({
    {SDL_SCANCODE_KP_0, Key::Numpad0, Key::Insert},
    {SDL_SCANCODE_KP_1, Key::Numpad1, Key::End},
    {SDL_SCANCODE_KP_2, Key::Numpad2, Key::Down},
    {SDL_SCANCODE_KP_3, Key::Numpad3, Key::PageDown},
    {SDL_SCANCODE_KP_4, Key::Numpad4, Key::Left},
    {SDL_SCANCODE_KP_5, Key::Numpad5, Key::Clear},
    {SDL_SCANCODE_KP_6, Key::Numpad6, Key::Right},
    {SDL_SCANCODE_KP_7, Key::Numpad7, Key::Home},
    {SDL_SCANCODE_KP_8, Key::Numpad8, Key::Up},
    {SDL_SCANCODE_KP_9, Key::Numpad9, Key::PageUp},
    {SDL_SCANCODE_KP_PERIOD, Key::Decimal, Key::Delete},
});

Key keyAfter(Key first, int steps)
{
    // Relies on consecutive values in `Key` for the letters, the function keys and the digits:
    // three steps after Digit0 is Digit3.
    return static_cast<Key>(base::toInt(first) + steps);
}

/// For the keys of layouts without Latin letters: what the same key is on a US keyboard.
Key keyByPlace(SDL_Scancode place)
{
    return place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z ? keyAfter(Key::A, place - SDL_SCANCODE_A) : Key::None;
}

} // namespace

Key keyOf(const SDL_Keysym& symbol)
{
    // NumLock is read from the event itself: keypad 7 is Numpad7 with it and Home without.
    for (const KeypadKey& each : kKeypadKeys)
        if (each.code == symbol.scancode)
            return symbol.mod & KMOD_NUM ? each.withNumLock : each.without;
    for (const NamedKey& each : kNamedKeys)
        if (each.code == symbol.sym)
            return each.key;
    // SDL numbers F1 to F12 in sequence, so F5 is four steps after F1. In the digit row 0 follows
    // 9, and the remainder below turns its 10 into 0.
    if (symbol.sym >= SDLK_F1 && symbol.sym <= SDLK_F12)
        return keyAfter(Key::F1, symbol.sym - SDLK_F1);

    // The row of digits is that on every layout, even where the digits need Shift.
    if (symbol.scancode >= SDL_SCANCODE_1 && symbol.scancode <= SDL_SCANCODE_0)
        return keyAfter(Key::Digit0, (symbol.scancode - SDL_SCANCODE_1 + 1) % 10);
    // Here the symbol is the ASCII character of the key without Shift. The result is final, even
    // if it is no key.
    if (symbol.sym > 0 && symbol.sym < SDLK_DELETE)
        return strokeOf(static_cast<char>(symbol.sym)).key;
    // Reached by symbols beyond ASCII, such as Cyrillic letters.
    return keyByPlace(symbol.scancode);
}

Modifiers modifiersOf(unsigned sdlModifiers)
{
    // Each mask covers the left and right key, so either one counts. CapsLock is not passed on.
    Modifiers modifiers;
    modifiers.set(Modifier::Shift, sdlModifiers & KMOD_SHIFT);
    modifiers.set(Modifier::Control, sdlModifiers & KMOD_CTRL);
    modifiers.set(Modifier::Alt, sdlModifiers & KMOD_ALT);
    modifiers.set(Modifier::NumLock, sdlModifiers & KMOD_NUM);
    return modifiers;
}

} // namespace platform
