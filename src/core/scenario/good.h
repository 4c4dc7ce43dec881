#pragma once

#include "core/scenario/fixed_orders.h"

#include <string>

namespace core {

class Archive;

enum class GoodType : std::int32_t { Bonus, Luxury, Strategic };

/// A resource that can lie on a tile.
struct Good {
    std::string name = "Good Name";
    std::string lorecodexKey;
    GoodType type = GoodType::Bonus;
    int appearanceRatio = 0;
    int disappearanceChance = 0;
    int icon = 0;
    int requiredTech = kNone; ///< The technology that reveals it.
    int food = 0;
    int shields = 0;
    int commerce = 0;

    bool isLuxury() const { return type == GoodType::Luxury; }
    bool isStrategic() const { return type == GoodType::Strategic; }
    bool isTradeable() const { return isLuxury() || isStrategic(); }

    void serialize(Archive& archive);
    bool operator==(const Good&) const = default;
};

/// The values are the groups of the trade advisor's lists and the encyclopedia's categories.
enum class GoodCategory { Bonus = 1, Luxury = 2, Strategic = 3 };

GoodCategory goodCategory(const Good& good);

} // namespace core
