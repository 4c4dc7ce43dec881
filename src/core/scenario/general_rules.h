#pragma once

#include "core/scenario/fixed_orders.h"

#include <array>
#include <string>
#include <vector>

namespace core {

class Archive;

/// The values of the rules that belong to no other record. Chances and defence bonuses are percentages.
struct GeneralRules {
    static constexpr int kMaxSpaceshipPartKinds = 100;

    std::array<std::string, kCitySizeLevelCount> citySizeNames;
    std::vector<int> spaceshipPartCounts; ///< How many parts of each kind a spaceship needs.
    int advancedBarbarian = kNone;        ///< A unit type, as are the next two.
    int basicBarbarian = kNone;
    int barbarianSeaUnit = kNone;
    int citiesPerArmy = 1;
    int riotChance = 0;
    int draftTurnPenalty = 0;
    int shieldCostPerGold = 1; ///< When a city builds wealth.
    int fortressDefence = 0;
    int citizensPerHappyFace = 1;
    int reservedA = 0;
    int reservedB = 0;
    int forestShields = 0;
    int shieldValueInGold = 1;     ///< When hurrying with gold.
    int citizenValueInShields = 1; ///< When hurrying with forced labour.
    int defaultDifficulty = 0;     ///< The level at which every computer player plays.
    int battleCreatedUnit = kNone; ///< The great leader.
    int buildArmyUnit = kNone;
    int buildingDefence = 0;
    int citizenDefence = 0;
    int defaultMoneyGood = kNone;
    int airInterceptChance = 0;
    int stealthInterceptChance = 0;
    int startingTreasury = 0;
    int reservedC = 0;
    int foodPerCitizen = 1;
    int riverDefence = 0;
    int hurryTurnPenalty = 0;
    int scoutUnit = kNone;
    int capturedUnit = kNone;
    int roadMovementRate = 1; ///< Also the number of movement points in one move.
    int startUnit1 = kNone;
    int startUnit2 = kNone;
    int celebrationMinSize = 0;
    std::array<int, kCitySizeLevelCount> citySizeDefence{};
    std::array<int, kCitySizeLevelCount> citySizeLimits{}; ///< The largest size of each level.
    int fortificationsDefence = 0;
    std::vector<std::string> borderLevelNames;
    int borderExpansionFactor = 1;

    int spaceshipPartKinds() const { return static_cast<int>(spaceshipPartCounts.size()); }
    int borderLevelCount() const { return static_cast<int>(borderLevelNames.size()); }
    /// The first level whose threshold, the factor doubled at each level, reaches the points; else the last level.
    int borderLevelFor(int culturePoints) const;

    void serialize(Archive& archive);
    bool operator==(const GeneralRules&) const = default;
};

} // namespace core
