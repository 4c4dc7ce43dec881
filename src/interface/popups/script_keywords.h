#pragma once

#include <optional>
#include <string_view>

namespace interface {

/// The words that the game adds to the directives of its text files.
enum class ScriptKeyword { Advisor, Nation, Power, Mood, Random, PopupCentre, MapCentre, Timer };

/// The keyword with which a directive, without its "#", begins. `text` then becomes what follows it, trimmed.
std::optional<ScriptKeyword> matchScriptKeyword(std::string_view& text);

} // namespace interface
