#pragma once

#include "interface/ports/screens.h"

namespace interface {
class Context;
}

namespace screens {

/// The palace, the spaceship, and the splashes of a wonder and of a new era.
std::unique_ptr<interface::RewardScreens> makeRewards(interface::Context& context);

} // namespace screens
