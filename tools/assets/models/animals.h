#pragma once

#include "assets/scene/model.h"

// Animals that stand still, facing along x, each about 0.4 long.

namespace models {

scene::Model wildHorse();
scene::Model cow();
scene::Model sheep();
scene::Model stag();
scene::Model fox();
/// Centred on the origin, its back arched as in a leap.
scene::Model fish();

} // namespace models
