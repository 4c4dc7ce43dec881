/*
 * Checks what computer players do with units and cities: the order in which units move, upgrades,
 * disbanding, the choice of cities to attack or raze, and the missions of agents. Movement and
 * upgrades are read from the log of LoggingUnit, because its overrides only note the request. The
 * other tests compare the chosen city, unit or plan after changing one circumstance at a time. The
 * fixtures at the end found their cities as members, so these exist before the test body starts.
 */
#include "tests/ai/player/computer_player_game.h"

namespace ai {
namespace {

using core::Strategy;
using rules::City;
using rules::ContinentPlan;
using rules::Unit;
using rules::UnitOrder;

using Forces = ComputerPlayerGame;

TEST_F(Forces, UnitsAreOfferedEachRoundWhileTheyHaveMovesAndWorkersComeLast)
{
    struct Case {
        int owner;
        UnitOrder order;
        bool automated;
        // Digits are the rounds in which the unit was asked to move, and "turn" is a call of
        // takeTurn(). For job orders a bar separates the two calls of moveUnits().
        std::string log;
    };
    const Case cases[] = {
        {kRival, UnitOrder::None, false, "0 1 2 "},  {kRival, UnitOrder::Fortified, false, "0 1 2 "},
        {kRival, UnitOrder::Road, false, "| turn "}, {kHuman, UnitOrder::None, false, ""},
        {kHuman, UnitOrder::Fortified, false, ""},   {kHuman, UnitOrder::Fortified, true, "0 1 2 "},
        {kHuman, UnitOrder::GoTo, false, "0 1 2 "},  {kHuman, UnitOrder::Mine, false, "| turn "},
    };
    // The log ends at round 2, where LoggingUnit skips its turn and has no moves left for another
    // round.
    const int type = newUnitType(1, 1);
    for (const auto& [owner, order, automated, expected] : cases) {
        Unit& unit = addUnit(owner, type, kCentre);
        unit.setOrder(order);
        unit.automated = automated;
        std::string& log = LoggingUnit::logOf(unit);
        player(owner).moveUnits(0);
        // Written between the two phases, so "| turn " proves that a worker did nothing in phase 0
        // and took its turn in phase 1. This holds for the human's workers too.
        log += isJobOrder(order) ? "| " : "";
        player(owner).moveUnits(1);
        EXPECT_EQ(log, expected);
        // The unit has to go, or it would be moved again along with the unit of the next case.
        unit.remove();
    }
}

TEST_F(Forces, DefendersAreAlwaysUpgradedAndOthersOnlyFromSpareGold)
{
    addCity(kRival, kCentre);
    Unit& attacker = addUnit(kRival, newUnitType(1, 1, Strategy::Offence), kCentre);
    Unit& defender = addUnit(kRival, newUnitType(1, 1, Strategy::Defence), kCentre);
    // The attacker is upgraded only at 17 gold, so its log has one entry; the defender is upgraded
    // at 16 as well and has two.
    for (const int gold : {16, 17}) {
        rival().setGold(gold);
        rival().reviewUnits();
    }
    EXPECT_EQ(LoggingUnit::logOf(attacker), "upgrade ");
    EXPECT_EQ(LoggingUnit::logOf(defender), "upgrade upgrade ");
    EXPECT_TRUE(rival().status.has(rules::PlayerStatus::CitySiteRemains));
}

TEST_F(Forces, AHumansTravellersStopNearForeignTroopsAsThePlayerPrefers)
{
    const int soldier = newUnitType(1, 1);
    // Near enough to stop a civilian at kCentre, but too far off to concern the soldier there.
    addUnit(kRival, soldier, {24, 20});
    Unit& guard = addUnit(kHuman, soldier, kCentre);
    Unit& civilian = addUnit(kHuman, newUnitType(0, 0), kCentre);
    addUnit(kHuman, soldier, {26, 20});
    guard.setOrder(UnitOrder::GoTo);
    civilian.setOrder(UnitOrder::GoTo);
    // The rival is not at war with the human, so stopping for enemies leaves the journey alone.
    // The assignment further down replaces this preference and does not add to it.
    state.game.preferences = rules::Preference::CancelOrdersForEnemies;
    player(kHuman).reviewUnits();
    EXPECT_EQ(civilian.order, UnitOrder::GoTo);
    state.game.preferences = rules::Preference::CancelOrdersForFriends;
    player(kHuman).reviewUnits();
    EXPECT_EQ(civilian.order, UnitOrder::None);
    EXPECT_EQ(guard.order, UnitOrder::GoTo) << "a soldier minds only its neighbours";
}

TEST_F(Forces, TheLeastNeededUnitIsGivenUp)
{
    // A population cost keeps the units that the rival starts with out of the choice, so at first
    // there is nobody to give up.
    for (Unit& unit : rival().units())
        typeOf(unit.type).populationCost = 1;
    EXPECT_EQ(rival().chooseUnitToDisband(), nullptr);
    const int attackerType = newUnitType(1, 1, Strategy::Offence);
    Unit& veteran = addUnit(kRival, attackerType, kCentre);
    veteran.experience = core::Experience::Veteran;
    EXPECT_EQ(rival().chooseUnitToDisband(), &veteran) << "although there is no city to measure from";

    addCity(kRival, kCentre);
    addUnit(kRival, newUnitType(1, 1, Strategy::Defence), kCentre);
    EXPECT_EQ(rival().chooseUnitToDisband(), &veteran);
    // An attacker without the veteran's experience goes first, and of two equal ones at the same
    // place the one added earlier.
    Unit& atHome = addUnit(kRival, attackerType, kCentre);
    addUnit(kRival, attackerType, kCentre);
    EXPECT_EQ(rival().chooseUnitToDisband(), &atHome);
    // Far from the rival's only city, it is given up before the two at home.
    Unit& abroad = addUnit(kRival, attackerType, kNearby);
    EXPECT_EQ(rival().chooseUnitToDisband(), &abroad);
    Unit& gun = addUnit(kRival, newUnitType(0, 0, Strategy::Artillery), kCentre);
    // Of foreign nationality the gun is passed over; once it counts as the rival's own, it is the
    // one removed below.
    gun.nationality = player(kThird).raceId;
    EXPECT_EQ(rival().chooseUnitToDisband(), &abroad);
    gun.nationality = rival().raceId;

    // Sets up a shortage: costly research, an empty treasury and a loss of 1 a turn. A draw of 0
    // out of 4 then makes the review give up a unit.
    rival().researching = newTech(-1, 1000);
    rival().taxRate = 6;
    rival().scienceRate = 4;
    setIncome(kRival, -1);
    arrangeDraws({{4, 0}});
    rival().reviewUnits();
    EXPECT_TRUE(gun.isRemoved());
}

TEST_F(Forces, TheBestLandUnitIsOneThatThePlayerHas)
{
    const int sturdy = newUnitType(1, 3);
    const int swift = newUnitType(2, 1);
    typeOf(swift).moves = 2;
    // The strongest type of all, but no unit of it exists, so it must not be chosen.
    newUnitType(9, 9);
    EXPECT_EQ(rival().bestLandUnitType(), core::kNone);
    addUnit(kRival, sturdy, kCentre);
    addUnit(kRival, swift, kCentre);
    EXPECT_EQ(rival().bestLandUnitType(), swift);
}

TEST_F(Forces, TheTargetIsTheWeakestCityUntilThereAreTroopsNearAnother)
{
    const int soldier = newUnitType(2, 1, Strategy::Offence);
    const City& strong = addCity(kThird, kCentre);
    const City& weak = addCity(kThird, {10, 30});
    // Two defenders in the strong city and one in the weak.
    for (const core::TilePos post : {kCentre, kCentre, weak.pos()})
        addUnit(kThird, soldier, post);
    const int land = strong.continent();
    rival().planContinentTargets();
    EXPECT_EQ(rival().continentTarget[land], -1);

    // The flag is enough for planning; war has not been declared yet.
    rival().relationFlags[kThird].set(rules::RelationFlag::WarTarget);
    rival().planContinentTargets();
    EXPECT_EQ(rival().continentTarget[land], weak.id);
    EXPECT_EQ(rival().continentPlan[land], ContinentPlan::Invasion);

    // Troops close to the strong city outweigh its second defender, while the enemy soldier beside
    // the new city adds Invaded to the plan.
    addUnit(kRival, soldier, {22, 20});
    addCity(kRival, {30, 20});
    addUnit(kThird, soldier, {32, 20});
    // declareWar() renews the plans itself, as there is no separate call before the next checks.
    rival().declareWar(kThird);
    EXPECT_EQ(rival().continentTarget[land], strong.id);
    EXPECT_EQ(rival().continentPlan[land], base::Flags({ContinentPlan::Attack, ContinentPlan::Invaded}));

    // The position is overwritten with the city's own tile, which gives the distance of 0 that the
    // message speaks of.
    addUnit(kRival, soldier, {12, 30}).pos = weak.pos();
    rival().planContinentTargets();
    EXPECT_EQ(rival().continentTarget[land], weak.id) << "no division by a distance of 0";
}

TEST_F(Forces, PlayersThatPlanTogetherEachWeighOnlyTheDefendersThatTheyCanSee)
{
    const int guard = newUnitType(1, 3);
    // The ability hides the stronger guard from a player without special sight. The rival
    // therefore takes the hidden city for undefended, while the human sees 3 against 2 and prefers
    // the open one.
    typeOf(guard).abilities.set(core::Ability::Submarine);
    const int militia = newUnitType(1, 2);
    const City& hidden = addCity(kThird, kCentre);
    const City& open = addCity(kThird, {10, 30});
    addUnit(kThird, guard, hidden.pos());
    addUnit(kThird, militia, open.pos());
    for (const int foe : {kHuman, kRival})
        startWar(foe, kThird);
    player(kHuman).relationFlags[kThird].set(rules::RelationFlag::SeesAllUnits);

    // One call plans for all players, so what is worked out about defenders for one must not be
    // reused for another.
    state.strategist().planContinentTargets(state);
    const int land = hidden.continent();
    EXPECT_EQ(player(kHuman).continentTarget[land], open.id);
    EXPECT_EQ(rival().continentTarget[land], hidden.id);
}

class Conquests : public ComputerPlayerGame {
protected:
    // Writes the count directly, half as much again as the threshold: a threshold of 8 gives 12.
    // No cities are founded for it.
    void wantNoMoreCities() { rival().cityCount = rival().cityCountThreshold() * 3 / 2; }

    City& home = addCity(kRival, {12, 12});
    City& city = addCity(kThird, kCentre, 6);
};

TEST_F(Conquests, AFullEmpireRazesWhatHasNothingToOffer)
{
    wantNoMoreCities();
    EXPECT_FALSE(rival().considerRazingCity(city)) << "a nation's last city";
    // With a second city left to the third nation, this one is no longer its last and may be
    // razed.
    addCity(kThird, {28, 28});
    EXPECT_TRUE(rival().considerRazingCity(city));
    EXPECT_FALSE(rival().wouldKeepCity(city));

    // A resource on a tile within the city's reach is reason enough to spare it.
    workTile(city, 20).setResource(good("Iron"));
    EXPECT_FALSE(rival().considerRazingCity(city));
    workTile(city, 20).setResource(core::kNone);
    // Five of the rival's people beside the first 6 make the city worth keeping but do not yet
    // prevent razing. The sixth, which makes them half of 12, does.
    city.addCitizens(5, rival().raceId);
    EXPECT_TRUE(rival().wouldKeepCity(city));
    EXPECT_TRUE(rival().considerRazingCity(city));
    city.addCitizens(1, rival().raceId);
    EXPECT_FALSE(rival().considerRazingCity(city));
}

TEST_F(Conquests, AnObsoleteWonderOrAStrongCultureDoomsACity)
{
    addCity(kThird, {28, 28});
    EXPECT_FALSE(rival().considerRazingCity(city));
    // Some culture leaves the matter to two draws out of 11: 3 and 4 spare the city, 3 and 3 doom
    // it.
    city.cultureByPlayer[kThird] = 1;
    arrangeDraws({{11, 3}, {11, 4}});
    EXPECT_FALSE(rival().considerRazingCity(city));
    arrangeDraws({{11, 3}, {11, 3}});
    EXPECT_TRUE(rival().considerRazingCity(city));
    // The city now accounts for the whole culture of its nation, and it is razed without any draw.
    player(kThird).culture.accumulated = 1;
    EXPECT_EQ(drawsOf([&] { EXPECT_TRUE(rival().considerRazingCity(city)); }), 0);

    const int wonder = newWonder();
    // A wonder in use saves even a city of such culture. Once its technology is known to the rival
    // it protects no longer, unless the rival built it.
    city.setImprovement(wonder, true);
    EXPECT_FALSE(rival().considerRazingCity(city));
    city.cultureByPlayer[kThird] = 0;
    building(wonder).obsoleteBy = newTech(kRival, 1);
    EXPECT_TRUE(rival().considerRazingCity(city));
    city.buildingInfo[wonder].builtBy = kRival;
    EXPECT_FALSE(rival().considerRazingCity(city));
}

TEST_F(Conquests, TheCapitalMovesToTheLargestCityInTheBestCompany)
{
    addCity(kRival, {6, 30}, 2);
    // As large as the city at {6, 30}, but with another city close by, which decides between them.
    City& central = addCity(kRival, {30, 12}, 2);
    addCity(kRival, {30, 18}, 1);
    // Losing the capital is what sets off the move; the new one receives its palace in the same
    // step.
    home.destroy(0);
    EXPECT_EQ(rival().capital(), &central);
    EXPECT_TRUE(central.hasImprovement(kPalace, false));
}

class Missions : public ComputerPlayerGame {
protected:
    Missions()
    {
        addCity(kRival, {12, 20});
        teach(kRival, core::TechFlag::Diplomats);
        regime().immuneTo = core::Mission::None;
        // Either kind of agent may carry out any mission, so knowing Diplomats is enough for all
        // of them.
        for (core::EspionageMission& mission : state.scenario.espionageMissions)
            mission.performedBy = {core::Agent::Diplomat, core::Agent::Spy};
    }

    City& capital = addCity(kHuman, kCentre, 4);
    City& outpost = addCity(kHuman, kNearby, 4);
};

TEST_F(Missions, EmbassiesAreBuiltAndMolesPlantedFromSpareGold)
{
    rival().setGold(16);
    // At 16 gold nothing is spare, and the plan ends before any draw.
    EXPECT_EQ(drawsOf([&] { rival().planDiplomatMissions(); }), 0);
    rival().setGold(10'000);
    arrangeDraws({{64, 0}});
    rival().planDiplomatMissions();
    EXPECT_TRUE(rival().embassy[kHuman]);

    // The embassy is there already, so the next plan turns to a mole. It needs this small wonder
    // and takes two draws, out of 4 and then out of 100.
    rival().capital()->setImprovement(newSmallWonder(core::SmallWonderFlag::AllowsSpyMissions), true);
    startWar(kRival, kHuman);
    arrangeDraws({{4, 0}, {100, 0}});
    rival().planDiplomatMissions();
    EXPECT_TRUE(rival().mole[kHuman]);
}

TEST_F(Missions, TheDrawPicksAMissionThatMustHaveAPointAndBeAllowed)
{
    using core::Mission;
    grudge(kHuman).razedCity = 1;
    capital.shieldsStored = 5;
    const auto isStartedBy = [&](int draw, Mission mission) {
        // Gold, mission and incident are reset on every call, so that an earlier mission cannot
        // influence the next one.
        rival().setGold(100'000);
        rival().spies.mission = Mission::None;
        grudge(kHuman).diplomaticIncident = 1;
        arrangeDraws({{10, draw}});
        rival().chooseDiplomatMission(rival().spies, kHuman);
        return rival().spies.mission == mission;
    };
    // The technology alone is not enough, because newTech() leaves the human's count of known
    // technologies at 0. Raising that count to 9 lets the same draw succeed.
    newTech(kHuman, 10);
    EXPECT_FALSE(isStartedBy(1, Mission::StealTechnology));
    player(kHuman).techsKnown = 9;
    EXPECT_TRUE(isStartedBy(1, Mission::StealTechnology));
    EXPECT_TRUE(isStartedBy(2, Mission::StealWorldMap));
    EXPECT_TRUE(isStartedBy(7, Mission::SabotageProduction));
    EXPECT_FALSE(isStartedBy(8, Mission::ExposeMole));
    // The target's government now rules out the mission that a draw of 3 would pick.
    regime().immuneTo = Mission::StealPlans;
    EXPECT_FALSE(isStartedBy(3, Mission::StealPlans));
}

TEST_F(Missions, AgentsGoWhereTheyCanDoMostHarm)
{
    // The outpost is 10 tiles from the rival's city; the capital is 6, but counts half.
    EXPECT_EQ(rival().choosePropagandaTarget(kHuman), outpost.id);
    // Counted half, the capital's 6 tiles weigh like 12 against 10, so the outpost led until this
    // soldier guarded it. Disorder then outweighs the guard.
    addUnit(kHuman, newUnitType(1, 1), kNearby);
    EXPECT_EQ(rival().choosePropagandaTarget(kHuman), capital.id);
    outpost.flags.set(rules::CityFlag::Disorder);
    EXPECT_EQ(rival().choosePropagandaTarget(kHuman), outpost.id);

    EXPECT_EQ(rival().chooseSabotageTarget(kHuman), -1);
    // 10 shields towards a wonder count for more than 39 in the capital, nearly four times as
    // many.
    outpost.setProduction(rules::Build::improvement(newWonder()), false);
    capital.shieldsStored = 39;
    outpost.shieldsStored = 10;
    EXPECT_EQ(rival().chooseSabotageTarget(kHuman), outpost.id);
}

} // namespace
} // namespace ai
