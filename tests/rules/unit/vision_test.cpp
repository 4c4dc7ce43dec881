/*
 * Checks which tiles a player sees through units, as these move, go on watch, fly missions or are
 * removed. Sight is held per unit and withdrawn with it, while a tile once explored stays
 * explored, so many tests look at both. Changes to terrain or abilities take effect here through
 * updateVision(), and orders and turn starts shift sight as well. The last test turns to which
 * units a player can see.
 */
#include "tests/rules/support/battlefield.h"

namespace rules {
namespace {

class Vision : public Battlefield {
protected:
    // Looks three steps out, one more than the widest sight expected here, so tiles wrongly left
    // in sight would show in the count.
    int tilesSeenAround(TilePos centre, int slot = kHuman)
    {
        int count = 0;
        for (const TilePos pos : state.world.spiral(centre, core::spiralCount[3]))
            count += tile(pos).unitSight.has(slot) ? 1 : 0;
        return count;
    }
};

TEST_F(Vision, ReachesFurtherFromHillsAndWithRadar)
{
    Unit& unit = addUnit(kHuman, spears, kCentre);
    // Sight of one step covers 3 * 3 = 9 tiles, and of two steps 5 * 5 = 25.
    EXPECT_EQ(tilesSeenAround(kCentre), 9);
    paint(kCentre, TerrainType::Hills);
    unit.updateVision();
    EXPECT_EQ(tilesSeenAround(kCentre), 25);

    unit.moveTo(kEastOfCentre);
    // Off the hill the sight shrinks again, and all 9 tiles still lie within the counted area. Any
    // of the former 25 not given up would raise the number.
    EXPECT_EQ(tilesSeenAround(kCentre), 9);
    typeOf(spears).abilities.set(Ability::Radar);
    unit.updateVision();
    EXPECT_EQ(tilesSeenAround(kEastOfCentre), 25);
}

TEST_F(Vision, LastsWhileAnyUnitSeesTheTile)
{
    Unit& west = addUnit(kHuman, spears, kWestOfCentre);
    Unit& east = addUnit(kHuman, spears, kEastOfCentre);
    west.moveToNeighbour(core::kWest);
    EXPECT_TRUE(tile(kCentre).isSeenBy(kHuman));

    east.remove();
    EXPECT_FALSE(tile(kCentre).isSeenBy(kHuman));
    EXPECT_TRUE(tile(kCentre).isExploredBy(kHuman));
    // The mine is laid after the last look at the tile, so the player does not know of it.
    tile(kCentre).setFlags(TileFlag::Mine);
    EXPECT_FALSE(tile(kCentre).hasMine(kHuman));
}

TEST_F(Vision, AShipOnWatchSeesFarOverItsOwnWater)
{
    Unit& ship = addUnit(kHuman, ferry, kOffshore);
    const TilePos farWater{2, 14};
    EXPECT_FALSE(tile(farWater).isSeenBy(kHuman));

    ship.setOrder(UnitOrder::Fortified);
    ship.startTurn();
    EXPECT_TRUE(tile(farWater).isSeenBy(kHuman));
    EXPECT_FALSE(ship.seesTile({8, 20}));

    ship.cancelOrders();
    EXPECT_FALSE(tile(farWater).isSeenBy(kHuman));
}

TEST_F(Vision, AShipThatGoesOnWatchKeepsInSightWhatAnotherShipLeaves)
{
    const TilePos farWater{2, 14};
    Unit& lookout = addUnit(kHuman, ferry, {2, 16});
    Unit& ship = addUnit(kHuman, ferry, kOffshore);
    ship.setOrder(UnitOrder::Fortified);
    // The lookout already sees this water when the ship goes on watch. The ship's own claim has to
    // be recorded all the same, or the tile would go dark once the lookout sails off.
    ASSERT_TRUE(tile(farWater).isSeenBy(kHuman));

    lookout.moveTo({2, 24});
    EXPECT_TRUE(tile(farWater).isSeenBy(kHuman));
    ship.cancelOrders();
    EXPECT_FALSE(tile(farWater).isSeenBy(kHuman));
}

TEST_F(Vision, ReconnaissanceEndsWithTheTurnEvenFromACarrier)
{
    Unit& aircraft = addAboard(addUnit(kHuman, ferry, kOffshore), jet);
    aircraft.flyReconMission(kCentre);
    EXPECT_EQ(tilesSeenAround(kCentre), 9);
    EXPECT_EQ(aircraft.movesLeft(), 0);
    aircraft.startTurn();
    EXPECT_EQ(tilesSeenAround(kCentre), 0);
}

TEST_F(Vision, AStrikeThatThePlayerWatchesLeavesNoSightBehind)
{
    addUnit(kHuman, spears, kWestOfCentre);
    ASSERT_FALSE(tile(kEastOfCentre).isExploredBy(kHuman));
    // The rival's strike is seen because the spearman overlooks its target; the second is the
    // player's own. Either way the tile beyond is explored but not kept in sight.
    for (const int striker : {kRival, kHuman}) {
        Unit& bomber = addUnit(striker, jet, {20, 28});
        bomber.attackTile(kCentre);
        EXPECT_TRUE(tile(kEastOfCentre).isExploredBy(kHuman));
        EXPECT_FALSE(tile(kEastOfCentre).isSeenBy(kHuman));
        EXPECT_TRUE(tile(kCentre).isSeenBy(kHuman));
        bomber.remove();
    }
}

TEST_F(Vision, SubmarinesHideFromHumansAndEnemies)
{
    typeOf(ferry).abilities.set(Ability::Submarine);
    Unit& submarine = addUnit(kRival, ferry, kOffshore);
    const Unit& passenger = addAboard(submarine, rocket);
    EXPECT_TRUE(submarine.isVisibleTo(kThird));
    EXPECT_FALSE(submarine.isVisibleTo(-1));
    // At peace a computer player sees the submarine; war hides it, unless the relation's flag
    // shows all units.
    player(kThird).declareWar(kRival);
    EXPECT_FALSE(submarine.isVisibleTo(kThird));
    player(kThird).relationFlags[kRival].set(RelationFlag::SeesAllUnits);
    EXPECT_TRUE(submarine.isVisibleTo(kThird));

    addUnit(kHuman, spears, kBeach);
    // What travels inside a submarine is as hidden as the submarine itself.
    EXPECT_FALSE(passenger.isVisibleTo(kHuman));
    typeOf(spears).abilities.set(Ability::SeesSubmarines);
    EXPECT_TRUE(passenger.isVisibleTo(kHuman));
}

} // namespace
} // namespace rules
