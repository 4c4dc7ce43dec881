#pragma once

#include "core/scenario/unit_type.h"
#include "rules/city/build.h"

// The units that stand in a city, and the simplest that it could add to them.

namespace rules {
class City;
}

namespace ai {

/// The units on the city tile whose type has the strategy.
int countInCity(const rules::City& city, core::Strategy strategy);
/// The land units on the city tile that have a defence, whatever their strategy.
int countLandDefenders(const rules::City& city);
/// The cheapest defender that the city can build, or an attacker that is cheaper still; nothing when there is neither.
rules::Build chooseCheapestMilitaryUnit(const rules::City& city);

} // namespace ai
