#pragma once

#include "assets/movies/bay.h"

#include <array>

namespace movies {

/// Those of the industrial age.
inline constexpr std::array<Vec2, 4> kFactories{{{0.55F, 5.5F}, {-2.1F, 6.3F}, {0.7F, 6.7F}, {1.9F, 7.6F}}};

/// The land, the sea and all that stands there in that age.
scene::Model bayIn(Age age);

} // namespace movies
