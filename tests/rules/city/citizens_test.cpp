/*
 * Checks what the citizens of a city do: their moods and the causes of discontent, disorder and
 * celebration, work and specialist jobs, resistance after a capture, assimilation and
 * self-description. The tests build small cities with the fixture's helpers, change a rule or a
 * field of the shared scenario state, and often compare moods as a string of letters. Order inside
 * a test matters, because later checks start from the city that earlier ones left. Figures such as
 * contentPoints and happyPoints are read after moodsOf or a mood recompute has refreshed them.
 * Message counts add up over a whole test.
 */
#include "base/math.h"
#include "tests/rules/support/city_game.h"

namespace rules {
namespace {

using core::ImprovementFlag;

class CityPeople : public CityGame {
protected:
    /// A letter for each citizen in list order: Happy, Content, Unhappy, Resisting or Specialist.
    static std::string moodsOf(City& city)
    {
        // Tests write rules and city fields directly, so the moods must be worked out again before
        // they are read.
        city.recomputeYields();
        std::string moods;
        // The mood's number is the index into the letters, so Happy must stay 0, Content 1,
        // Unhappy 2, Resisting 3 and Specialist 4. A new or moved mood needs the string changed
        // with it.
        for (const Citizen& citizen : city.citizens)
            moods += "HCURS"[base::toInt(citizen.mood)];
        return moods;
    }

    // The index is a place in the list, not a count of living citizens. A removal leaves a hole,
    // and a place without a citizen must not be asked for, as the result is dereferenced
    // unchecked.
    static Citizen& citizen(const City& city, int index) { return *city.citizens.objectAt(index); }

    struct ContinentalTemple {
        City& city;
        City& near;
        City& overseas;
        int temple;
    };
    /// Two cities of size 4 on one continent and one across the sea, and a temple that cheers its continent.
    ContinentalTemple twoCitiesAndOneOverseasWithAContinentalTemple()
    {
        // With nobody born content the baseline is UUUU, so one content face shows up as exactly
        // one C.
        setBornContent(0);
        City& city = addCity(kHuman, kCentre, 4);
        City& near = addCity(kHuman, kNearby, 4);
        const core::TilePos acrossTheSea = kCentre + core::TilePos{0, 8};
        // The continent is a number on the tile, so borrowing that of another tile is enough to
        // put the city overseas. It is set before the city is founded there.
        tile(acrossTheSea).setContinentId(tile({1, 1}).continentId());
        City& overseas = addCity(kHuman, acrossTheSea, 4);
        // The improvement is defined here but stands in no city yet; the caller decides who has
        // it.
        const int temple = newImprovement();
        building(temple).happyAll = 1;
        building(temple).characterFlags.set(core::CharacterFlag::ContinentalMood);
        return {city, near, overseas, temple};
    }

    /// A city of the human whose citizens are all the rival's people, newly conquered and certain to resist.
    City& conqueredCity(int size)
    {
        addCity(kRival, {30, 10});
        startWar(kHuman, kRival);
        // Resistance is a matter of chance, so it is set to 100 at each culture level and the
        // government's modifier to 0. The outcome then depends neither on culture nor on the draw.
        for (core::CultureLevel& level : state.scenario.cultureLevels)
            level.initialResistance = 100;
        for (core::GovernmentRelation& relation : regime().relations)
            relation.resistanceModifier = 0;
        City& city = addCity(kHuman, kCentre, size);
        for (Citizen& each : city.citizens)
            each.nationality = player(kRival).raceId;
        return city;
    }
};

TEST_F(CityPeople, ContentAndHappyPointsMoveCitizensOffTheBaseline)
{
    City& city = addCity(kHuman, kCentre, 4);
    const int temple = newImprovement();
    city.setImprovement(temple, true);
    struct Case {
        int bornContent;
        int content;
        int happy;
        const char* moods;
    };
    // The rows fit this order: discontent, content faces, happy faces, then unhappy faces. In {2,
    // 1, -2} discontent first turns CCUU into UUUU and the content face lifts one, giving CUUU. A
    // happy face goes to a content citizen first and otherwise lifts an unhappy one: {0, 0, 3}
    // goes CUUU, HUUU, HCUU. A building's unhappy face just turns a happy citizen content, so {2,
    // -1, 0} stays CCUU while {2, -1, 2} goes from HHUU to CHUU.
    const Case cases[] = {
        {2, 0, 0, "CCUU"},  {2, 1, 0, "CCCU"},   {2, 0, 1, "HCUU"}, {0, 0, 3, "HCUU"},
        {2, -1, 0, "CCUU"}, {2, -1, 2, "CHUU"},  {2, 1, 3, "HHHU"}, {2, 0, -1, "UCUU"},
        {2, 1, -2, "CUUU"}, {4, -2, -1, "UCCC"}, {1, 1, 5, "HHHC"},
    };
    for (const Case& c : cases) {
        setBornContent(c.bornContent);
        // A signed value is split over two fields that hold no negatives: content -1 becomes happy
        // 0 and unhappy 1, and happy -1 becomes one turn of propaganda.
        building(temple).happy = std::max(0, c.content);
        building(temple).unhappy = std::max(0, -c.content);
        city.propagandaTurns = std::max(0, -c.happy);
        city.tileTrade = std::max(0, c.happy);
        // Without a capital no trade is lost to corruption, and a luxury rate of 10 tenths takes
        // the rest, so tileTrade arrives whole as happy points.
        player(kHuman).setCapital(nullptr);
        player(kHuman).luxuryRate = 10;
        player(kHuman).scienceRate = 0;
        EXPECT_EQ(moodsOf(city), c.moods) << c.bornContent << ' ' << c.content << ' ' << c.happy;
        EXPECT_EQ(city.contentPoints, std::abs(c.content));
        EXPECT_EQ(city.happyPoints, std::abs(c.happy));
    }
}

TEST_F(CityPeople, TheCausesOfDiscontentAreGivenInPercent)
{
    // Six citizens with five born content leave one unhappy from crowding. The draft adds 20 / 20
    // = 1, hurrying 21 / 20 rounded up to 2, and propaganda 2, which makes all six unhappy.
    setBornContent(5);
    general().draftTurnPenalty = general().hurryTurnPenalty = 20;
    City& city = addCity(kHuman, kCentre, 6);
    city.draftUnhappiness = 20;
    city.hurryUnhappiness = 21;
    city.propagandaTurns = 2;
    EXPECT_EQ(moodsOf(city), "UUUUUU");
    // One cause in six is 16 percent and two are 33, each rounded down, so the shares add up to 98
    // and not 100.
    EXPECT_THAT(city.moodCauses, testing::ElementsAre(0, 16, 0, 0, 33, 16, 33, 0, 0));

    regime().militaryPoliceLimit = 6;
    const int guard = newUnitType(0, 1);
    // Seven guards against a limit of six: the last one adds no content point.
    for (int i = 0; i < 7; ++i)
        addUnit(kHuman, guard, kCentre);
    EXPECT_EQ(moodsOf(city), "CCCCCC");
    EXPECT_EQ(city.contentPoints, 6);
    EXPECT_THAT(city.moodCauses, testing::Each(0));
}

// A city's own shrine does not count for itself; it is the other city that gets the face. The
// second wonder doubles that face from one to two.
TEST_F(CityPeople, FacesInAllCitiesComeOnlyFromOtherCitiesThatHaveTheImprovement)
{
    setBornContent(0);
    City& city = addCity(kHuman, kCentre, 4);
    City& other = addCity(kHuman, kNearby, 4);
    const int shrine = newImprovement();
    building(shrine).happyAll = 1;
    other.setImprovement(shrine, true);
    EXPECT_EQ(moodsOf(city), "CUUU");
    EXPECT_EQ(moodsOf(other), "UUUU");

    const int oracle = newWonder();
    building(oracle).doublesHappinessOf = shrine;
    other.setImprovement(oracle, true);
    EXPECT_EQ(moodsOf(city), "CCUU");

    // The shrine must go before the grant arrives, or the face of the real building would hide
    // that a granted one gives none.
    other.setImprovement(shrine, false);
    const int grant = newWonder();
    building(grant).gainInEveryCity = shrine;
    other.setImprovement(grant, true);
    city.recomputeMoods();
    EXPECT_EQ(city.contentPoints, 0) << "an improvement that is only granted stands in no other city";
}

TEST_F(CityPeople, FacesFromCitiesOfTheContinentStayOnIt)
{
    // The copied struct still holds references, so the names bound here are the cities in the game
    // and not copies of them.
    const auto [city, near, overseas, temple] = twoCitiesAndOneOverseasWithAContinentalTemple();
    const std::array cities = {&city, &near, &overseas};
    for (City* each : cities)
        each->setImprovement(temple, true);

    // Once in a batch, as when goods change hands, and once each alone.
    MoodBatch batch(state);
    for (City* each : cities)
        each->recomputeMoods(batch);
    // Each city on the shared continent gets one face from its neighbour and none from its own
    // temple, so three temples give 1, 1 and 0.
    for (City* each : cities)
        EXPECT_EQ(each->contentPoints, each == &overseas ? 0 : 1) << each->name;
    EXPECT_EQ(moodsOf(city), "CUUU");
    EXPECT_EQ(moodsOf(near), "CUUU");
    EXPECT_EQ(moodsOf(overseas), "UUUU");
}

TEST_F(CityPeople, ContinentalFacesReachCitiesThatAreOnlyGrantedTheImprovement)
{
    const auto [city, near, overseas, temple] = twoCitiesAndOneOverseasWithAContinentalTemple();
    const int grant = newWonder();
    // Unlike an improvement granted in every city, one granted on a continent does pass on its
    // faces.
    building(grant).gainOnContinent = temple;
    near.setImprovement(grant, true);

    // The temple stands nowhere; each of the two granted it has the other as its one neighbour that has it too.
    EXPECT_EQ(moodsOf(city), "CUUU");
    EXPECT_EQ(moodsOf(near), "CUUU");
    EXPECT_EQ(moodsOf(overseas), "UUUU");
}

TEST_F(CityPeople, WarWearinessGrowsByStages)
{
    City& city = addCity(kHuman, kCentre, 4);
    startWar(kHuman, kRival);
    using enum core::WarWeariness;
    // Weariness has to pass a stage, not just reach it: at Low, 40 makes nobody unhappy and 41
    // makes one of four. High is harsher, as 80 already makes two unhappy. None ignores 200, yet a
    // negative value still cheers one citizen.
    const std::tuple<core::WarWeariness, int, const char*> cases[] = {
        {None, 200, "CCCC"}, {Low, 40, "CCCC"},  {Low, 41, "UCCC"},   {Low, 81, "UUCC"},
        {Low, 161, "UUUU"},  {High, 80, "UUCC"}, {High, 160, "UUUU"}, {None, -1, "HCCC"},
    };
    for (const auto& [level, weariness, moods] : cases) {
        regime().warWeariness = level;
        player(kHuman).warWearinessAgainst[kRival] = weariness;
        EXPECT_EQ(moodsOf(city), moods) << weariness;
    }

    regime().warWeariness = High;
    player(kHuman).warWearinessAgainst[kRival] = 100;
    // High makes two citizens unhappy at 80 already; with the improvement and the wonder together,
    // 100 leaves just one.
    city.setImprovement(newImprovement(ImprovementFlag::ReducesWarWeariness), true);
    city.setImprovement(newWonder(core::WonderFlag::ReducesWarWeariness), true);
    EXPECT_EQ(moodsOf(city), "UCCC");
}

TEST_F(CityPeople, EnemyNationalsAreTheFirstToGrowUnhappy)
{
    City& city = addCity(kHuman, kCentre, 2);
    // The foreigner joins last and stands in third place. Discontent elsewhere starts at the front
    // of the list, so CCU shows that nationality goes before position.
    city.addCitizens(1, player(kRival).raceId);
    EXPECT_EQ(moodsOf(city), "CCC");
    startWar(kHuman, kRival);
    EXPECT_EQ(moodsOf(city), "CCU");
}

TEST_F(CityPeople, AtMostEightLuxuriesCountAndAMarketMultipliesThem)
{
    addCity(kHuman, {12, 20});
    City& city = addCity(kHuman, {28, 20});
    city.setImprovement(newImprovement(ImprovementFlag::IncreasesLuxuryTrade), true);
    for (core::Good& each : state.scenario.goods)
        each.type = core::GoodType::Luxury;
    // Four luxuries with a market give 1 + 1 + 2 + 2 = 6.
    city.localGoods = 0b1111;
    EXPECT_EQ(city.luxuryResourceBonus(false), 6);
    // Ten goods are set but eight count: 1 + 1 + 2 + 2 + 3 + 3 + 4 + 4 = 20.
    city.localGoods = 0x3FF;
    EXPECT_EQ(city.luxuryResourceBonus(false), 20);
    // The resize takes the market away, so eight luxuries are worth 8. Passing true asks for the
    // market's figure although none stands here.
    city.improvements.resize(state.scenario.buildingCount());
    EXPECT_EQ(city.luxuryResourceBonus(false), 8);
    EXPECT_EQ(city.luxuryResourceBonus(true), 20);
}

TEST_F(CityPeople, DisorderBeginsEscalatesAndEnds)
{
    // Two of three citizens are born content, so each city has one unhappy citizen and no happy
    // one to balance him.
    setBornContent(2);
    general().riotChance = 100;
    City& capital = addCity(kHuman, kCentre, 3);
    City& town = addCity(kHuman, kNearby, 3);
    // Every improvement but the palace can be wrecked, so the rioters are sure to find one.
    for (City* city : {&capital, &town}) {
        for (int i = kPalace + 1; i < state.scenario.buildingCount(); ++i)
            city->setImprovement(i, true);
        city->checkCivilDisorder();
        EXPECT_EQ(city->animationKind, CityAnimation::Disorder);
    }
    // In the capital a second turn of disorder repeats the plain message, which makes three with
    // the two first outbreaks. In the town it escalates instead.
    capital.checkCivilDisorder();
    EXPECT_EQ(ports.count("CIVIL_DISORDER"), 3);
    town.checkCivilDisorder();
    EXPECT_EQ(ports.count("CIVIL_DISORDER_INTENSIFIES"), 1);
    const auto& counts = player(kHuman).citiesWithImprovement;
    // Both cities had these improvements, so a count of 1 marks a kind that one of them has lost.
    // Finding one such kind means the riot wrecked a single building.
    EXPECT_EQ(std::count(counts.begin() + 1, counts.end(), 1), 1);

    town.makeSpecialists(1, false, -1);
    town.checkCivilDisorder();
    EXPECT_FALSE(town.has(CityFlag::Disorder));
    EXPECT_EQ(town.animationKind, CityAnimation::None);
    EXPECT_EQ(ports.count("CIVIL_DISORDER_OVER"), 1);
}

TEST_F(CityPeople, AHappyCityCelebratesUntilItGoesHungry)
{
    player(kHuman).luxuryRate = 5;
    City& city = addCity(kHuman, kCentre, 3);
    ASSERT_EQ(moodsOf(city), "HHC");
    // Two happy citizens and none unhappy are enough. Two checks in a row give one message, so the
    // start is announced once.
    city.checkCelebration();
    city.checkCelebration();
    EXPECT_TRUE(city.has(CityFlag::Celebrating));
    EXPECT_EQ(ports.count("CELEBRATION"), 1);

    city.foodSurplus = -1;
    city.checkCelebration();
    EXPECT_FALSE(city.has(CityFlag::Celebrating));
    EXPECT_EQ(ports.count("CELEBRATIONOVER"), 1);
}

TEST_F(CityPeople, RemovalFindsTheNationAskedForAndReusesThePlace)
{
    City& city = addCity(kHuman, kCentre, 2);
    const int foreign = player(kRival).raceId;
    // The foreigner takes place 2 and the next citizen place 3, so the removal leaves a hole in
    // the middle of the list.
    city.addCitizens(1, foreign);
    city.addCitizens(1);
    // Two are asked for and one is found: the search does not fall back on other nations. The tile
    // he worked is free again, and his nation remembers the death.
    EXPECT_EQ(city.removeCitizens(2, foreign, true), 1);
    EXPECT_EQ(city.size, 3);
    EXPECT_EQ(workTile(city, 3).workedBy, -1);
    EXPECT_EQ(player(kRival).relations[kHuman].killedForeignCitizenSlave, 1);

    // The newcomer fills the hole at place 2 instead of going to the end.
    city.addCitizens(1, foreign);
    EXPECT_EQ(citizen(city, 2).nationality, foreign);
}

TEST_F(CityPeople, SpecialistsComeOffThePoorestTilesAndGoBackFromTheLast)
{
    City& city = addCity(kHuman, kCentre, 3);
    EXPECT_EQ(city.makeSpecialists(2, true, -1), 0);
    EXPECT_EQ(city.makeSpecialists(2, false, kTaxCollector), 2);
    // The citizens on the last two tiles leave them. Each tile gave 2 food, so the total falls
    // from 8 to 4.
    EXPECT_EQ(moodsOf(city), "CSS");
    EXPECT_EQ(city.specialistTax, 2);
    EXPECT_EQ(city.tileFood, 4);

    // The cycle runs from tax collector to scientist to entertainer.
    EXPECT_TRUE(city.cycleSpecialistType(citizen(city, 1)));
    EXPECT_EQ(citizen(city, 1).type, kScientist);
    EXPECT_TRUE(city.cycleSpecialistType(citizen(city, 1)));
    EXPECT_EQ(citizen(city, 1).type, kEntertainer);

    // The last specialist is released first and stays idle; it is not put on a tile.
    EXPECT_EQ(city.releaseSpecialists(1, 0), 1);
    EXPECT_TRUE(citizen(city, 2).isIdle());
    EXPECT_EQ(city.specialists, 1);

    // techCount() is one past the last technology, so nobody can know it. A request without a type
    // then makes no specialist and does not turn to another type.
    state.scenario.citizenTypes[kEntertainer].requiredTech = state.scenario.techCount();
    EXPECT_EQ(city.makeSpecialists(1, false, -1), 0);
}

TEST_F(CityPeople, AChosenWorkerHandsItsTileToTheOneOnThePoorest)
{
    City& city = addCity(kHuman, kCentre, 3);
    // Citizen 0 leaves tile 1, which is better than tile 3, so citizen 2 moves over from there.
    // Tile 3 falls free and food drops from 8 to 6.
    EXPECT_TRUE(city.changeCitizenType(citizen(city, 0), kScientist));
    EXPECT_EQ(city.citizenOnTile(1), &citizen(city, 2));
    EXPECT_FALSE(city.isTileWorkedByCity(3));
    EXPECT_EQ(city.tileFood, 6);
}

TEST_F(CityPeople, AnIdleCitizenMadeASpecialistTakesNoTileFromTheOthers)
{
    City& city = addCity(kHuman, kCentre, 3);
    Citizen& idle = citizen(city, 0);
    // The citizen has to be idle first. A working one would set off the exchange of tiles, and
    // tile 3 would be lost.
    ASSERT_TRUE(city.stopWorkingTile(idle.workIndex));
    ASSERT_TRUE(city.isTileWorkedByCity(3));

    EXPECT_TRUE(city.changeCitizenType(idle, kScientist));
    EXPECT_TRUE(idle.isSpecialist());
    EXPECT_TRUE(city.isTileWorkedByCity(3));
    EXPECT_EQ(city.countIdleCitizens(), 0);
}

TEST_F(CityPeople, ClicksMoveWorkersOnceTheGovernorIsRelieved)
{
    City& city = addCity(kHuman, kCentre, 2);
    city.governorFlags = core::GovernorFlag::ManageCitizens;
    // Answer 1 keeps the governor and drops the click; answer 0 relieves it and lets the click
    // through. Later clicks ask no more, so the question is counted twice.
    ports.answers["CANCELGOVCITIZENS"] = 1;
    city.clickWorkTile(1);
    EXPECT_EQ(city.specialists, 0);

    ports.answers["CANCELGOVCITIZENS"] = 0;
    // A click on a worked tile makes its worker an entertainer, and one on a free tile sends a
    // specialist there. With no specialist left, the click on tile 4 moves the worker from tile 5.
    city.clickWorkTile(1);
    EXPECT_EQ(city.countSpecialistsOfType(kEntertainer), 1);
    city.clickWorkTile(5);
    EXPECT_EQ(city.specialists, 0);
    city.clickWorkTile(4);
    EXPECT_TRUE(city.isTileWorkedByCity(2) && city.isTileWorkedByCity(4) && !city.isTileWorkedByCity(5));
    EXPECT_EQ(ports.count("CANCELGOVCITIZENS"), 2);

    startWar(kHuman, kRival);
    addUnit(kRival, newUnitType(1, 1), workTile(city, 6).pos());
    // An enemy unit stands on tile 6; tile 12 is refused with no unit on it.
    for (const int barred : {6, 12}) {
        city.clickWorkTile(barred);
        EXPECT_FALSE(city.isTileWorkedByCity(barred));
    }
}

TEST_F(CityPeople, TheConqueredResistUntilTheGarrisonQuellsThem)
{
    City& city = conqueredCity(3);
    // A specialist among the conquered shows that resistance also ends his job.
    city.makeSpecialists(1, false, -1);
    EXPECT_EQ(city.reviewCitizensAfterCapture(kHuman, kRival, true, false), 3);
    EXPECT_EQ(moodsOf(city), "RRR");
    EXPECT_EQ(city.specialists, 0);
    // The centre tile alone gives 2 food and nobody eats from it.
    EXPECT_EQ(city.foodSurplus, 2) << "resisters neither work nor eat";
    EXPECT_EQ(ports.count("RESISTERS"), 1);

    // With the continuing chance at 0, just the garrison matters. Two guards quell two resisters
    // at a check, so three become one and then none, and the workers return to their tiles.
    for (core::CultureLevel& level : state.scenario.cultureLevels)
        level.continuedResistance = 0;
    const int guard = newUnitType(0, 1);
    addUnit(kHuman, guard, kCentre);
    addUnit(kHuman, guard, kCentre);
    city.checkResistance();
    EXPECT_EQ(city.countResisters(), 1);
    city.checkResistance();
    EXPECT_EQ(city.countResisters(), 0);
    EXPECT_EQ(city.tileFood, 8);
    EXPECT_EQ(ports.count("RESISTANCEQUELLED"), 1);
    EXPECT_EQ(ports.count("RESISTANCEENDS"), 1);
}

TEST_F(CityPeople, AssimilationTakesLongerThanTheFreeYearsAndAStrongerCulture)
{
    regime().assimilationChance = 100;
    state.game.date = 100;
    City& city = conqueredCity(1);
    Citizen& subject = citizen(city, 0);
    state.game.date = 150;
    city.reviewCitizensAfterCapture(kHuman, kRival, true, true);

    // At 201 enough time has passed but the new owner's culture is not yet stronger. With one
    // point of culture the year 200 still fails, so the limit must be passed and not merely
    // reached.
    state.game.date = 201;
    EXPECT_FALSE(subject.checkAssimilation());
    player(kHuman).culture.accumulated = 1;
    state.game.date = 200;
    EXPECT_FALSE(subject.checkAssimilation());
    state.game.date = 201;
    EXPECT_TRUE(subject.checkAssimilation());
    EXPECT_EQ(subject.nationality, player(kHuman).raceId);
    EXPECT_EQ(subject.ruledByRace, -1);
}

TEST_F(CityPeople, ThePeopleOfAGivenCityJoinTheirNewNationAtOnce)
{
    City& city = conqueredCity(2);
    citizen(city, 1).nationality = player(kThird).raceId;
    // The third argument is false for a city that was given, so nobody resists even at a chance of
    // 100. The former owner's people change nation, while a third nation's citizen keeps his own.
    EXPECT_EQ(city.reviewCitizensAfterCapture(kHuman, kRival, false, false), 0);
    EXPECT_EQ(citizen(city, 0).nationality, player(kHuman).raceId);
    EXPECT_EQ(citizen(city, 1).nationality, player(kThird).raceId);
}

TEST_F(CityPeople, ACitizenDescribesItself)
{
    core::Race& race = state.scenario.races[player(kHuman).raceId];
    race.noun = "islanders";
    race.adjective = "Island";
    const CitizenWords words{{"Happy", "Content", "Unhappy", "Resisting"}, "A", "An"};
    City& city = addCity(kHuman, kCentre);
    // A worker is described by mood without an article. A specialist gets an article in place of
    // the mood, here "An" before "Island".
    EXPECT_EQ(citizen(city, 0).describe(words), "Content Island Labourer");
    city.makeSpecialist(citizen(city, 0), kScientist);
    EXPECT_EQ(citizen(city, 0).describe(words), "An Island Scientist");
}

} // namespace
} // namespace rules
