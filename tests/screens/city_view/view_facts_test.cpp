/*
 * Checks two things the panorama draws from: which buildings a city has, and what land and water
 * lie round it. The first fixture adds an improvement to a small rule set and reads the facts of
 * one city. The second lays terrain on a small map and surveys it afresh after each step, so later
 * expectations rest on tiles laid earlier.
 */
#include "rules/city/city.h"
#include "screens/city_view/view_facts.h"
#include "tests/rules/support/city_game.h"

#include <gtest/gtest.h>

namespace screens::city_view {
namespace {

using core::TerrainType;

class CityViewFacts : public rules::CityGame {};

TEST_F(CityViewFacts, RulesWithFewImprovementsShowNothingBeyondThem)
{
    const int granary = newImprovement();
    rules::City& city = addCity(kHuman, kCentre);
    city.setImprovement(granary, true);
    const CityFacts facts = factsOf(city);

    EXPECT_TRUE(facts.has[granary]);
    EXPECT_EQ(facts.has[kPalaceWing], facts.has[kPalace]);
    const int count = state.scenario.buildingCount();
    // The slots from the end of the rule set up to the palace wing must stay clear. The loop stops
    // short of the wing because that slot copies the palace's.
    for (int slot = count; slot < kPalaceWing; ++slot)
        EXPECT_FALSE(facts.has[slot] || facts.hadOnce[slot] || facts.needsWater[slot]) << slot;
    EXPECT_EQ(CityScene(facts, kNoWater, false, false).gridSize(), GridSize::Small);
}

class CityViewSurroundings : public rules::TinyGame {
protected:
    void setTerrain(core::TilePos pos, TerrainType terrain) { state.world.setTerrainType(pos, terrain); }
    void addRiver(core::TilePos pos) { tile(pos).addRiverFlags(core::riverBit(1)); }
    Surroundings survey() const { return surveySurroundings(state.world, kCentre); }
};

TEST_F(CityViewSurroundings, WaterIsCountedBesideTheCityAndRiversInItsWorkArea)
{
    EXPECT_EQ(waterCodeOf(survey(), false), kNoWater);
    EXPECT_EQ(survey().terrainClass, 0);

    // A river two tiles off, and the sea beyond the neighbours.
    const core::TilePos twoOff = kCentre + core::tileSpiral[12];
    addRiver(twoOff);
    EXPECT_EQ(waterCodeOf(survey(), false), kRiver);
    setTerrain(kCentre + core::tileSpiral[15], TerrainType::Coast);
    EXPECT_EQ(waterCodeOf(survey(), false), kLake);

    // The count is 3 although a fourth coast tile lies at spiral place 15: only water beside the
    // city adds to it.
    for (int index = 1; index <= 3; ++index)
        setTerrain(kCentre + core::tileSpiral[index], TerrainType::Coast);
    EXPECT_EQ(survey().waterTiles, 3);
    EXPECT_EQ(waterCodeOf(survey(), true), kBay + 1);

    // A flood plain on the river, seen from a city in the desert, overrides the sea.
    setTerrain(twoOff, TerrainType::FloodPlain);
    // The class follows the city's own tile, which turns it from 0 to 1.
    setTerrain(kCentre, TerrainType::Desert);
    EXPECT_EQ(survey().terrainClass, 1);
    EXPECT_EQ(waterCodeOf(survey(), false), kFloodPlain);
    EXPECT_TRUE(isFloodPlainCoast(survey()));
}

} // namespace
} // namespace screens::city_view
