#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

constexpr bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// The position of the first decimal digit at or after `from`; `npos` when there is none.
constexpr std::size_t findFirstDigit(std::string_view text, std::size_t from = 0)
{
    return text.find_first_of("0123456789", from);
}

/// The value of the leading "0" and "1" characters. Bits beyond the last 32 are lost.
int parseBinary(std::string_view text);
/// The value of the leading hexadecimal digits, in either case.
int parseHex(std::string_view text);
/// A number as the text files write it: after "0b" binary, after "0x" hexadecimal, otherwise (or after "0d") decimal.
int parseNumber(std::string_view text);

} // namespace engine
