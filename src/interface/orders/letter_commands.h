#pragma once

#include <optional>

namespace interface {

class Context;

struct LetterCommand {
    void (*run)(Context&);
    /// It changes only the view, or opens a screen over the map, and so may be done in the middle of anything.
    bool anytime;
};

/// The map's command for a character, if it has one. A capital stands for the letter with Shift.
std::optional<LetterCommand> letterCommand(char letter, bool control);

} // namespace interface
