/*
 * Changes the case of Windows-1252 text and spaces out its letters. Only the all-capitals mode
 * goes through capitalOf(), which knows accented letters.
 */
#include "core/io/text_helpers.h"

#include "base/text.h"

#include <algorithm>

namespace core {
namespace {

char capitalOf(char letter)
{
    // The two strings pair up by position, so a letter added to one needs its partner at the same
    // place in the other.
    constexpr std::u32string_view kSmall = U"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿšœž";
    constexpr std::u32string_view kCapital = U"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸŠŒŽ";
    const std::size_t accented = kSmall.find(base::toCodePoint(letter));
    // A letter not listed takes the plain conversion; a capital without a code in the character
    // set leaves the letter unchanged.
    return accented == kSmall.npos ? base::toUpper(letter) : base::fromCodePoint(kCapital[accented]).value_or(letter);
}

} // namespace

std::string capitalise(std::string text, Capitals mode)
{
    if (mode == Capitals::AllLetters)
        std::ranges::transform(text, text.begin(), capitalOf);
    else if (mode == Capitals::FirstLetter && !text.empty())
        text.front() = base::toUpper(text.front());
    return text;
}

std::string spaceOutText(std::string_view text, char fill, int count)
{
    std::string spaced;
    for (const char letter : text) {
        if (!spaced.empty())
            spaced.append(static_cast<std::size_t>(count), fill);
        spaced += letter;
    }
    return spaced;
}

} // namespace core
