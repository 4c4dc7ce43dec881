/*
 * Checks the orders that a unit carries on with from turn to turn: exploring, healing, taking
 * refuge and hunting. A test gives the order and then either plays whole turns or calls performJob
 * to run the order by itself. Exploring also leaves a record in the player's continentValue, which
 * later explorers go by, so several tests read it or set it back to 0.
 */
#include "ai/unit/roles.h"
#include "tests/ai/unit/campaign.h"

namespace ai {
namespace {

using StandingOrders = Campaign;

TEST_F(StandingOrders, AScoutTakesTheHutBesideItSeesAllTheLandAndIsThenDisbanded)
{
    tile(kWestOfCentre).setFlags(TileFlag::GoodyHut);
    Unit& scout = ours(scouts, kCentre);
    play(scout);
    EXPECT_EQ(scout.pos, kWestOfCentre);

    // With the barbarians gone, nothing can kill or stop the scout during the 400 turns it has to
    // see the whole continent.
    for (Unit& raider : player(core::kBarbarians).units())
        raider.remove();
    play(scout, 400);
    EXPECT_TRUE(scout.isRemoved());
    EXPECT_EQ(us().continentValue[tile(kCentre).continentId()], 1);
    for (const TilePos pos : {TilePos{4, 34}, {35, 21}, {20, 4}, {20, 34}})
        EXPECT_TRUE(us().hasExplored(pos));
}

TEST_F(StandingOrders, AnExplorerInACityIsDisbandedAsSoonAsItsOrderFindsTheLandExplored)
{
    revealMap(kRival);
    addCity(kRival, kCentre);
    Unit& scout = ours(scouts, kCentre);
    // Revealing the map does not touch the record. It changes from 0 to 1 when an explorer looks
    // for unknown land and finds none, which is also when the scout loses its purpose.
    ASSERT_EQ(us().continentValue[tile(kCentre).continentId()], 0);
    aiExploreRole(scout);
    EXPECT_EQ(us().continentValue[tile(kCentre).continentId()], 1);
    EXPECT_TRUE(scout.isRemoved());

    // Outside a city it seeks one instead.
    us().continentValue[tile(kCentre).continentId()] = 0;
    Unit& other = ours(scouts, kEastOfCentre);
    aiExploreRole(other);
    EXPECT_FALSE(other.isRemoved());
    EXPECT_EQ(other.pos, kCentre);
}

TEST_F(StandingOrders, AShipRecordsHowDeepItCouldExplore)
{
    revealMap(kRival);
    const auto explore = [&](base::Flags<Ability> abilities) {
        typeOf(frigate).abilities = abilities;
        Unit& ship = ours(frigate, kOffshore);
        ship.setOrder(UnitOrder::Explore);
        ship.performJob();
        EXPECT_EQ(ship.order, UnitOrder::None);
        return us().continentValue[ship.continent()];
    };
    // The values are sets of bits: 1, then 1 + 2, then 1 + 2 + 4, one more for each depth of water
    // that the ship can enter. The calls go from the most limited ship to the least, so the record
    // can grow.
    EXPECT_EQ(explore({Ability::SinksInSea, Ability::SinksInOcean}), 1);
    EXPECT_EQ(explore(Ability::SinksInOcean), 3);
    EXPECT_EQ(explore({}), 7);
}

TEST_F(StandingOrders, AnExplorerMakesForTheNearestTileThatSeesTheUnknownAcrossTwoRings)
{
    revealMap(kRival);
    for (Unit& raider : player(core::kBarbarians).units())
        raider.remove();
    const TilePos unknown{20, 32};
    const TilePos lookout{20, 28};
    tile(unknown).explored.remove(kRival);
    // The bit is set by hand so that the lookout is sure to see the tile two rings south of it. It
    // is four steps from the scout, while the closest neighbour of the unknown tile is five.
    tile(lookout).sightMask |= 1U << core::spiralIndexOf(unknown - lookout, core::kSightArea);

    Unit& scout = ours(scouts, kCentre);
    scout.setOrder(UnitOrder::Explore);
    scout.performJob();
    TilePos destination = scout.pos;
    // The job may already have moved the scout, so the walk starts from where it stands now and
    // follows the queued steps until 0 marks the end.
    while (const int direction = scout.popPathStep())
        destination = *state.world.neighbour(destination, direction);
    EXPECT_EQ(destination, lookout);
}

TEST_F(StandingOrders, AHumansExplorerRestsWhenHurtAndStopsBesideAnEnemy)
{
    Unit& unit = addUnit(kHuman, swords, kCentre);
    unit.setOrder(UnitOrder::Explore);
    unit.damage = 1;
    unit.takeTurn();
    EXPECT_EQ(unit.movesLeft(), 0);
    EXPECT_EQ(unit.order, UnitOrder::Explore);

    startWar();
    ours(crew, kEastOfCentre);
    play(unit);
    EXPECT_TRUE(unit.awaitsOrders());
}

TEST_F(StandingOrders, ALightWoundHealsOnTheSpotAHeavyOneInACityAndNeitherOnForeignLand)
{
    const auto heal = [&](TilePos pos, int damage) {
        Unit& unit = ours(swords, pos);
        unit.damage = damage;
        unit.setOrder(UnitOrder::Heal);
        unit.takeTurn();
        return unit.pos;
    };
    addCity(kRival, kCentre);
    addCity(kThird, {12, 20});
    // One point of damage is healed on the spot and two send the unit to the city next door. On
    // kThird's land even one point makes it leave first.
    EXPECT_EQ(heal(kEastOfCentre, 1), kEastOfCentre);
    EXPECT_EQ(heal(kEastOfCentre, 2), kCentre);
    EXPECT_EQ(tile(heal({13, 21}, 1)).owner(), 0);
}

TEST_F(StandingOrders, TheDefencelessTakeRefugeInAGuardedCityRatherThanANearerEmptyOne)
{
    addCity(kRival, kEastOfCentre);
    addGuardedCity(kRival, {14, 20});
    const auto refuge = [&](int type) {
        Unit& unit = ours(type, kCentre);
        unit.setOrder(UnitOrder::Garrison);
        // The limit of five lets a unit that does not arrive fail the check below instead of
        // looping for ever.
        for (int step = 0; step < 5 && unit.order == UnitOrder::Garrison; ++step)
            unit.performJob();
        EXPECT_EQ(unit.order, UnitOrder::Fortified);
        return unit.pos;
    };
    EXPECT_EQ(refuge(crew), (TilePos{14, 20}));
    EXPECT_EQ(refuge(swords), kEastOfCentre);
}

TEST_F(StandingOrders, AHunterPillagesAStrategicResourceBeforeANearerLuxury)
{
    goToWar();
    addGuardedCity(kThird, kCentre);
    layRoad(kWestOfCentre, kEastOfCentre.x);
    placeGood(kEastOfCentre, core::GoodType::Luxury);
    placeGood(kWestOfCentre, core::GoodType::Strategic);
    // From {22, 24} the luxury is two steps away and the strategic resource four, so going by
    // distance would break the wrong road first.
    Unit& hunter = ours(swords, {22, 24});
    hunter.setOrder(UnitOrder::Hunt);
    play(hunter, 5);
    EXPECT_FALSE(tile(kWestOfCentre).hasRoad());
    EXPECT_TRUE(tile(kEastOfCentre).hasRoad());
}

} // namespace
} // namespace ai
