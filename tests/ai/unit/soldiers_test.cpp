/*
 * Plays turns of the computer's land units and checks where they end up, whether they fought and
 * which order they keep. The suites share one fixture, which starts at war with the centre
 * explored; its aliases give attackers, defenders, artillery, armies, leaders and barbarians suite
 * names of their own. A test sets up cities and units, then plays units in a chosen order, which
 * matters because one unit's move changes what the next one finds. Neighbours in a row differ by
 * two in x, so {26, 20} is three steps from the centre at {20, 20}.
 */
#include "ai/unit/actions.h"
#include "ai/unit/attacks.h"
#include "ai/unit/roles.h"
#include "tests/ai/unit/campaign.h"

namespace ai {
namespace {

using rules::UnitFlag;

class Soldiers : public Campaign {
protected:
    Soldiers()
    {
        goToWar();
        // Without this, units could set out to explore instead of fighting. The test about
        // explorers undoes it by setting continentValue back to 0.
        markExplored(kCentre);
    }

    static bool hasAttacked(const Unit& unit) { return unit.flags.has(UnitFlag::Attacked); }
};

using Attackers = Soldiers;

TEST_F(Attackers, TheLastOneInACityStaysWhateverStandsOutside)
{
    addCity(kRival, kCentre);
    theirs(crew, kEastOfCentre);
    Unit& last = ours(swords, kCentre);
    play(last);
    EXPECT_EQ(last.order, UnitOrder::Fortified);
    EXPECT_EQ(last.pos, kCentre);

    ours(spears, kCentre);
    play(last);
    EXPECT_EQ(last.pos, kEastOfCentre);
}

TEST_F(Attackers, NearbyPreyMustOfferTheOddsAndBeInReachOrByOurLand)
{
    Unit& unit = ours(swords, kCentre);
    // Cities and units are added between the calls, so paths cached for the earlier position must
    // go before the question is put again.
    const auto choice = [&](int threshold) {
        state.network.resetPathCache();
        return findNearbyAttack(unit, tile(kCentre).continentId(), threshold).item;
    };
    theirs(crew, {26, 20});
    EXPECT_EQ(choice(256), std::nullopt);
    // The prey is three steps off, too far for this turn. A city two steps beyond it makes the
    // land around it ours, and prey by our land may be hunted over several turns.
    addCity(kRival, {30, 20});
    EXPECT_EQ(choice(256), (TilePos{26, 20}));

    // Three against two, with three hit points a side, wins 68 times in 100.
    theirs(spears, kWestOfCentre);
    // Thresholds are parts of 1024. The chance is 0.6 * 0.6 * 0.6 * (1 + 3 * 0.4 + 6 * 0.4 * 0.4)
    // = 0.683, or about 699, so 690 admits the spears and 710 leaves only the crew farther away.
    EXPECT_EQ(choice(690), kWestOfCentre) << "better odds do not make up for more turns";
    EXPECT_EQ(choice(710), (TilePos{26, 20}));
}

TEST_F(Attackers, AFightAwayFromHomeIsInReachThisTurnWhereARoadLeadsToIt)
{
    Unit& unit = ours(swords, kCentre);
    const TilePos prey{26, 20};
    theirs(crew, prey);
    const auto choice = [&] {
        state.network.resetPathCache();
        return findNearbyAttack(unit, tile(kCentre).continentId(), 256).item;
    };
    state.network.checkSearches(true);
    EXPECT_EQ(choice(), std::nullopt);
    for (TilePos pos = kCentre; pos.x <= prey.x; pos.x += 2)
        tile(pos).setFlags(core::TileFlag::Road);
    EXPECT_EQ(choice(), prey);
    EXPECT_TRUE(state.network.searchFaults().empty());
}

TEST_F(Attackers, AGoalBeyondRoadlessGroundIsSurelyOutOfReachOnlyWhereNoWayGetsThereInTime)
{
    // Two moves a turn, and a step off the roads takes one.
    Unit& unit = ours(riders, kCentre);
    struct Case {
        TilePos goal;
        int turns;
        bool isOut;
    };
    // The promise is one-sided: a goal called surely out of reach must have no path within the
    // turns, but a goal that is not called so may still lack one.
    const auto check = [&](const Case& test) {
        state.network.resetPathCache();
        const bool found = bool(pathTo(unit, test.goal, PathFlag::Attack, costWithin(unit, test.turns)));
        EXPECT_EQ(isSurelyOutOfReach(unit, test.goal, test.turns), test.isOut) << test.goal.x << " " << test.turns;
        EXPECT_TRUE(!test.isOut || !found) << test.goal.x << " " << test.turns;
    };
    // Two turns give four steps over open ground, so {28, 20} just fits and {30, 20}, five steps
    // off, does not. Zero turns sets no limit, so even the far goal is not ruled out.
    for (const Case& test : {Case{{24, 20}, 1, false}, Case{{26, 20}, 1, true}, Case{{26, 20}, 2, false},
                             Case{{28, 20}, 2, false}, Case{{30, 20}, 2, true}, Case{{30, 20}, 0, false}})
        check(test);
    layRoad({26, 20}, 30);
    check({{30, 20}, 2, false});
}

TEST_F(Attackers, AggressionMovesTheThresholds)
{
    state.scenario.races[us().raceId].aggression = -2;
    EXPECT_EQ(attackThreshold(us()), 240);
    EXPECT_EQ(siegeThreshold(us()), 496);
}

TEST_F(Attackers, AnEmptyOwnCityComesBeforeAnEmptyEnemyOne)
{
    // The enemy city is one step away and our own is two, which riders can still cover this turn,
    // so the choice shows priority and not distance.
    addCity(kThird, kEastOfCentre);
    addCity(kRival, {16, 20});
    Unit& unit = ours(riders, kCentre);
    play(unit);
    EXPECT_EQ(unit.pos, (TilePos{16, 20}));

    play(ours(swords, kCentre));
    EXPECT_NE(cityOwnerAt(state, kEastOfCentre), kThird);
}

TEST_F(Attackers, TheForemostWaitsBeforeTheTargetCityUntilAComradeIsAsNear)
{
    typeOf(spears).defence = 5; // Good enough for a chance attack, but not for a siege.
    aimAt(addGuardedCity(kThird, kCentre));
    Unit& first = ours(swords, kEastOfCentre);
    Unit& second = ours(swords, {26, 20});

    play(first);
    EXPECT_EQ(first.order, UnitOrder::Fortified);
    play(second, 2);
    EXPECT_EQ(stepsBetween(second.pos, kCentre), 1);
    EXPECT_FALSE(hasAttacked(second));
    // The comrade spent its moves on the approach. With a new turn begun for it, two units stand
    // ready beside the city and the first no longer waits.
    second.startTurn();
    play(first);
    EXPECT_TRUE(hasAttacked(first));
}

TEST_F(Attackers, OneAttackATurnIsAllWithoutBlitz)
{
    // Riders have two moves, and {22, 22} borders {22, 20}, so it is the rule of one attack a turn
    // that has to spare the second crew.
    Unit& unit = ours(riders, kCentre);
    theirs(crew, kEastOfCentre);
    const Unit& second = theirs(crew, {22, 22});
    play(unit);
    EXPECT_TRUE(hasAttacked(unit));
    EXPECT_FALSE(second.isRemoved());
}

TEST_F(Attackers, AnExplorerThatIsStoppedAtACampRestsUnlessItHasMovesLeft)
{
    // Zero marks the continent as not yet explored, which reopens what the fixture closed. The
    // attack of 200 makes the fights at the camp practically certain wins.
    us().continentValue[tile(kCentre).continentId()] = 0;
    typeOf(swords).attack = 200;
    us().makePeace(kThird);
    // The camp lies two turns off, so it is the order to explore that leads there.
    tile({24, 20}).setFlags(TileFlag::BarbarianCamp);
    tile({24, 20}).setCampName(core::kGenericCampName);
    for (int i = 0; i < 3; ++i)
        addUnit(core::kBarbarians, spears, {24, 20});
    Unit& unit = ours(swords, kCentre);
    play(unit);
    ASSERT_EQ(unit.order, UnitOrder::Explore);
    ASSERT_EQ(stepsBetween(unit.pos, {24, 20}), 1);

    // The attack spends its only move, so it rests where it is.
    unit.startTurn();
    // A won fight takes one unit off the camp's stack, so its size counts the attacks: three
    // before, two after. True means that the unit's turn is settled.
    EXPECT_TRUE(takeOrder(unit, UnitOrder::Explore));
    EXPECT_EQ(unit.order, UnitOrder::Fortified);
    EXPECT_EQ(stackAt({24, 20}).size(), 2U);

    // An explorer by role does the same: with no moves left it neither heals nor seeks a city, it rests.
    addUnit(core::kBarbarians, spears, {24, 20});
    const TilePos before = unit.pos;
    unit.startTurn();
    aiExploreRole(unit);
    EXPECT_EQ(unit.order, UnitOrder::Fortified);
    EXPECT_EQ(unit.pos, before);
    EXPECT_EQ(stackAt({24, 20}).size(), 2U);

    // Out of moves, the unit may still go on with what needs none.
    unit.startTurn();
    // Unlike takeOrder, startOrder does not report the turn as settled when the attack has used up
    // the moves, so the caller may still choose what follows.
    EXPECT_FALSE(startOrder(unit, UnitOrder::Explore));
    EXPECT_EQ(unit.movesLeft(), 0);
    EXPECT_EQ(stackAt({24, 20}).size(), 1U);

    // With more moves the attack leaves it some to go on with.
    addUnit(core::kBarbarians, spears, {24, 20});
    typeOf(swords).moves = 3;
    unit.startTurn();
    EXPECT_FALSE(takeOrder(unit, UnitOrder::Explore));
    EXPECT_EQ(unit.order, UnitOrder::None);
    EXPECT_GT(unit.movesLeft(), 0);
    EXPECT_EQ(stackAt({24, 20}).size(), 1U);
}

TEST_F(Attackers, WithNothingToDoOneHuntsFarPreyAndThenWandersOntoAHut)
{
    // With kThird's capital gone and peace made, the barbarian at {6, 32} is the prey that
    // remains. It is (14 + 12) / 2 = 13 steps away, and one step leaves 12.
    player(kThird).capital()->destroy(0);
    us().makePeace(kThird);
    Unit& unit = ours(swords, kCentre);
    Unit& prey = addUnit(core::kBarbarians, spears, {6, 32});
    play(unit);
    EXPECT_EQ(stepsBetween(unit.pos, prey.pos), 12);

    prey.remove();
    unit.moveTo(kCentre);
    tile({21, 21}).setFlags(TileFlag::GoodyHut);
    play(unit);
    EXPECT_EQ(unit.pos, (TilePos{21, 21}));
}

TEST_F(Attackers, AreFlownToTheAirportNearestTheFrontAndDropFromThere)
{
    core::Building airport;
    airport.improvementFlags = core::ImprovementFlag::VeteranAirUnits;
    // The number that build returns for the capital's airport is used to give the front city one
    // as well, so the flight has an airport at both ends.
    addGuardedCity(kRival, {28, 20}).setImprovement(build(*us().capital(), airport), true);
    aimAt(addGuardedCity(kThird, kCentre));
    typeOf(swords).orders.set({core::OrderFlag::Airlift, core::OrderFlag::Airdrop});
    typeOf(swords).operationalRange = 99;

    Unit& unit = ours(swords, kCapital);
    play(unit);
    EXPECT_EQ(unit.pos, (TilePos{28, 20}));
    play(unit);
    EXPECT_EQ(stepsBetween(unit.pos, kCentre), 1);
}

using Defenders = Soldiers;

TEST_F(Defenders, OneHoldsAChokepointAndASecondMovesOnToTheNext)
{
    tile(kCentre).setFlags(TileFlag::Chokepoint);
    tile({14, 20}).setFlags(TileFlag::Chokepoint);
    Unit& first = ours(spears, kCentre);
    Unit& second = ours(spears, kCentre);
    playAll(5);
    EXPECT_EQ(first.pos, (TilePos{14, 20}));
    EXPECT_EQ(second.pos, kCentre);
    EXPECT_EQ(first.order, UnitOrder::Fortified);
}

TEST_F(Defenders, AttackOnlyAtGoodOdds)
{
    Unit& unit = ours(spears, kCentre);
    Unit& enemy = theirs(swords, kEastOfCentre);
    play(unit);
    EXPECT_FALSE(hasAttacked(unit));

    unit.moveTo(kCentre);
    enemy.damage = 2;
    play(unit);
    EXPECT_TRUE(hasAttacked(unit));
}

TEST_F(Defenders, ReinforceTheCityThatAnEnemyAimsAtUpToEight)
{
    const City& city = addGuardedCity(kRival, {12, 20});
    addGuardedCity(kRival, {24, 20});
    player(kThird).continentTarget[city.continent()] = city.id;
    // The city's own guard and these six make seven, so there is room for one more. The ninth unit
    // finds eight there and goes to the other city.
    for (int i = 0; i < 6; ++i)
        ours(spears, city.pos());

    Unit& eighth = ours(spears, kCentre);
    play(eighth, 5);
    EXPECT_EQ(eighth.pos, city.pos());
    Unit& ninth = ours(spears, kCentre);
    play(ninth, 5);
    EXPECT_EQ(ninth.pos, (TilePos{24, 20}));
}

TEST_F(Defenders, SeekOutEnemyLandAndPillageIt)
{
    addGuardedCity(kThird, kCentre);
    tile(kEastOfCentre).setFlags(TileFlag::Mine);
    play(ours(spears, {28, 20}), 4);
    EXPECT_FALSE(tile(kEastOfCentre).hasMine());
}

using Artillery = Soldiers;

TEST_F(Artillery, TravelsOnlyUnderEscortAndOpensFireOnTheTargetCity)
{
    aimAt(addGuardedCity(kThird, kCentre));
    Unit& battery = ours(guns, {28, 20});
    playAll();
    EXPECT_EQ(battery.pos, (TilePos{28, 20}));

    // Taking the guns as its target makes the spears their escort. Three steps lead from {28, 20}
    // to the tile beside the city, and the fourth turn is left for the bombardment.
    ours(spears, battery.pos).setTarget(battery.id);
    playAll(4);
    EXPECT_EQ(stepsBetween(battery.pos, kCentre), 1);
    EXPECT_TRUE(battery.isWithBoundUnit());
    EXPECT_TRUE(hasAttacked(battery));
}

TEST_F(Artillery, ALargeCityKeepsOneAndDismissesItsEscort)
{
    aimAt(addGuardedCity(kThird, {12, 20}));
    // At seven citizens the city counts as large and keeps the guns, although there is a target to
    // march on. Guns that stay need no escort, so the bond has to end.
    addGuardedCity(kRival, kCentre, 7);
    Unit& battery = ours(guns, kCentre);
    ours(spears, kCentre).setTarget(battery.id);
    play(battery);
    EXPECT_EQ(battery.pos, kCentre);
    EXPECT_EQ(battery.escort(), nullptr);
}

TEST_F(Artillery, AloneItFleesFromEnemies)
{
    addGuardedCity(kRival, {14, 20});
    theirs(swords, {26, 20});
    Unit& battery = ours(guns, kCentre);
    play(battery);
    EXPECT_EQ(stepsBetween(battery.pos, {14, 20}), 2);
}

TEST_F(Artillery, AnUnarmedEnemyWithinThreeRingsPutsItOnGuard)
{
    // Unarmed, the crew would not rouse a guard; the swords beyond it, two rings off, are what the guard order heeds.
    addGuardedCity(kRival, {14, 20});
    theirs(crew, {24, 20});
    theirs(swords, {28, 20});
    Unit& battery = ours(guns, kCentre);
    play(battery);
    EXPECT_EQ(stepsBetween(battery.pos, {14, 20}), 2);

    // With the crew gone nothing within three rings calls for a guard, and it stays.
    for (Unit* unit : stackAt({24, 20}))
        unit->remove();
    Unit& second = ours(guns, kCentre);
    play(second);
    EXPECT_EQ(second.pos, kCentre);
}

using Armies = Soldiers;

TEST_F(Armies, WaitUntilFullRestWhenWornAndOtherwiseMarch)
{
    aimAt(addGuardedCity(kThird, {10, 20}));
    addGuardedCity(kRival, kCentre);
    Unit& army = ours(host, kCentre);
    addAboard(army, swords);
    addAboard(army, swords);
    play(army);
    EXPECT_EQ(army.pos, kCentre);

    addAboard(army, spears);
    // The third member fills the army, but the loss of a sixth of its hit points still holds it
    // back. Once healed, its first step cuts the distance from five to four.
    army.damage = army.getMaxHitPoints() / 6;
    army.takeTurn();
    EXPECT_EQ(army.pos, kCentre);
    army.damage = 0;
    army.takeTurn();
    EXPECT_EQ(stepsBetween(army.pos, {10, 20}), 4);
}

using GreatLeaders = Soldiers;

TEST_F(GreatLeaders, FinishALongWonderOrElseRaiseAnArmy)
{
    state.scenario.rules.citiesPerArmy = 1;
    play(ours(hero, kCapital));
    EXPECT_EQ(us().armyCount, 1);

    City& capital = *us().capital();
    // Build::improvement takes a position in the building list, hence the subtraction. The
    // scenario has to contain a wonder for the iterator to be valid.
    const auto wonder = std::ranges::find_if(state.scenario.buildings, &core::Building::isWonder);
    wonder->cost = 100;
    capital.setProduction(rules::Build::improvement(static_cast<int>(wonder - state.scenario.buildings.begin())),
                          false);
    Unit& leader = ours(hero, {28, 10});
    playAll(2);
    EXPECT_EQ(leader.pos, (TilePos{28, 10})) << "not without an escort";

    ours(spears, leader.pos);
    playAll(6);
    EXPECT_TRUE(leader.isRemoved());
    EXPECT_EQ(capital.shieldsStored, capital.productionCost());
}

using Barbarians = Soldiers;

TEST_F(Barbarians, OneGuardsTheCampAndTheOthersMakeForACityRatherThanNearerTroops)
{
    tile(kCentre).setFlags(TileFlag::BarbarianCamp);
    tile(kCentre).setCampName(core::kGenericCampName);
    addGuardedCity(kRival, {30, 20});
    // These spears are three steps west of the camp and the city is five steps east. A raider
    // drawn by the nearest target would go west; this one closes from five steps to four.
    ours(spears, {14, 20});
    Unit& raider = addUnit(core::kBarbarians, spears, kCentre);
    Unit& guard = addUnit(core::kBarbarians, spears, kCentre);
    play(raider);
    play(guard);
    EXPECT_EQ(stepsBetween(raider.pos, {30, 20}), 4);
    EXPECT_EQ(guard.pos, kCentre);
}

TEST_F(Barbarians, WanderByTheHighestDrawAndNeverStraightBack)
{
    Unit& unit = addUnit(core::kBarbarians, spears, {14, 20});
    unit.moveTo({13, 21});
    arrangeRolls("LHLL");
    // The seven numbers that the unit is going to draw are drawn here first. Restoring the seed
    // gives the unit the same ones and keeps these draws out of rollsMade.
    const std::uint32_t seed = state.game.seed;
    std::vector<int> draws;
    for (int i = 0; i < 7; ++i)
        draws.push_back(state.game.random(256, ""));
    state.game.seed = seed;

    play(unit);
    EXPECT_EQ(rollsMade(), 7);
    // The unit came from {14, 20}, so north-east is the way back and gets no draw. The first
    // number belongs to east and the rest follow in order: a highest draw at index 2 means kEast +
    // 2.
    const auto direction = core::kEast + (std::ranges::max_element(draws) - draws.begin());
    EXPECT_EQ(unit.pos, (TilePos{13, 21} + core::tileSpiral[direction]));
}

TEST_F(Barbarians, TheirShipsDriftEvenInAWorldWithoutCitiesAndTheUnarmedHold)
{
    for (City& city : state.cities)
        city.destroy(0);
    Unit& ship = addUnit(core::kBarbarians, frigate, kOffshore);
    Unit& unarmed = addUnit(core::kBarbarians, guns, kCentre);
    play(ship);
    play(unarmed);
    EXPECT_EQ(ship.movesLeft(), 0);
    EXPECT_EQ(unarmed.order, UnitOrder::Fortified);
}

} // namespace
} // namespace ai
