#pragma once

#include "assets/kit/family.h"

namespace records {

/// The closing screens of the leaders, their speech bubble and the history book's picture.
void makeEndings(const kit::Workshop& workshop);

} // namespace records
