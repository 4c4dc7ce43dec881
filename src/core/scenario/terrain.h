#pragma once

#include "core/scenario/fixed_orders.h"

#include <array>
#include <string>
#include <vector>

/// The rules of the ground: terrains, what workers do to them, and how much of them a world has.

namespace core {

class Archive;

struct Terrain {
    int permittedGoodsBits = 0;
    std::vector<std::uint8_t> permittedGoods; ///< One bit per good; see permits().
    std::string name;
    std::string lorecodexKey;
    int irrigationBonus = 0; ///< Food.
    int miningBonus = 0;     ///< Shields.
    int roadBonus = 0;       ///< Commerce.
    int defenceBonus = 0;    ///< Percent.
    int movementCost = 0;    ///< Whole moves.
    int food = 0;
    int shields = 0;
    int commerce = 0;
    Job workerJob = Job::None;                       ///< The job that turns this terrain into another.
    TerrainType pollutionEffect = TerrainType::None; ///< What global warming and fallout turn it into.

    /// Whether the good may appear on this terrain; false for one beyond the bit set.
    bool permits(int good) const
    {
        return good >= 0 && good < permittedGoodsBits && (permittedGoods[good / 8] >> good % 8 & 1) != 0;
    }
    /// The good must lie within the bit set.
    void setPermitted(int good, bool permitted);
    /// Gives the bit set room for `bits` goods, none of them permitted.
    void setMaskSize(int bits);

    void serialize(Archive& archive);
    bool operator==(const Terrain&) const = default;
};

struct WorkerJob {
    std::string name;
    std::string lorecodexKey;
    int turns = 1;
    int requiredTech = kNone;
    std::array<int, 2> requiredGoods{kNone, kNone};
    std::string order; ///< The text of the order.

    void serialize(Archive& archive);
    bool operator==(const WorkerJob&) const = default;
};

struct WorldSize {
    int optimalCityCount = 16; ///< Corruption grows above this many cities.
    int techRate = 1000;
    std::array<std::uint8_t, 24> reserved{};
    std::string name;
    int height = 100;
    int startDistance = 1;
    int playerCount = 8;
    int width = 100;

    void serialize(Archive& archive);
    bool operator==(const WorldSize&) const = default;
};

} // namespace core
