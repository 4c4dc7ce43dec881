/*
 * Checks how a unit's turn runs: in which rounds it moves, how a route is planned and queued, how
 * an order lasts over turns, and how escorts keep to their wards. Routes are planned as a first
 * direction plus a queue of further steps, which popPathStep hands out until it returns 0. Several
 * tests switch on the checking of searches, because shortcuts that avoid a search have to give the
 * same step as the search. Costs are counted in parts of a move, with kMove parts to a whole one.
 */
#include "ai/unit/computer_unit.h"
#include "ai/unit/escorts.h"
#include "ai/unit/routes.h"
#include "tests/ai/unit/campaign.h"

namespace ai {
namespace {

using testing::ElementsAre;
using UnitTurn = Campaign;

TEST_F(UnitTurn, EachStrategyMovesInItsRounds)
{
    const auto roundsOf = [&](base::Flags<Strategy> strategies) {
        Unit& unit = addUnit(kHuman, define({.aiStrategies = strategies}), kCentre);
        std::vector<int> rounds;
        // The loop runs one past the valid rounds at either end to show that nothing moves there.
        // The order is given anew for each round, so a cleared order means that the unit took its
        // turn in that very round.
        for (int round = -1; round <= kMoveRounds; ++round) {
            unit.setOrder(UnitOrder::GoTo); // With nowhere to go, so a turn ends the order.
            unit.aiMoveInRound(round);
            if (unit.order == UnitOrder::None)
                rounds.push_back(round);
        }
        return rounds;
    };
    EXPECT_THAT(roundsOf({Strategy::Offence, Strategy::Defence}), ElementsAre(9, 10, 12, 14));
    EXPECT_THAT(roundsOf({Strategy::NavalTransport, Strategy::NavalPower}), ElementsAre(8, 13, 14));
    EXPECT_THAT(roundsOf(Strategy::NavalMissileTransport), ElementsAre(1, 13, 14));
    EXPECT_THAT(roundsOf(Strategy::Icbm), ElementsAre(0, 12, 14));
    EXPECT_THAT(roundsOf({}), ElementsAre(12, 14));
}

TEST_F(UnitTurn, WithoutAStrategyItOnlySpendsItsMovesAndAHumansUnitWaits)
{
    Unit& idle = ours(define({.moves = 2}), kCentre);
    Unit& commanded = addUnit(kHuman, swords, {12, 12});
    play(idle);
    play(commanded);
    EXPECT_EQ(idle.pos, kCentre);
    EXPECT_EQ(idle.movesLeft(), 0);
    EXPECT_TRUE(commanded.awaitsOrders());
}

TEST_F(UnitTurn, AQueuedPathIsFollowedStepByStepAroundCorners)
{
    typeOf(riders).moves = 4;
    tile(kCentre).setFlags(TileFlag::Road);
    // The road leaves the centre to the south-east, runs east along y = 21 and comes back up to
    // {26, 20}. Its four steps cost less than three over open ground, so the route has to bend
    // twice.
    layRoad({21, 21}, 25);
    tile({26, 20}).setFlags(TileFlag::Road);
    Unit& unit = ours(riders, kCentre);

    EXPECT_EQ(planRoute(unit, TilePos{26, 20}), core::kSouthEast);
    for (const int direction : {core::kEast, core::kEast, core::kNorthEast, 0})
        EXPECT_EQ(unit.popPathStep(), direction);
}

TEST_F(UnitTurn, ATileNextToItsOwnAcrossASeamThatDoesNotWrapIsNoNeighbour)
{
    // The map wraps in x only: the ship must sail round the land to the other edge.
    Unit& ship = ours(frigate, {20, 38});
    // One step south of {20, 38} would be {20, 0} if the map wrapped in y. A test for neighbours
    // that forgot this would send the ship off the edge, so the searched direction is the measure.
    const TilePos across{20, 0};
    const int searched = state.network.findPath(ship.pos, across, &ship, ship.owner, {}).direction;
    ASSERT_NE(searched, 0);
    EXPECT_EQ(directionTo(ship, across), searched);
    EXPECT_EQ(planRoute(ship, across), searched);
}

TEST_F(UnitTurn, ARouteStraightOntoANeighbourQueuesNoMoreThanASearchWould)
{
    Unit& unit = ours(riders, kCentre);
    // These stale steps stand for an earlier journey. If planning a route to a neighbour left them
    // in the queue, the unit would walk north after its step east.
    unit.pushPathStep(core::kNorth);
    unit.pushPathStep(core::kNorth);
    state.network.checkSearches(true);

    EXPECT_EQ(planRoute(unit, TilePos{kCentre.x + 2, kCentre.y}), core::kEast);
    EXPECT_EQ(unit.popPathStep(), 0) << "what was queued before is gone";
    EXPECT_EQ(unit.path[0], core::kEast) << "and the step is left where a search leaves it, as saved games hold it";
    EXPECT_THAT(state.network.searchFaults(), testing::IsEmpty());
}

TEST_F(UnitTurn, AJourneyLastsOverTurnsAndEndsOnArrival)
{
    Unit& unit = addUnit(kHuman, riders, kCentre);
    unit.setOrder(UnitOrder::GoTo);
    unit.gotoPos = {26, 20};
    play(unit);
    EXPECT_EQ(stepsBetween(unit.pos, {26, 20}), 1);
    play(unit);
    EXPECT_EQ(unit.pos, (TilePos{26, 20}));
    EXPECT_TRUE(unit.awaitsOrders());
}

TEST_F(UnitTurn, AHumansUnitThatGoesInCirclesLosesItsOrders)
{
    // To heal, it makes for a city within reach: from either of these, the other.
    addCity(kHuman, kCentre);
    addCity(kHuman, {24, 20});
    layRoad(kCentre, 24);
    typeOf(riders).moves = 9;
    Unit& unit = addUnit(kHuman, riders, kCentre);
    unit.damage = 2;
    // Healing alone would send the unit back and forth between the two cities until its nine moves
    // were gone. A movesUsed of at most 3, one whole move, shows that it was stopped early.
    unit.setOrder(UnitOrder::Heal);
    unit.takeTurn();
    EXPECT_EQ(unit.order, UnitOrder::None);
    EXPECT_LE(unit.movesUsed, 3);
}

TEST_F(UnitTurn, TwoUnitsThatEscortEachOtherBothFinishTheirTurn)
{
    Unit& one = ours(ferry, kOffshore);
    Unit& other = ours(flattop, {2, 26});
    // Each is the other's ward, so bringing the partner along could go round without end. That
    // takeTurn returns at all is part of what is tested.
    one.setTarget(other.id);
    other.setTarget(one.id);
    one.takeTurn();
    EXPECT_EQ(one.pos, other.pos);
}

TEST_F(UnitTurn, AShipKnowsItsBodyOfWaterAndCopesWithHavingNone)
{
    const int sea = tile(kOffshore).continentId();
    addCity(kRival, kBeach);
    addCity(kRival, kCentre);
    EXPECT_EQ(ours(frigate, kOffshore).continent(), sea);
    EXPECT_EQ(ours(frigate, kBeach).continent(), sea);
    EXPECT_EQ(ours(swords, {12, 12}).continent(), -1);

    // A ship in a city without access to water belongs to no body of water, which is reported as
    // -1. Its turn must not use that as an index, so the continent values are checked to be
    // untouched.
    Unit& stranded = ours(frigate, kCentre);
    EXPECT_EQ(stranded.continent(), -1);
    play(stranded);
    EXPECT_EQ(stranded.order, UnitOrder::Fortified);
    EXPECT_THAT(us().continentValue, testing::Each(0));
}

TEST_F(UnitTurn, WhomAUnitMayAttack)
{
    Unit& soldier = ours(swords, kCentre);
    const int privateer = define({.abilities = Ability::HiddenNationality});
    // The second argument tells whether a war that is merely planned counts as well. A unit of
    // hidden nationality is fair game even at peace, and in turn may attack players with whom we
    // have no war.
    EXPECT_FALSE(soldier.mayAttackPlayer(kThird, true));
    EXPECT_TRUE(soldier.mayAttackUnit(theirs(privateer, {12, 12}), false));

    us().relationFlags[kThird].set(rules::RelationFlag::WarTarget);
    EXPECT_TRUE(soldier.mayAttackPlayer(kThird, true));
    EXPECT_FALSE(soldier.mayAttackPlayer(kThird, false));

    Unit& pirate = ours(privateer, kCentre);
    ASSERT_NE(us().relationBand(kHuman, false), rules::RelationBand::Gracious);
    EXPECT_TRUE(pirate.mayAttackPlayer(kHuman, false));
    EXPECT_FALSE(pirate.mayAttackPlayer(kRival, false));
}

TEST_F(UnitTurn, AUnitThatCouldStartAGoldenAgeIsNotUpgradedBeforeIt)
{
    core::Building barracks;
    barracks.improvementFlags = core::ImprovementFlag::VeteranGroundUnits;
    build(*us().capital(), barracks);
    // The barracks, the gold and the better type remove the other obstacles, so the golden age
    // alone holds the upgrade back. An upgrade replaces the unit: the old one is removed and a new
    // one of the other type is counted.
    typeOf(spears).upgradeTo = swords;
    typeOf(spears).abilities.set(Ability::StartsGoldenAge);
    us().setGold(1000);
    Unit& unit = ours(spears, kCapital);

    unit.upgradeIfPossible();
    EXPECT_FALSE(unit.isRemoved());
    us().goldenAgeEnd = 0;
    unit.upgradeIfPossible();
    EXPECT_TRUE(unit.isRemoved());
    EXPECT_EQ(us().unitsOfType[swords], 1);
}

using Routes = Campaign;

TEST_F(Routes, TheNearestGoalIsTheFirstOfEqualsAndTheSoonestTheLast)
{
    Unit& unit = ours(riders, kCentre);
    // The unit's own tile and the sea are passed over. {22, 20} and {18, 20} are equally near, and
    // the first wins. Riders reach four goals within one turn, and soonest returns the index of
    // the last of these, 6 for {16, 20}.
    const Tiles goals = {kCentre, kOffshore, {28, 20}, {24, 20}, {22, 20}, {18, 20}, {16, 20}, {14, 20}};
    EXPECT_EQ(nearest(unit, goals), (TilePos{22, 20}));
    EXPECT_EQ(nearest(unit, goals, {}, kMove - 1), std::nullopt);
    EXPECT_EQ(soonest(unit, goals, {}), 6);

    EXPECT_FALSE(pathTo(unit, {28, 20}, {}, 4 * kMove - 1));
    EXPECT_EQ(pathTo(unit, {28, 20}, {}, 4 * kMove).cost, 4 * kMove);
    EXPECT_EQ(nearest(unit, goals), (TilePos{22, 20})) << "a search that has gone farther gives the same";
}

TEST_F(Routes, TurnsCountFromTheMovesThatAreLeft)
{
    Unit& unit = ours(riders, kCentre);
    // Two moves are six parts, so after four are used this turn still covers two and each further
    // turn six. A cost of 8 thus takes two turns and 9 takes three; costWithin gives the same
    // limit from the other side.
    unit.movesUsed = 4;
    for (const auto& [cost, turns] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}, {8, 2}, {9, 3}})
        EXPECT_EQ(turnsToCover(unit, cost), turns) << cost;
    EXPECT_EQ(costWithin(unit, 2), 8);
}

using Escorts = Campaign;

TEST_F(Escorts, AWardOnTheSameTileComesFirstThenTheLastOfThoseEquallySoon)
{
    Unit& unit = ours(riders, kCentre);
    ours(folk, kEastOfCentre);
    // The settlers one and two steps away are both within one turn for riders, so they tie and the
    // later one is chosen. Those at {28, 20} need a second turn.
    const Unit& last = ours(folk, {16, 20});
    ours(folk, {28, 20});
    EXPECT_TRUE(escortNearest(unit, Strategy::Settle));
    EXPECT_EQ(unit.ward(), &last);

    const Unit& here = ours(folk, kCentre);
    EXPECT_TRUE(escortNearest(unit, Strategy::Settle));
    EXPECT_EQ(unit.ward(), &here);
}

TEST_F(Escorts, SomeUnitsNeitherGiveNorTakeAnEscort)
{
    Unit& ward = ours(folk, kCentre);
    Unit& wounded = ours(spears, kCentre);
    wounded.damage = 1;
    EXPECT_FALSE(escortNearest(wounded, Strategy::Settle));

    // The present escort is two steps from the ward. Spears at {16, 20} are just as far and may
    // not replace it; those at one step may.
    ours(spears, {24, 20}).setTarget(ward.id);
    EXPECT_FALSE(escortNearest(ours(spears, {16, 20}), Strategy::Settle)) << "no nearer than the present one";
    EXPECT_TRUE(escortNearest(ours(spears, kWestOfCentre), Strategy::Settle));

    ours(riders, kCentre);
    EXPECT_FALSE(escortNearest(ours(spears, kCentre), Strategy::Offence, WardTerm::NotFaster));
    ours(swords, kCentre);
    EXPECT_FALSE(escortNearest(ours(define({.defence = 1}), kCentre), Strategy::Offence, WardTerm::NotFaster))
        << "the ward defends better";
}

TEST_F(Escorts, KeepsPaceWithItsWardButStaysInAnEmptyCity)
{
    addCity(kRival, {24, 20});
    Unit& ward = ours(folk, kCentre);
    Unit& escort = ours(spears, kCentre);
    escort.setTarget(ward.id);
    // The ward's turn carries the escort along, so the escort needs its moves back before the ward
    // is played.
    const auto travel = [&] {
        escort.startTurn();
        play(ward);
    };
    ward.setOrder(UnitOrder::GoTo);
    ward.gotoPos = {24, 20};

    travel();
    EXPECT_NE(ward.pos, kCentre);
    EXPECT_EQ(escort.pos, ward.pos);
    travel();
    // The city is two steps away and empty, so on arrival the escort gives up its ward and stays
    // as the garrison.
    travel();
    EXPECT_EQ(escort.pos, (TilePos{24, 20}));
    EXPECT_EQ(escort.ward(), nullptr);
}

TEST_F(Escorts, OnRailroadsEachStepIsTheOneThatASearchWouldTake)
{
    // Railroads everywhere around the centre, where many ways are as good as another, and beyond them rough ground.
    for (const TilePos pos : state.world.positions()) {
        if (stepsBetween(pos, kCentre) <= 6)
            tile(pos).setFlags({TileFlag::Road, TileFlag::Railroad});
    }
    // The last of these lies behind a river, and so asks for a path of its own.
    state.scenario.rules.riverDefence = 25;
    tile({23, 21}).addRiverFlags(core::riverBit(core::kSouthEast));
    state.network.checkSearches(true);
    // {26, 24} is five steps from the centre and on the rails, {28, 26} is seven and beyond them,
    // and {24, 22} lies across the river from {23, 21}. Two turns are played because the stretch
    // off the rails may not fit into one.
    for (const TilePos wardAt : {TilePos{26, 24}, TilePos{28, 26}, TilePos{24, 22}}) {
        SCOPED_TRACE(testing::Message() << "ward at " << wardAt.x << ", " << wardAt.y);
        const Unit& ward = ours(folk, wardAt);
        Unit& escort = ours(spears, {14, 16});
        escort.setTarget(ward.id);
        play(escort);
        play(escort);
        EXPECT_EQ(escort.pos, ward.pos);
    }
    EXPECT_THAT(state.network.searchFaults(), testing::IsEmpty());
}

TEST_F(Escorts, EachStepIsTheOneThatASearchWouldTakeWhenACampComesIntoSight)
{
    for (const TilePos pos : state.world.positions()) {
        if (stepsBetween(pos, kCentre) <= 6)
            tile(pos).setFlags({TileFlag::Road, TileFlag::Railroad});
    }
    // Out of sight of the escort where it starts, and on the ways to its ward: it learns of the camp on the way.
    tile(kWestOfCentre).setFlags(TileFlag::BarbarianCamp);
    // The camp at {18, 20} is four steps from the escort's start. Once it is seen, steps worked
    // out before may no longer be right, so the test looks for search faults and not for arrival.
    state.network.checkSearches(true);
    const Unit& ward = ours(folk, {26, 24});
    Unit& escort = ours(spears, {14, 16});
    escort.setTarget(ward.id);
    play(escort);
    EXPECT_NE(escort.pos, (TilePos{14, 16}));
    EXPECT_THAT(state.network.searchFaults(), testing::IsEmpty());
}

TEST_F(Escorts, FollowsItsWardAboard)
{
    Unit& ship = ours(ferry, kOffshore);
    addCity(kRival, kBeach);
    // These spears garrison the city. An escort in an otherwise empty city would stay there, as an
    // earlier test shows, and not follow its ward on to the ship.
    ours(spears, kBeach);
    ship.moveTo(kBeach);
    const Unit& ward = addAboard(ship, folk);
    Unit& escort = ours(spears, kBeach);
    escort.setTarget(ward.id);
    play(escort);
    EXPECT_EQ(escort.carrier(), &ship);
    EXPECT_EQ(escort.ward(), &ward);
}

} // namespace
} // namespace ai
