/*
 * Asks a player what it may build and what that costs: improvements, wonders, spaceship parts,
 * units and worker jobs. Each test blanks or edits a scenario entry so that a single condition
 * decides, sees the permission refused, meets the condition and sees it granted, or the other way
 * round. The fixture's one human city carries production and finished buildings. Shared counters,
 * options and technologies stay changed within a test, so the order of its steps matters.
 */
#include "tests/rules/support/tiny_game.h"

#include <functional>

namespace rules {
namespace {

using core::CharacterFlag;
using core::Job;
using core::SmallWonderFlag;

class Permissions : public TinyGame {
protected:
    /// An improvement that needs nothing and does nothing, for the test to shape.
    core::Building& blank(int index) { return state.scenario.buildings[index] = {}; }

    // Serves as an index into the buildings and, in one test, into the unit types.
    static constexpr int kThing = 10;
    static constexpr int kOther = 11;
    Leader& human = player(kHuman);
    // Founded before each test body, so the human starts with exactly one city.
    City& city = addCity(kHuman, kCentre);
    // Refers to the entry for the size of the world in play, so that a test can move the
    // threshold.
    int& optimalCities = state.scenario.worldSizes[state.world.characteristics.worldSize].optimalCityCount;
};

TEST_F(Permissions, ATraitHalvesTheCostOfOrdinaryImprovementsOfItsKind)
{
    core::Building& building = blank(kThing);
    // Costs are stored in tens: 6 here is 60 to the player.
    building.cost = 6;
    building.characterFlags = {CharacterFlag::Religious, CharacterFlag::Commercial};
    core::Race& race = state.scenario.races[human.raceId];

    race.traitFlags = core::Trait::Religious;
    EXPECT_EQ(human.improvementCost(kThing), 60) << "traits are not in force";
    state.game.ruleOptions = RuleOption::RaceAbilities;
    EXPECT_EQ(human.improvementCost(kThing), 30);
    building.characterFlags.set(CharacterFlag::Wonder);
    EXPECT_EQ(human.improvementCost(kThing), 60);
    // With the wonder flag gone, only the trait differs from the halved case. The commercial trait
    // gives no discount, although the building has that character too.
    building.characterFlags.clear(CharacterFlag::Wonder);
    race.traitFlags = core::Trait::Commercial;
    EXPECT_EQ(human.improvementCost(kThing), 60);
}

TEST_F(Permissions, ComputerPlayersPayByTheDifficulty)
{
    state.scenario.unitTypes[0].cost = 3;
    // A cost of 3 is 30 for the human throughout. The rival pays double on difficulty 0, the same
    // on 2 and 60 percent on 5, and 9 is treated like 5.
    for (const auto& [difficulty, cost] : {std::pair{0, 60}, {2, 30}, {5, 18}, {9, 18}}) {
        state.game.difficulty = difficulty;
        EXPECT_EQ(player(kRival).unitCost(0), cost);
        EXPECT_EQ(human.unitCost(0), 30);
    }
}

TEST_F(Permissions, TheCityThresholdFollowsLevelAndGovernment)
{
    using core::Corruption;
    // The cases start from this figure: under rampant corruption level 4 halves it to 8, while a
    // nuisance raises it to 17 on level 0.
    optimalCities = 16;
    const struct {
        Corruption corruption;
        int level, cities;
    } cases[] = {{Corruption::Rampant, 0, 16},
                 {Corruption::Rampant, 4, 8},
                 {Corruption::Nuisance, 0, 17},
                 {Corruption::Communal, 1, 15}};
    for (const auto& [corruption, level, cities] : cases) {
        state.scenario.governments[human.governmentId].corruption = corruption;
        // The player's own level counts here, not the game's difficulty.
        human.level = level;
        EXPECT_EQ(human.cityCountThreshold(), cities);
    }
}

TEST_F(Permissions, EachConditionOfAnImprovementIsTested)
{
    using Building = core::Building;
    const auto small = [](Building& building, SmallWonderFlag effect) {
        building.characterFlags = CharacterFlag::SmallWonder;
        building.smallWonderFlags = effect;
    };
    const struct {
        const char* what;
        // Makes the blank improvement, or in the last case the player, fail one condition; satisfy
        // then meets that condition alone.
        std::function<void(Building&)> demand;
        std::function<void()> satisfy;
    } cases[] = {
        {"technology", [](Building& b) { b.requiredTech = 5; }, [&] { human.grantTech(5); }},
        {"government", [](Building& b) { b.requiredGovernment = 3; }, [&] { human.governmentId = 3; }},
        {"other buildings",
         [](Building& b) {
             b.requiredBuilding = kOther;
             // Met by setting the player's counter to 2; no such building has to stand.
             b.requiredBuildingCount = 2;
         },
         [&] { human.citiesWithImprovement[kOther] = 2; }},
        {"vote",
         [](Building& b) {
             b.characterFlags = CharacterFlag::Wonder;
             b.wonderFlags = core::WonderFlag::AllowsDiplomaticVictory;
         },
         [&] { state.game.ruleOptions = RuleOption::DiplomaticVictory; }},
        {"victorious army", [&](Building& b) { small(b, SmallWonderFlag::ArmiesWithoutLeader); },
         [&] { human.status.set(PlayerStatus::VictoriousArmy); }},
        {"three armies", [&](Building& b) { small(b, SmallWonderFlag::LargerArmies); }, [&] { human.armyCount = 3; }},
        {"enough cities", [&](Building& b) { small(b, SmallWonderFlag::ReducesCorruption); },
         [&] { optimalCities = 3; }},
        {"mobilised", [&](Building&) { human.mobilized = 1; },
         [&] { state.scenario.buildings[kThing].characterFlags = CharacterFlag::Militaristic; }},
    };
    // What one case satisfies stays in force for the next, so a new case must demand something
    // that is not yet met. Mobilisation comes last because it is never lifted and would block the
    // plain improvements of the other cases.
    for (const auto& [what, demand, satisfy] : cases) {
        // Blanking comes first and drops the demand of the case before.
        demand(blank(kThing));
        EXPECT_FALSE(human.canBuildImprovement(kThing, true)) << what;
        satisfy();
        EXPECT_TRUE(human.canBuildImprovement(kThing, true)) << what;
    }
}

TEST_F(Permissions, AWonderIsBuiltOnceAndGrantsItsImprovementUntilObsolete)
{
    blank(kOther);
    core::Building& wonder = blank(kThing);
    wonder.characterFlags = CharacterFlag::Wonder;
    wonder.wonderFlags = core::WonderFlag::DoublesResearch;
    wonder.gainInEveryCity = kOther;
    wonder.gainOnContinent = 12;
    wonder.obsoleteBy = 5;

    // With true as the second argument, work already under way in a city counts against a further
    // order; with false it does not, so the city can carry on with its own.
    city.setProduction(Build::improvement(kThing), false);
    EXPECT_FALSE(human.canBuildImprovement(kThing, true));
    EXPECT_TRUE(human.canBuildImprovement(kThing, false));

    city.setImprovement(kThing, true);
    // The wonder stands in the world now, which bars the rival as well.
    EXPECT_FALSE(player(kRival).canBuildImprovement(kThing, false));
    // Already granted by the wonder in every city, so there is nothing to build.
    EXPECT_FALSE(human.canBuildImprovement(kOther, false));
    EXPECT_TRUE(human.hasContinentImprovement(12, city.continent()));
    EXPECT_FALSE(human.hasContinentImprovement(12, city.continent() + 1));
    EXPECT_FALSE(human.hasContinentImprovement(kOther, city.continent())) << "granted to the whole empire";
    // Given a city, the count takes in only the wonders of that city. The second city therefore
    // yields 0, although its owner has the effect.
    EXPECT_EQ(human.countWondersWithEffect(core::WonderFlag::DoublesResearch, &city), 1);
    EXPECT_EQ(human.countWondersWithEffect(core::WonderFlag::DoublesResearch, &addCity(kHuman, {10, 10})), 0);
    EXPECT_EQ(player(kRival).countWondersWithEffect(core::WonderFlag::DoublesResearch), 0);

    // Obsolescence ends the granted improvement and the effect, but the wonder remains owned.
    human.grantTech(5);
    EXPECT_TRUE(human.canBuildImprovement(kOther, false));
    EXPECT_EQ(human.countWondersWithEffect(core::WonderFlag::DoublesResearch), 0);
    EXPECT_TRUE(human.ownsWonder(kThing));
}

TEST_F(Permissions, NoMoreSpaceshipPartsArePlannedThanTheShipNeeds)
{
    // Makes it a part of kind 0, of which the ship needs two.
    blank(kThing).spaceshipPart = 0;
    state.scenario.rules.spaceshipPartCounts[0] = 2;
    state.game.ruleOptions = RuleOption::SpaceRaceVictory;
    // Refused until the Moon Programme stands, even with the race for space switched on.
    EXPECT_FALSE(human.canBuildImprovement(kThing, false));
    city.setImprovement(improvement("Moon Programme"), true);

    city.setProduction(Build::improvement(kThing), false);
    // None built and one under way is less than two, so another may be planned.
    EXPECT_TRUE(human.canBuildImprovement(kThing, true));
    human.spaceshipParts[0] = 1;
    // One built and one under way make two. Without counting the work under way, only one is there
    // and the order is allowed.
    EXPECT_FALSE(human.canBuildImprovement(kThing, true));
    EXPECT_TRUE(human.canBuildImprovement(kThing, false));
    human.spaceshipParts[0] = 2;
    EXPECT_FALSE(human.canBuildImprovement(kThing, false));
}

TEST_F(Permissions, SpecialUnitTypesHaveConditionsOfTheirOwn)
{
    core::UnitType& type = state.scenario.unitTypes[kThing] = {};
    type.abilities = core::Ability::StartsGoldenAge;
    // One bit per race: the human's is set, the rival's is not.
    type.availableTo = 1U << human.raceId;
    // A unit that starts a golden age needs the race abilities option.
    EXPECT_FALSE(human.canBuildUnit(kThing));
    state.game.ruleOptions = RuleOption::RaceAbilities;
    EXPECT_TRUE(human.canBuildUnit(kThing));
    EXPECT_FALSE(player(kRival).canBuildUnit(kThing));

    type.abilities = core::Ability::Army;
    // One city allows one army, and the one added below uses up that allowance.
    state.scenario.rules.citiesPerArmy = 1;
    EXPECT_TRUE(human.canBuildUnit(kThing));
    addUnit(kHuman, kThing, kCentre);
    EXPECT_FALSE(human.canBuildUnit(kThing));

    type.abilities = core::Ability::NuclearWeapon;
    EXPECT_FALSE(human.canBuildUnit(kThing));
    // The project may stand in anybody's city; here it is the rival's that opens nuclear weapons
    // to the human.
    addCity(kRival, {10, 10}).setImprovement(improvement("Atomic Project"), true);
    EXPECT_TRUE(human.canBuildUnit(kThing));

    // The type that battles create cannot be ordered in a city.
    EXPECT_FALSE(human.canBuildUnit(state.scenario.rules.battleCreatedUnit));
}

TEST_F(Permissions, WorkerJobsNeedTheRightGround)
{
    const core::TilePos field{22, 20};
    // Takes technology out of the question, so that the ground decides. In both this field and the
    // goods, -1 means that nothing is required.
    for (core::WorkerJob& job : state.scenario.workerJobs)
        job.requiredTech = -1;
    state.scenario.workerJobs[static_cast<int>(Job::Railroad)].requiredGoods = {-1, -1};

    EXPECT_FALSE(human.canTerraformTile(Job::Mine, kCentre));
    EXPECT_FALSE(human.canTerraformTile(Job::Road, {2, 2}));
    EXPECT_FALSE(human.canTerraformTile(Job::ClearForest, field));
    EXPECT_FALSE(human.canTerraformTile(Job::ClearPollution, field));
    // A railroad needs a road first, and is allowed once the road is laid below.
    EXPECT_FALSE(human.canTerraformTile(Job::Railroad, field));
    EXPECT_TRUE(human.canTerraformTile(Job::Road, field));
    tile(field).setFlags(core::TileFlag::Road);
    EXPECT_FALSE(human.canTerraformTile(Job::Road, field));
    EXPECT_TRUE(human.canTerraformTile(Job::Railroad, field));
    // The human has no coal, so one missing good is enough to refuse.
    state.scenario.workerJobs[static_cast<int>(Job::Railroad)].requiredGoods[1] = good("Coal");
    EXPECT_FALSE(human.canTerraformTile(Job::Railroad, field));

    // The field has no water, and the technology granted below does away with that need.
    EXPECT_FALSE(human.canTerraformTile(Job::Irrigation, field));
    state.scenario.techs[5].flags = core::TechFlag::IrrigationWithoutWater;
    human.grantTech(5);
    EXPECT_TRUE(human.canTerraformTile(Job::Irrigation, field));

    // Irrigation would replace the mine. With true as the last argument the player is asked first,
    // with the name of the job that would be lost, and the answer decides: 0 refuses, 1 allows.
    tile(field).setFlags(core::TileFlag::Mine);
    ports.answers["MIMIMI"] = 0;
    EXPECT_FALSE(human.canTerraformTile(Job::Irrigation, field, true));
    EXPECT_THAT(ports.textsOf("MIMIMI"), testing::ElementsAre(state.scenario.workerJob(Job::Mine).name));
    ports.answers["MIMIMI"] = 1;
    EXPECT_TRUE(human.canTerraformTile(Job::Irrigation, field, true));
}

} // namespace
} // namespace rules
