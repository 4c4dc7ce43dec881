#pragma once

#include "assets/scene/model.h"

namespace movies {

/// Standing on the origin, 0.9 tall.
scene::Model rocket();
/// Flying along x, with its engines' mouths at x = -1 and its bow at 1.
scene::Model starship();

} // namespace movies
