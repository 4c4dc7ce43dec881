/*
 * Describes a kind of unit as plain data, with its abilities, computer roles, orders and air
 * missions each kept in a bit set of its own. The has() overloads pick the right set from the type
 * of the enumerator, so a role cannot be looked up among the abilities by mistake. Links to
 * technologies, goods and other unit types are indices, with kNone for no link. The small queries
 * at the end derive answers from these fields and store nothing.
 */
#pragma once

#include "base/flags.h"
#include "core/scenario/fixed_orders.h"

#include <array>
#include <string>

namespace core {

class Archive;

enum class Ability : std::uint32_t {
    Wheeled = 1U << 0,
    FootSoldier = 1U << 1,
    Blitz = 1U << 2,
    CruiseMissile = 1U << 3,
    AllTerrainAsRoads = 1U << 4,
    Radar = 1U << 5,
    Amphibious = 1U << 6,
    Submarine = 1U << 7,
    AircraftCarrier = 1U << 8,
    Draft = 1U << 9,
    Immobile = 1U << 10,
    SinksInSea = 1U << 11,
    SinksInOcean = 1U << 12,
    Mounted = 1U << 13,
    CarriesFootUnitsOnly = 1U << 14,
    StartsGoldenAge = 1U << 15,
    NuclearWeapon = 1U << 16,
    HiddenNationality = 1U << 17,
    Army = 1U << 18,
    Leader = 1U << 19,
    Icbm = 1U << 20,
    Stealth = 1U << 21,
    SeesSubmarines = 1U << 22,
    TacticalMissile = 1U << 23,
    CarriesTacticalMissiles = 1U << 24,
    RangedAttackAnimation = 1U << 25,
    TurnsToAttack = 1U << 26,
};

/// The roles that the computer players give a unit type.
enum class Strategy : std::uint32_t {
    Offence = 0x1,
    Defence = 0x2,
    Artillery = 0x4,
    Explore = 0x8,
    Army = 0x10,
    CruiseMissile = 0x20,
    AirBombard = 0x40,
    AirDefence = 0x80,
    NavalPower = 0x100,
    AirTransport = 0x200,
    NavalTransport = 0x400,
    NavalCarrier = 0x800,
    Terraform = 0x1000,
    Settle = 0x2000,
    Leader = 0x4000,
    TacticalNuke = 0x8000,
    Icbm = 0x10000,
    NavalMissileTransport = 0x20000,
};
// Must equal the number of enumerators of Strategy, whose bits have to run on without a gap: the
// table below is built by shifting, not from the names.
inline constexpr int kStrategyCount = 18;
/// Every strategy, in the order of the bits.
inline constexpr std::array<Strategy, kStrategyCount> kStrategies = [] {
    std::array<Strategy, kStrategyCount> strategies{};
    // Position 0 gives 0x1, Offence, and position 17 gives 0x20000, NavalMissileTransport.
    for (int i = 0; i < kStrategyCount; ++i)
        strategies[i] = Strategy{1U << i};
    return strategies;
}();

/// The orders that a unit type accepts.
enum class OrderFlag : std::uint32_t {
    SkipTurn = 0x1,
    Wait = 0x2,
    Fortify = 0x4,
    Disband = 0x8,
    GoTo = 0x10,
    Load = 0x20,
    Unload = 0x40,
    Airlift = 0x80,
    Pillage = 0x100,
    Bombard = 0x200,
    Airdrop = 0x400,
    BuildArmy = 0x800,
    FinishImprovements = 0x1000,
    Upgrade = 0x2000,
    BuildColony = 0x4000,
    BuildCity = 0x8000,
    BuildRoad = 0x10000,
    BuildRailroad = 0x20000,
    BuildFort = 0x40000,
    BuildMine = 0x80000,
    Irrigate = 0x100000,
    ClearForest = 0x200000,
    ClearJungle = 0x400000,
    PlantForest = 0x800000,
    ClearPollution = 0x1000000,
    Automate = 0x2000000,
    JoinCity = 0x4000000,
};

enum class AirMission : std::uint32_t {
    Bombing = 0x1,
    Recon = 0x2,
    Interception = 0x4,
    Rebase = 0x8,
    PrecisionBombing = 0x10,
};

// The order matters: validation accepts the range from Land to Air, so a class added outside these
// ends would be refused.
enum class UnitClass : std::int32_t { Land, Sea, Air };

/// A kind of unit.
struct UnitType {
    /// The most rings of the tile spiral that a bombardment or an air mission can reach.
    static constexpr int kMaxRange = 8;

    bool zoneOfControl = false;
    std::string name = "New Proto";
    std::string lorecodexKey;
    int bombardStrength = 0;
    int bombardRange = 0;
    int capacity = 0;
    int cost = 0; ///< Before the cost factor.
    int defence = 0;
    int icon = 0;
    int attack = 0;
    int operationalRange = 0;
    int populationCost = 0;
    int rateOfFire = 0;
    // Validation wants at least 1.
    int moves = 1;
    int requiredTech = kNone;
    // One link of an upgrade chain. Validation refuses chains that come back to a type already
    // passed.
    int upgradeTo = kNone;
    std::array<int, 3> requiredGoods{kNone, kNone, kNone};
    base::Flags<Ability> abilities;
    base::Flags<Strategy> aiStrategies;
    std::uint32_t availableTo = 0; ///< Bit r: nation r may build it.
    // A new type starts with the five lowest bits set, 0x1F together; every other order has to be
    // added.
    base::Flags<OrderFlag> orders{OrderFlag::SkipTurn, OrderFlag::Wait, OrderFlag::Fortify, OrderFlag::Disband,
                                  OrderFlag::GoTo};
    base::Flags<AirMission> airMissions;
    UnitClass unitClass = UnitClass::Land;

    bool has(Ability ability) const { return abilities.has(ability); }
    bool has(Strategy strategy) const { return aiStrategies.has(strategy); }
    bool has(OrderFlag order) const { return orders.has(order); }
    bool has(AirMission mission) const { return airMissions.has(mission); }
    // The range is tested before the shift, because shifting by a negative count or by the full
    // width of the word is undefined. With availableTo at 0x5, nations 0 and 2 may build the type:
    // 0x5 >> 2 leaves 1, while 0x5 >> 1 leaves 2, whose lowest bit is clear.
    bool isAvailableTo(int race) const { return race >= 0 && race < kMaxRaces && (availableTo >> race & 1) != 0; }

    bool isLand() const { return unitClass == UnitClass::Land; }
    bool isSea() const { return unitClass == UnitClass::Sea; }
    bool isAir() const { return unitClass == UnitClass::Air; }
    /// It attacks, defends or bombards, or is a nuclear weapon.
    bool isMilitary() const { return attack > 0 || defence > 0 || bombardStrength > 0 || has(Ability::NuclearWeapon); }

    /// Movement points a turn. `extraShipMove`: the owner is a nation with an active WonderFlag::ExtraShipMove wonder.
    int movePoints(int roadMovementRate, bool extraShipMove) const
    {
        // The extra move is added before the multiplication, so it is worth a whole move and not a
        // single point. A ship with 3 moves at a rate of 3 gets (3 + 1) * 3 = 12 points, against 9
        // without the wonder.
        return (moves + (extraShipMove && isSea() ? 1 : 0)) * roadMovementRate;
    }

    void serialize(Archive& archive);
    bool operator==(const UnitType&) const = default;
};

} // namespace core
