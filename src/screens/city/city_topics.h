#pragma once

#include "base/rect.h"
#include "rules/ports/label.h"

#include <optional>
#include <string_view>

namespace rules {
class City;
}

namespace screens {

/// The places with a hint that comes when the pointer rests on them, in the order of their texts.
enum class CitySpot {
    FoodEaten,
    FoodSurplus,
    Shields,
    Waste,
    GoldRow,
    ScienceRow,
    LuxuryRow,
    Corruption,
    FoodBox,
    ProductionBox,
    GoldSymbol,
    ScienceSymbol,
    LuxurySymbol,
};

/// From the corner of the background.
base::Rect areaOf(CitySpot spot);

/// What a part of the city screen is about.
struct CityTopic {
    /// The encyclopedia's page, for a right click.
    std::string_view pageKey;
    /// Shown as soon as the pointer comes there.
    std::optional<rules::Label> hint{};

    bool operator==(const CityTopic&) const = default;
};

/// `at` is from the corner of the background. The citizens, the garrison and the map have none.
std::optional<CityTopic> topicAt(const rules::City& city, base::Point at);

} // namespace screens
