#pragma once

#include "assets/kit/family.h"
#include "core/scenario/rule_set.h"

namespace kit {

/// The game's own rules, for art that follows them. A family that asks needs `data_rules` to have been made.
core::RuleSet defaultRules(const Workshop& workshop);

} // namespace kit
