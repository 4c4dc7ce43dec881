/*
 * Checks the yearly accounts of a city: food and shields from its tiles, corruption, the split of
 * commerce, production bonuses, growth and famine, and the chance events of pollution, disease and
 * meltdown. Each test founds cities on the prepared map, sets the rules it needs, and either reads
 * the stored yields or calls one step of the city's turn. Yields are refreshed by calls such as
 * setImprovement and workTile, so a rule changed by hand has to be changed before such a call.
 * Where chance is involved, arrangeDraws takes pairs of a range and the value to be drawn from it,
 * in the order of use.
 */
#include "tests/rules/support/city_game.h"

namespace rules {
namespace {

using core::Corruption;
using core::ImprovementFlag;

using CityEconomy = CityGame;

TEST_F(CityEconomy, LivesOnItsOwnTileAndThoseItWorks)
{
    // The centre and three worked tiles give 2 food each, 8 in all. Three citizens eat 6, which
    // leaves 2.
    City& city = addCity(kHuman, kCentre, 3);
    EXPECT_EQ(city.tileFood, 8);
    EXPECT_EQ(city.foodSurplus, 2);
    EXPECT_EQ(city.shieldsPerTurn, 4);

    // The worker falls idle but still eats: 6 food less 6 is 0. Stopping again is refused, as
    // nobody works the tile.
    EXPECT_TRUE(city.stopWorkingTile(2));
    EXPECT_FALSE(city.stopWorkingTile(2));
    EXPECT_EQ(workTile(city, 2).workedBy, -1);
    EXPECT_EQ(city.foodSurplus, 0);
    EXPECT_EQ(city.shieldsPerTurn, 3);

    // Irrigation makes the tile worth 3 food, so 6 + 3 - 6 = 3. With the one idle citizen placed,
    // tile 6 finds nobody.
    workTile(city, 5).setFlags(core::TileFlag::Irrigation);
    EXPECT_TRUE(city.workTile(5));
    EXPECT_FALSE(city.workTile(6));
    EXPECT_EQ(city.foodSurplus, 3);
}

// The map's span is 20. The outpost is 12 tiles from the capital and not connected to it; the capital is the one city
// that ranks before it. The thresholds are 13, 12, 12, 12 and 13 cities.
TEST_F(CityEconomy, CorruptionFollowsTheGovernment)
{
    City& capital = addCity(kHuman, {12, 20});
    City& outpost = addCity(kHuman, {28, 20});
    // For Minimal, 3 x 12 / 4 = 9, and 11 unconnected. At rank 1, (11 x 100 x 13 + 20 x 50 + 130)
    // / 260 = 59. In this table just Catastrophic takes the whole 100.
    const std::pair<Corruption, int> cases[] = {
        {Corruption::Minimal, 59}, {Corruption::Nuisance, 79}, {Corruption::Problematic, 94},
        {Corruption::Rampant, 99}, {Corruption::Communal, 34}, {Corruption::Catastrophic, 100},
    };
    for (const auto& [corruption, lost] : cases) {
        // corruptionOf reads the government when it is called, so no recomputation is needed
        // between the rows.
        regime().corruption = corruption;
        EXPECT_EQ(outpost.corruptionOf(100, false), lost) << static_cast<int>(corruption);
    }

    regime().corruption = Corruption::Minimal;
    EXPECT_EQ(capital.corruptionOf(100, false), 10);
    // A single point is kept even where 59 in 100 are lost.
    EXPECT_EQ(outpost.corruptionOf(1, false), 0);
    // Without a capital there is no loss at all; other tests use this to get round figures.
    player(kHuman).setCapital(nullptr);
    EXPECT_EQ(outpost.corruptionOf(100, false), 0);
}

TEST_F(CityEconomy, CourtsFestivalsAndASecondCapitalReduceLosses)
{
    addCity(kHuman, {12, 20});
    City& outpost = addCity(kHuman, {28, 20});

    // The second argument tells whether the city's mood counts. With false, disorder and
    // celebration both leave the plain 59.
    outpost.flags = CityFlag::Disorder;
    EXPECT_EQ(outpost.corruptionOf(100, true), 100);
    EXPECT_EQ(outpost.corruptionOf(100, false), 59);
    // The assignment replaces all flags, so the disorder ends here as well.
    outpost.flags = CityFlag::Celebrating;
    EXPECT_EQ(outpost.corruptionOf(100, true), 33);
    EXPECT_EQ(outpost.corruptionOf(100, false), 59);

    // The court alone brings 59 down to 33, the same as a celebration. The small wonder is added
    // to it and not put in its place.
    outpost.setImprovement(newImprovement(ImprovementFlag::ReducesCorruption), true);
    EXPECT_EQ(outpost.corruptionOf(100, false), 33);
    outpost.setImprovement(newSmallWonder(core::SmallWonderFlag::ReducesCorruption), true);
    EXPECT_EQ(outpost.corruptionOf(100, false), 5);
}

// The map wraps across x only. The outpost is 10 tiles from the capital; the far city is 21 tiles from the capital
// down the map, 9 across its upper and lower edges, and the rank takes the shorter.
TEST_F(CityEconomy, TheRankCountsCitiesNearerTheCapitalAcrossEveryEdge)
{
    // A map that wrapped here would shorten the far city's own distance of 21 too, and the figure
    // of 98 would no longer hold.
    ASSERT_FALSE(state.world.wrapsY());
    addCity(kHuman, {20, 6});
    City& outpost = addCity(kHuman, {20, 20});
    // The two cities count each other, so both have rank 2: the far one is 9 from the capital by
    // the edges against the outpost's 10, and the outpost's 10 is below the far one's own 21.
    City& far = addCity(kHuman, {20, 34});
    // Threshold 13, span 20; remoteness 3 x 10 / 4 = 7, and 8 unconnected; rank 2 (capital and far city):
    // (8 x 100 x 13 + 20 x ((2 x 100 + 1) / 2) + 260 / 2) / 260 = 48.
    EXPECT_EQ(outpost.corruptionOf(100, false), 48);
    // The far city's own distance stays the one down the map: 21, so 3 x 21 / 4 = 15, and 18 unconnected; rank 2:
    // (18 x 100 x 13 + 20 x 100 + 130) / 260 = 98.
    EXPECT_EQ(far.corruptionOf(100, false), 98);
}

TEST_F(CityEconomy, CommerceIsSplitByTheRates)
{
    City& city = addCity(kHuman, kCentre);
    // This rules out corruption, so the whole of tileTrade is there to be split.
    player(kHuman).setCapital(nullptr);
    const auto split = [&](int trade, int luxuryRate, int scienceRate) {
        city.tileTrade = trade;
        player(kHuman).luxuryRate = luxuryRate;
        player(kHuman).scienceRate = scienceRate;
        city.recomputeCommerce();
        return std::array{city.luxury, city.science, city.tax};
    };
    // Rates are tenths, and the tax gets what the two leave. Rounding loses nothing: the parts of
    // 3 are 1 + 2 + 0 and those of 1 are 1 + 0 + 0.
    EXPECT_EQ(split(3, 5, 5), (std::array{1, 2, 0}));
    EXPECT_EQ(split(1, 5, 4), (std::array{1, 0, 0}));
    EXPECT_EQ(split(20, 2, 5), (std::array{4, 10, 6}));

    city.setImprovement(newImprovement({ImprovementFlag::ResearchBonus, ImprovementFlag::TaxBonus}), true);
    city.setImprovement(newWonder(core::WonderFlag::DoublesResearch), true);
    // Bonuses are added and not multiplied: science is 10 + 5 + 10 = 25, where multiplying would
    // give 30. Tax is 6 + 3 = 9, and commerce is the sum 4 + 25 + 9 = 38.
    EXPECT_EQ(split(20, 2, 5), (std::array{4, 25, 9}));
    EXPECT_EQ(city.commerce, 38);
}

TEST_F(CityEconomy, OnlyTheBestPlantWithItsFactoryAddsProduction)
{
    City& city = addCity(kHuman, kCentre, 3);
    player(kHuman).goldenAgeEnd = 0; // Or the wonder would start one.
    const int factory = newImprovement();
    const int coal = newImprovement(ImprovementFlag::ReplacesAll);
    const int hydro = newImprovement(ImprovementFlag::ReplacesAll);
    const int dam = newWonder();
    building(factory).production = 2;
    building(coal).production = 1;
    building(hydro).production = 4;
    building(hydro).requiredBuilding = factory;
    building(dam).gainOnContinent = hydro;

    // A point of production is worth a quarter of the base of 4 shields. The coal plant alone
    // makes 5, as the hydro plant granted by the dam waits for its factory. With the factory, 2 +
    // 4 points add 6 shields and the coal plant no longer counts.
    city.setImprovement(coal, true);
    city.setImprovement(dam, true);
    EXPECT_EQ(city.shieldsPerTurn, 5);
    city.setImprovement(factory, true);
    EXPECT_EQ(city.shieldsPerTurn, 10);

    // Without the factory the hydro plant counts for nothing, and the one plant left counts even when it hinders.
    building(coal).production = -2;
    city.setImprovement(factory, false);
    // Two quarters are taken from the base: 4 - 2 = 2.
    EXPECT_EQ(city.shieldsPerTurn, 2);
}

TEST_F(CityEconomy, CapitalizationTurnsShieldsIntoGoldAndNeverCompletes)
{
    City& city = addCity(kHuman, kCentre, 3);
    // Four shields at five to a gold piece still earn one, so the result is not rounded down. The
    // technology then makes it two.
    general().shieldCostPerGold = 5;
    const int tax = city.tax;
    const Build wealth = Build::improvement(newImprovement(ImprovementFlag::Capitalization));
    city.setProduction(wealth, false);
    EXPECT_EQ(city.tax, tax + 1);
    teach(kHuman, core::TechFlag::DoublesWealth);
    EXPECT_EQ(city.capitalizationGold(), 2);

    // The store is emptied although nothing is finished, and the city goes on with the same order.
    city.shieldsStored = 40;
    city.produce();
    EXPECT_EQ(city.shieldsStored, 0);
    EXPECT_EQ(city.getProduction(), wealth);
}

TEST_F(CityEconomy, GrowsWhenTheFoodBoxIsFull)
{
    City& city = addCity(kHuman, kCentre);
    // The surplus is 2 and the box holds 20, so 17 goes to 19 without growth and then to 21 with
    // it. The excess of 1 is not kept.
    city.foodBox = 17;
    city.growOrStarve();
    EXPECT_EQ(city.size, 1);
    city.growOrStarve();
    EXPECT_EQ(city.size, 2);
    EXPECT_EQ(city.foodBox, 0);

    // The city grows from 5 by two citizens at once because of the wonder, and the improvement
    // leaves the new box half full.
    city.addCitizens(3);
    city.setImprovement(newImprovement(ImprovementFlag::DoublesGrowthRate), true);
    city.setImprovement(newWonder(core::WonderFlag::DoubleGrowth), true);
    city.foodBox = 20;
    city.growOrStarve();
    EXPECT_EQ(city.size, 7);
    EXPECT_EQ(city.foodBox, 20) << "half the box of the new size";
}

TEST_F(CityEconomy, ATownWithoutWaterAsksForAnAqueductEverySixteenthTurn)
{
    const int aqueduct = newImprovement(ImprovementFlag::AllowsSizeLevel2);
    const int hospital = newImprovement(ImprovementFlag::AllowsSizeLevel3);
    City& city = addCity(kHuman, kCentre, 6);
    ports.answers["POPULATION_LIMIT"] = 1;
    city.foodBox = 20;
    // The game's own turn is the loop counter. Of 15, 16 and 17 just 16 divides by 16, so the
    // question comes once, and the full box stays at 20 while growth is blocked.
    for (state.game.turn = 15; state.game.turn < 18; ++state.game.turn)
        city.growOrStarve();
    EXPECT_EQ(city.size, 6);
    EXPECT_EQ(city.foodBox, 20);
    EXPECT_EQ(ports.count("POPULATION_LIMIT"), 1);
    EXPECT_TRUE(city.isInBuildQueue(Build::improvement(aqueduct)));

    // A river at the city does the work of an aqueduct. The next limit, met at 12 citizens, is not
    // lifted by it.
    tile(kCentre).addRiverFlags(core::riverBit(core::kNorthEast));
    EXPECT_EQ(city.neededSizeImprovement(), -1);
    city.addCitizens(6);
    EXPECT_EQ(city.neededSizeImprovement(), hospital);
}

TEST_F(CityEconomy, FamineTakesACitizenAndAtLastTheCity)
{
    City& city = addCity(kHuman, kCentre, 2);
    // Two citizens need 10 food and get 6, so one dies. The last one needs 5 and gets 4, which
    // ends the city.
    general().foodPerCitizen = 5;
    city.setProduction(Build::unit(newUnitType(1, 1)), false);
    city.doTurn();
    EXPECT_EQ(city.size, 1);
    EXPECT_EQ(city.foodBox, 0);
    // Noted before the fatal turn; the City object can still be read after it has left the map.
    const int shields = city.shieldsStored;

    city.doTurn();
    EXPECT_EQ(ports.count("STARVE"), 2);
    EXPECT_FALSE(tile(kCentre).hasCity());
    EXPECT_EQ(city.shieldsStored, shields) << "the turn ends before production";
}

TEST_F(CityEconomy, PollutionFallsOnAWorkedTile)
{
    City& city = addCity(kHuman, kCentre, 14);
    const int factory = newImprovement();
    building(factory).pollution = 5;
    city.setImprovement(factory, true);
    // The factory gives 5 and the size of 14 the other 2.
    EXPECT_EQ(city.pollution(), 7);

    // Pollution of 7 strikes when the draw out of 100 is below 7: a 7 misses and a 6 hits. The
    // second pair chooses where the search for a worked tile starts.
    arrangeDraws({{100, 7}});
    city.checkPollution();
    EXPECT_EQ(ports.count("POLLUTION"), 0);
    arrangeDraws({{100, 6}, {20, 10}});
    city.checkPollution();
    EXPECT_TRUE(workTile(city, 1).hasPollution()) << "tiles 12 to 20 are not worked, so the search comes round";

    city.setImprovement(
        newImprovement({ImprovementFlag::RemovesPopulationPollution, ImprovementFlag::ReducesBuildingPollution}), true);
    // The share of the population is gone, and the factory's 5 falls to 2.
    EXPECT_EQ(city.pollution(), 2);
}

TEST_F(CityEconomy, DiseaseComesFromTheJungleAndSparesTheLastCitizen)
{
    City& city = addCity(kHuman, kCentre, 3);
    workTile(city, 1).setTerrainType(core::TerrainType::Jungle);
    // One jungle tile gives a chance of 3 draws above zero as well as zero: 4 misses and 3
    // strikes.
    arrangeDraws({{256, 4}});
    city.checkDisease();
    EXPECT_EQ(city.plague, 0);

    arrangeDraws({{256, 3}});
    city.checkDisease();
    EXPECT_EQ(city.diseaseCause, DiseaseCause::Jungle);
    EXPECT_EQ(city.size, 2);
    EXPECT_EQ(ports.count("VERBOSE_DISEASE_TERRAIN"), 1);

    arrangeDraws({{1, 0}, {128, 1}});
    city.checkDisease();
    EXPECT_EQ(city.plague, 1);
    EXPECT_EQ(ports.count("SUMMARY_DISEASE"), 1);
    // This draw ends the plague, and one citizen is left alive.
    arrangeDraws({{128, 2}});
    city.checkDisease();
    EXPECT_EQ(city.size, 1);
    EXPECT_EQ(city.plague, 0);
}

TEST_F(CityEconomy, EachReactorOfARiotingCityMayMeltDown)
{
    City& city = addCity(kHuman, kCentre, 5);
    city.setImprovement(newImprovement(ImprovementFlag::CanMeltDown), true);
    city.setImprovement(newImprovement(ImprovementFlag::CanMeltDown), true);
    // The first check must use up none of these draws, since the city is quiet. In disorder each
    // reactor has its own draw against 10: the first escapes at 10, the second melts at 9.
    arrangeDraws({{100, 10}, {100, 9}});
    city.checkMeltdown();
    EXPECT_EQ(city.size, 5);

    city.flags.set(CityFlag::Disorder);
    city.checkMeltdown();
    // One meltdown takes two of the five citizens and pollutes the tiles all round.
    EXPECT_EQ(city.size, 3);
    EXPECT_EQ(state.game.nuclearEvents, 1);
    for (const core::TilePos near : state.world.neighbours(kCentre))
        EXPECT_TRUE(tile(near).hasPollution());
}

} // namespace
} // namespace rules
