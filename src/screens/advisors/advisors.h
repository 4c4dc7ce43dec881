#pragma once

#include "interface/ports/screens.h"

namespace interface {
class Context;
}

namespace screens {

/// The advisor screen with its pages, and the window of the wonders.
std::unique_ptr<interface::AdvisorScreens> makeAdvisors(interface::Context& context);

} // namespace screens
