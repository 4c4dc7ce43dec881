// What each improvement, unit type and technology is good for, in the terms of a nation's or a governor's preferences.
// Variant 0 of a mask holds what the thing plainly serves; variant 1 adds what it serves in a wider sense.
#include "ai/player/computer_strategist.h"
#include "core/io/bit_set.h"
#include "core/map/job_effects.h"
#include "rules/game/game_state.h"

namespace ai {

namespace {

using Roles = base::Flags<core::BuildPreference>;
using enum core::BuildPreference;
using core::ImprovementFlag;
using core::SmallWonderFlag;
using core::Strategy;
using core::TechFlag;
using core::TileFlag;
using core::WonderFlag;

// These sets name combinations that several tables and functions below share, so a change to one
// reaches all its users.
constexpr Roles kLandForces = {OffensiveUnits, DefensiveUnits};
constexpr Roles kLessCorruption = {Production, Science, Wealth};
constexpr Roles kBetterLand = {Growth, Production, Science, Wealth, Trade};
constexpr Roles kMoreCommerce = {Happiness, Science, Wealth};

// One row of the tables below: a flag and the preferences that it serves. The wider ones are added
// to the plain ones and do not replace them, so they need not repeat them.
template <typename Flag>
struct RolesOfFlag {
    Flag flag;
    Roles plain;
    Roles wider = {};
};

// A row without a third entry gives the same roles in both variants. DoublesGrowthRate gives
// Growth in variant 0, and Growth, Settlers and Workers in variant 1.
constexpr RolesOfFlag<ImprovementFlag> kImprovementRoles[] = {
    {ImprovementFlag::VeteranGroundUnits, kLandForces},
    {ImprovementFlag::ResearchBonus, Science},
    {ImprovementFlag::LuxuryBonus, Happiness},
    {ImprovementFlag::TaxBonus, Wealth},
    {ImprovementFlag::RemovesPopulationPollution, Growth},
    {ImprovementFlag::ReducesBuildingPollution, {Growth, Production, Science, Wealth}},
    {ImprovementFlag::ResistsPropaganda, DefensiveUnits},
    {ImprovementFlag::ReducesCorruption, kLessCorruption},
    {ImprovementFlag::DoublesGrowthRate, Growth, {Settlers, Workers}},
    {ImprovementFlag::IncreasesLuxuryTrade, {Happiness, Trade}},
    {ImprovementFlag::AllowsSizeLevel2, Growth},
    {ImprovementFlag::AllowsSizeLevel3, Growth},
    {ImprovementFlag::VeteranSeaUnits, NavalUnits},
    {ImprovementFlag::VeteranAirUnits, AirUnits},
    {ImprovementFlag::Capitalization, Wealth},
    {ImprovementFlag::AllowsWaterTrade, Trade},
    {ImprovementFlag::AllowsAirTrade, Trade},
    {ImprovementFlag::ReducesWarWeariness, Happiness},
    {ImprovementFlag::IncreasesShieldsInWater, Production},
    {ImprovementFlag::IncreasesFoodInWater, Growth},
};

// AllowsDiplomaticVictory has no plain role, so on its own it leaves variant 0 empty and shows up
// as Trade only in variant 1.
constexpr RolesOfFlag<WonderFlag> kWonderRoles[] = {
    {WonderFlag::SafeSeaTravel, {NavalUnits, Trade, Explore}},
    {WonderFlag::GainsSharedAdvances, Science},
    {WonderFlag::DoubleStrengthAgainstBarbarians, kLandForces},
    {WonderFlag::ExtraShipMove, {NavalUnits, Explore}},
    {WonderFlag::DoublesResearch, Science},
    {WonderFlag::ExtraTrade, {Science, Wealth}},
    {WonderFlag::HalvesUpgradeCost, {OffensiveUnits, DefensiveUnits, Artillery, NavalUnits, AirUnits}},
    {WonderFlag::PaysTradeMaintenance, {Wealth, Trade}},
    {WonderFlag::AllowsNuclearDevices, Artillery},
    {WonderFlag::DoubleGrowth, Growth, {Settlers, Workers}},
    {WonderFlag::TwoFreeAdvances, Science},
    {WonderFlag::ReducesWarWeariness, Happiness},
    {WonderFlag::DoublesCityDefences, DefensiveUnits},
    {WonderFlag::AllowsDiplomaticVictory, {}, Trade},
};

// Spy missions likewise count for the land forces only in the wider sense.
constexpr RolesOfFlag<SmallWonderFlag> kSmallWonderRoles[] = {
    {SmallWonderFlag::IncreasesLeaderChance, OffensiveUnits},
    {SmallWonderFlag::ArmiesWithoutLeader, OffensiveUnits},
    {SmallWonderFlag::LargerArmies, OffensiveUnits},
    {SmallWonderFlag::TreasuryInterest, Wealth},
    {SmallWonderFlag::BuildsSpaceshipParts, Explore},
    {SmallWonderFlag::ReducesCorruption, kLessCorruption},
    {SmallWonderFlag::MissileDefence, DefensiveUnits},
    {SmallWonderFlag::AllowsSpyMissions, {}, kLandForces},
    {SmallWonderFlag::HealsInEnemyTerritory, {OffensiveUnits, DefensiveUnits, NavalUnits}},
};

// Serves unit types directly and also the technologies that make them available. A settler type
// has Settlers in variant 0 and gains Growth in variant 1.
constexpr RolesOfFlag<Strategy> kStrategyRoles[] = {
    {Strategy::Offence, OffensiveUnits, Explore},
    {Strategy::Defence, DefensiveUnits, Explore},
    {Strategy::Artillery, Artillery},
    {Strategy::Explore, Explore},
    {Strategy::Army, OffensiveUnits},
    {Strategy::CruiseMissile, Artillery},
    {Strategy::AirBombard, AirUnits},
    {Strategy::AirDefence, AirUnits},
    {Strategy::NavalPower, NavalUnits, Explore},
    {Strategy::AirTransport, AirUnits},
    {Strategy::NavalTransport, NavalUnits, Explore},
    {Strategy::NavalCarrier, NavalUnits, AirUnits},
    {Strategy::Terraform, Workers, kBetterLand},
    {Strategy::Settle, Settlers, Growth},
    {Strategy::TacticalNuke, Artillery},
    {Strategy::Icbm, Artillery},
    {Strategy::NavalMissileTransport, NavalUnits, Artillery},
};

// No row needs a wider entry, because techRoleMask always asks for the wide sense and would merge
// the two.
constexpr RolesOfFlag<TechFlag> kTechRoles[] = {
    {TechFlag::Diplomats, kLandForces},
    {TechFlag::IrrigationWithoutWater, Growth},
    {TechFlag::Bridges, DefensiveUnits},
    {TechFlag::EndsFloodPlainDisease, Growth},
    {TechFlag::Conscription, DefensiveUnits},
    {TechFlag::Mobilization, {OffensiveUnits, Production}},
    {TechFlag::Recycling, Production},
    {TechFlag::PrecisionBombing, AirUnits},
    {TechFlag::MutualProtection, DefensiveUnits},
    {TechFlag::RightOfPassage, {OffensiveUnits, Explore}},
    {TechFlag::MilitaryAlliances, OffensiveUnits},
    {TechFlag::TradeEmbargoes, Trade},
    {TechFlag::DoublesWealth, Wealth},
    {TechFlag::SeaTrade, Trade},
    {TechFlag::OceanTrade, Trade},
    {TechFlag::MapTrading, Explore},
    {TechFlag::CommunicationTrading, Trade},
    {TechFlag::DoublesWorkRate, kBetterLand | Workers},
};

// Reached through the worker jobs: a technology gets these roles when it is required by a job that
// adds the overlay.
constexpr RolesOfFlag<TileFlag> kOverlayRoles[] = {
    {TileFlag::Road, {DefensiveUnits, Happiness, Science, Wealth, Trade}},
    {TileFlag::Railroad, {DefensiveUnits, Growth, Production}},
    {TileFlag::Mine, Production},
    {TileFlag::Irrigation, Growth},
    {TileFlag::Fortress, DefensiveUnits},
};

// The roles are worked out before the call, whatever the condition says. The condition therefore
// cannot guard an index or a lookup within the second argument.
Roles when(bool condition, Roles roles)
{
    return condition ? roles : Roles{};
}

// Unites the rows whose flag is set, so neither their order nor an overlap matters. An improvement
// with TaxBonus and DoublesGrowthRate gets Wealth and Growth, and in the wide sense Settlers and
// Workers too. The size of the table is deduced from the array, so rows can be added freely.
template <typename Flag, std::size_t Count>
Roles rolesOf(base::Flags<Flag> flags, const RolesOfFlag<Flag> (&table)[Count], bool wide)
{
    Roles roles;
    for (const auto& [flag, plain, wider] : table)
        roles |= when(flags.has(flag), plain | when(wide, wider));
    return roles;
}

bool makesHappy(const core::Building& building)
{
    return building.happy > 0 || building.happyAll > 0;
}

// Covers what an improvement does through its numbers and not its flags. Only values above 0
// count, so a penalty brings no role.
Roles rolesOfNumbers(const core::RuleSet& rules, const core::Building& building)
{
    // An improvement that doubles the happiness of another serves Happiness if that other one
    // makes people happy by its own numbers. The test against kNone must come before the lookup,
    // since kNone stands for no improvement. Only one step is followed.
    const int doubled = building.doublesHappinessOf;
    return when(building.bombardDefence > 0 || building.defenceBonus > 0, DefensiveUnits) |
           when(building.navalBombardDefence > 0 || building.navalPower > 0, {DefensiveUnits, NavalUnits}) |
           when(building.airPower > 0, {DefensiveUnits, AirUnits}) | when(building.culture > 0, Culture) |
           when(building.production > 0, Production) |
           when(makesHappy(building) || (doubled != core::kNone && makesHappy(rules.buildings[doubled])), Happiness);
}

/// With those of the improvements that it grants, which may grant it in turn.
Roles rolesOfImprovement(const core::RuleSet& rules, int improvement, bool wide, core::BitSet& visited)
{
    // Ends the recursion, both for an improvement that grants nothing and for one already met.
    if (improvement == core::kNone || visited.test(improvement))
        return {};
    // Must be marked before the grants are followed. If A grants B and B grants A, the second
    // visit to A then returns nothing, and A still ends with the roles of both. Marked later, the
    // two would call each other without end.
    visited.set(improvement);

    const core::Building& building = rules.buildings[improvement];
    Roles roles = rolesOf(building.improvementFlags, kImprovementRoles, wide) |
                  rolesOf(building.wonderFlags, kWonderRoles, wide) |
                  rolesOf(building.smallWonderFlags, kSmallWonderRoles, wide) | rolesOfNumbers(rules, building) |
                  when(wide && building.isSpaceshipPart(), {Growth, Science, Explore});
    // The roles of a granted improvement count in full, as if the one that grants it had them
    // itself, and this holds along a whole chain of grants.
    for (const int granted : {building.gainInEveryCity, building.gainOnContinent})
        roles |= rolesOfImprovement(rules, granted, wide, visited);
    return roles;
}

// Starts each question with an empty set of visited improvements. Sharing one set between
// questions would leave out the roles of whatever an earlier question had already met.
Roles rolesOfImprovement(const core::RuleSet& rules, int improvement, bool wide)
{
    core::BitSet visited;
    return rolesOfImprovement(rules, improvement, wide, visited);
}

// A good that is neither strategic nor a luxury has no role.
Roles rolesOfGood(const core::Good& good)
{
    return when(good.isStrategic(), {Trade, Production}) | when(good.isLuxury(), {Trade, Happiness});
}

// Freedom from the tile penalty serves growth and production as well as commerce, whereas the
// trade bonus serves commerce alone.
Roles rolesOfGovernment(const core::Government& government)
{
    // The inner list needs its type spelled out, as a bare brace list cannot be an operand of the
    // | operator.
    return when(!government.standardTilePenalty, kMoreCommerce | Roles{Growth, Production}) |
           when(government.standardTradeBonus, kMoreCommerce);
}

// A citizen type that yields several things gets a role for each of them, and one that yields none
// gets no role.
Roles rolesOfCitizen(const core::CitizenType& citizen)
{
    return when(citizen.luxuries != 0, Happiness) | when(citizen.research != 0, Science) |
           when(citizen.taxes != 0, Wealth);
}

} // namespace

// Any variant other than 0 means the wide sense. The result has one bit for each preference, like
// the masks of the other two methods.
std::uint32_t ComputerStrategist::improvementRoleMask(const rules::GameState& state, int improvement, int variant) const
{
    return rolesOfImprovement(state.scenario, improvement, variant != 0).bits();
}

// Looks only at the strategies that the rules assign to the type. Its strengths and abilities play
// no part.
std::uint32_t ComputerStrategist::unitTypeRoleMask(const rules::GameState& state, int unitType, int variant) const
{
    return rolesOf(state.scenario.unitTypes[unitType].aiStrategies, kStrategyRoles, variant != 0).bits();
}

// Unites the roles of the technology's own flags with those of everything that requires it, always
// in the wide sense. A technology without flags that opens an irrigation job and an improvement
// with TaxBonus gets Growth and Wealth. One that opens nothing and has no listed flag gets 0.
std::uint32_t ComputerStrategist::techRoleMask(const rules::GameState& state, int tech) const
{
    const core::RuleSet& rules = state.scenario;
    Roles roles = rolesOf(rules.techs[tech].flags, kTechRoles, true);
    // The same number picks the job in the rules and its entry in jobEffects, so the two must keep
    // the same order.
    for (int job = 0; job < core::kJobCount; ++job) {
        roles |= when(rules.workerJobs[job].requiredTech == tech,
                      rolesOf(core::jobEffects[job].addsOverlays, kOverlayRoles, true));
    }
    // Goes by index, since grants and visited improvements are tracked by number.
    for (int improvement = 0; improvement < rules.buildingCount(); ++improvement) {
        if (rules.buildings[improvement].requiredTech == tech)
            roles |= rolesOfImprovement(rules, improvement, true);
    }
    for (const core::UnitType& type : rules.unitTypes)
        roles |= when(type.requiredTech == tech, rolesOf(type.aiStrategies, kStrategyRoles, true));
    // From here on the roles come from the properties of the record itself, with no table and no
    // wider sense.
    for (const core::Good& good : rules.goods)
        roles |= when(good.requiredTech == tech, rolesOfGood(good));
    for (const core::Government& government : rules.governments)
        roles |= when(government.requiredTech == tech, rolesOfGovernment(government));
    for (const core::CitizenType& citizen : rules.citizenTypes)
        roles |= when(citizen.requiredTech == tech, rolesOfCitizen(citizen));
    return roles.bits();
}

} // namespace ai
