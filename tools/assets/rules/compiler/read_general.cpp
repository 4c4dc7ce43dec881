/*
 * Turns the general source into rule records. readGeneral fills the single settings through
 * readCityRules, readUnitRules and readDefences, then has readEach apply a small reader to the
 * entries of six catalogues. Units, goods and difficulties are named in the source but stored as
 * catalogue indexes. The catalogues are complete before readGeneral starts, so a setting may name
 * a unit or good whose own record has not been filled in yet.
 */
#include "assets/rules/compiler/fields.h"
#include "assets/rules/compiler/words.h"
#include "core/map/map_grid.h"

namespace rules_compiler {
namespace {

using namespace core;

// The upper end also caps the starting treasury, which takes its own lower end because it may be
// 0.
constexpr Range kMillion{1, 1'000'000};

void readCityRules(const Fields& in, GeneralRules& rules)
{
    // The loop moves this iterator without a check of its own. The list must have exactly
    // kCitySizeLevelCount entries, so one name is written for each level and none beyond.
    auto name = rules.citySizeNames.begin();
    for (const Value& value : in["city_size_names"].list({kCitySizeLevelCount, kCitySizeLevelCount}))
        *name++ = value.text(kNameSize);
    auto& limits = rules.citySizeLimits;
    in.numbers("city_size_limits", {&limits[0], &limits[1], &limits[2]}, kPositive);
    in.number("food_per_citizen", rules.foodPerCitizen, {1, 100});
    in.number("citizens_per_happy_face", rules.citizensPerHappyFace, kPositive);
    in.number("celebration_min_size", rules.celebrationMinSize, kAmount);
    in.number("riot_chance", rules.riotChance, kPercent);
    in.number("starting_treasury", rules.startingTreasury, {0, kMillion.high});
    in.number("shield_cost_per_gold", rules.shieldCostPerGold, kPositive);
    in.number("shield_value_in_gold", rules.shieldValueInGold, kPositive);
    in.number("citizen_value_in_shields", rules.citizenValueInShields, kPositive);
    in.number("forest_shields", rules.forestShields, kAmount);
    in.number("draft_turn_penalty", rules.draftTurnPenalty, kAmount);
    in.number("hurry_turn_penalty", rules.hurryTurnPenalty, kAmount);
    rules.borderLevelNames = in.texts("border_level_names", kLongNameSize);
    in.number("border_expansion_factor", rules.borderExpansionFactor, kMillion);
}

// Stores positions in the unit catalogue. indexOf throws for an unknown name, so no setting is
// left with a placeholder index.
void readUnitRules(const Fields& in, const Catalogue& units, GeneralRules& rules)
{
    const auto startUnits = in["start_units"].list({2, 2});
    rules.startUnit1 = units.indexOf(startUnits[0]);
    rules.startUnit2 = units.indexOf(startUnits[1]);
    rules.scoutUnit = units.indexOf(in["scout_unit"]);
    rules.capturedUnit = units.indexOf(in["captured_unit"]);
    rules.battleCreatedUnit = units.indexOf(in["battle_created_unit"]);
    rules.buildArmyUnit = units.indexOf(in["build_army_unit"]);
    rules.basicBarbarian = units.indexOf(in["basic_barbarian"]);
    rules.advancedBarbarian = units.indexOf(in["advanced_barbarian"]);
    rules.barbarianSeaUnit = units.indexOf(in["barbarian_sea_unit"]);
    in.number("cities_per_army", rules.citiesPerArmy, kPositive);
    in.number("road_movement_rate", rules.roadMovementRate, kPositive);
}

void readDefences(const Fields& in, GeneralRules& rules)
{
    auto& bySize = rules.citySizeDefence;
    in.numbers("city_size_defence", {&bySize[0], &bySize[1], &bySize[2]}, kAmount);
    in.number("fortress_defence", rules.fortressDefence, kAmount);
    in.number("river_defence", rules.riverDefence, kAmount);
    in.number("fortifications_defence", rules.fortificationsDefence, kAmount);
    in.number("building_defence", rules.buildingDefence, kAmount);
    in.number("citizen_defence", rules.citizenDefence, kAmount);
    in.number("air_intercept_chance", rules.airInterceptChance, kPercent);
    in.number("stealth_intercept_chance", rules.stealthInterceptChance, kPercent);
}

void readDifficulty(const Fields& in, DifficultyLevel& level)
{
    level.name = in["name"].text(kLongNameSize);
    level.contentCitizens = in["content_citizens"].number({0, 255});
}

void readEra(const Fields& in, Era& era)
{
    in.nameAndKey(era, "ERAS");
    // The count serves as the next free slot, so it must be 0 on entry: three names fill slots 0
    // to 2 and leave it at 3. The list's upper bound keeps the writes within kMaxResearcherNames.
    for (const Value& name : in["researchers"].list({1, Era::kMaxResearcherNames}))
        era.researcherNames[era.researcherNameCount++] = name.text(kNameSize);
}

void readWorldSize(const Fields& in, WorldSize& size)
{
    size.name = in["name"].text(kNameSize);
    // One number gives both sides, so each size is square. The range is checked first, then the
    // parity: 101 leaves a remainder of 1 and fails at the `side` value.
    size.width = size.height = in["side"].number({kMinMapSide, kMaxMapSide});
    if (size.width % 2 != 0)
        in["side"].fail("a map's side must be even");
    size.playerCount = in["players"].number({1, 16});
    size.startDistance = in["start_distance"].number({1, 32});
    size.optimalCityCount = in["optimal_cities"].number(kPositive);
    size.techRate = in["tech_rate"].number(kPositive);
}

void readExperience(const Fields& in, ExperienceLevel& level)
{
    level.name = in["name"].text(kNameSize);
    level.baseHitPoints = in["hit_points"].number({1, 20});
}

void readCultureLevel(const Fields& in, CultureLevel& level)
{
    level.name = in["name"].text(kLongNameSize);
    const auto ratio = in["ratio"].list({2, 2});
    // Reading the numerator in its own statement fixes the order, which C++ leaves open between
    // arguments of one call, so an error in the first number is reported before one in the second.
    // Both ranges start at 1, so neither side of the ratio can be zero.
    const int numerator = ratio[0].number({1, 10});
    level.setRatio(numerator, ratio[1].number({1, 10}));
    in.number("propaganda_chance", level.propagandaChance, kPercent);
    in.numbers("resistance", {&level.initialResistance, &level.continuedResistance}, kPercent);
}

void readMission(const Fields& in, EspionageMission& mission)
{
    in.nameAndKey(mission, "ESPN");
    mission.description = in["description"].text(kMissionDescriptionSize);
    // A word's position in kAgents is its bit: diplomat is bit 0 and spy bit 1, so a mission open
    // to both gets 1 + 2 = 3.
    in.flags("performed_by", mission.performedBy, words::kAgents);
}

} // namespace

void readGeneral(const Sources& sources, RuleSet& rules)
{
    const Fields general(sources.general);
    readCityRules(general, rules.rules);
    readUnitRules(general, sources.units, rules.rules);
    readDefences(general, rules.rules);
    rules.rules.defaultDifficulty = sources.difficulties.indexOf(general["default_difficulty"]);
    general.reference("money_good", rules.rules.defaultMoneyGood, sources.goods);

    // The number of entries was settled when Sources was built: 1 to 255 culture levels, and an
    // exact count for each of the other five kinds.
    readEach(sources.difficulties, rules.difficultyLevels, readDifficulty);
    readEach(sources.eras, rules.eras, readEra);
    readEach(sources.worldSizes, rules.worldSizes, readWorldSize);
    readEach(sources.experienceLevels, rules.experienceLevels, readExperience);
    readEach(sources.cultureLevels, rules.cultureLevels, readCultureLevel);
    readEach(sources.missions, rules.espionageMissions, readMission);
}

} // namespace rules_compiler
