/*
 * Checks how a computer nation picks what a city builds. A Survey is taken of the city and the
 * nation's forces, assessNeeds turns it into a wanted number per strategy, and unitValue and
 * improvementValue score the candidates; chooseProduction and produce are then tested by their
 * outcome. Scenarios grow within a test, so later expectations depend on the units, wars and
 * buildings set up before them. Expected values are written out term by term, so a changed weight
 * shows up as a failed sum.
 */
#include "ai/city/scoring.h"
#include "ai/city/survey.h"
#include "tests/ai/city/computer_city_game.h"

namespace ai {
namespace {

using core::ImprovementFlag;
using core::SmallWonderFlag;
using core::Strategy;
using core::WonderFlag;
using rules::Build;
using rules::City;
using testing::ElementsAre;

/// The rival has a capital of size 3 at the centre, one town, and no units but those that a test adds.
class CityBuildChoice : public ComputerCityGame {
protected:
    // Member initializers run before this body, so both cities below already exist here and a unit
    // that came with either is removed as well. Without the sweep the exact needs in the tests
    // would shift with whatever the fixture had placed.
    CityBuildChoice()
    {
        for (rules::Unit& unit : player(kRival).units())
            unit.remove();
    }

    // A new survey is taken per call, so units, wars and cities added since the last call are
    // seen.
    PerStrategy needs(const City& surveyed) { return assessNeeds(Survey(surveyed)); }
    int value(int improvement) { return improvementValue(Survey(city), improvement); }

    Build choose()
    {
        city.chooseProduction(false);
        return city.getProduction();
    }

    /// A defender that the city cannot build.
    int newVeteran()
    {
        const int type = newUnitType(1, 2, Strategy::Defence);
        // techCount() is one past the last technology index, so no nation can know it. The type
        // stays out of the choice while its units still count as defenders.
        typeOf(type).requiredTech = state.scenario.techCount();
        return type;
    }

    City& city = addCity(kRival, kCentre, 3);
    City& town = addCity(kRival, {12, 20});
};

// The rifleman is the stronger guard and even stands in the queue, yet the empty city takes the
// warrior at cost 1, drops the queue entry and leaves the random seed alone.
TEST_F(CityBuildChoice, ABareCityTakesTheCheapestGuardWithoutADraw)
{
    const int warrior = newUnitType(1, 1, Strategy::Offence);
    typeOf(warrior).cost = 1;
    const int rifleman = newUnitType(4, 6, Strategy::Defence);
    city.insertIntoBuildQueue(Build::unit(rifleman), -1, false);
    const std::uint32_t seed = state.game.seed;
    city.buildNeverRoles = {};
    city.chooseProduction(true);
    EXPECT_EQ(city.getProduction(), Build::unit(warrior));
    EXPECT_EQ(city.queueCount, 0);
    EXPECT_EQ(drawsSince(seed), 0);

    city.shieldsStored = 5;
    // This choice goes by score: the warrior answers the need for offence and the rifleman the one
    // for defence, two types at two draws each. The seed was read before the first choice, which
    // drew nothing, so the 4 belong to this one.
    EXPECT_EQ(choose(), Build::unit(rifleman));
    EXPECT_EQ(drawsSince(seed), 4) << "two draws for each type that is needed";
    EXPECT_EQ(city.shieldsStored, 5);
}

// Defence falls by one with each spearman, 3, 2, 1, while workers and settlers are held at 0 and
// then at 2 before the full 5 and 8 come through.
TEST_F(CityBuildChoice, NeedsFollowTheGarrison)
{
    const int spearman = newUnitType(1, 2, Strategy::Defence);
    const auto landNeeds = [&] {
        const PerStrategy need = needs(city);
        return std::array{need[Strategy::Offence], need[Strategy::Defence], need[Strategy::Terraform],
                          need[Strategy::Settle], need[Strategy::Leader]};
    };
    // Without defenders: two short, and one to scout with.
    EXPECT_THAT(landNeeds(), ElementsAre(1, 3, 0, 0, 0));
    // Workers (5) and settlers (8) are now wanted, but no more than the defenders.
    addUnit(kRival, spearman, kCentre);
    EXPECT_THAT(landNeeds(), ElementsAre(1, 2, 2, 2, 0));
    addUnit(kRival, spearman, kCentre);
    EXPECT_THAT(landNeeds(), ElementsAre(1, 1, 5, 8, 1));

    addCity(kThird, {30, 28});
    startWar(kRival, kThird);
    // War, an invaded continent and the enemy unit added next push offence from 1 to 5 and defence
    // back to 3. Workers and settlers drop to 0 although two defenders still stand in the city.
    player(kRival).continentPlan[city.continent()] = rules::ContinentPlan::Invaded;
    addUnit(kThird, spearman, {20, 26});
    EXPECT_THAT(landNeeds(), ElementsAre(5, 3, 0, 0, 1));
}

// Along a row one ring is two columns, so x 26 is three rings from the city and x 28 is four.
TEST_F(CityBuildChoice, AnEnemyNearIsAnyUnitOfAnEnemyWithinThreeRings)
{
    const int worker = newUnitType(0, 0, Strategy::Terraform);
    const int spearman = newUnitType(1, 2, Strategy::Defence);
    rules::Unit& stranger = addUnit(kThird, worker, {26, 20});
    EXPECT_FALSE(Survey(city).enemyNear) << "at peace";
    startWar(kRival, kThird);
    EXPECT_TRUE(Survey(city).enemyNear) << "an unarmed enemy three rings off";

    // The unit at three rings has to go first, or it would keep enemyNear true and hide that the
    // fourth ring is out of range.
    stranger.remove();
    addUnit(kThird, worker, {28, 20});
    EXPECT_FALSE(Survey(city).enemyNear) << "four rings off";
    // This one is armed and a single ring off, so it is the owner that keeps it from counting.
    addUnit(core::kBarbarians, spearman, {22, 20});
    EXPECT_FALSE(Survey(city).enemyNear) << "barbarians do not count";
}

TEST_F(CityBuildChoice, OnlyAPortOnTheOceanWantsShips)
{
    const int veteran = newVeteran();
    City& port = addCity(kRival, {4, 28});
    addUnits(2, kRival, veteran, port.pos());
    addUnits(2, kRival, veteran, kCentre);
    const int galley = newUnitType(1, 1, Strategy::NavalTransport);
    typeOf(galley).unitClass = core::UnitClass::Sea;
    EXPECT_EQ(needs(city)[Strategy::NavalTransport], 0);
    EXPECT_EQ(Survey(city).waterSize, 0);
    // Attackers stand in for the defenders that cannot be built: 3 / 2 + 3 + 1 is the ceiling of the 6.
    EXPECT_EQ(needs(port)[Strategy::NavalTransport], 5);
    // One transport already afloat brings the 5 down to 2, so the need falls by more than the
    // single ship.
    addUnit(kRival, galley, {2, 28});
    EXPECT_EQ(needs(port)[Strategy::NavalTransport], 2);
}

// A memo lets the surveys of one round share their counts. Units stand in cities, in the open and
// at sea to fill the separate tallies, and a survey made with the memo must equal one made without
// it.
TEST_F(CityBuildChoice, SurveysThatShareARoundCountTheForcesAsASurveyAlone)
{
    const int spearman = newUnitType(1, 2, Strategy::Defence);
    const int catapult = newUnitType(4, 1, Strategy::Artillery);
    const int flak = newUnitType(0, 2, Strategy::AirDefence);
    const int galley = newUnitType(1, 1, Strategy::NavalTransport);
    typeOf(galley).unitClass = core::UnitClass::Sea;
    City& port = addCity(kRival, {4, 28});
    for (const auto& [type, pos] : {std::pair{spearman, kCentre},
                                    {spearman, core::TilePos{22, 22}},
                                    {catapult, core::TilePos{22, 22}},
                                    {flak, core::TilePos{14, 24}},
                                    {flak, port.pos()},
                                    {catapult, town.pos()},
                                    {galley, core::TilePos{2, 28}}})
        addUnit(kRival, type, pos);
    // A ship in production counts like one afloat, so it is set before the memo is made; the memo
    // then cannot hold a count from before the order.
    port.setProduction(Build::unit(galley), false);

    SurveyMemo memo(player(kRival));
    // The same memo serves the three cities in turn, so a count that belongs to one city but was
    // kept for the next would show up here.
    for (const City* surveyed : {&city, &town, &port}) {
        const Forces alone = Survey(*surveyed).forces;
        const Forces shared = Survey(*surveyed, &memo).forces;
        for (const Strategy strategy : core::kStrategies) {
            EXPECT_EQ(shared.here[strategy], alone.here[strategy]);
            EXPECT_EQ(shared.land[strategy], alone.land[strategy]);
            EXPECT_EQ(shared.sea[strategy], alone.sea[strategy]);
            EXPECT_EQ(shared.all[strategy], alone.all[strategy]);
        }
        EXPECT_EQ(std::tuple(shared.fieldDefenders, shared.fieldArtillery, shared.fieldAirDefence),
                  std::tuple(alone.fieldDefenders, alone.fieldArtillery, alone.fieldAirDefence));
    }
    // Two equal results could both be wrong, so two tallies are also checked against known
    // numbers. The flak at {14, 24} must not be counted as being in the port.
    const Forces atPort = Survey(port, &memo).forces;
    EXPECT_EQ(atPort.sea[Strategy::NavalTransport], 2) << "the galley at sea and the one in production";
    EXPECT_EQ(atPort.here[Strategy::AirDefence], 1);
}

// Merit is summed per strategy, multiplied by the need for that strategy and added up over the
// strategies that a type serves. The knight has 16 for offence, wanted twice, and 16 for defence,
// wanted once: 32 + 16 = 48.
TEST_F(CityBuildChoice, AUnitIsWorthItsMeritTimesTheNeed)
{
    const int knight = newUnitType(4, 3, {Strategy::Offence, Strategy::Defence});
    const int pikeman = newUnitType(1, 4, Strategy::Defence);
    const int submarine = newUnitType(8, 4, Strategy::NavalPower);
    const int bomber = newUnitType(0, 2, Strategy::AirBombard);
    typeOf(knight).moves = 2;
    typeOf(knight).zoneOfControl = true;
    typeOf(submarine).abilities = {core::Ability::Submarine, core::Ability::SinksInOcean};
    typeOf(bomber).bombardStrength = 8;
    typeOf(bomber).operationalRange = 6;
    typeOf(bomber).rateOfFire = 3;

    const Survey survey(city);
    // Needs are set by hand instead of through assessNeeds, so the city's garrison has no part in
    // the expected sums.
    PerStrategy need;
    need[Strategy::Offence] = 2;
    need[Strategy::Defence] = need[Strategy::NavalPower] = need[Strategy::AirBombard] = 1;
    EXPECT_EQ(unitValue(survey, need, knight), 2 * (5 + 1 + 7 + 2 + 1) + (6 + 5 + 2 + 2 + 1));
    EXPECT_EQ(unitValue(survey, need, pikeman), 6 + 7 + 0 + 1);
    EXPECT_EQ(unitValue(survey, need, submarine), (3 + 4) + (4 + 1 + 9 + 1));
    EXPECT_EQ(unitValue(survey, need, bomber), (6 + 3) + (5 + 1 + 6 + 3));
    // A negative need gives 0 and not -14: a surplus of defenders makes the type worthless, not a
    // loss.
    need[Strategy::Defence] = -1;
    EXPECT_EQ(unitValue(survey, need, pikeman), 0);
}

TEST_F(CityBuildChoice, AnImprovementIsWorthTheSumOfItsEffects)
{
    // The gold is fixed first, so the worth of TreasuryInterest does not hang on the sum that the
    // fixture starts with.
    player(kRival).setGold(200);
    EXPECT_EQ(value(newImprovement(ImprovementFlag::VeteranGroundUnits)), 1 + 16 * 2);
    EXPECT_EQ(value(newImprovement(ImprovementFlag::DoublesGrowthRate)), 4);
    // A drawback is subtracted: the tax bonus gives 2 and the danger of a meltdown takes 1 away.
    EXPECT_EQ(value(newImprovement({ImprovementFlag::TaxBonus, ImprovementFlag::CanMeltDown})), 2 - 1);
    EXPECT_EQ(value(newImprovement({ImprovementFlag::AllowsWaterTrade, ImprovementFlag::AllowsAirTrade})), 16);
    EXPECT_EQ(value(newWonder({WonderFlag::SafeSeaTravel, WonderFlag::ExtraTrade})), 32 + 3);
    EXPECT_EQ(value(newSmallWonder(SmallWonderFlag::TreasuryInterest)), 60);
    // Valued for the town, not for the capital that value() surveys: 8 * 4 + 32 = 64.
    EXPECT_EQ(improvementValue(Survey(town), newSmallWonder(SmallWonderFlag::ReducesCorruption)), 8 * (6 - 2) + 32);

    const int temple = newImprovement();
    building(temple).culture = 2;
    building(temple).happy = 1;
    EXPECT_EQ(value(temple), 18);
    // One entertainer in the city raises the same temple from 18 to 26.
    city.makeSpecialists(1, false, kEntertainer);
    EXPECT_EQ(value(temple), 26);
    // The temple stands in the town, not in the surveyed city, and still gives the oracle
    // something to double: 8 + 16 = 24.
    town.setImprovement(temple, true);
    const int oracle = newWonder();
    building(oracle).doublesHappinessOf = temple;
    building(oracle).happyAll = 1;
    EXPECT_EQ(value(oracle), 8 + 8 * 2);
}

// Without a defender the temple's culture does not help it: the two improvements tie and the one
// created later wins. The cart then beats both, and once the veteran has arrived the temple's
// worth decides.
TEST_F(CityBuildChoice, ImprovementsWaitForADefenderAndTiesGoToTheLast)
{
    const int temple = newImprovement();
    building(temple).culture = 2;
    const int useless = newImprovement();
    EXPECT_EQ(choose(), Build::improvement(useless));
    const int cart = newUnitType(0, 0);
    EXPECT_EQ(choose(), Build::unit(cart));
    addUnit(kRival, newVeteran(), kCentre);
    EXPECT_EQ(choose(), Build::improvement(temple));
}

// The wonder has twice the temple's culture and wins while nothing speaks against it. The
// following steps bring in one reason to exclude it at a time and clear the one before, so the
// temple's win can be put down to that reason.
TEST_F(CityBuildChoice, TheGovernorsWishesAndComingObsolescenceRuleBuildsOut)
{
    addUnits(2, kRival, newVeteran(), kCentre);
    const int temple = newImprovement();
    const int wonder = newWonder();
    building(temple).culture = 3;
    building(wonder).culture = 6;
    city.governorFlags = {};
    city.buildNeverRoles = city.buildOftenRoles = {};
    EXPECT_EQ(choose(), Build::improvement(wonder));

    city.governorFlags = core::GovernorFlag::NoWonders;
    EXPECT_EQ(choose(), Build::improvement(temple));
    city.governorFlags = {};
    city.buildNeverRoles = core::BuildPreference::Culture;
    state.game.improvementRoles[0][wonder] = city.buildNeverRoles.bits();
    // All ones share the Culture bit with the wish as well, yet the temple has to stay in the
    // running: this word must not be matched like an ordinary set of roles.
    state.game.improvementRoles[0][temple] = ~0U;
    EXPECT_EQ(choose(), Build::improvement(temple));
    city.buildNeverRoles = {};
    // The wonder would become obsolete with the very technology that the nation would research
    // next, which rules it out before that research is done.
    building(wonder).obsoleteBy = player(kRival).chooseResearch(false);
    EXPECT_EQ(choose(), Build::improvement(temple));
}

TEST_F(CityBuildChoice, ALostWonderPassesDownTheCitiesAndTheLastTakesItsCostliestBuild)
{
    const Build lost = Build::improvement(newWonder());
    const Build other = Build::improvement(newWonder());
    building(other.item).cost = 20;
    newImprovement();
    const int unit = newUnitType(1, 1);
    city.setProduction(lost, false);
    town.setProduction(other, false);
    // The city has one shield more than the town, and it is the city that ends up with the wonder
    // both could build.
    city.shieldsStored = 30;
    town.shieldsStored = 29;
    state.game.setWonderBuilt(lost.item, true);

    // This single call settles both cities. The city's wonder is gone, so it takes over the
    // town's, and the town falls back to its costliest build without a call of its own.
    city.produce();
    EXPECT_EQ(city.getProduction(), other);
    EXPECT_EQ(town.getProduction(), Build::unit(unit)) << "a unit wins over an improvement of the same cost";
}

TEST_F(CityBuildChoice, APlantIsSoldOnceAWonderProvidesAsGoodAOne)
{
    const int coal = newImprovement(ImprovementFlag::ReplacesAll);
    const int hydro = newImprovement(ImprovementFlag::ReplacesAll);
    const int dam = newWonder();
    building(coal).production = 3;
    building(coal).pollution = building(hydro).production = 2;
    // The dam is no plant itself; it provides the hydro plant to the cities on its continent. The
    // comparison is therefore between coal and hydro, 3 against 2 in production, and the coal
    // plant is kept.
    building(dam).gainOnContinent = hydro;
    city.setImprovement(coal, true);
    town.setImprovement(dam, true);
    city.sellSupersededImprovements();
    EXPECT_TRUE(city.hasImprovement(coal, false));

    // Equal production is enough: at 3 against 3 the city's own plant is sold.
    building(hydro).production = 3;
    city.sellSupersededImprovements();
    EXPECT_FALSE(city.hasImprovement(coal, false));
}

} // namespace
} // namespace ai
