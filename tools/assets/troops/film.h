#pragma once

#include "assets/kit/family.h"
#include "assets/troops/design.h"

namespace troops {

/// Films every clip of a design, and writes the animations into the folder of their description file, `path`.
/// Among the contact sheets each clip is a row.
void publish(const kit::Workshop& workshop, const Design& design, std::string_view path);

} // namespace troops
