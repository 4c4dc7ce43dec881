/*
 * Checks how cities gather shields and turn them into units, improvements and wonders, and what a
 * finished order changes around it: the queue, the population, upkeep, gold and the counts that a
 * player keeps. A test sets up a small world with the fixture's helpers, gives an order and calls
 * produce() directly or through finish(), then reads the city, its player and the messages
 * recorded in ports. Questions to the player are answered from ports.answers, so an answer must be
 * in place before the call that asks.
 */
#include "rules/unit/tile_units.h"
#include "tests/rules/support/city_game.h"

namespace rules {
namespace {

using core::Ability;
using core::ImprovementFlag;
using testing::ElementsAre;

// GoogleTest constructs a new fixture object for each test, so what one test keeps in it does not
// reach the next.
class CityProduction : public CityGame {
protected:
    // Puts the full cost in store, so that a single produce() reaches the goal whatever the city
    // yields. The thing may still fail to appear, because produce() can wait, ask or refuse.
    static void finish(City& city, Build build)
    {
        city.setProduction(build, false);
        // The cost is that of the current order, so this has to come after setProduction().
        city.setStoredShields(city.productionCost());
        city.produce();
    }

    // The population cost is written into the type itself, so it holds for every city that builds
    // this type.
    int newSettlers(int populationCost)
    {
        const int type = newUnitType(0, 0);
        typeOf(type).populationCost = populationCost;
        return type;
    }

    // Gives the first unit in the tile's chain, or null on an empty tile, so tests can also use it
    // as a yes-or-no question.
    Unit* unitAt(core::TilePos pos) { return state.units.objectAt(tile(pos).unitChainHead()); }
};

TEST_F(CityProduction, ShieldsGatherUntilTheBuildIsDoneAndTheQueueMovesOn)
{
    City& city = addCity(kHuman, kCentre, 2);
    const int barracks = newImprovement(ImprovementFlag::VeteranGroundUnits);
    const int spearman = newUnitType(1, 2);
    city.setProduction(Build::improvement(barracks), false);
    // The barracks is both under way and queued, so the head of the queue is pointless once the
    // first one stands.
    city.insertIntoBuildQueue(Build::improvement(barracks), -1, false);
    city.insertIntoBuildQueue(Build::unit(spearman), -1, false);

    city.shieldsStored = 30;
    EXPECT_EQ(city.turnsToComplete(city.getProduction()), 4);
    // Three of the four foretold turns pass here. The forecast is thus checked against the real
    // completion, which must come with the fourth call and not before.
    for (int turn = 0; turn < 3; ++turn)
        city.produce();
    EXPECT_FALSE(city.hasImprovement(barracks, false));
    city.produce();
    EXPECT_TRUE(city.hasImprovement(barracks, false));
    EXPECT_EQ(city.shieldsStored, 0);
    EXPECT_EQ(city.getProduction(), Build::unit(spearman)) << "the second barracks is dropped";
    // These counts follow the current order: the barracks falls back to 0 although a second one
    // was queued, and the spearman rises to 1.
    EXPECT_EQ(player(kHuman).citiesBuildingImprovement[barracks], 0);
    EXPECT_EQ(player(kHuman).citiesBuildingUnit[spearman], 1);

    finish(city, Build::unit(spearman));
    ASSERT_TRUE(unitAt(kCentre));
    // The barracks finished above is what makes the new unit a veteran.
    EXPECT_EQ(unitAt(kCentre)->experience, core::Experience::Veteran);
    EXPECT_EQ(ports.count("CITYPRODUCE"), 1);
}

TEST_F(CityProduction, SwitchingToSomethingCheaperLosesShieldsIfThePlayerAgrees)
{
    City& city = addCity(kHuman, kCentre);
    const Build dear = Build::improvement(newImprovement());
    const Build cheap = Build::unit(newUnitType(1, 1));
    // A cost of 1 means ten shields, as the ten that survive the switch show.
    typeOf(cheap.item).cost = 1;
    city.setProduction(dear, true);
    city.shieldsStored = 25;

    // The player's first city already holds the palace, so this order is refused.
    EXPECT_FALSE(city.setProduction(Build::improvement(kPalace), true));
    // Answer 1 declines the switch and 0 agrees to it.
    ports.answers["CONFIRMSWITCH"] = 1;
    EXPECT_FALSE(city.setProduction(cheap, true));
    ports.answers["CONFIRMSWITCH"] = 0;
    EXPECT_TRUE(city.setProduction(cheap, true));
    // Of the 25 stored shields the new order can use 10, so 15 are lost.
    EXPECT_EQ(city.shieldsStored, 10);
    EXPECT_EQ(player(kHuman).improvementTrend[dear.item], 64);
    EXPECT_EQ(player(kHuman).unitTrend[cheap.item], 128);

    // An order for nothing must not count as a cheaper one, or the same trimming would empty the
    // store.
    city.setProduction(Build::nothing(), false);
    EXPECT_EQ(city.shieldsStored, 10);
}

TEST_F(CityProduction, TheQueueHoldsNineOrders)
{
    City& city = addCity(kHuman, kCentre);
    // Reads the queue afresh on each call and reduces it to item numbers, so that the whole
    // sequence can be compared at once.
    const auto items = [&] {
        std::vector<int> result;
        for (const Build build : city.buildQueue())
            result.push_back(build.item);
        return result;
    };
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(city.insertIntoBuildQueue(Build::unit(i), -1, false));
    // With false as the last argument a full queue refuses a new order, whether it is appended
    // with -1 or put in the middle. Valid places for editing are 0 to 8.
    EXPECT_FALSE(city.insertIntoBuildQueue(Build::unit(9), -1, false));
    EXPECT_FALSE(city.insertIntoBuildQueue(Build::unit(9), 2, false));
    EXPECT_FALSE(city.editBuildQueue(Build::unit(9), 9));
    EXPECT_FALSE(city.editBuildQueue(Build::unit(9), -1));

    // With true a full queue makes room by dropping its last order: 8 goes and 9 takes place 2.
    EXPECT_TRUE(city.insertIntoBuildQueue(Build::unit(9), 2, true));
    EXPECT_THAT(items(), ElementsAre(0, 1, 9, 2, 3, 4, 5, 6, 7));
    // Appending to the full queue replaces its last order, 7, which leaves 0, 1, 9, 2, 3, 4, 5, 6,
    // 10.
    EXPECT_TRUE(city.insertIntoBuildQueue(Build::unit(10), -1, true));
    city.removeFromBuildQueue(0);
    // Eight orders remain after the first removal, at places 0 to 7, so place 8 is past the end
    // and nothing changes.
    city.removeFromBuildQueue(8);
    city.editBuildQueue(Build::unit(11), 1);
    EXPECT_THAT(items(), ElementsAre(1, 11, 2, 3, 4, 5, 6, 10));
}

TEST_F(CityProduction, SettlersThatWouldEmptyTheCityWaitOrAsk)
{
    City& city = addCity(kHuman, kCentre, 2);
    const Build settlers = Build::unit(newSettlers(2));
    // Both citizens would have to leave. While the city grows, the order waits without a question.
    finish(city, settlers);
    EXPECT_EQ(ports.count("ABANDONBASE"), 0) << "the city is still growing";

    // Without a food surplus waiting would not help, so the city now asks.
    city.foodSurplus = 0;
    // Answer 0 keeps the city. The shields stay in store as well, so the next produce() can ask
    // again without finish().
    ports.answers["ABANDONBASE"] = 0;
    city.produce();
    EXPECT_FALSE(unitAt(kCentre));
    // Answer 2 gives the city up for the settlers. From here on the checks go through the tile and
    // the player, since the city is gone.
    ports.answers["ABANDONBASE"] = 2;
    city.produce();
    EXPECT_TRUE(unitAt(kCentre));
    EXPECT_FALSE(tile(kCentre).hasCity());
    EXPECT_EQ(player(kHuman).citiesBuildingUnit[settlers.item], 0);
}

TEST_F(CityProduction, ForeignersMakeUpTheNumberOfSettlers)
{
    City& city = addCity(kHuman, kCentre);
    const int rivals = player(kRival).raceId;
    const int stateless = state.scenario.raceCount() - 1;
    // The last race of the scenario must have no leader, or the second half would only repeat the
    // case of the rival's citizens.
    ASSERT_EQ(findPlayerByRace(state, stateless), -1);
    const Build settlers = Build::unit(newSettlers(2));
    // The city now has one citizen of its own and two of the rival's. The two settlers are the one
    // and one of the others, which leaves a single foreigner, and the unit takes the foreign
    // nationality.
    city.addCitizens(2, rivals);
    finish(city, settlers);
    EXPECT_EQ(city.countCitizensOf(rivals), 1);
    EXPECT_EQ(city.size, 1);
    EXPECT_EQ(unitAt(kCentre)->nationality, rivals);

    city.addCitizens(2, stateless);
    finish(city, settlers);
    EXPECT_EQ(city.size, 1) << "people of a nation that nobody leads serve too";
}

TEST_F(CityProduction, AUnitThatCannotBeMadeCostsNothing)
{
    City& city = addCity(kHuman, kCentre, 3);
    const Build settlers = Build::unit(newSettlers(1));
    // Runs until the unit table is full, whatever it held before; the counter only spreads the
    // units over 32 tiles.
    for (int i = 0; state.units.count() < kMaxUnits; ++i)
        addUnit(kHuman, settlers.item, {6 + 2 * (i % 8), 24 + 2 * (i / 8 % 4)});
    finish(city, settlers);
    // The attempt must fail before anything is paid: neither the 40 shields nor a citizen may be
    // gone.
    EXPECT_EQ(city.shieldsStored, 40);
    EXPECT_EQ(city.size, 3);
}

TEST_F(CityProduction, AWonderIsBuiltOnceInTheWorld)
{
    City& ours = addCity(kHuman, kCentre);
    City& theirs = addCity(kRival, kNearby);
    const Build wonder = Build::improvement(newWonder(core::WonderFlag::TwoFreeAdvances));
    ours.setProduction(wonder, false);
    const int techs = player(kRival).techsKnown;
    finish(theirs, wonder);
    EXPECT_EQ(ports.count("WONDERPRODUCE"), 1);
    EXPECT_EQ(state.game.wonderCity(wonder.item), theirs.id);
    EXPECT_EQ(player(kRival).techsKnown, techs + 2);

    // This orders the wonder again with a full store although the rival has it, and the city must
    // still end up without it.
    finish(ours, wonder);
    EXPECT_EQ(ports.count("WONDERCHANGE"), 1);
    EXPECT_FALSE(ours.hasImprovement(wonder.item, false));
}

TEST_F(CityProduction, ImprovementsNeedTheRightSiteAndSize)
{
    City& inland = addCity(kHuman, kCentre, 7);
    City& port = addCity(kHuman, {4, 20});
    tile(port.pos()).addRiverFlags(core::riverBit(core::kNorthEast));
    // Names the cities that may build the improvement; an empty string means neither.
    const auto where = [&](int improvement) {
        return std::string(inland.canBuildImprovement(improvement, true) ? "inland" : "") +
               (port.canBuildImprovement(improvement, true) ? "port" : "");
    };
    // Each check gets a fresh improvement with one field changed, so no requirement carries over
    // to the next check.
    const auto changed = [&](auto change) {
        const int improvement = newImprovement();
        change(building(improvement));
        return improvement;
    };

    EXPECT_EQ(where(newImprovement()), "inlandport");
    EXPECT_EQ(where(newImprovement(ImprovementFlag::MustBeNearRiver)), "port");
    EXPECT_EQ(where(newImprovement(ImprovementFlag::MustBeNearWater)), "port");
    EXPECT_EQ(where(newImprovement(ImprovementFlag::AllowsSizeLevel2)), "");
    EXPECT_EQ(where(newImprovement(ImprovementFlag::AllowsSizeLevel3)), "inland");
    EXPECT_EQ(where(changed([](core::Building& b) { b.characterFlags = core::CharacterFlag::Coastal; })), "port");
    EXPECT_EQ(where(changed([](core::Building& b) { b.defenceBonus = 50; })), "port");
    // The inland city was founded first and holds the palace, which is why it alone qualifies.
    EXPECT_EQ(where(changed([](core::Building& b) { b.requiredBuilding = kPalace; })), "inland");
    // Local goods are a set of bits, so bit 3 satisfies a requirement for goods number 3.
    port.localGoods = 1U << 3;
    EXPECT_EQ(where(changed([](core::Building& b) { b.requiredGoods[1] = 3; })), "port");

    const int wonder = newWonder();
    inland.setProduction(Build::unit(newUnitType(1, 1)), false);
    // Shields from outside bar the city from a wonder in the strict check, but not when the second
    // argument is false.
    inland.addOutsideShields(2);
    EXPECT_EQ(where(wonder), "port");
    EXPECT_TRUE(inland.canBuildImprovement(wonder, false));
}

TEST_F(CityProduction, AUnitIsWithdrawnOnceItsUpgradeCanBeBuilt)
{
    City& city = addCity(kHuman, kCentre);
    const int warrior = newUnitType(1, 1);
    const int ship = newUnitType(1, 1);
    const int rifleman = newUnitType(4, 6);
    typeOf(warrior).upgradeTo = ship;
    typeOf(ship).upgradeTo = rifleman;
    // The city lies inland and cannot build a ship, so the search has to pass over it and go on to
    // the rifleman.
    typeOf(ship).unitClass = core::UnitClass::Sea;
    EXPECT_THAT(city.productionChoices(), ElementsAre(Build::unit(rifleman)));
    EXPECT_TRUE(city.canBuildUnit(warrior, false));
    EXPECT_EQ(city.upgradeTypeFor(warrior), rifleman);

    state.game.ruleOptions.set(RuleOption::RaceAbilities);
    // With race abilities in force the old unit stays on offer for the golden age it can start,
    // until the player has had one.
    typeOf(warrior).abilities = Ability::StartsGoldenAge;
    EXPECT_TRUE(city.canBuildUnit(warrior, true));
    player(kHuman).goldenAgeEnd = 20;
    EXPECT_FALSE(city.canBuildUnit(warrior, true));

    // A type that upgrades to itself makes the chain endless. The search must stop, find nothing
    // and leave the warrior available.
    typeOf(ship).upgradeTo = ship;
    EXPECT_TRUE(city.canBuildUnit(warrior, true));
    EXPECT_EQ(city.upgradeTypeFor(warrior), -1);
}

TEST_F(CityProduction, ANewPalaceMovesTheCapitalAndSpaceshipPartsStandNowhere)
{
    City& first = addCity(kHuman, kCentre);
    City& second = addCity(kHuman, kNearby);
    second.setImprovement(kPalace, true);
    EXPECT_TRUE(second.isCapital());
    EXPECT_FALSE(first.hasImprovement(kPalace, true));
    // The loss of the palace is not forgotten: this set still tells that the city once had it.
    EXPECT_TRUE(first.improvementsEver.test(kPalace));
    // Finishing a palace where one already stands must not raise the count to two.
    finish(second, Build::improvement(kPalace));
    EXPECT_EQ(player(kHuman).citiesWithImprovement[kPalace], 1);

    const int part = newImprovement();
    // Zero is a real part number. A part adds to the player's count and does not become a building
    // of the city.
    building(part).spaceshipPart = 0;
    first.setImprovement(part, true);
    EXPECT_FALSE(first.hasImprovement(part, true));
    EXPECT_EQ(player(kHuman).spaceshipParts[0], 1);
}

TEST_F(CityProduction, WorkGivenOnTheShipsScreenOutlastsThePartThatOpenedIt)
{
    City& city = addCity(kHuman, kCentre);
    const int part = newImprovement();
    building(part).spaceshipPart = 0;
    const Build queued = Build::improvement(newImprovement());
    const Build next = Build::improvement(newImprovement());
    city.insertIntoBuildQueue(queued, -1, false);
    // Runs inside produce(), while the ship is on display, as a player changing the order there
    // would.
    ports.whileShipShown = [&] { city.setProduction(next, false); };
    finish(city, Build::improvement(part));
    EXPECT_EQ(player(kHuman).spaceshipParts[0], 1);
    // When the display closes, produce() must not fetch the next order over the new one, so the
    // queue keeps its entry.
    EXPECT_EQ(city.getProduction(), next);
    EXPECT_THAT(city.buildQueue(), ElementsAre(queued));
}

TEST_F(CityProduction, WondersTakeOverUpkeepForAsLongAsTheyStand)
{
    City& city = addCity(kHuman, kCentre);
    City& other = addCity(kHuman, kNearby);
    const int granary = newImprovement();
    const int market = newImprovement();
    building(granary).maintenance = 1;
    building(market).maintenance = 2;
    building(market).characterFlags = core::CharacterFlag::Commercial;
    city.setImprovement(granary, true);
    city.setImprovement(market, true);
    EXPECT_EQ(city.upkeep, 3);

    const int pyramids = newWonder();
    building(pyramids).gainInEveryCity = granary;
    other.setImprovement(pyramids, true);
    // The wonder supplies the granary everywhere, so its 1 drops out of the 3; the next wonder
    // also pays the market's 2.
    EXPECT_EQ(city.upkeep, 2);
    other.setImprovement(newWonder(core::WonderFlag::PaysTradeMaintenance), true);
    EXPECT_EQ(city.upkeep, 0);
    // Nothing costs upkeep now, so there is nothing to sell.
    EXPECT_FALSE(city.sellForMaintenance(kHuman));
    other.setImprovement(pyramids, false);
    EXPECT_EQ(city.upkeep, 1);

    // With the first wonder gone the granary costs 1 again, and it is sold while the market is
    // still paid for.
    EXPECT_TRUE(city.sellForMaintenance(kHuman));
    EXPECT_FALSE(city.hasImprovement(granary, true));
    // The rival owns no wonder that pays for the market, so in that player's reckoning it costs
    // money and can go.
    EXPECT_TRUE(city.sellForMaintenance(kRival));
    EXPECT_FALSE(city.hasRemovableImprovement());
    EXPECT_EQ(ports.count("MAINTSHORT"), 1);
    EXPECT_EQ(ports.count("FACDESTROYED"), 1);
}

TEST_F(CityProduction, ANewPlantSellsAndRecyclesTheOldOne)
{
    City& city = addCity(kHuman, kCentre);
    teach(kHuman, core::TechFlag::Recycling);
    player(kHuman).setGold(0);
    const int coal = newImprovement(ImprovementFlag::ReplacesAll);
    city.setImprovement(coal, true);
    finish(city, Build::improvement(newImprovement(ImprovementFlag::ReplacesAll)));
    EXPECT_FALSE(city.hasImprovement(coal, true));
    EXPECT_EQ(player(kHuman).gold, 10);
    // A finished order leaves an empty store, so these ten shields come from the old plant and are
    // marked as outside ones.
    EXPECT_EQ(city.shieldsStored, 10);
    EXPECT_TRUE(city.has(CityFlag::OutsideShields));
}

TEST_F(CityProduction, HurryingCostsDoubleFromNothing)
{
    using enum core::Hurrying;
    general().citizenValueInShields = 20;
    general().shieldValueInGold = 2;
    general().hurryTurnPenalty = 20;
    City& city = addCity(kRival, kCentre);
    city.setProduction(Build::unit(newUnitType(1, 1)), false);
    struct Case {
        core::Hurrying method;
        int stored;
        int size;
        int gold;
        std::array<int, 3> shieldsSizeAndGoldAfter;
    };
    // Gold buys missing shields at 2 each: 10 missing cost 20, so 500 becomes 480. An empty store
    // doubles the price to 40 * 2 * 2 = 160, so 159 gold buys nothing. Forced labour gives 20
    // shields a citizen, rounded up: one missing shield takes one citizen, and 40 doubled to 80
    // takes four. A city of five keeps one; a city of four would be emptied, so it is refused.
    const Case cases[] = {
        {None, 10, 5, 500, {10, 5, 500}},     {PaidLabour, 30, 5, 500, {40, 5, 480}},
        {PaidLabour, 0, 5, 160, {40, 5, 0}},  {PaidLabour, 0, 5, 159, {0, 5, 159}},
        {ForcedLabour, 39, 5, 0, {40, 4, 0}}, {ForcedLabour, 0, 5, 0, {40, 1, 0}},
        {ForcedLabour, 0, 4, 0, {0, 4, 0}},
    };
    for (const Case& c : cases) {
        regime().hurrying = c.method;
        city.addCitizens(c.size - city.size);
        city.shieldsStored = c.stored;
        player(kRival).setGold(c.gold);
        city.hurryProduction();
        EXPECT_EQ((std::array{city.shieldsStored, city.size, player(kRival).gold}), c.shieldsSizeAndGoldAfter);
    }
    // One citizen and then four were taken, at 20 each; buying with gold adds nothing.
    EXPECT_EQ(city.hurryUnhappiness, 100);
    EXPECT_THAT(ports.shown, testing::IsEmpty());
}

TEST_F(CityProduction, TheLocalPlayerIsToldWhyHurryingFailsAndMayDecline)
{
    regime().hurrying = core::Hurrying::PaidLabour;
    player(kHuman).setGold(10000);
    City& city = addCity(kHuman, kCentre);
    // Returns the key of the latest message, so every attempt is expected to show one.
    const auto tryIt = [&] {
        city.hurryProduction();
        return ports.shown.back().key;
    };
    city.setProduction(Build::improvement(newWonder()), false);
    EXPECT_EQ(tryIt(), "HURRY_CANNOT");
    city.setProduction(Build::improvement(newImprovement()), false);
    city.flags = CityFlag::Disorder;
    EXPECT_EQ(tryIt(), "HURRY_CIVIL_DISORDER");
    city.flags = {};
    // Answer 1 declines and leaves the store empty; answer 0 pays and fills it, after which
    // hurrying is no longer necessary.
    ports.answers["HURRY_GOLD"] = 1;
    EXPECT_EQ(tryIt(), "HURRY_GOLD");
    EXPECT_EQ(city.shieldsStored, 0);
    ports.answers["HURRY_GOLD"] = 0;
    EXPECT_EQ(tryIt(), "HURRY_GOLD");
    EXPECT_EQ(tryIt(), "HURRY_NOT_NECESSARY");
}

TEST_F(CityProduction, ACityDraftsConscriptsUpToTheLimitOfTheTurn)
{
    general().draftTurnPenalty = 20;
    regime().draftLimit = 1;
    auto& city = dynamic_cast<PassiveCity&>(addCity(kHuman, kCentre, 8));
    city.defenderType = newUnitType(1, 3);
    EXPECT_FALSE(city.canDraft());
    teach(kHuman, core::TechFlag::Conscription);
    ASSERT_TRUE(city.canDraft());

    EXPECT_TRUE(city.draft());
    EXPECT_EQ(unitAt(kCentre)->experience, core::Experience::Conscript);
    EXPECT_EQ(city.size, 7);
    EXPECT_FALSE(city.canDraft());
    // Cleared so that the 20 checked below can come from the second draft alone.
    city.draftUnhappiness = 0;
    city.recomputeYields();
    city.doTurn();
    EXPECT_TRUE(city.canDraft());
    city.draft();
    EXPECT_EQ(city.draftUnhappiness, 20);
    // Lifts the limit of the turn, so that the size of the city is the one thing left to forbid a
    // draft.
    city.draftedThisTurn = 0;
    EXPECT_FALSE(city.canDraft()) << "it is only a town now";
}

TEST_F(CityProduction, ASmallWonderIsAnnouncedOnce)
{
    City& first = addCity(kHuman, kCentre);
    City& second = addCity(kHuman, kNearby);
    // Added after both cities exist, so either could announce it in its turn; the second must find
    // it already told.
    newSmallWonder();
    first.doTurn();
    second.doTurn();
    EXPECT_EQ(ports.count("SUMMARY_NEW_SMALL_WONDER"), 1);
}

} // namespace
} // namespace rules
