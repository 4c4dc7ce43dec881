/*
 * Checks how a computer city places its citizens and what work it wants done on its land. The
 * fixture gives a few terrains simple yields and frees the worker jobs from techs and goods, so
 * that the choices follow from the numbers set here. Tiles are named by their index in the city's
 * work area, and several tests change the land step by step, each expectation building on the
 * steps before.
 */
#include "tests/ai/city/computer_city_game.h"

namespace ai {
namespace {

using core::GovernorFlag;
using core::TerrainType;
using core::TileFlag;
using rules::City;
using rules::UnitOrder;
using testing::ElementsAre;

class CityLand : public ComputerCityGame {
protected:
    CityLand()
    {
        for (core::WorkerJob& job : state.scenario.workerJobs) {
            job.requiredTech = core::kNone;
            job.requiredGoods = {core::kNone, core::kNone};
        }
        // One past the last tech, so no nation can know it and railroads never come up as an
        // answer.
        state.scenario.workerJobs[static_cast<int>(core::Job::Railroad)].requiredTech = state.scenario.techCount();
        define(TerrainType::Hills, {0, 3, 0}).miningBonus = 2;
        define(TerrainType::Desert, {1, 0, 9});
        define(TerrainType::Jungle, {1, 0, 0});
        define(TerrainType::Forest, {1, 2, 0});
    }

    // Sets a terrain's yields for the whole scenario and clears its bonuses. A bonus must
    // therefore be set on the returned reference afterwards, as for the hills. tuple_cat turns the
    // array into a tuple that tie can take apart.
    core::Terrain& define(TerrainType type, std::array<int, 3> foodShieldsTrade)
    {
        core::Terrain& terrain = state.scenario.terrains[static_cast<int>(type)];
        std::tie(terrain.food, terrain.shields, terrain.commerce) = std::tuple_cat(foodShieldsTrade);
        terrain.irrigationBonus = terrain.miningBonus = terrain.roadBonus = 0;
        return terrain;
    }

    // The indices come in rising order, which the ElementsAre checks rely on. Index 0 is left out.
    static std::vector<int> workedTiles(const City& city)
    {
        std::vector<int> worked;
        for (int index = 1; index < core::kWorkArea; ++index) {
            if (city.isTileWorkedByCity(index))
                worked.push_back(index);
        }
        return worked;
    }

    /// A city that has a build to put shields into.
    City& busyCity(int owner, int size)
    {
        City& city = addCity(owner, kCentre, size);
        city.setProduction(rules::Build::improvement(newImprovement()), false);
        return city;
    }
};

TEST_F(CityLand, CitizensFeedTheCityFirstAndThenMakeShields)
{
    City& city = busyCity(kRival, 3);
    // A hill gives 3 shields but no food, so only one of the two is worked, and the other citizens
    // go to the irrigated tiles.
    for (const int hill : {4, 5})
        workTile(city, hill).setTerrainType(TerrainType::Hills);
    workTile(city, 7).setFlags(TileFlag::Irrigation);
    workTile(city, 8).setFlags(TileFlag::Irrigation);
    city.arrangeWorkers(false);
    EXPECT_THAT(workedTiles(city), ElementsAre(4, 7, 8));
    EXPECT_EQ(city.foodSurplus, 2);
    EXPECT_EQ(city.shieldsPerTurn, 5) << "6 shields, less 1 wasted";
    EXPECT_EQ(city.leastValuableWorkedTile(), 4) << "food is critical when the best tile's would be missed";
}

TEST_F(CityLand, TheGovernorsEmphasisAndAFullStoreChangeTheChoice)
{
    City& city = busyCity(kRival, 1);
    // With a single citizen eating just 1 food, hunger does not force the choice. The candidates
    // are a hill for shields, a desert with 9 trade and an irrigated tile for food.
    general().foodPerCitizen = 1;
    workTile(city, 2).setTerrainType(TerrainType::Hills);
    workTile(city, 3).setTerrainType(TerrainType::Desert);
    workTile(city, 4).setFlags(TileFlag::Irrigation);
    const auto choice = [&](base::Flags<GovernorFlag> emphasis, int stored) {
        city.governorFlags = emphasis;
        city.shieldsStored = stored;
        city.arrangeWorkers(false);
        return workedTiles(city).at(0);
    };
    EXPECT_EQ(choice({}, 0), 2);
    EXPECT_EQ(choice(GovernorFlag::EmphasizeFood, 0), 4);
    // Emphasis on both food and shields leads back to the hill, as with none at all.
    EXPECT_EQ(choice({GovernorFlag::EmphasizeFood, GovernorFlag::EmphasizeShields}, 0), 2);
    // The 40 shields fill the store, so more of them would gain nothing and the desert's trade can
    // win.
    EXPECT_EQ(choice(GovernorFlag::EmphasizeTrade, 40), 3);
}

TEST_F(CityLand, AHumansWorkersStayUnlessAnEnemyDrivesThemOff)
{
    City& city = busyCity(kHuman, 3);
    city.makeSpecialist(*city.citizenOnTile(3), kScientist);
    // The irrigated tile is better, but a human's citizens are not moved for that.
    workTile(city, 8).setFlags(TileFlag::Irrigation);
    city.arrangeWorkers(false);
    EXPECT_THAT(workedTiles(city), ElementsAre(1, 2));

    startWar(kHuman, kRival);
    // Only the worker on the occupied tile moves, and now takes the better tile 8. The scientist
    // is untouched until arrangeWorkers(true) sends all three to work, still avoiding tile 2.
    addUnit(kRival, newUnitType(1, 1), workTile(city, 2).pos());
    city.arrangeWorkers(false);
    EXPECT_THAT(workedTiles(city), ElementsAre(1, 8));
    EXPECT_EQ(city.specialists, 1);
    city.arrangeWorkers(true);
    EXPECT_THAT(workedTiles(city), ElementsAre(1, 3, 8));
}

TEST_F(CityLand, EntertainersKeepOrderAndSpareHandsCollectTaxes)
{
    // Has to come before the city is made: the test never calls arrangeWorkers, so the citizens
    // take their places as they are added. With 2 of 5 born content, two entertainers are enough
    // to keep order.
    setBornContent(2);
    City& city = busyCity(kRival, 5);
    EXPECT_EQ(city.countSpecialistsOfType(kEntertainer), 2);
    EXPECT_FALSE(city.isRestless());

    // With unrest out of the way, eight of the ten citizens work tiles, and the two left over
    // collect taxes instead of entertaining.
    setBornContent(100);
    city.addCitizens(5);
    EXPECT_EQ(city.countSpecialistsOfType(kTaxCollector), 2);
    EXPECT_EQ(city.specialists, 2);
}

TEST_F(CityLand, ATileIsCleanedClearedLinkedAndThenImproved)
{
    City& city = addCity(kRival, kCentre);
    rules::GameTile& land = workTile(city, 1);
    // With replace set, the answer may also do away with what is on the tile already, such as a
    // forest or a mine.
    const auto need = [&](bool replace = false) { return city.tileImprovementNeed(land.pos(), replace); };
    land.setTerrainType(TerrainType::Jungle);
    // The jungle is polluted too, and the pollution is dealt with first.
    land.setFlags(TileFlag::Pollution);
    EXPECT_TRUE(city.hasPollutedWorkableTile());
    EXPECT_EQ(need(), UnitOrder::ClearPollution);
    land.clearFlags(TileFlag::Pollution);
    EXPECT_EQ(need(), UnitOrder::ClearJungle);

    land.setTerrainType(TerrainType::Forest);
    EXPECT_EQ(need(), UnitOrder::Road) << "grassland's 5 is not twice the forest's 3";
    EXPECT_EQ(need(true), UnitOrder::ClearForest);

    land.setTerrainType(TerrainType::Grassland);
    land.setFlags(TileFlag::Road);
    EXPECT_EQ(need(), UnitOrder::Mine) << "there is no water";
    land.setFlags(TileFlag::Mine);
    // The river brings the water that was missing. The mine still stands unless replacing is
    // allowed, and then irrigation is preferred.
    land.addRiverFlags(core::riverBit(core::kNorthEast));
    EXPECT_EQ(need(), UnitOrder::None);
    EXPECT_EQ(need(true), UnitOrder::Irrigation);
    EXPECT_EQ(city.countTilesWithoutWork(false), 1);
    EXPECT_EQ(city.tileImprovementNeed(workTile(city, 9).pos(), true), UnitOrder::None) << "outside the borders";
}

TEST_F(CityLand, EvenRowsAreMinedAmidIrrigatedNeighbours)
{
    City& city = addCity(kRival, kCentre);
    rules::GameTile& east = workTile(city, core::kEast);
    east.setFlags(TileFlag::Road);
    // The river makes irrigation possible from the start, so the first answer, a mine, is not due
    // to a lack of water.
    east.addRiverFlags(core::riverBit(core::kNorthEast));
    tile(east.pos() + core::TilePos{1, 1}).setTerrainType(TerrainType::Hills);
    EXPECT_EQ(city.tileImprovementNeed(east.pos(), false), UnitOrder::Mine);
    // One hill beside the tile is tolerated; a second tips the answer from mining to irrigation.
    tile(east.pos() + core::TilePos{1, -1}).setTerrainType(TerrainType::Hills);
    EXPECT_EQ(city.tileImprovementNeed(east.pos(), false), UnitOrder::Irrigation);
}

TEST_F(CityLand, WorkersGoToPollutionThenTheRichestTileThatIsSafeAndFree)
{
    City& city = addCity(kRival, kCentre);
    EXPECT_EQ(city.bestTileToImprove(false), 1);
    // A unit of ours is already at work on tile 1, so that tile is no longer free.
    addUnit(kRival, newUnitType(0, 0), workTile(city, 1).pos()).order = UnitOrder::Road;
    EXPECT_EQ(city.bestTileToImprove(false), 3) << "the next tile to irrigate";
    workTile(city, 6).setFlags(TileFlag::Pollution);
    EXPECT_EQ(city.bestTileToImprove(false), 6);

    // One armed barbarian nearby rules out every tile, the polluted one included; 0 means there is
    // none to go to.
    addUnit(core::kBarbarians, newUnitType(1, 1), {20, 16});
    EXPECT_EQ(city.bestTileToImprove(false), 0);
}

} // namespace
} // namespace ai
