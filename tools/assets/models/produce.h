#pragma once

#include "assets/scene/model.h"

// Things that are grown or dug up.

namespace models {

/// A bound sheaf of wheat, about 0.3 tall.
scene::Model sheaf();

/// A mound of `count` broken stones.
scene::Model heap(float radius, int count, const scene::Material& material, kit::Seed seed);

/// An open wagon on a length of rail along x, about 0.3 long, full of `load`.
scene::Model oreCart(const scene::Material& load);

} // namespace models
