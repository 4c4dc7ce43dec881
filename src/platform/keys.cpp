/*
 * Translates between key strokes and characters in both directions. Letters are computed from
 * their codes and keypad keys index a string, while the remaining keys share one table that both
 * directions search.
 */
#include "platform/keys.h"

#include "base/math.h"
#include "base/text.h"

#include <array>
#include <string_view>

namespace platform {
namespace {

struct KeyCap {
    Key key;
    char plain;
    char shifted;
};

constexpr std::array kKeyCaps = std::to_array<KeyCap>({
    {Key::Backspace, '\b', '\b'},  {Key::Tab, '\t', '\t'},       {Key::Enter, '\r', '\r'},
    {Key::Escape, '\x1B', '\x1B'}, {Key::Space, ' ', ' '},       {Key::Digit0, '0', ')'},
    {Key::Digit1, '1', '!'},       {Key::Digit2, '2', '@'},      {Key::Digit3, '3', '#'},
    {Key::Digit4, '4', '$'},       {Key::Digit5, '5', '%'},      {Key::Digit6, '6', '^'},
    {Key::Digit7, '7', '&'},       {Key::Digit8, '8', '*'},      {Key::Digit9, '9', '('},
    {Key::Semicolon, ';', ':'},    {Key::Equals, '=', '+'},      {Key::Comma, ',', '<'},
    {Key::Minus, '-', '_'},        {Key::Period, '.', '>'},      {Key::Slash, '/', '?'},
    {Key::Backquote, '`', '~'},    {Key::LeftBracket, '[', '{'}, {Key::Backslash, '\\', '|'},
    {Key::RightBracket, ']', '}'}, {Key::Quote, '\'', '"'},
});

// Stands in the order of the key codes from `Numpad0` to `Divide`, since the code's distance from
// `Numpad0` is the index: `Multiply` is 106 - 96 = 10, which gives '*'.
constexpr std::string_view kKeypadCharacters = "0123456789*+,-./";

bool isLetter(Key key)
{
    return key >= Key::A && key <= Key::Z;
}

// Control with A gives 1 and with Z gives 26; keys without a control character give 0.
char controlCharacterOf(Key key)
{
    if (isLetter(key))
        return static_cast<char>(base::toInt(key) - base::toInt(Key::A) + 1);
    switch (key) {
    case Key::Enter: return '\n';
    case Key::Backspace: return '\x7F';
    default: return 0;
    }
}

} // namespace

char characterOf(KeyStroke stroke)
{
    // Alt is tested first, so it suppresses the character even when Control is held too.
    if (stroke.modifiers.has(Modifier::Alt))
        return 0;
    if (stroke.modifiers.has(Modifier::Control))
        return controlCharacterOf(stroke.key);

    const bool shifted = stroke.modifiers.has(Modifier::Shift);
    if (isLetter(stroke.key))
        return shifted ? static_cast<char>(stroke.key) : base::toLower(static_cast<char>(stroke.key));
    // Neither Shift nor Num Lock changes what a keypad key types here.
    if (isKeypad(stroke.key))
        return kKeypadCharacters[base::toInt(stroke.key) - base::toInt(Key::Numpad0)];
    for (const KeyCap& cap : kKeyCaps)
        if (cap.key == stroke.key)
            return shifted ? cap.shifted : cap.plain;
    return 0;
}

KeyStroke strokeOf(char character)
{
    if (character >= 'a' && character <= 'z')
        return {static_cast<Key>(base::toUpper(character)), {}};
    if (character >= 'A' && character <= 'Z')
        return {static_cast<Key>(character), Modifier::Shift};
    // The keypad is not searched, so '5' yields `Digit5` and '*' yields Shift with `Digit8`. The
    // plain character is compared first, so Tab, whose two characters are equal, comes back
    // without Shift.
    for (const KeyCap& cap : kKeyCaps) {
        if (cap.plain == character)
            return {cap.key, {}};
        if (cap.shifted == character)
            return {cap.key, Modifier::Shift};
    }
    return {Key::Text, {}};
}

} // namespace platform
