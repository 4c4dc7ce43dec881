#pragma once

#include "base/flags.h"
#include "core/scenario/fixed_orders.h"

#include <array>
#include <string>

namespace core {

class Archive;
enum class Trait : std::uint32_t;

enum class ImprovementFlag : std::uint32_t {
    CentreOfEmpire = 0x1,
    VeteranGroundUnits = 0x2,
    ResearchBonus = 0x4, ///< +50%, as are the next two.
    LuxuryBonus = 0x8,
    TaxBonus = 0x10,
    RemovesPopulationPollution = 0x20,
    ReducesBuildingPollution = 0x40,
    ResistsPropaganda = 0x80,
    ReducesCorruption = 0x100,
    DoublesGrowthRate = 0x200,
    IncreasesLuxuryTrade = 0x400,
    AllowsSizeLevel2 = 0x800,
    AllowsSizeLevel3 = 0x1000,
    ReplacesAll = 0x2000, ///< Replaces every other improvement that has this flag.
    MustBeNearWater = 0x4000,
    MustBeNearRiver = 0x8000,
    CanMeltDown = 0x10000,
    VeteranSeaUnits = 0x20000,
    VeteranAirUnits = 0x40000,
    Capitalization = 0x80000,
    AllowsWaterTrade = 0x100000,
    AllowsAirTrade = 0x200000,
    ReducesWarWeariness = 0x400000,
    IncreasesShieldsInWater = 0x800000,
    IncreasesFoodInWater = 0x1000000,
};

enum class CharacterFlag : std::uint32_t {
    Coastal = 0x1,
    Militaristic = 0x2,
    Wonder = 0x4,
    SmallWonder = 0x8,
    ContinentalMood = 0x10,
    Scientific = 0x20,
    Commercial = 0x40,
    Expansionist = 0x80,
    Religious = 0x100,
    Industrious = 0x200,
};

/// The flag that ties an improvement to a trait of nations.
CharacterFlag characterFlagOf(Trait trait);

enum class WonderFlag : std::uint32_t {
    SafeSeaTravel = 0x1,
    GainsSharedAdvances = 0x2, ///< Any advance that two other players own.
    DoubleStrengthAgainstBarbarians = 0x4,
    ExtraShipMove = 0x8,
    DoublesResearch = 0x10,
    ExtraTrade = 0x20, ///< +1 in each tile that already produces trade.
    HalvesUpgradeCost = 0x40,
    PaysTradeMaintenance = 0x80,
    AllowsNuclearDevices = 0x100,
    DoubleGrowth = 0x200, ///< A growing city gains two citizens.
    TwoFreeAdvances = 0x400,
    ReducesWarWeariness = 0x800,
    DoublesCityDefences = 0x1000,
    AllowsDiplomaticVictory = 0x2000,
};

enum class SmallWonderFlag : std::uint32_t {
    IncreasesLeaderChance = 0x1,
    ArmiesWithoutLeader = 0x2,
    LargerArmies = 0x4,
    TreasuryInterest = 0x8,
    BuildsSpaceshipParts = 0x10,
    ReducesCorruption = 0x20,
    MissileDefence = 0x40,
    AllowsSpyMissions = 0x80,
    HealsInEnemyTerritory = 0x100,
    GoodsWithinCityRadius = 0x200,
};

/// An improvement, a wonder or a small wonder.
struct Building {
    std::string description;
    std::string name = "New Building";
    std::string lorecodexKey;
    int doublesHappinessOf = kNone;
    int gainInEveryCity = kNone;
    int gainOnContinent = kNone;
    int requiredBuilding = kNone;
    int cost = 0; ///< Before the cost factor.
    int culture = 0;
    int bombardDefence = 0;
    int navalBombardDefence = 0;
    int defenceBonus = 0;
    int reserved = 0;
    int maintenance = 0;
    int happyAll = 0;
    int happy = 0;
    int unhappyAll = 0;
    int unhappy = 0;
    int requiredBuildingCount = 1;
    int airPower = 0;
    int navalPower = 0;
    int pollution = 0;
    int production = 0;
    int requiredGovernment = kNone;
    int spaceshipPart = kNone; ///< Indexes GeneralRules::spaceshipPartCounts.
    int requiredTech = kNone;
    int obsoleteBy = kNone; ///< A technology.
    std::array<int, 2> requiredGoods{kNone, kNone};
    base::Flags<ImprovementFlag> improvementFlags;
    base::Flags<CharacterFlag> characterFlags;
    base::Flags<SmallWonderFlag> smallWonderFlags;
    base::Flags<WonderFlag> wonderFlags;

    bool has(ImprovementFlag flag) const { return improvementFlags.has(flag); }
    bool has(CharacterFlag flag) const { return characterFlags.has(flag); }
    bool has(SmallWonderFlag flag) const { return smallWonderFlags.has(flag); }
    bool has(WonderFlag flag) const { return wonderFlags.has(flag); }
    /// Whether it has any of the flags.
    bool hasFlags(base::Flags<ImprovementFlag> flags) const { return improvementFlags.hasAny(flags); }
    bool hasTrait(Trait trait) const { return has(characterFlagOf(trait)); }

    /// A great wonder, of which the world holds one.
    bool isWonder() const { return has(CharacterFlag::Wonder); }
    bool isSmallWonder() const { return has(CharacterFlag::SmallWonder); }
    bool isAnyWonder() const { return isWonder() || isSmallWonder(); }
    bool isSpaceshipPart() const { return spaceshipPart != kNone; }

    void serialize(Archive& archive);
    bool operator==(const Building&) const = default;
};

/// The values are the encyclopedia's categories.
enum class ImprovementCategory { Improvement = 5, GreatWonder = 10, SmallWonder = 11 };

ImprovementCategory improvementCategory(const Building& building);

} // namespace core
