/*
 * Sets single workers and settlers to work on a test map, plays some turns and checks what became
 * of tiles, cities and units. The human's workers mostly get their order through command and carry
 * it out in play. The rival's workers choose for themselves: decide runs aiTerraform once and the
 * test reads the order it picked. Units made earlier in a test stay on the map with their orders,
 * so the sequence of calls matters.
 */
#include "ai/unit/roles.h"
#include "tests/ai/unit/campaign.h"

namespace ai {
namespace {

class WorkerOrders : public Campaign {
protected:
    WorkerOrders()
    {
        for (const Job job : {Job::Fort, Job::ClearForest, Job::ClearPollution})
            state.scenario.workerJobs[static_cast<int>(job)].requiredTech = core::kNone;
    }

    Unit& command(TilePos pos, UnitOrder order, TilePos goal = core::kNoTile)
    {
        Unit& worker = addUnit(kHuman, crew, pos);
        worker.setOrder(order);
        worker.gotoPos = goal;
        return worker;
    }
};

TEST_F(WorkerOrders, WorkersAddUpTheirWorkAndAreReleasedTogether)
{
    // The mine takes four worker-turns here: two by one and one by other leave it unfinished at
    // three, and the next turn of other completes it. The first worker is released as well, its
    // progress back at 0.
    state.scenario.terrains[static_cast<int>(TerrainType::Grassland)].movementCost = 2;
    tile(kCentre).setFlags(TileFlag::Irrigation);
    Unit& one = command(kCentre, UnitOrder::Mine);
    Unit& other = command(kCentre, UnitOrder::Mine);
    play(one, 2);
    play(other);
    EXPECT_FALSE(tile(kCentre).hasMine());

    play(other);
    EXPECT_TRUE(tile(kCentre).hasMine());
    EXPECT_FALSE(tile(kCentre).hasIrrigation());
    EXPECT_EQ(one.order, UnitOrder::None);
    EXPECT_EQ(one.jobProgress, 0);
}

TEST_F(WorkerOrders, OnlyAWorkerThatTheComputerSteersDropsItsWorkInDanger)
{
    addUnit(core::kBarbarians, spears, kEastOfCentre);
    Unit& worker = command(kCentre, UnitOrder::Road);
    worker.performJob();
    EXPECT_EQ(worker.jobProgress, 1);
    // The barbarian was already there during the first call, so it is the flag alone that makes
    // the second call drop the road.
    worker.automated = true;
    worker.performJob();
    EXPECT_EQ(worker.order, UnitOrder::None);
    EXPECT_FALSE(tile(kCentre).hasRoad());
}

TEST_F(WorkerOrders, TimberGoesToTheFirstCityThatCanUseIt)
{
    state.scenario.rules.forestShields = 7;
    paint(kCentre, TerrainType::Forest);
    City& near = addCity(kHuman, kEastOfCentre);
    City& far = addCity(kHuman, {18, 22});
    // The adjacent city is passed over because it is building an improvement flagged
    // CentreOfEmpire; all 7 shields go to the city that is training a unit.
    near.setProduction(
        rules::Build::improvement(state.scenario.firstBuildingWith(core::ImprovementFlag::CentreOfEmpire)), false);
    far.setProduction(rules::Build::unit(swords), false);

    play(command(kCentre, UnitOrder::ClearForest), 2);
    EXPECT_EQ(tile(kCentre).terrain(), TerrainType::Grassland);
    EXPECT_EQ(near.shieldsStored, 0);
    EXPECT_EQ(far.shieldsStored, 7);
    EXPECT_THAT(textsOf("HARVEST_FOREST"), testing::ElementsAre(far.name));
}

TEST_F(WorkerOrders, ARailroadIsLaidOnEveryTileOfTheWay)
{
    // This replaces the whole job record, so the fields not named here, requiredTech among them,
    // fall back to their defaults.
    state.scenario.workerJobs[static_cast<int>(Job::Railroad)] = {.turns = 1};
    Unit& worker = command(kCentre, UnitOrder::BuildRailroadTo, {22, 22});
    play(worker, 12);
    for (const TilePos pos : {kCentre, {21, 21}, {22, 22}})
        EXPECT_TRUE(tile(pos).hasRailroad());
    EXPECT_TRUE(worker.awaitsOrders());
}

TEST_F(WorkerOrders, AColonyGetsItsRoadAndFortFirst)
{
    placeGood({22, 22}, core::GoodType::Luxury);
    Unit& worker = command(kCentre, UnitOrder::BuildColony, {22, 22});
    play(worker, 9);
    EXPECT_TRUE(tile({21, 21}).hasRoad());
    EXPECT_TRUE(tile({22, 22}).hasFortress());
    EXPECT_EQ(tile({22, 22}).colonyOwner(), kHuman);

    Unit& late = command(kCentre, UnitOrder::BuildColony, {22, 22});
    play(late);
    EXPECT_TRUE(late.awaitsOrders());
}

TEST_F(WorkerOrders, WaterIsLedFromTheRiverToTheCity)
{
    // The river is the water supply at the far end. The worker has to walk out to it and irrigate
    // back, tile by tile, towards the city named in aiTarget.
    tile({24, 24}).addRiverFlags(core::riverBit(core::kSouthEast));
    Unit& worker = command(kCentre, UnitOrder::IrrigateForCity);
    worker.aiTarget = addCity(kHuman, kCentre).id;
    play(worker, 20);
    for (const TilePos pos : {TilePos{24, 24}, {23, 23}, {22, 22}, {21, 21}})
        EXPECT_TRUE(tile(pos).hasIrrigation());
    EXPECT_TRUE(worker.awaitsOrders());
}

TEST_F(WorkerOrders, TheNetworkIsExtendedToAResourceBeforeACity)
{
    const City& base = addCity(kHuman, kCentre);
    addCity(kHuman, {24, 24});
    player(kHuman).capital()->destroy(0);
    placeGood(kWestOfCentre, core::GoodType::Luxury);
    Unit& worker = command(kCentre, UnitOrder::AutoWork);
    play(worker, 3);
    EXPECT_TRUE(state.network.reachesTile(base, kWestOfCentre));

    worker.cancelOrders();
    worker.setOrder(UnitOrder::AutoWork);
    play(worker, 15);
    EXPECT_TRUE(state.network.reachesTile(base, {24, 24}));
}

TEST_F(WorkerOrders, ClearingStartsWithTheFirstOwnTileOnTheMapThatHasNoWorker)
{
    addCity(kHuman, kCentre);
    // Row by row, {14, 10} comes first but stays dirty because it is not the player's, and {20,
    // 18} is left to the crew standing there. So {19, 19} is cleaned before {21, 21}, although the
    // order was given right beside the latter.
    for (const TilePos pos : {TilePos{14, 10}, {20, 18}, {19, 19}, {21, 21}})
        tile(pos).setFlags(TileFlag::Pollution);
    addUnit(kHuman, crew, {20, 18});
    Unit& worker = command({22, 22}, UnitOrder::AutoClearPollution);
    worker.moveTo(kEastOfCentre);
    play(worker, 4);
    EXPECT_FALSE(tile({19, 19}).hasPollution());
    EXPECT_TRUE(tile({21, 21}).hasPollution());
    play(worker, 20);
    EXPECT_TRUE(tile({14, 10}).hasPollution());
    EXPECT_TRUE(worker.awaitsOrders());
}

TEST_F(WorkerOrders, ACitysTilesAreImprovedUntilNoneNeedsIt)
{
    const City& city = addCity(kHuman, kCentre, 2);
    Unit& worker = command(kCentre, UnitOrder::ImproveCityTiles);
    worker.aiTarget = city.id;
    play(worker, 80);
    EXPECT_TRUE(worker.awaitsOrders());
    EXPECT_EQ(city.bestTileToImprove(true), 0);
    EXPECT_TRUE(tile(kEastOfCentre).hasRoad());
}

class Workers : public WorkerOrders {
protected:
    // Makes a new worker and lets it choose once, without playing a turn. The path cache is reset
    // first because tests change tiles and units directly. The choice may remove the worker; the
    // returned reference then still serves to ask isRemoved.
    Unit& decide(TilePos pos)
    {
        Unit& worker = ours(crew, pos);
        state.network.resetPathCache();
        aiTerraform(worker);
        return worker;
    }

    // Leaves the rival's workers no tile to improve. Tiles are picked by their present owner, so
    // cities that widen its land must be added before the call.
    void finishAllLand()
    {
        for (GameTile& land : state.world.tiles()) {
            if (land.owner() == kRival && land.isLand() && !land.hasCity())
                land.setFlags({TileFlag::Road, TileFlag::Mine});
        }
        // Grassland's own job would otherwise still be open on tiles that already have a road and
        // a mine.
        state.scenario.terrains[static_cast<int>(TerrainType::Grassland)].workerJob = Job::None;
    }

    City& home = *us().capital();
};

TEST_F(Workers, LinkAMissingResourceFromHomeOutwardOrFromWhereTheyStand)
{
    constexpr TilePos kMine{30, 6};
    placeGood(kMine, core::GoodType::Strategic);
    const auto expectOrder = [&](Unit& worker, UnitOrder order, TilePos goal) {
        EXPECT_EQ(worker.order, order);
        EXPECT_EQ(worker.gotoPos, goal);
        EXPECT_EQ(worker.aiTarget, home.id);
    };
    // Away from both ends, the worker is first sent to the capital. At the mine it builds back to
    // the capital, and in the capital out to the mine. The fourth starts where the third did but
    // gets another order, since the third already has that road.
    expectOrder(decide({26, 10}), UnitOrder::GoTo, kCapital);
    expectOrder(decide(kMine), UnitOrder::BuildRoadTo, kCapital);
    expectOrder(decide(kCapital), UnitOrder::BuildRoadTo, kMine);
    EXPECT_NE(decide(kCapital).order, UnitOrder::BuildRoadTo) << "one worker is enough";
}

TEST_F(Workers, CleanUpBeforeTheyImprove)
{
    tile({31, 7}).setFlags(TileFlag::Pollution);
    Unit& worker = ours(crew, kCapital);
    play(worker, 3);
    EXPECT_FALSE(tile({31, 7}).hasPollution());
}

TEST_F(Workers, WithTheirLandFinishedLinkCitiesFoundColoniesAndAtLastJoinTheCity)
{
    const City& other = addCity(kRival, {24, 14});
    placeGood({16, 14}, core::GoodType::Luxury);
    finishAllLand();
    // Each choice takes a task away from the next worker: the first links the other city, the
    // second founds the colony on the luxury, and the third, left with neither, joins home, which
    // grows to 2. The linker serves no one city, so its aiTarget is -1.
    Unit& linker = decide(kCapital);
    EXPECT_EQ(linker.order, UnitOrder::BuildRoadTo);
    EXPECT_EQ(linker.gotoPos, other.pos());
    EXPECT_EQ(linker.aiTarget, -1);

    EXPECT_EQ(decide(kCapital).order, UnitOrder::BuildColony);
    EXPECT_TRUE(decide(kCapital).isRemoved());
    EXPECT_EQ(home.size, 2);
}

TEST_F(Workers, FortifyOnlyAChokepointThatHasADefender)
{
    finishAllLand();
    tile({31, 7}).setFlags(TileFlag::Chokepoint);
    EXPECT_EQ(decide({31, 7}).order, UnitOrder::GoTo);
    ours(spears, {31, 7});
    EXPECT_EQ(decide({31, 7}).order, UnitOrder::Fort);
}

TEST_F(Workers, FleeFromEnemiesAndAreGivenUpWhenCutOffFarFromHome)
{
    addUnit(core::kBarbarians, spears, {22, 12});
    EXPECT_EQ(decide({26, 10}).order, UnitOrder::Garrison);

    // Does the work of decide by hand, because the nationality has to be set before the choice is
    // made.
    const auto isGivenUp = [&](int nationality) {
        Unit& worker = ours(crew, {26, 12}); // Six tiles from home.
        worker.nationality = nationality;
        state.network.resetPathCache();
        aiTerraform(worker);
        return worker.isRemoved();
    };
    for (const TilePos near : state.world.neighbours({26, 12}))
        addUnit(core::kBarbarians, spears, near);
    EXPECT_FALSE(isGivenUp(us().raceId));
    EXPECT_TRUE(isGivenUp(player(kThird).raceId));
}

TEST_F(Workers, AHumansAutomatedWorkerIsHandedBackWhereThereIsNoCity)
{
    digChannel(14);
    Unit& worker = addUnit(kHuman, crew, kCentre);
    worker.automated = true;
    play(worker);
    EXPECT_TRUE(worker.awaitsOrders());
}

TEST_F(Workers, AHumansAutomatedWorkerCutOffFromItsHomeIsHandedBackAtRest)
{
    digChannel(14);
    Unit& worker = addUnit(kHuman, crew, kCentre);
    worker.automated = true;
    // Unlike the worker in the test before, this one has a home city, but across the channel. It
    // is fortified as well as handed back, and the target it cannot reach is dropped.
    worker.aiTarget = player(kHuman).capital()->id;
    state.network.resetPathCache();
    aiTerraform(worker);
    EXPECT_FALSE(worker.automated);
    EXPECT_EQ(worker.order, UnitOrder::Fortified);
    EXPECT_EQ(worker.aiTarget, -1);
}

using Settlers = Campaign;

TEST_F(Settlers, TheFirstCityIsFoundedOnTheSpot)
{
    Unit& settler = ours(folk, kCentre);
    us().capital()->destroy(0);
    // Even with no city site said to remain, a player without a city founds one where the settler
    // stands.
    us().status.clear(rules::PlayerStatus::CitySiteRemains);
    play(settler);
    EXPECT_EQ(cityOwnerAt(state, kCentre), kRival);
}

TEST_F(Settlers, WalkToABetterSiteNearbyAndKeepClearOfEachOther)
{
    // Nothing grows but around one spot.
    for (const TilePos pos : state.world.spiral(kCentre, core::kSpiralSize))
        paint(pos, state.world.distance(pos, {22, 22}) <= 2 ? TerrainType::Grassland : TerrainType::Desert);
    tile({22, 22}).addRiverFlags(core::riverBit(core::kSouthEast));
    Unit& first = ours(folk, kCentre);
    // Both settlers start on one tile and see the same land, so it is the first one's claim that
    // turns the second away from {22, 22}.
    Unit& second = ours(folk, kCentre);
    playAll();
    EXPECT_EQ(first.settlePos, (TilePos{22, 22}));
    EXPECT_GE(state.world.distance(second.settlePos, first.settlePos), 5);
    playAll(20);
    EXPECT_EQ(cityOwnerAt(state, {22, 22}), kRival);
    EXPECT_EQ(us().cityCount, 3);
}

TEST_F(Settlers, ForeignTroopsStopThemUnlessTheyHaveAnEscort)
{
    theirs(swords, {28, 20});
    Unit& settler = ours(folk, kCentre);
    play(settler);
    EXPECT_EQ(settler.order, UnitOrder::Fortified);
    EXPECT_EQ(settler.pos, kCentre);

    ours(spears, kCentre);
    playAll(15);
    EXPECT_EQ(us().cityCount, 2);
}

TEST_F(Settlers, WithNoSiteLeftTheyReturnAndJoinACity)
{
    us().status.clear(rules::PlayerStatus::CitySiteRemains);
    play(ours(folk, {28, 10}), 5);
    EXPECT_EQ(us().cityCount, 1);
    // Joining adds two citizens here, against one for a worker: the capital goes from size 1 to 3.
    EXPECT_EQ(us().capital()->size, 3);
}

} // namespace
} // namespace ai
