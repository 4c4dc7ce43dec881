/*
 * Converts between Windows-1252 and UTF-8 by way of code points, and adds helpers for case,
 * trimming, splitting and numbers. One table serves both directions: toCodePoint() indexes it by
 * byte, and fromCodePoint() searches it by value. fromUtf8() shortens a view from the front until
 * nothing is left, and fromUtf8Exactly() finds losses by converting the result back. trim() and
 * split() return views into the caller's text, which must outlive them.
 */
#include "base/text.h"

#include "base/math.h"

#include <algorithm>
#include <array>
#include <bit>

namespace base {
namespace {

// Windows-1252 is Latin-1 but for these 32 characters. Its five unassigned bytes keep their own number.
constexpr char32_t kFirstSpecial = 0x80;
constexpr std::array<char32_t, 32> kSpecials = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isSpecial(char32_t code)
{
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

/// Takes one UTF-8 sequence off the front of `text`; nothing for a malformed one.
std::optional<char32_t> takeCodePoint(std::string_view& text)
{
    // Rejects overlong forms: the bytes C0 80 would give code 0, but a sequence of two must give
    // at least 0x80.
    constexpr std::array<char32_t, 5> kSmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one bit marks a continuation byte, which cannot begin a sequence.
    if (length == 1 || length > 4)
        return std::nullopt;

    // The mask keeps the lead byte's share of the code. For C3 A9 the length is 2 and the lead
    // leaves 3; the loop then makes 3 * 64 + 0x29 = 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text`, since it may begin a sequence of its own.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return std::nullopt;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code >= kSmallestOfLength[length] ? std::optional(code) : std::nullopt;
}

// Removes at least one byte even on failure, which is what ends the loop in fromUtf8(). The text
// must not be empty.
std::optional<char> takeCharacter(std::string_view& utf8)
{
    const std::optional<char32_t> code = takeCodePoint(utf8);
    return code ? fromCodePoint(*code) : std::nullopt;
}

std::string mapped(std::string_view text, char (*convert)(char))
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), convert);
    return result;
}

} // namespace

char32_t toCodePoint(char character)
{
    const char32_t code = static_cast<unsigned char>(character);
    return isSpecial(code) ? kSpecials[code - kFirstSpecial] : code;
}

std::optional<char> fromCodePoint(char32_t codePoint)
{
    // Codes 0x80 to 0x9F must go through the table: 0x81 stands there for itself, but 0x80 is
    // missing and so has no character.
    if (codePoint <= 0xFF && !isSpecial(codePoint))
        return static_cast<char>(codePoint);
    if (const auto found = std::ranges::find(kSpecials, codePoint); found != kSpecials.end())
        return static_cast<char>(kFirstSpecial + (found - kSpecials.begin()));
    return std::nullopt;
}

std::string toUtf8(std::string_view windows1252)
{
    std::string utf8;
    for (const char character : windows1252) {
        const char32_t code = toCodePoint(character);
        if (code < 0x80) {
            utf8 += character;
            continue;
        }
        if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | code >> 6);
        } else {
            // Three bytes are enough for every code in the table: 0x20AC becomes E2 82 AC.
            utf8 += static_cast<char>(0xE0 | code >> 12);
            utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
    return utf8;
}

std::string fromUtf8(std::string_view utf8)
{
    std::string text;
    while (!utf8.empty())
        text += takeCharacter(utf8).value_or('?');
    return text;
}

std::optional<std::string> fromUtf8Exactly(std::string_view utf8)
{
    std::string text = fromUtf8(utf8);
    // A `?` from the input survives the way back; one that replaced something else makes the texts
    // differ.
    return toUtf8(text) == utf8 ? std::optional(std::move(text)) : std::nullopt;
}

std::string toLower(std::string_view text)
{
    return mapped(text, toLower);
}

std::string toUpper(std::string_view text)
{
    return mapped(text, toUpper);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return toLower(x) == toLower(y); });
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix)
{
    // The size check comes first because the subtraction would wrap for a suffix longer than the
    // text.
    return text.size() >= suffix.size() && equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    // In a text of blanks alone the search gives npos, which the minimum turns into the whole
    // size. On the next line npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // An empty text gives one empty piece, and a separator at the end gives an empty last one.
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

int leadingInt(std::string_view text)
{
    text = trim(text);
    const int sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);

    int value = 0;
    // The sign goes in with each digit, so negative numbers build downward: `-12` passes through
    // -1 to -12.
    for (const char digit : text.substr(0, text.find_first_not_of("0123456789")))
        value = saturate(std::int64_t{value} * 10 + sign * (digit - '0'));
    return value;
}

} // namespace base
