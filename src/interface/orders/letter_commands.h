#pragma once

namespace interface {

class Context;

/// The map's command for a character, if it has one. A capital stands for the letter with Shift.
void runLetterCommand(Context& context, char letter, bool control);

} // namespace interface
