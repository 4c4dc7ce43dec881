#pragma once

#include "assets/rules/compiler/sources.h"

namespace rules_compiler {

/// Holds the finished records against what the game takes for granted of its default rules, and against what makes
/// them playable: that everything can be reached, built and seen. Throws a SourceError at the entry to blame.
void checkDesign(const Sources& sources, const core::RuleSet& rules);

} // namespace rules_compiler
