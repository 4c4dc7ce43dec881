#pragma once

#include "base/flags.h"
#include "core/scenario/race.h"

namespace rules {

/// What a city's governor looks after, and what it likes to build.
struct GovernorSettings {
    base::Flags<core::GovernorFlag> flags;
    base::Flags<core::BuildPreference> buildNever;
    base::Flags<core::BuildPreference> buildOften;
};

} // namespace rules
