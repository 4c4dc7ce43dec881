#pragma once

#include <array>

namespace rules {
class City;
}

namespace screens {

/// What the player tells the governors, and which of them.
struct GovernorOrders {
    enum Scope { kThisCity, kAllCities, kThisContinent };
    enum Switch { kOff, kOn };
    enum Frequency { kNever, kNormal, kOften };

    struct Order {
        /// A `Switch` for a duty, a `Frequency` for a kind of build.
        int value = 0;
        int scope = kThisCity;
    };

    /// As they stand in that city, and for it alone.
    static GovernorOrders of(const rules::City& city);
    /// Each to the owner's cities in its scope, as seen from this one.
    void applyFrom(rules::City& city) const;

    /// By the bits of `core::GovernorFlag`.
    std::array<Order, 7> duties;
    /// By the bits of `core::BuildPreference`.
    std::array<Order, 15> builds;
};

} // namespace screens
