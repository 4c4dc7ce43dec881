#pragma once

#include "interface/ports/screens.h"

namespace interface {
class Context;
}

namespace screens {

/// The encyclopedia, by which any screen opens the page of a concept or of a record of the rules.
std::unique_ptr<interface::Encyclopedia> makeEncyclopedia(interface::Context& context);

class Lorecodex;
/// The screen behind the port, for tests and tours; null for another port.
Lorecodex* lorecodexOf(interface::Encyclopedia& encyclopedia);

/// The guide that a beginner may have through their first turns.
std::unique_ptr<interface::Lessons> makeLessons(interface::Context& context);

} // namespace screens
