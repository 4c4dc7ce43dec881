/*
 * Checks what a tile yields to the rival nation, and where irrigation and adjacent water are
 * found. The fixture's constructor fixes grassland's numbers and turns two government effects off.
 * yields() then asks the world for food, shields and commerce, in that order. The tests change the
 * tile, the nation, the rules or a city and compare the numbers again; changes add up within a
 * test, so the order of its steps matters.
 */
#include "tests/rules/world/world_fixture.h"

namespace rules {
namespace {

using core::TileFlag;
using enum core::TerrainType;
using Triple = std::array<int, 3>;

/// Grassland yields 2, 1, 0 here, and each of its improvements adds 1.
class Yields : public WorldFixture {
protected:
    Yields()
    {
        core::Terrain& grass = terrain(Grassland);
        grass.food = 2;
        grass.shields = grass.irrigationBonus = grass.miningBonus = grass.roadBonus = 1;
        grass.commerce = 0;
        ruling.standardTilePenalty = ruling.standardTradeBonus = false;
    }

    Triple yields(const City* city = nullptr, bool assumeImproved = false, TilePos pos = kCentre)
    {
        const core::TerrainType type = tile(pos).terrain();
        return {world.tileFood(pos, type, kRival, assumeImproved, city),
                world.tileShields(pos, type, kRival, assumeImproved, city),
                world.tileCommerce(pos, type, kRival, assumeImproved, city)};
    }

    // Bound before the constructor's body runs, which already writes through it. It stays with the
    // government that the rival had at that moment.
    core::Government& ruling = state.scenario.governments[player(kRival).governmentId];
};

TEST_F(Yields, GrowWithImprovementsUntilPollutionTakesAll)
{
    EXPECT_EQ(yields(), (Triple{2, 1, 0}));
    EXPECT_EQ(yields(nullptr, true), (Triple{3, 2, 1}));
    // Irrigation takes food from 2 to 3 and the bonus takes shields from 1 to 2. The railroad adds
    // no food until the rival knows its tech, which then makes 4.
    tile(kCentre).setFlags({TileFlag::Irrigation, TileFlag::Railroad, TileFlag::BonusGrassland});
    tile(kCentre).addRiverFlags(core::riverBit(core::kNorthEast));
    EXPECT_EQ(yields(), (Triple{3, 2, 2}));
    teach(kRival, state.scenario.workerJob(core::Job::Railroad).requiredTech);
    EXPECT_EQ(yields(), (Triple{4, 2, 2}));
    tile(kCentre).setFlags(TileFlag::Pollution);
    EXPECT_EQ(yields(), (Triple{0, 0, 0}));
}

TEST_F(Yields, AGoodCountsOnceItIsKnownAndNeverBelowZero)
{
    core::Good& iron = state.scenario.goods[good("Iron")];
    // Grassland's 2 and -5 would make -3, so the expected 0 shows the floor; shields become 1 + 2
    // and commerce 0 + 1.
    iron.food = -5;
    iron.shields = 2;
    iron.commerce = 1;
    tile(kCentre).setResource(good("Iron"));
    EXPECT_EQ(yields(), (Triple{2, 1, 0}));
    teach(kRival, iron.requiredTech);
    EXPECT_EQ(yields(), (Triple{0, 3, 1}));
}

TEST_F(Yields, GoldenAgeAndGovernmentActOnlyOnWhatIsThere)
{
    player(kRival).goldenAgeEnd = state.game.turn + 1;
    ruling.standardTradeBonus = true;
    EXPECT_EQ(yields(), (Triple{2, 2, 0}));
    EXPECT_EQ(yields(nullptr, true), (Triple{3, 3, 3}));
    ruling.standardTilePenalty = true;
    EXPECT_EQ(yields(), (Triple{2, 2, 0}));
    // Improved shields are 2, and 3 in the golden age. The penalty brings them back to 2, so it
    // must act after the bonuses.
    EXPECT_EQ(yields(nullptr, true), (Triple{2, 2, 2}));
}

TEST_F(Yields, ACityTileHasAFloorAndGrowsWithTheCity)
{
    // The city starts within the first limit, and each pair of citizens carries it into the next
    // size: commerce goes 1, 2, 4, and shields rise only at the last.
    state.scenario.rules.citySizeLimits = {2, 4, 1000};
    core::Terrain& grass = terrain(Grassland);
    grass.food = grass.shields = grass.roadBonus = grass.irrigationBonus = 0;
    City& city = addCity(kRival, kCentre);
    EXPECT_EQ(yields(), (Triple{2, 1, 1}));
    city.addCitizens(2);
    EXPECT_EQ(yields(), (Triple{2, 1, 2}));
    city.addCitizens(2);
    EXPECT_EQ(yields(), (Triple{2, 2, 4}));
    state.game.ruleOptions = RuleOption::RaceAbilities;
    state.scenario.races[player(kRival).raceId].traitFlags = {core::Trait::Industrious, core::Trait::Commercial};
    EXPECT_EQ(yields(), (Triple{2, 3, 5}));
}

TEST_F(Yields, LakesFeedByThemselvesAndTheSeaThroughAHarbour)
{
    terrain(Coast).food = 1;
    paint({6, 20}, Coast);
    City& port = addCity(kRival, {4, 20});
    port.setImprovement(improvement("Harbour"), true);
    EXPECT_EQ(yields(nullptr, false, {6, 20})[0], 2);
    // The lake gives 2 with or without the port, but the sea tile rises from 1 to 2 only when the
    // port is passed in.
    EXPECT_EQ(yields(&port, false, {6, 20})[0], 2);
    EXPECT_EQ(yields(nullptr, false, {2, 20})[0], 1);
    EXPECT_EQ(yields(&port, false, {2, 20})[0], 2);
}

TEST_F(Yields, IrrigationSpreadsFromFreshWaterAndThroughCities)
{
    tile({18, 20}).addRiverFlags(core::riverBit(core::kNorthWest));
    addCity(kRival, {18, 20});
    tile({18, 20}).clearFlags(TileFlag::Irrigation);
    EXPECT_FALSE(world.hasIrrigationSource(kCentre, false));
    // The map is the same as one line above: the city beside the river counts as a source only
    // when the second argument is true.
    EXPECT_TRUE(world.hasIrrigationSource(kCentre, true));
    tile({22, 20}).setFlags(TileFlag::Irrigation);
    EXPECT_TRUE(world.hasIrrigationSource(kCentre, false));
    EXPECT_FALSE(world.hasIrrigationSource({4, 20}, true)) << "the sea is salt";
}

TEST_F(Yields, AdjacentWaterIsTheLargestThatIsNotBlocked)
{
    paint({6, 20}, Coast);
    const AdjacentWater open = world.findAdjacentWater({4, 20}, kRival);
    EXPECT_EQ(open.direction, core::kSouthWest);
    EXPECT_EQ(open.waterBody, world.landmassCount);

    // These are the sea tiles to the south-west, west and north-west. With them held by another
    // nation only the lake to the east is left, and a call without a nation ignores the galleys.
    for (const TilePos pos : {TilePos{3, 21}, {2, 20}, {3, 19}})
        addUnit(kThird, "Galley", pos);
    EXPECT_EQ(world.findAdjacentWater({4, 20}, kRival).direction, core::kEast);
    EXPECT_EQ(world.findAdjacentWater({4, 20}).direction, core::kSouthWest);
    EXPECT_FALSE(world.findAdjacentWater(kCentre).found);
}

} // namespace
} // namespace rules
