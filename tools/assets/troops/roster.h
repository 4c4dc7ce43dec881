#pragma once

#include "assets/troops/design.h"

#include <string>

namespace troops {

/// A design under the name of its art folder: that of a unit type, or of one of its looks through the eras.
struct Entry {
    std::string name;
    std::function<Design()> design;
};

using Roster = std::vector<Entry>;

Roster civilians();
Roster commanders();
Roster footSoldiers();
Roster riders();
Roster artillery();
Roster vehicles();
Roster sailingShips();
Roster poweredShips();
Roster aircraft();
Roster missiles();

} // namespace troops
