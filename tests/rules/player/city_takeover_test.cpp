#include "rules/game/invariants.h"
#include "tests/rules/support/tiny_game.h"

namespace rules {
namespace {

class CityTakeover : public TinyGame {
protected:
    void TearDown() override { EXPECT_THAT(findBrokenInvariants(state), testing::IsEmpty()); }

    Leader& human = player(kHuman);
    Leader& rival = player(kRival);
    City& capital = addCity(kRival, {28, 12});
    City& city = addCity(kRival, kCentre, 5);
};

TEST_F(CityTakeover, PlunderDependsOnTheCitysSizeAndIsEverythingForTheLastCity)
{
    state.scenario.rules.citySizeLimits = {6, 12, 99};
    City& large = addCity(kRival, {12, 28}, 7);
    City& huge = addCity(kRival, {24, 30}, 13);
    for (const auto& [prize, plunder] : {std::pair{&city, 12}, {&large, 24}, {&huge, 50}, {&capital, 100}}) {
        human.setGold(0);
        rival.setGold(100);
        EXPECT_FALSE(human.cityChangesHands(*prize, nullptr, Takeover::Capture));
        EXPECT_EQ(human.gold, plunder);
        EXPECT_EQ(rival.gold, 100 - plunder);
    }
    EXPECT_EQ(human.cityCount, 4);
    EXPECT_EQ(rival.relations[kHuman].aggression, 64);
}

TEST_F(CityTakeover, ACapturedCityLosesItsCultureItsSmallWondersAndItsGarrison)
{
    const int temple = improvement("Temple");
    const int granary = improvement("Granary");
    const int barracks = improvement("Barracks");
    const int wonder = improvement("Colossus");
    const int smallWonder = improvement("Stock Exchange");
    for (const int built : {temple, granary, barracks, wonder, smallWonder})
        city.setImprovement(built, true);
    const Unit& guard = addUnit(kRival, "Warrior", kCentre);
    city.foodBox = 5;
    ASSERT_LT(barracks, granary);
    arrangeDraws({{2, 0}, {2, 1}});

    human.cityChangesHands(city, nullptr, Takeover::Capture);

    for (const auto& [built, kept] :
         {std::pair{temple, 0}, {barracks, 0}, {granary, 1}, {wonder, 1}, {smallWonder, 0}}) {
        EXPECT_EQ(human.citiesWithImprovement[built], kept) << built;
        EXPECT_EQ(rival.citiesWithImprovement[built], 0) << built;
    }
    EXPECT_TRUE(human.ownsWonder(wonder));
    EXPECT_THAT(ports.textsOf("SEIZE_CITY_WITH_WONDER").back(), testing::StartsWith("$LINK<Colossus="));
    EXPECT_TRUE(guard.isRemoved());
    EXPECT_EQ(city.foodBox, 0);
    EXPECT_EQ(city.conversionGrace, 1);
    EXPECT_EQ(tile(kCentre).owner(), kHuman);
}

TEST_F(CityTakeover, TheSpaceshipFallsWithTheCapital)
{
    rival.spaceshipParts[1] = 1;
    human.cityChangesHands(capital, nullptr, Takeover::Capture);
    EXPECT_EQ(rival.spaceshipParts[1], 0);
    EXPECT_EQ(ports.count("DESTROYEDSPACESHIP"), 1);
    EXPECT_FALSE(capital.hasImprovementWith(core::ImprovementFlag::CentreOfEmpire));
}

TEST_F(CityTakeover, RazingYieldsHalfThePeopleAsCaptives)
{
    ports.answers["WE_CAPTURE_CITY_GOLD"] = 1;
    human.cityChangesHands(city, nullptr, Takeover::Capture);
    EXPECT_FALSE(tile(kCentre).hasCity());
    EXPECT_EQ(human.countForeignUnits(), 2);
    EXPECT_EQ(rival.relations[kHuman].razedCity, 1);
}

TEST_F(CityTakeover, AGiftSendsTheGarrisonHomeAndTakesNoGold)
{
    const Unit& guard = addUnit(kRival, "Warrior", kCentre);
    rival.setGold(100);
    human.applyDealItem(kRival, DealItem::city(city.id));
    EXPECT_EQ(city.ownerId, kHuman);
    EXPECT_EQ(guard.pos, capital.pos());
    EXPECT_EQ(rival.gold, 100);
    EXPECT_EQ(city.conversionGrace, 16);
    EXPECT_EQ(city.countResisters(), 0);
}

TEST_F(CityTakeover, AConversionMayBeRefusedAndElseComesWithADefender)
{
    ports.answers["WE_CONVERT_CITY"] = 1;
    human.cityChangesHands(city, nullptr, Takeover::Conversion);
    passive(kThird).welcomesCities = false;
    player(kThird).cityChangesHands(city, nullptr, Takeover::Conversion);
    EXPECT_EQ(city.ownerId, kRival);
    EXPECT_EQ(rival.relations[kHuman].refusedConversion, 1);
    EXPECT_EQ(rival.relations[kThird].refusedConversion, 1);

    ports.answers["WE_CONVERT_CITY"] = 0;
    dynamic_cast<PassiveCity&>(city).defenderType = unitType("Spearman");
    human.cityChangesHands(city, nullptr, Takeover::Conversion);
    EXPECT_EQ(city.ownerId, kHuman);
    EXPECT_EQ(city.countGarrison(), 1);
}

TEST_F(CityTakeover, BarbariansTakeWallsThenShieldsThenPeopleThenGoldButNeverTheCity)
{
    const int walls = improvement("Walls");
    const auto raid = [&] {
        Unit& raider = addUnit(0, "Warrior", {22, 20});
        EXPECT_TRUE(player(0).cityChangesHands(city, &raider, Takeover::Capture));
        EXPECT_TRUE(raider.isRemoved());
        return std::array{int{city.improvements.test(walls)}, city.shieldsStored, city.size, rival.gold};
    };
    city.removeCitizens(3, -1, false);
    city.setImprovement(walls, true);
    city.shieldsStored = 11;
    rival.setGold(3);

    EXPECT_THAT(raid(), testing::ElementsAre(0, 11, 2, 3));
    EXPECT_THAT(raid(), testing::ElementsAre(0, 0, 2, 3));
    EXPECT_THAT(raid(), testing::ElementsAre(0, 0, 1, 3));
    EXPECT_THAT(raid(), testing::ElementsAre(0, 0, 1, 2));
    rival.setGold(1);
    EXPECT_THAT(raid(), testing::ElementsAre(0, 0, 1, 0));
    EXPECT_EQ(city.ownerId, kRival);
}

} // namespace
} // namespace rules
