#pragma once

#include "assets/kit/family.h"

/// The still portraits.
namespace people {

void makeAdvisors(const kit::Workshop& workshop);
void makeCitizens(const kit::Workshop& workshop);
void makeLeaders(const kit::Workshop& workshop);
/// The leaders' pictures that data/text/PediaIcons/leaders.txt lists.
void makeListedLeaders(const kit::Workshop& workshop);

} // namespace people
