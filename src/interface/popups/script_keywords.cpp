/*
 * Recognises a keyword at the start of a directive, ignoring case, and leaves its argument in
 * `text`.
 */
#include "interface/popups/script_keywords.h"

#include "base/text.h"

#include <array>

namespace interface {

std::optional<ScriptKeyword> matchScriptKeyword(std::string_view& text)
{
    // In the order of the enumeration. The blanks belong to the words.
    static constexpr std::array<std::string_view, 8> kWords{"advisor ", "orv ",         "power ",      "mood ",
                                                            "random ",  "popup_center", "map_center ", "timer "};
    for (std::size_t index = 0; index < kWords.size(); ++index) {
        if (base::startsWithIgnoreCase(text, kWords[index])) {
            // "Timer 30" matches the last word, at index 7, so `text` becomes "30" and the result
            // is `Timer`. Without a match `text` stays untouched.
            text = base::trim(text.substr(kWords[index].size()));
            return static_cast<ScriptKeyword>(index);
        }
    }
    return std::nullopt;
}

} // namespace interface
