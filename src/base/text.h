#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text inside the game is Windows-1252, one byte a character; sources and file names are UTF-8.
namespace base {

/// The code point of a Windows-1252 character.
char32_t toCodePoint(char character);
/// The Windows-1252 character of a code point, if it has one.
std::optional<char> fromCodePoint(char32_t codePoint);

std::string toUtf8(std::string_view windows1252);
/// Malformed input, and characters that Windows-1252 lacks, become "?".
std::string fromUtf8(std::string_view utf8);
/// As `fromUtf8`, but nothing where that would have to write a "?".
std::optional<std::string> fromUtf8Exactly(std::string_view utf8);

// Case is that of the ASCII letters only, so these serve both encodings.

constexpr char toLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char toUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool endsWithIgnoreCase(std::string_view text, std::string_view suffix);

/// Without the blanks, tabs and line ends at either end.
std::string_view trim(std::string_view text);
/// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The decimal number with which the text begins, after any blanks; 0 when there is none. Saturates.
int leadingInt(std::string_view text);

} // namespace base
