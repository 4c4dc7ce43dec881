#pragma once

#include <string>
#include <string_view>

/// How screens dress up titles and names. Texts are Windows-1252.

namespace core {

enum class Capitals {
    Unchanged,
    FirstLetter, ///< If it is a plain one.
    AllLetters,  ///< Accented ones too.
};

std::string capitalise(std::string text, Capitals mode);

/// Puts `count` fill characters between every two characters: "MAP" becomes "M  A  P".
std::string spaceOutText(std::string_view text, char fill, int count);

} // namespace core
