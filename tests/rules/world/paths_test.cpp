/*
 * Asks the path finder for routes and single steps on a painted map and checks their cost, first
 * direction, queued steps and refusals. Costs are movement points: kMove for a full move, 1 for a
 * step by road and 0 by railroad. A search with PathFlag::Cached is kept and taken up again by the
 * next question, and it holds on to tiles it has accepted until resetPathCache(). After
 * checkSearches(true) the network compares answers with a fresh search and notes each difference
 * in searchFaults(), which the tests expect to stay empty unless they provoke one.
 */
#include "tests/rules/world/world_fixture.h"

namespace rules {
namespace {

using core::TileFlag;
using enum core::TerrainType;

class Paths : public WorldFixture {
protected:
    Paths()
    {
        terrain(Grassland).movementCost = 1;
        // Hills cost twice as much as grassland, which makes a way round them worth finding.
        terrain(Hills).movementCost = 2;
    }

    // The moves are set on the unit type, so they hold for every unit of that type, strangers
    // included.
    Unit& walker(int owner, std::string_view type, int moves, TilePos pos = kCentre)
    {
        state.scenario.unitTypes[unitType(type)].moves = moves;
        return addUnit(owner, type, pos);
    }

    Path path(Unit& unit, TilePos goal, PathFlags flags = {})
    {
        return network.findPath(unit.pos, goal, &unit, unit.owner, flags);
    }

    int stepEast(const Unit& unit, PathFlags flags = {})
    {
        // Rows are staggered: the eastern neighbour lies two columns on, while a diagonal step
        // changes x and y by one each.
        return network.stepCost(unit.pos, unit.pos + TilePos{2, 0}, &unit, unit.owner, flags, core::kEast);
    }

    /// A wall of foreign land down column 24 and 25.
    void giveColumnTo(int owner)
    {
        // Even rows use the even columns and odd rows the odd ones, so it takes both columns to
        // close the wall. With column 24 alone, a unit could step from {23, 21} to {25, 21}.
        for (GameTile& each : world.tiles()) {
            if (each.pos().x == 24 || each.pos().x == 25)
                each.setOwner(owner);
        }
    }
};

TEST_F(Paths, RoadsHelpButNotAcrossRiversOrInForeignLand)
{
    const Unit& unit = walker(kRival, "Warrior", 1);
    paint({22, 20}, Hills);
    EXPECT_EQ(stepEast(unit), 2 * kMove);
    layRoad(kCentre, 22);
    EXPECT_EQ(stepEast(unit), 1);
    layRoad(kCentre, 22, TileFlag::Railroad);
    EXPECT_EQ(stepEast(unit), 0);

    // Foreign land takes the railroad's benefit away and the step costs the hills' two moves
    // again. A right of passage gives it back, a river on the edge takes it once more, and the
    // bridge technology restores it.
    tile({22, 20}).setOwner(kThird);
    EXPECT_EQ(stepEast(unit), 2 * kMove);
    player(kRival).pacts[kThird].set(Pact::RightOfPassage);
    EXPECT_EQ(stepEast(unit), 0);
    tile(kCentre).addRiverFlags(core::riverBit(core::kEast));
    EXPECT_EQ(stepEast(unit), 2 * kMove);
    state.scenario.techs[0].flags.set(core::TechFlag::Bridges);
    player(kRival).grantTech(0);
    EXPECT_EQ(stepEast(unit), 0);
    // Two steps lie between these tiles, so there is no single step to price, and -1 says so.
    EXPECT_EQ(network.stepCost(kCentre, {24, 20}, &unit, kRival, PathFlag::CostOnly, core::kEast), -1);
}

TEST_F(Paths, AStepTakesAtMostWhatIsLeftOfTheTurn)
{
    paint({22, 0}, {39, 39}, Hills);
    Unit& unit = walker(kRival, "Warrior", 1);
    // One point is left this turn, so entering the first hill costs 1 instead of 2 * kMove. On
    // each later turn a hill takes the full kMove that the unit then has: 1 + kMove + kMove for
    // three tiles.
    unit.movesUsed = kMove - 1;
    EXPECT_EQ(path(unit, {22, 20}).cost, 1);
    EXPECT_EQ(path(unit, {26, 20}).cost, 1 + kMove + kMove);
    EXPECT_EQ(path(unit, kCentre).cost, 0);
    // Standing on the goal costs nothing, yet the path counts as none because there is no step to
    // take.
    EXPECT_FALSE(path(unit, kCentre));
}

TEST_F(Paths, CountsMoreMovementPointsThanAByteHolds)
{
    state.scenario.rules.roadMovementRate = 200;
    Unit& unit = walker(kRival, "Warrior", 2);
    const Path found = path(unit, {30, 20});
    // Five steps of 200 points make 1000, well above the 255 that fits in a byte.
    EXPECT_EQ(found.cost, 1000);
    EXPECT_EQ(found.direction, core::kEast);
}

TEST_F(Paths, TakesADetourByRoadAndQueuesItInAComputersUnit)
{
    Unit& unit = walker(kRival, "Warrior", 1);
    tile(kCentre).setFlags(TileFlag::Road);
    // The road dips one row south: four steps at 1 point each beat three straight steps at a full
    // move each.
    layRoad({21, 21}, 25);
    tile({26, 20}).setFlags(TileFlag::Road);
    const Path found = path(unit, {26, 20}, PathFlag::StoreInUnit);
    EXPECT_EQ(found.cost, 4);
    EXPECT_EQ(found.direction, core::kSouthEast);
    // Read at a tile, the direction points back to where the search came from, so at the goal it
    // is the opposite of the last step.
    EXPECT_EQ(network.pathDirectionAt({26, 20}, false), core::kSouthWest);
    // The start's record holds no step back, which reads as the first direction; a tile never reached reads as none.
    EXPECT_EQ(network.pathDirectionAt(kCentre, false), 1);
    EXPECT_EQ(network.pathDirectionAt({38, 38}, false), 0);
    // The queue hands the steps out in walking order, and 0 marks its end.
    for (const int direction : {core::kSouthEast, core::kEast, core::kEast, core::kNorthEast, 0})
        EXPECT_EQ(unit.popPathStep(), direction);
}

TEST_F(Paths, AmongEqualsPrefersHomeThenCoverThenTheFirstFound)
{
    Unit& unit = walker(kRival, "Warrior", 1);
    const TilePos goal = {24, 20};
    // The stranger blocks the straight way, leaving two of three steps each, one to the north and
    // one to the south.
    addUnit(kThird, "Warrior", {22, 20});
    const TilePos viaNorth = {23, 19};
    const TilePos viaSouth = {23, 21};
    const auto lastLeg = [&] {
        path(unit, goal);
        // The stored direction leads back from the goal, so adding its offset gives the tile
        // before the last step.
        return goal + core::tileSpiral[network.pathDirectionAt(goal, false)];
    };
    // With nothing else to choose between them, the way found first wins.
    EXPECT_EQ(lastLeg(), viaNorth);
    tile(viaSouth).setOwner(kRival);
    EXPECT_EQ(lastLeg(), viaSouth);
    // The hill leaves the ways equal in cost, since a unit with one move pays at most kMove for
    // it. Cover that is 50 better then outweighs the home ground to the south.
    terrain(Hills).defenceBonus = terrain(Grassland).defenceBonus + 50;
    paint(viaNorth, Hills);
    EXPECT_EQ(lastLeg(), viaNorth);
}

TEST_F(Paths, AmongEqualWaysEachEndsAwayFromARiverCachedOrApart)
{
    state.scenario.rules.riverDefence = 25;
    Unit& unit = walker(kRival, "Warrior", 1);
    const TilePos goal = {24, 20};
    addUnit(kThird, "Warrior", {22, 20});
    // Of the two equal ways round the stranger, the one by the north ends across a river.
    tile({23, 19}).addRiverFlags(core::riverBit(core::kSouthEast));
    network.checkSearches(true);
    // Empties the unit's queue after each search and returns its last step, so one call leaves
    // nothing behind for the next.
    const auto lastStep = [&](PathFlags flags) {
        EXPECT_TRUE(path(unit, goal, flags | PathFlag::StoreInUnit));
        int last = 0;
        while (const int step = unit.popPathStep())
            last = step;
        return last;
    };
    // Entering the goal across the river weighs (25 - 0 + 100) / 5 = 25 against 20 from the south.
    EXPECT_EQ(lastStep(PathFlag::Cached), core::kNorthEast);
    // Carries the kept search past the goal, so that the next question is answered from what it
    // already knows.
    EXPECT_TRUE(path(unit, {30, 20}, PathFlag::Cached));
    EXPECT_EQ(lastStep(PathFlag::Cached), core::kNorthEast);
    EXPECT_EQ(lastStep({}), core::kNorthEast);
    // Now the separate search has no kept one to draw on and must still choose the same way.
    network.resetPathCache();
    EXPECT_EQ(lastStep({}), core::kNorthEast);
    EXPECT_TRUE(network.searchFaults().empty());
}

TEST_F(Paths, ACachedSearchWeighsTheRiverIntoItsGoalAsASearchForThatGoalAlone)
{
    state.scenario.rules.riverDefence = 100;
    terrain(Hills).defenceBonus = 100;
    Unit& unit = walker(kRival, "Warrior", 1);
    const TilePos goal = {21, 21};
    const TilePos aside = {22, 20};
    paint(goal, Hills);
    paint(aside, Hills);
    // Railroad on both hills makes the second step of the detour free. The direct step and the
    // detour then cost one move each, and only the weight of the last step decides.
    tile(goal).setFlags(TileFlag::Railroad);
    tile(aside).setFlags(TileFlag::Railroad);
    tile(kCentre).addRiverFlags(core::riverBit(core::kSouthEast));
    network.checkSearches(true);
    // Both ways take one move. Straight across the river the last step weighs 2 + (100 - 100 + 100) / 5 = 22; by the
    // hill aside, 2 + 0 and then 2 + 0 along the railroad.
    for (int round = 0; round < 2; ++round) {
        const Path found = path(unit, goal, {PathFlag::Cached, PathFlag::StoreInUnit});
        EXPECT_EQ(found.cost, kMove);
        EXPECT_EQ(found.direction, core::kEast) << "round " << round;
        for (const int direction : {core::kEast, core::kSouthWest, 0})
            EXPECT_EQ(unit.popPathStep(), direction);
    }
    EXPECT_TRUE(network.searchFaults().empty());
}

TEST_F(Paths, APathApartReadOffTheCachedSearchEndsByTheFirstFoundOfEqualSteps)
{
    Unit& unit = walker(kRival, "Warrior", 1);
    const TilePos goal = {24, 20};
    addUnit(kThird, "Warrior", {22, 20});
    network.checkSearches(true);
    // The kept search has already reached the goal when the separate path is asked for. Its last
    // step must still be the one a search of its own would find first, from the north.
    EXPECT_TRUE(path(unit, goal, PathFlag::Cached));
    EXPECT_TRUE(path(unit, goal, PathFlag::StoreInUnit));
    int last = 0;
    while (const int step = unit.popPathStep())
        last = step;
    EXPECT_EQ(last, core::kSouthEast);
    EXPECT_TRUE(network.searchFaults().empty());
}

TEST_F(Paths, BordersCloseAsTheFlagsAsk)
{
    Unit& unit = walker(kRival, "Warrior", 1);
    giveColumnTo(kThird);
    const auto passes = [&](PathFlags flags) { return static_cast<bool>(path(unit, {30, 20}, flags)); };
    // At peace and unwarned, these two flags close nothing; NoTrespass closes foreign land even
    // then. A warning on record, and after it war, each shut the border for the flag concerned.
    EXPECT_TRUE(passes({PathFlag::AvoidEnemyTerritory, PathFlag::HeedWarnings}));
    EXPECT_FALSE(passes(PathFlag::NoTrespass));
    player(kRival).relations[kThird].toldUsToGetOut = 1;
    EXPECT_FALSE(passes(PathFlag::HeedWarnings));
    setAtWar(kRival, kThird);
    EXPECT_FALSE(passes(PathFlag::AvoidEnemyTerritory));
    // A unit already inside the border may cross the rest of it, or these flags would leave it no
    // way out.
    unit.moveTo({24, 20});
    EXPECT_TRUE(passes({PathFlag::NoTrespass, PathFlag::AvoidEnemyTerritory, PathFlag::HeedWarnings})) << "from within";
}

TEST_F(Paths, AnAttackEndsOnTheDefender)
{
    // Two columns of water cut the land apart except for one tile, so the defender put there holds
    // the only crossing.
    paint({22, 0}, {23, 39}, Coast);
    paint({22, 20}, Grassland);
    Unit& unit = walker(kRival, "Warrior", 1);
    addUnit(kThird, "Warrior", {22, 20});
    EXPECT_FALSE(path(unit, {22, 20}, PathFlag::Attack));
    setAtWar(kRival, kThird);
    // War alone does not open an occupied tile; that also takes the Attack flag. Even with it the
    // path may end on the defender but not lead through to the tile behind.
    EXPECT_FALSE(path(unit, {22, 20}));
    EXPECT_TRUE(path(unit, {22, 20}, PathFlag::Attack));
    EXPECT_FALSE(path(unit, {24, 20}, PathFlag::Attack));
}

TEST_F(Paths, TheDefencelessKeepAwayFromEnemies)
{
    const Unit& worker = walker(kRival, "Worker", 1);
    Unit& warrior = addUnit(kThird, "Warrior", {16, 20});
    EXPECT_EQ(stepEast(worker), kMove);
    setAtWar(kRival, kThird);
    // The enemy stands two steps west, and the step is refused although it leads away from him.
    // MayFlee or IgnoreDanger lifts the ban.
    EXPECT_EQ(stepEast(worker), -1);
    EXPECT_EQ(stepEast(worker, PathFlag::MayFlee), kMove);
    EXPECT_EQ(stepEast(worker, PathFlag::IgnoreDanger), kMove);

    warrior.remove();
    Unit& stranger = addUnit(kThird, "Worker", {16, 20});
    EXPECT_EQ(stepEast(worker), -1) << "an unarmed enemy is feared too";
    stranger.remove();
    EXPECT_EQ(stepEast(worker), kMove);

    addUnit(kThird, "Warrior", {16, 20});
    // A friendly fighter on the target tile outweighs the danger.
    addUnit(kRival, "Warrior", {22, 20});
    EXPECT_EQ(stepEast(worker), kMove) << "to join a guard";
}

TEST_F(Paths, ANewSearchLooksAgainForTheDangersThatTheLastOneSaw)
{
    Unit& worker = walker(kRival, "Worker", 1);
    addUnit(kThird, "Warrior", {16, 20});
    const TilePos east = kCentre + TilePos{2, 0};
    EXPECT_TRUE(path(worker, east));
    // No unit moves here, only the state of war changes, so the answer turns only if the search
    // works out the danger again instead of reusing what it noted before.
    setAtWar(kRival, kThird);
    EXPECT_FALSE(path(worker, east));
    EXPECT_TRUE(path(worker, east, PathFlag::IgnoreDanger));
    player(kRival).atWar[kThird] = player(kThird).atWar[kRival] = false;
    EXPECT_TRUE(path(worker, east));
}

TEST_F(Paths, AHumanPlansOnlyWithWhatIsKnown)
{
    Unit& unit = walker(kHuman, "Warrior", 1);
    addUnit(kRival, "Warrior", {26, 20});
    paint({28, 20}, Coast);
    // Nothing beyond the unit's own sight is explored yet, so there is no known way to the goal.
    EXPECT_FALSE(path(unit, {30, 20}));
    // Five straight steps, for the unexplored coast in the way cannot be taken into account.
    EXPECT_EQ(path(unit, {30, 20}, PathFlag::ThroughUnexplored).cost, 5 * kMove);
    exploreAll(kHuman);
    EXPECT_EQ(path(unit, {26, 20}).cost, 3 * kMove) << "the stranger is out of sight";
    // With the map explored the coast is known, and going round it by the next row takes six steps
    // instead of five.
    EXPECT_EQ(path(unit, {30, 20}).cost, 6 * kMove);
}

TEST_F(Paths, AGalleyCrossesOnlyAsMuchSeaAsOneTurnCovers)
{
    paint({0, 0}, {39, 39}, Coast);
    Unit& galley = walker(kRival, "Galley", 3);
    // Sea covers the steps to 22 and 24, so three moves bring the galley to the coast at 26 within
    // one turn. The sea tile at 24 is refused as a goal, although it is nearer.
    paint({22, 0}, {25, 39}, Sea);
    paint({0, 0}, {9, 39}, Sea);
    EXPECT_TRUE(path(galley, {26, 20}));
    EXPECT_FALSE(path(galley, {24, 20}));
    // One more sea tile puts the far coast four steps away, beyond the three moves of a turn.
    paint({22, 0}, {27, 39}, Sea);
    EXPECT_FALSE(path(galley, {28, 20}));
}

TEST_F(Paths, AShipGoesRoundACornerBetweenTwoShores)
{
    paint({0, 0}, {39, 39}, Coast);
    Unit& galley = walker(kRival, "Galley", 3);
    const TilePos east = kCentre + TilePos{2, 0};
    // One piece of land beside the step does not hinder the ship.
    paint(kCentre + TilePos{1, -1}, Plains);
    EXPECT_EQ(path(galley, east).cost, kMove);
    // With land on both sides the step east is closed. The way round is three moves: north, east
    // and south again.
    paint(kCentre + TilePos{1, 1}, Plains);
    const Path around = path(galley, east);
    EXPECT_EQ(around.cost, 3 * kMove);
    EXPECT_NE(around.direction, core::kEast);
}

TEST_F(Paths, WheelsCrossRoughGroundOnlyWhereARoadRunsOnBothSidesOfTheStep)
{
    paint({22, 0}, {23, 39}, Jungle);
    Unit& chariot = walker(kRival, "Warrior", 1);
    // Wheels belong to the type too, and without a road they are stopped by the two columns of
    // jungle.
    state.scenario.unitTypes[chariot.type].abilities.set(core::Ability::Wheeled);
    const TilePos beyond{26, 20};
    EXPECT_FALSE(path(chariot, beyond));
    layRoad(kCentre, 26);
    // Three steps by road at 1 point each.
    EXPECT_EQ(path(chariot, beyond).cost, 3);
    // The first jungle tile still has its road, but the start no longer does, and one end is not
    // enough.
    tile(kCentre).clearFlags(TileFlag::Road);
    EXPECT_FALSE(path(chariot, beyond));
}

TEST_F(Paths, TheNearestGoalIsOneThatTheUnitCanStepOnto)
{
    paint({0, 0}, {39, 39}, Coast);
    paint({24, 12}, {31, 28}, Grassland);
    const TilePos shore{24, 18};
    const TilePos port{24, 22};
    const TilePos inland{28, 20};
    // The city makes this land tile open to the galley; the shore tile beside the same water stays
    // closed to it.
    addCity(kRival, port);
    Unit& galley = walker(kRival, "Galley", 3);
    Unit& warrior = walker(kRival, "Warrior", 1, {26, 20});
    // Asks both questions about the same goals, so each case also checks that hasPathToAny()
    // agrees with findNearest(). No goal within reach gives an empty result.
    const auto nearest = [&](Unit& unit, std::vector<TilePos> goals) {
        const std::optional<Destination> found = network.findNearest(unit, goals, PathFlag::Cached);
        EXPECT_EQ(network.hasPathToAny(unit, goals, PathFlag::Cached), found.has_value());
        return found ? std::optional(found->pos) : std::nullopt;
    };
    EXPECT_EQ(nearest(galley, {shore, port, inland}), port);
    EXPECT_EQ(nearest(galley, {shore, inland}), std::nullopt);
    EXPECT_EQ(nearest(warrior, {kCentre, port}), port);
    EXPECT_EQ(nearest(warrior, {kCentre}), std::nullopt);
}

TEST_F(Paths, OfEquallyNearGoalsTheFirstListedIsTheNearestAlsoWhereTheSearchIsTakenUp)
{
    Unit& unit = walker(kRival, "Warrior", 1);
    // Both one move away; the search takes the north-east first.
    const TilePos east = kCentre + TilePos{2, 0};
    const TilePos northEast = kCentre + TilePos{1, -1};
    const TilePos far = kCentre + TilePos{8, 0};
    network.checkSearches(true);
    // The questions share one kept search. The first two differ only in the order of equally near
    // goals, the lone far goal drives the search onward, and the last asks again for a tile that
    // was passed long before.
    const std::vector<std::pair<std::vector<TilePos>, TilePos>> asked = {{{northEast, east}, northEast},
                                                                         {{east, northEast}, east},
                                                                         {{far, northEast}, northEast},
                                                                         {{far}, far},
                                                                         {{east, far}, east}};
    for (const auto& [goals, nearest] : asked) {
        const std::optional<Destination> found = network.findNearest(unit, goals, PathFlag::Cached);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->pos, nearest);
    }
    EXPECT_TRUE(network.searchFaults().empty());
}

TEST_F(Paths, AGoalWithinReachIsFoundBeforeTheNearestIsKnownAndTheSearchGoesOnFromThere)
{
    // A goal is opened over the hills before the way round by the road, which is cheaper, is known.
    paint({21, 17}, {23, 23}, Hills);
    layRoad({18, 24}, 26);
    Unit& unit = walker(kRival, "Warrior", 1);
    const std::vector<TilePos> goals = {{26, 20}, {30, 30}};
    int withinReach = 0;
    // The cache is cleared before each question, so neither can lean on the other. Finding any
    // goal within the limit must agree with finding the nearest one, at every limit from 0 up to
    // eight moves.
    for (int maxCost = 0; maxCost <= 8 * kMove; ++maxCost) {
        network.resetPathCache();
        const bool any = network.hasPathToAny(unit, goals, PathFlag::Cached, maxCost);
        network.resetPathCache();
        EXPECT_EQ(any, network.findNearest(unit, goals, PathFlag::Cached, maxCost).has_value()) << maxCost;
        withinReach += any;
    }
    // Both outcomes must occur among the 8 * kMove + 1 limits tried, or the comparison would prove
    // little.
    EXPECT_GT(withinReach, 0);
    EXPECT_LT(withinReach, 8 * kMove + 1);
    network.resetPathCache();
    // This call may stop as soon as some goal is in reach, before the nearest is certain. Taken up
    // from there, the search must end at the same goal and cost as one begun anew.
    ASSERT_TRUE(network.hasPathToAny(unit, goals, PathFlag::Cached));
    const std::optional<Destination> resumed = network.findNearest(unit, goals, PathFlag::Cached);
    network.resetPathCache();
    const std::optional<Destination> fresh = network.findNearest(unit, goals, PathFlag::Cached);
    ASSERT_TRUE(resumed && fresh);
    EXPECT_EQ(std::pair(resumed->pos, resumed->cost), std::pair(fresh->pos, fresh->cost));
}

TEST_F(Paths, ACachedSearchGoesOnToFartherGoalsUntilItIsReset)
{
    paint({12, 12}, {16, 30}, Hills);
    layRoad({8, 22}, 30);
    Unit& unit = walker(kRival, "Warrior", 2);
    // The goals come in spiral order from the centre outwards, so the kept search is pushed on bit
    // by bit. A separate search runs before each of its answers and must not disturb it.
    for (const TilePos goal : world.around(kCentre, core::kSpiralSize)) {
        const Path fresh = path(unit, goal);
        const Path resumed = path(unit, goal, PathFlag::Cached);
        ASSERT_EQ(std::pair(resumed.cost, resumed.direction), std::pair(fresh.cost, fresh.direction));
    }

    // The tile was accepted before the stranger arrived, so the kept search still leads onto it;
    // after the reset the same question is refused.
    addUnit(kThird, "Warrior", {22, 20});
    EXPECT_TRUE(path(unit, {22, 20}, PathFlag::Cached));
    network.resetPathCache();
    EXPECT_FALSE(path(unit, {22, 20}, PathFlag::Cached));
}

TEST_F(Paths, ACachedSearchAsksAgainAboutATileThatRefusedItOnceTheGameChanges)
{
    Unit& unit = walker(kRival, "Warrior", 1);
    const TilePos east = kCentre + TilePos{2, 0};
    const TilePos beyond = kCentre + TilePos{4, 0};
    Unit& stranger = addUnit(kThird, "Warrior", beyond);
    // This search stops short of the stranger's tile. Whatever it noted about that tile must not
    // outlive his departure, for the last question takes the same search up again.
    EXPECT_TRUE(path(unit, east, PathFlag::Cached));
    stranger.moveTo({6, 30});
    EXPECT_TRUE(path(unit, beyond, PathFlag::Cached));
}

TEST_F(Paths, TheCheckOfSearchesFindsEachAnswerThatAFreshSearchWouldNotGive)
{
    Unit& unit = walker(kRival, "Warrior", 1);
    const TilePos east = kCentre + TilePos{2, 0};
    network.checkSearches(true);
    EXPECT_TRUE(path(unit, east, PathFlag::Cached));
    // The true answer, given by hand, leaves no fault behind.
    network.checkAnswer(unit.pos, east, unit, PathFlag::Cached, true, core::kEast);
    EXPECT_TRUE(network.searchFaults().empty());

    // One wrong first direction and one denial of a path that exists: each adds a fault of its
    // own.
    network.checkAnswer(unit.pos, east, unit, PathFlag::Cached, true, core::kNorthEast);
    network.checkAnswer(unit.pos, east, unit, PathFlag::Cached, false, 0);
    EXPECT_EQ(network.searchFaults().size(), 2U);
    // Taken up again, the search still goes onto the tile where a stranger has since come to stand.
    addUnit(kThird, "Warrior", east);
    EXPECT_TRUE(path(unit, east, PathFlag::Cached));
    // The path was still granted, and the comparison with a fresh search records it as the third
    // fault.
    EXPECT_EQ(network.searchFaults().size(), 3U);
}

} // namespace
} // namespace rules
