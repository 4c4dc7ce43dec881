/*
 * Turns the culture levels of cities into owned tiles and checks who gets those that several
 * cities reach, those caught between two borders, and what new borders do to camps, huts and
 * roads. Culture written straight into a city or player moves no border until recomputeTerritory
 * runs, whereas founding, handing over or razing a city updates the borders by itself. A tile
 * owner of 0 means nobody.
 */
#include "tests/rules/world/world_fixture.h"

namespace rules {
namespace {

class Territory : public WorldFixture {
protected:
    // The level is written directly, so the borders are computed again before the city is
    // returned. A caller that changes its culture afterwards has to recompute once more.
    City& addCityOfLevel(int owner, TilePos pos, int level)
    {
        City& city = addCity(owner, pos);
        city.cultureLevel = level;
        world.recomputeTerritory();
        return city;
    }

    int tilesOf(int owner) { return static_cast<int>(std::ranges::count(world.tiles(), owner, &GameTile::owner)); }

    int recomputedOwner(TilePos pos)
    {
        world.recomputeTerritory();
        return tile(pos).owner();
    }
};

TEST_F(Territory, GrowsAndShrinksWithTheCultureLevel)
{
    City& city = addCity(kRival, kCentre);
    // Level 1 holds the city and its neighbours, 9 tiles, and level 2 a block of 25 less its
    // corners, 21. Ending at level 1 again tests that borders shrink.
    for (const auto& [level, tiles] : {std::pair(1, 9), {2, 21}, {3, 37}, {6, 137}, {1, 9}}) {
        city.cultureLevel = level;
        world.recomputeTerritory();
        EXPECT_EQ(tilesOf(kRival), tiles) << "level " << level;
        EXPECT_EQ(std::ssize(world.territoryTiles(kRival)), tiles) << "listed, at level " << level;
    }
    // Back at level 1 the border ends at x = 22, and sight goes one tile further. What the larger
    // borders once showed stays explored.
    EXPECT_TRUE(tile({24, 20}).isSeenBy(kRival)) << "beside the border";
    EXPECT_FALSE(tile({26, 20}).isSeenBy(kRival));
    EXPECT_TRUE(tile({26, 20}).isExploredBy(kRival));
}

TEST_F(Territory, TakesOceanOnlyWithinTheWorkArea)
{
    paint({23, 10}, {30, 30}, core::TerrainType::Ocean);
    addCityOfLevel(kRival, kCentre, 6);
    // This tile is one of the 21 that a city works. The next, {24, 20}, is a corner cut off from
    // that block, so as ocean it stays free even at level 6.
    EXPECT_EQ(tile({23, 21}).owner(), kRival);
    EXPECT_EQ(tile({24, 20}).owner(), 0);
}

TEST_F(Territory, AContestedTileGoesByCityCultureThenAgeThenNationThenSlot)
{
    // Both cities are one step from the centre. The rules are tried from the last to the first:
    // each change below favours the nation that just lost, by a rule that overrides the one
    // before.
    City& west = addCity(kThird, {18, 20});
    City& east = addCity(kRival, {22, 20});
    EXPECT_EQ(recomputedOwner(kCentre), kRival);
    player(kThird).culture.accumulated = 1;
    EXPECT_EQ(recomputedOwner(kCentre), kThird);
    --east.foundedYear;
    EXPECT_EQ(recomputedOwner(kCentre), kRival);
    west.cultureByPlayer[kThird] = 1;
    EXPECT_EQ(recomputedOwner(kCentre), kThird);
    EXPECT_EQ(world.territoryClaimant(kCentre), kThird);
}

TEST_F(Territory, AStrongerCityDoesNotReachIntoANearerBand)
{
    addCity(kRival, {22, 20});
    // The centre is two steps from this city but one from the rival's, and the nearer band wins
    // whatever the culture.
    addCityOfLevel(kThird, {16, 20}, 4).cultureByPlayer[kThird] = 1000;
    EXPECT_EQ(recomputedOwner(kCentre), kRival);
    EXPECT_EQ(tile({19, 21}).owner(), kThird);
}

TEST_F(Territory, AGapBetweenTwoBordersIsFilled)
{
    addCity(kRival, {18, 18});
    EXPECT_EQ(world.cornerClaim(kCentre), 0);
    EXPECT_EQ(world.cornerClaim(kCentre, core::kSouthEast, kRival), kRival) << "if the other side were ours too";
    addCity(kRival, {22, 22});
    EXPECT_EQ(tile(kCentre).owner(), kRival);

    // Owners are set by hand, without a recompute, so that both pairs of opposite corners agree
    // and cornerClaim has to choose between two nations.
    tile(kCentre).setOwner(0);
    tile({21, 19}).setOwner(kThird);
    tile({19, 21}).setOwner(kThird);
    EXPECT_EQ(world.cornerClaim(kCentre), kRival);
    player(kThird).culture.accumulated = 1;
    EXPECT_EQ(world.cornerClaim(kCentre), kThird);
}

// An update asks about the corners of a tile that the last one left unsettled only once the tile or a tile at its
// corners has changed. Here the rival holds the corner of the middle to the north-west, and each change makes the
// opposite corner the rival's, or a rival's tie, without touching the middle itself.
class GapInTheBorders : public Territory {
protected:
    GapInTheBorders() { addCity(kRival, {18, 18}); }

    void expectMiddleTakenBy(int owner)
    {
        EXPECT_EQ(tile(kCentre).owner(), owner);
        EXPECT_TRUE(world.quietCornersHold());
    }
};

TEST_F(GapInTheBorders, ClosesWhenBordersGrowAcrossTheOtherCorner)
{
    City& city = addCity(kRival, {23, 23});
    ASSERT_EQ(tile(kCentre).owner(), 0);
    ASSERT_TRUE(world.quietCornersHold());
    // At level 2 the city reaches {21, 21}, the south-east corner of the middle, two steps away.
    // The middle is three steps off and can only be taken through its corners.
    city.cultureLevel = 2;
    world.recomputeTerritory();
    expectMiddleTakenBy(kRival);
}

TEST_F(GapInTheBorders, ClosesWhenTheCityAtTheOtherCornerIsTaken)
{
    City& city = addCity(kThird, {22, 22});
    ASSERT_EQ(tile(kCentre).owner(), 0);
    player(kRival).cityChangesHands(city, nullptr, Takeover::Gift);
    expectMiddleTakenBy(kRival);
}

TEST_F(GapInTheBorders, ClosesWhenTheCityThatHeldTheMiddleIsRazed)
{
    City& city = addCity(kThird, {20, 22});
    addCityOfLevel(kRival, {23, 23}, 2);
    ASSERT_EQ(tile(kCentre).owner(), kThird);
    // The razed city held both the middle and {21, 21}. That corner now falls to the rival's city
    // at {23, 23}, which closes the gap.
    city.destroy(kRival);
    expectMiddleTakenBy(kRival);
}

TEST_F(GapInTheBorders, GoesToTheGreaterCultureWhenBothPairsOfCornersAgree)
{
    addCity(kThird, {22, 18});
    ASSERT_EQ(tile(kCentre).owner(), 0);
    player(kThird).culture.accumulated = 1;
    addCity(kThird, {18, 22});
    addCity(kRival, {22, 22});
    expectMiddleTakenBy(kThird);
}

TEST_F(GapInTheBorders, IsCheckedForCornersChangedBehindTheUpdatesBack)
{
    // Writes the owner past the world's own update, so the check has to notice a settled corner
    // that nobody reported.
    tile({21, 21}).setOwner(kRival);
    EXPECT_FALSE(world.quietCornersHold());
}

TEST_F(Territory, NewBordersClearCampsAndOpenHuts)
{
    tile({23, 21}).setOverlay(core::Overlay::BarbarianCamp);
    tile({17, 21}).setOverlay(core::Overlay::GoodyHut);
    addCityOfLevel(kRival, kCentre, 2);
    EXPECT_FALSE(tile({23, 21}).hasBarbarianCamp());
    EXPECT_FALSE(tile({17, 21}).hasGoodyHut());
}

TEST_F(Territory, AnEnemysBorderCutsARoad)
{
    const City& west = addCity(kHuman, {10, 20});
    const City& east = addCity(kHuman, {30, 20});
    layRoad({12, 20}, 28);
    setAtWar(kHuman, kRival);
    addCity(kRival, {20, 24});
    EXPECT_TRUE(network.areConnected(&west, &east, kHuman));
    // At level 1 this city stops at y = 22, short of the road; level 3 takes in {20, 20}. The war
    // closes that tile to the human but not to the third nation.
    state.cities.objectAt(tile({20, 24}).cityId())->cultureLevel = 3;
    world.recomputeTerritory();
    EXPECT_FALSE(network.areConnected(&west, &east, kHuman));
    EXPECT_TRUE(network.areConnected(&west, &east, kThird));
}

} // namespace
} // namespace rules
