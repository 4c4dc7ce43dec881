// What the code, the art and the computer players take for granted of the default rules.

#include "shipped_sources.h"

#include <algorithm>
#include <bit>
#include <gmock/gmock.h>
#include <set>

namespace rules_compiler {
namespace {

using namespace core;
using std::ranges::any_of;

// Gives a mask with the lowest `count` bits set: firstBits(5) is 32 - 1 = 31. The count must stay
// below 32, the width of the shifted type.
constexpr std::uint32_t firstBits(int count)
{
    return (1U << count) - 1;
}

// Merges one flag field over all records, so a bit is set in the result when at least one record
// has that flag.
template <class Record, class Enum>
std::uint32_t unionOf(const std::vector<Record>& records, base::Flags<Enum> Record::*field)
{
    base::Flags<Enum> all;
    for (const Record& record : records)
        all |= record.*field;
    return all.bits();
}

// Puts one field of all records into a set, which drops repeated values; the field's type
// therefore needs an ordering.
template <class Record, class Field>
std::size_t distinct(const std::vector<Record>& records, Field Record::*field)
{
    std::set<Field> values;
    for (const Record& record : records)
        values.insert(record.*field);
    return values.size();
}

/// Whether `tech` cannot be known without `earlier`, as a prerequisite or as part of an earlier era.
bool comesAfter(const RuleSet& rules, int tech, int earlier)
{
    // A tech counts as coming after itself, and `earlier` being kNone means that there is nothing
    // to wait for. This test must precede the next one, so that two kNones give true.
    if (tech == earlier || earlier == kNone)
        return true;
    // Something that needs no tech can be had at the start, before any real tech. The lookups
    // below rely on both indices being real by now.
    if (tech == kNone)
        return false;
    // An earlier era has to be completed first, except for techs flagged as not required for it.
    if (rules.techs[earlier].era < rules.techs[tech].era && !rules.techs[earlier].has(TechFlag::NotRequiredForEra))
        return true;
    // Follows the prerequisites back to the start. The recursion ends because the compiler rejects
    // prerequisites that run in a circle.
    return any_of(rules.techs[tech].prerequisites, [&](int needed) { return comesAfter(rules, needed, earlier); });
}

// Slots holding kNone ask for nothing and pass. A real good must be tradeable, have an appearance
// ratio above 0 and be permitted on at least one terrain.
bool areObtainable(const RuleSet& rules, std::span<const int> goods)
{
    return std::ranges::all_of(goods, [&](int good) {
        return good == kNone || (rules.goods[good].isTradeable() && rules.goods[good].appearanceRatio > 0 &&
                                 any_of(rules.terrains, [&](const Terrain& t) { return t.permits(good); }));
    });
}

TEST(DefaultRules, EverythingCanBeBuiltBeforeItIsOutOfDate)
{
    const RuleSet& rules = shippedRules();
    for (const Building& building : rules.buildings) {
        EXPECT_TRUE(areObtainable(rules, building.requiredGoods)) << building.name;
        // kNone has to be ruled out first, because comesAfter() answers true for it and a building
        // that does not go out of date would fail. A building required and made obsolete by the
        // same tech fails too.
        EXPECT_FALSE(building.obsoleteBy != kNone && comesAfter(rules, building.requiredTech, building.obsoleteBy))
            << building.name;
    }
    for (const UnitType& type : rules.unitTypes) {
        EXPECT_TRUE(areObtainable(rules, type.requiredGoods)) << type.name;
        // Follows the upgrades to the end of the chain. A nation has no use for a type if a better
        // one open to it is already known by the time this type's tech is; two types that share a
        // tech are the simplest case. One nation with a use for the type is enough.
        const auto isBuiltBy = [&](int race) {
            bool wanted = type.isAvailableTo(race);
            for (int next = type.upgradeTo; next != kNone; next = rules.unitTypes[next].upgradeTo) {
                const UnitType& better = rules.unitTypes[next];
                wanted &= !better.isAvailableTo(race) || !comesAfter(rules, type.requiredTech, better.requiredTech);
            }
            return wanted;
        };
        int builders = 0;
        for (int race = 1; race < rules.raceCount(); ++race)
            builders += isBuiltBy(race);
        EXPECT_GT(builders, 0) << type.name;
    }
}

TEST(DefaultRules, AWonderThatCalmsTheOtherCitiesCalmsItsOwnToo)
{
    for (const Building& building : shippedRules().buildings)
        EXPECT_GE(building.happy, building.happyAll) << building.name;
}

TEST(DefaultRules, EveryFlagAndChoiceIsInUse)
{
    const RuleSet& rules = shippedRules();
    // The masks must be equal, so the test fails for a flag that no record uses and also for a bit
    // beyond the count. A new flag needs both a record that has it and a higher number here.
    EXPECT_EQ(unionOf(rules.buildings, &Building::improvementFlags), firstBits(25));
    EXPECT_EQ(unionOf(rules.buildings, &Building::characterFlags), firstBits(10));
    EXPECT_EQ(unionOf(rules.buildings, &Building::wonderFlags), firstBits(14));
    EXPECT_EQ(unionOf(rules.buildings, &Building::smallWonderFlags), firstBits(10));
    EXPECT_EQ(unionOf(rules.techs, &Tech::flags), firstBits(19));
    EXPECT_EQ(unionOf(rules.unitTypes, &UnitType::abilities), firstBits(27));
    EXPECT_EQ(unionOf(rules.unitTypes, &UnitType::orders), firstBits(27));
    EXPECT_EQ(unionOf(rules.unitTypes, &UnitType::airMissions), firstBits(5));
    EXPECT_EQ(unionOf(rules.races, &Race::traitFlags), firstBits(6));
    EXPECT_EQ(distinct(rules.governments, &Government::corruption), 6U);
    EXPECT_EQ(distinct(rules.governments, &Government::hurrying), 3U);
    EXPECT_EQ(distinct(rules.governments, &Government::warWeariness), 3U);
    EXPECT_EQ(distinct(rules.races, &Race::aggression), 5U);
    EXPECT_EQ(distinct(rules.races, &Race::cultureGroup), 5U);
    // Together with the tech count below, this means that no two techs share an icon.
    EXPECT_EQ(distinct(rules.techs, &Tech::icon), 83U);
    EXPECT_EQ(rules.techCount(), 83);
}

TEST(DefaultRules, EveryNationHasAUnitOfItsOwnAndOneThatLeadsWithEachStrategy)
{
    const RuleSet& rules = shippedRules();
    EXPECT_EQ(rules.raceCount(), 17);
    for (int race = 1; race < rules.raceCount(); ++race) {
        std::uint32_t strategies = 0;
        int own = 0;
        for (const UnitType& type : rules.unitTypes) {
            if (!type.isAvailableTo(race))
                continue;
            // Takes only the lowest strategy of a unit: bits 0110 give position 1, so just bit 1
            // is added. A strategy that units have merely as a second choice stays missing and
            // fails the check below.
            strategies |= 1U << std::countr_zero(type.aiStrategies.bits());
            own += type.has(Ability::StartsGoldenAge) ? 1 : 0;
        }
        EXPECT_EQ(strategies, firstBits(kStrategyCount)) << rules.races[race].name;
        // Exactly one: a nation with no such unit fails, and so does one that can also build
        // another nation's.
        EXPECT_EQ(own, 1) << rules.races[race].name;
    }
}

TEST(DefaultRules, ImprovementsStandWhereTheCityViewPaintsThem)
{
    const RuleSet& rules = shippedRules();
    // Must hold before the fixed slots below are read, hence the fatal assertion.
    ASSERT_EQ(rules.buildingCount(), 74);
    for (int slot = 0; slot < rules.buildingCount(); ++slot) {
        const Building& building = rules.buildings[slot];
        // The checks run both ways, so a wonder outside its range fails as well as a gap inside
        // it. Slot 50 is the one small wonder among the great ones.
        EXPECT_EQ(building.isWonder(), slot >= 30 && slot <= 53 && slot != 50) << slot;
        EXPECT_EQ(building.isSmallWonder(), slot == 50 || (slot >= 54 && slot <= 63)) << slot;
        // Parts are numbered from the first slot after the small wonders: slot 64 is part 0 and
        // slot 73 is part 9.
        EXPECT_EQ(building.spaceshipPart, slot >= 64 ? slot - 64 : kNone) << slot;
    }
    const std::pair<int, ImprovementFlag> slots[] = {
        {0, ImprovementFlag::CentreOfEmpire},    {8, ImprovementFlag::AllowsSizeLevel2},
        {17, ImprovementFlag::MustBeNearRiver},  {18, ImprovementFlag::CanMeltDown},
        {25, ImprovementFlag::AllowsWaterTrade}, {26, ImprovementFlag::IncreasesShieldsInWater},
        {27, ImprovementFlag::AllowsAirTrade},   {29, ImprovementFlag::Capitalization},
    };
    for (const auto& [slot, flag] : slots)
        EXPECT_TRUE(rules.buildings[slot].has(flag)) << slot;
    EXPECT_TRUE(rules.buildings[7].defenceBonus > 0 && rules.buildings[7].bombardDefence > 0);
    EXPECT_GT(rules.buildings[23].navalPower, 0);
}

TEST(DefaultRules, TheRecordsThatTheCodeKnowsByPositionOrNameAreThere)
{
    const RuleSet& rules = shippedRules();
    EXPECT_EQ(indexOfName(rules.unitTypes, "Settler"), 0);
    EXPECT_EQ(indexOfName(rules.unitTypes, "Worker"), 1);
    // The rules hold the index of this unit, so the name and the stored index must lead to the
    // same record.
    EXPECT_EQ(indexOfName(rules.unitTypes, "Leader"), rules.rules.battleCreatedUnit);
    EXPECT_EQ(indexOfName(rules.unitTypes, "Army"), rules.rules.buildArmyUnit);
    EXPECT_NE(indexOfName(rules.unitTypes, "Mech Infantry"), kNone);
    for (int type = 0; type < rules.unitTypeCount(); ++type)
        EXPECT_EQ(rules.unitTypes[type].isAir(), type >= 41 && type <= 46) << type;
    EXPECT_TRUE(rules.techs[8].has(TechFlag::EndsFloodPlainDisease));
    EXPECT_EQ(rules.terrain(TerrainType::Forest).workerJob, Job::ClearForest);
    EXPECT_EQ(rules.terrain(TerrainType::Jungle).workerJob, Job::ClearJungle);
    EXPECT_EQ(rules.workerJob(Job::Railroad).name, "Railroad");

    for (const int barbarian :
         {rules.rules.basicBarbarian, rules.rules.advancedBarbarian, rules.rules.barbarianSeaUnit})
        EXPECT_TRUE(rules.unitTypes[barbarian].attack > 0 && rules.unitTypes[barbarian].defence > 0) << barbarian;
}

TEST(DefaultRules, DiplomacyOpensInTheFirstEra)
{
    using enum TechFlag;
    for (const TechFlag flag : {Diplomats, MutualProtection, RightOfPassage, MilitaryAlliances, TradeEmbargoes,
                                MapTrading, CommunicationTrading}) {
        // The flags may be spread over several techs, as long as an ancient one has each.
        EXPECT_TRUE(any_of(shippedRules().techs, [&](const Tech& t) { return t.has(flag) && t.era == kAncientEra; }));
    }
}

} // namespace
} // namespace rules_compiler
