#pragma once

#include "assets/scene/model.h"

#include <string_view>

namespace models {

/// The token of a good of the default rules, by the good's name: about half a tile wide, and turned to face the map's
/// camera. Throws for a name that has none.
scene::Model goodNamed(std::string_view name);

} // namespace models
