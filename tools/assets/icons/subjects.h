#pragma once

#include "assets/ui/theme.h"

#include <string_view>

/// The icons of improvements and technologies.
namespace icons {

/// What an icon shows.
struct Subject {
    std::string_view name; ///< In the default rules.
    std::string_view emblem;
    /// Tells the field of life that the thing belongs to.
    ui::Tones ground;
    ui::Tones material = ui::kIvory;
};

// Both throw for a name that has no icon.
const Subject& techSubject(std::string_view name);
const Subject& buildingSubject(std::string_view name);

} // namespace icons
