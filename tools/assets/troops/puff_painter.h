#pragma once

#include "assets/troops/exposure.h"

namespace troops {

/// The pixels that a puff can touch, for a camera without perspective.
base::Rect areaOf(const Puff& puff, const Camera& camera);

/// Paints puffs into a traced picture where they are dense or lie before the model, and returns the rest of them.
kit::Grid<Veil> paintPuffs(Render& render, std::vector<Puff> puffs, const Camera& camera);

} // namespace troops
