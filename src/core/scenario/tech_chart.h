#pragma once

#include "base/rect.h"

/// The boxes of the technology chart, which grow with what a technology enables.

namespace core {

struct RuleSet;

/// The values are the bands of the box picture.
enum class TechBox {
    Narrow,   ///< One icon beside the technology's own.
    Standard, ///< Three.
    Tall,     ///< Two rows of three.
    Wide,     ///< Four.
};

/// The unit types, improvements, governments, jobs and citizen types that need the technology, and the wonders that it
/// makes obsolete. With `ownUnits` the nation's unit types count; without, those that are nobody's own.
int enabledCount(const RuleSet& rules, int tech, int race, bool ownUnits);

/// Under the default rules a few technologies have the same box whatever they enable.
TechBox techBoxFor(const RuleSet& rules, int tech, int enabledCount, bool defaultRules);

/// The area that takes clicks under the default rules.
base::Size clickSize(TechBox box);

} // namespace core
