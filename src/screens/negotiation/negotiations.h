#pragma once

#include "interface/ports/screens.h"

namespace interface {
class Context;
}

namespace screens {

/// The negotiation screen, for the local player's meetings with other leaders.
std::unique_ptr<interface::Negotiations> makeNegotiations(interface::Context& context);

} // namespace screens
