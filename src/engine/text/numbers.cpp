/*
 * Reads binary, hexadecimal and decimal numbers from the start of a text, the first two through
 * one shared digit loop.
 */
#include "engine/text/numbers.h"

#include "base/text.h"

namespace engine {
namespace {

// A digit's position in the lower-case list is its value, and the list's length is the base: "1F"
// gives 1 * 16 + 15 = 31. No digits give 0.
int parseDigits(std::string_view text, std::string_view digits)
{
    // Unsigned, so that overflow wraps instead of being undefined.
    unsigned value = 0;
    for (const char character : text) {
        const std::size_t digit = digits.find(base::toLower(character));
        if (digit == std::string_view::npos)
            break;
        value = static_cast<unsigned>(value * digits.size() + digit);
    }
    return static_cast<int>(value);
}

} // namespace

int parseBinary(std::string_view text)
{
    return parseDigits(text, "01");
}

int parseHex(std::string_view text)
{
    return parseDigits(text, "0123456789abcdef");
}

int parseNumber(std::string_view text)
{
    if (text.size() < 2 || text[0] != '0')
        return base::leadingInt(text);
    switch (base::toLower(text[1])) {
    case 'b': return parseBinary(text.substr(2));
    case 'x': return parseHex(text.substr(2));
    case 'd': return base::leadingInt(text.substr(2));
    default: return base::leadingInt(text.substr(1));
    }
}

} // namespace engine
