/*
 * Covers what a player owns and how that comes and goes: units, cities and their names, and the
 * life of the nation itself. Removing a last settler or city can set off a rebirth, an elimination
 * or the end of the game, so several tests do no more than remove things and then look at the
 * outcome. Others expel units from foreign land or search the surroundings for foreigners. Where
 * many records change together, findBrokenInvariants checks that they still agree.
 */
#include "rules/game/invariants.h"
#include "tests/rules/support/tiny_game.h"

namespace rules {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Possessions : public TinyGame {
protected:
    // Removes units during the walk over them, so it relies on a walk that survives such changes.
    // The killer is the slot held responsible if the nation falls.
    void disbandAll(int slot, int killer = 0)
    {
        for (Unit& unit : player(slot).units())
            unit.remove(killer);
    }

    Leader& human = player(kHuman);
};

TEST(OwnedList, AWalkGoesOnByIdWhileTheListChanges)
{
    // Each object equals its own id, so the visited values can be read as ids.
    std::array objects = {0, 1, 2, 3, 4, 5};
    OwnedList<int> list;
    for (const int id : {4, 1, 2})
        list.add(id, objects[id]);

    std::vector<int> visited;
    for (const int id : list) {
        visited.push_back(id);
        // At 1 the current entry and the next one vanish and 3 appears, so the walk goes on with
        // 3. The 0 added there lies behind the walk and is not visited.
        if (id == 1) {
            list.remove(1);
            list.remove(2);
            list.add(3, objects[3]);
        } else if (id == 3) {
            list.add(0, objects[0]);
        }
    }
    EXPECT_THAT(visited, ElementsAre(1, 3, 4));
}

TEST_F(Possessions, AUnitIsCountedWhileItLives)
{
    const int type = unitType("Warrior");
    // A unit type may serve several strategies; the unit is then counted under each of them.
    state.scenario.unitTypes[type].aiStrategies = {core::Strategy::Offence, core::Strategy::Explore};
    const auto counts = [&] {
        return std::array<int, 5>{human.unitCount, human.militaryUnitCount, human.unitsOfType[type],
                                  human.unitsWithStrategy(core::Strategy::Explore), state.game.unitCount};
    };
    Unit& unit = addUnit(kHuman, type, kCentre);
    // Two starting units and the new one make 3, and three nations with two units each plus this
    // one make 7.
    EXPECT_THAT(counts(), ElementsAre(3, 1, 1, 1, 7));
    // An id that is in use is refused, as is the type -1 below.
    EXPECT_EQ(human.createUnit(type, kCentre, -1, unit.id), nullptr);
    EXPECT_EQ(human.createUnit(-1, kCentre), nullptr);
    unit.remove();
    EXPECT_THAT(counts(), ElementsAre(2, 0, 0, 0, 6));
}

TEST_F(Possessions, NoUnitIsMadeBeyondTheLimitAndATradedOneThenStays)
{
    const int worker = unitType("Worker");
    addCity(kRival, kCentre);
    // Fills up to the limit whatever the number already there, spread over ten tiles in row 30.
    for (int i = 0; state.units.count() < kMaxUnits; ++i)
        addUnit(kHuman, worker, {6 + i % 10 * 2, 30});
    EXPECT_EQ(human.createUnit(worker, {6, 6}), nullptr);

    const Unit& gift = *human.units().begin();
    // A deal hands over an existing unit, so it must work even when no further unit can be made.
    player(kRival).applyDealItem(kHuman, DealItem::unit(gift.id));
    EXPECT_FALSE(gift.isRemoved());
}

TEST_F(Possessions, GreatLeadersTakeTheNationsNamesInTurn)
{
    std::vector<std::string>& names = state.scenario.races[human.raceId].greatLeaders;
    names = {"One", "Two"};
    // After the last name the list begins again.
    for (const char* name : {"One", "Two", "One"})
        EXPECT_EQ(addUnit(kHuman, "Leader", kCentre).name, name);
    names.clear();
    EXPECT_EQ(addUnit(kHuman, "Leader", kCentre).name, "");
}

TEST_F(Possessions, ACityClearsItsGroundAndTakesItFromANeighbour)
{
    City& first = addCity(kHuman, kCentre);
    const core::TilePos site = kCentre + core::tileSpiral[1];
    // Makes sure that the first city works the tile, or the takeover below would prove nothing.
    ASSERT_EQ(tile(site).workedBy, first.id);
    tile(site).setTerrainType(core::TerrainType::Forest);
    tile(site).setFlags(core::TileFlag::Fortress);

    const City& second = addCity(kHuman, site);

    EXPECT_EQ(tile(site).terrain(), core::TerrainType::Grassland);
    EXPECT_FALSE(tile(site).hasFortress());
    EXPECT_EQ(tile(site).workedBy, second.id);
    // The citizen who lost the tile has found other work.
    EXPECT_EQ(first.countIdleCitizens(), 0);
    EXPECT_EQ(human.createCity(site), nullptr);
    EXPECT_THAT(findBrokenInvariants(state), IsEmpty());
}

TEST_F(Possessions, CityNamesAreRenewedAndThenNumbered)
{
    // As long as a name may get. To stay at 23 characters, the front is cut: 4 characters make way
    // for the prefix, 2 for the number.
    const std::string longName(23, 'x');
    const struct {
        // The names expected of successive cities once the list runs out: first a renewed form,
        // then a number. "l61 Ys" already has the prefix and is not renewed. An empty list falls
        // back on the nation's name.
        std::vector<std::string> list, names;
    } cases[] = {
        {{"Ur"}, {"Ur", "L61 Ur", "Ur 2", "L61 Ur 2", "Ur 3"}},
        {{"TOKYO", "l61 Ys"}, {"TOKYO", "l61 Ys", "Neo-TOKYO", "TOKYO 2"}},
        {{longName}, {longName, "L61 " + longName.substr(4), longName.substr(2) + " 2"}},
        {{}, {human.nationName().text}},
    };
    core::TilePos site{6, 10};
    for (const auto& [list, names] : cases) {
        state.scenario.races[human.raceId].cityNames = list;
        for (const std::string& name : names) {
            EXPECT_EQ(addCity(kHuman, site).name, name);
            // Moves four columns on, and after each case six rows down, because the earlier cities
            // remain on the map.
            site.x += 4;
        }
        site = {6, site.y + 6};
    }
}

TEST_F(Possessions, ANationLivesWhileItHasASettlerAndTakesItsTreatiesWithIt)
{
    Leader& rival = player(kRival);
    // Without this the rival would be reborn instead of eliminated.
    rival.status.set(PlayerStatus::LastStandTaken);
    human.declareWar(kRival);
    const IntList alliance{DealItem::alliance(kRival)};
    // Registered on both sides, as each player keeps its own record of a deal.
    human.registerDeal(kThird, alliance, alliance);
    player(kThird).registerDeal(kHuman, alliance, alliance);
    human.mobilized = 1;
    human.mole[kRival] = true;
    // The rival still has its units, so the check changes nothing.
    EXPECT_FALSE(rival.checkElimination(0, kHuman));

    disbandAll(kRival, kHuman);

    EXPECT_FALSE(rival.isAlive());
    EXPECT_FALSE(state.game.racesInPlay.has(rival.raceId));
    EXPECT_EQ(rival.destroyedBy, kHuman);
    EXPECT_FALSE(human.isMobilized());
    EXPECT_FALSE(human.mole[kRival]);
    EXPECT_TRUE(human.allies[kRival].none());
    // A treaty that lapses with its target's end does not count as broken.
    EXPECT_EQ(player(kThird).relations[kHuman].brokenDeals, 0);
    EXPECT_THAT(findBrokenInvariants(state), IsEmpty());
}

TEST_F(Possessions, AComputerPlayerIsRebornOnceFarFromEverybody)
{
    Leader& rival = player(kRival);
    // Like costs, the treasury is stored in tens, so the reborn nation gets 70 gold.
    state.scenario.rules.startingTreasury = 7;
    rival.setGold(0);
    (*rival.units().begin()).remove();

    // Losing its settler without owning a city was enough to set off the rebirth.
    ASSERT_EQ(rival.cityCount, 1);
    EXPECT_GT(state.world.stepDistance(rival.capital()->pos(), {6, 6}), 5);
    EXPECT_EQ(rival.gold, 70);
    EXPECT_EQ(rival.unitsWithStrategy(core::Strategy::Settle), 1);

    disbandAll(kRival);
    // The second chance is used up, so losing the city is final this time.
    rival.capital()->destroy(0);
    EXPECT_FALSE(rival.isAlive());
    EXPECT_EQ(rival.destroyedBy, 0) << "the barbarians' share in its end is on record";
}

TEST_F(Possessions, ALastStandSettlesForThePoorestSiteWhenNoneIsBetter)
{
    for (const core::TilePos pos : state.world.positions()) {
        if (!tile(pos).isWater())
            state.world.setTileTerrain(core::TerrainType::Mountains, pos);
    }
    Leader& rival = player(kRival);
    // Confirms that the ground is worthless to the strategist; a search that insisted on a value
    // above zero would find no site.
    ASSERT_EQ(state.strategist().citySiteValue(state, {20, 20}, kRival, false), 0);
    (*rival.units().begin()).remove();

    EXPECT_TRUE(rival.isAlive());
    EXPECT_EQ(rival.cityCount, 1);
}

TEST_F(Possessions, TheLocalPlayersEndEndsTheGame)
{
    disbandAll(kHuman, kThird);
    // The rival still lives, but the game is over as soon as the local player falls, and the slot
    // that brought it down wins.
    EXPECT_EQ(state.game.result, GameResult::Conquest);
    EXPECT_EQ(state.game.winner, kThird);
    EXPECT_TRUE(ports.quitGame);
}

TEST_F(Possessions, ExpelledUnitsGoToTheNearestFreeGroundWithTheirCargo)
{
    addCity(kRival, {6, 20});
    Unit& warrior = addUnit(kHuman, "Warrior", {8, 20});
    warrior.setOrder(UnitOrder::Fortified);
    const core::TilePos bay{3, 19};
    // Claimed by hand, so that the galley too stands on the rival's ground.
    tile(bay).setOwner(kRival);
    Unit& galley = addUnit(kHuman, "Galley", bay);
    Unit& passenger = addUnit(kHuman, "Warrior", bay);
    passenger.loadInto(galley);
    // Brings the human's view of the map up to date after the units and borders were set up by
    // hand.
    for (const core::TilePos pos : state.world.positions())
        human.updateVisibility(pos);

    human.expelUnitsFrom(kRival);

    EXPECT_EQ(warrior.tile().owner(), 0);
    EXPECT_EQ(state.world.stepDistance(warrior.pos, {8, 20}), 1);
    // A fortified unit loses its order when it is moved.
    EXPECT_EQ(warrior.order, UnitOrder::None);
    EXPECT_TRUE(galley.tile().isWater() && galley.tile().owner() == 0);
    EXPECT_EQ(passenger.pos, galley.pos);
}

TEST_F(Possessions, CargoExpelledBeforeItsCarrierLandsByItselfAnArmyLeavesWholeAndAnEscortStays)
{
    addCity(kRival, {6, 20});
    const core::TilePos bay{3, 19};
    tile(bay).setOwner(kRival);
    // Created before the galley, so its turn to be expelled comes first, while it is still aboard.
    Unit& passenger = addUnit(kHuman, "Warrior", bay);
    Unit& galley = addUnit(kHuman, "Galley", bay);
    passenger.loadInto(galley);
    Unit& member = addUnit(kHuman, "Warrior", {7, 20});
    Unit& army = addUnit(kHuman, "Army", {7, 20});
    member.loadInto(army);
    Unit& escort = addUnit(kHuman, "Warrior", {8, 20});
    // A unit whose target is another unit stays where it is, even on the rival's ground.
    escort.setTarget(galley.id);
    const core::TilePos guarded = escort.pos;
    const int units = human.unitCount;
    for (const core::TilePos pos : state.world.positions())
        human.updateVisibility(pos);

    human.expelUnitsFrom(kRival);

    EXPECT_FALSE(passenger.tile().isWater());
    EXPECT_EQ(passenger.tile().owner(), 0);
    EXPECT_EQ(passenger.carrier(), nullptr);
    EXPECT_TRUE(galley.tile().isWater() && galley.tile().owner() == 0);
    EXPECT_EQ(escort.pos, guarded);
    EXPECT_EQ(member.getArmy(), &army) << "an army leaves whole";
    // Nobody was lost on the way.
    EXPECT_EQ(human.unitCount, units);
    EXPECT_THAT(findBrokenInvariants(state), IsEmpty());
}

TEST_F(Possessions, AHumanKnowsOnlyOfTheForeignersThatItSeesOrRemembers)
{
    addUnit(kThird, "Warrior", {26, 20});
    const base::Flags<Foreigners> anybody = Foreigners::IncludeBarbarians;
    // The last argument is a number of tiles around the centre: 49 is a square of 7 by 7 and
    // reaches three steps, 25 reaches two. Two columns make one step east, so the warrior at {26,
    // 20} is three steps away.
    EXPECT_TRUE(player(kRival).isForeignNear(kCentre, anybody, 49));
    EXPECT_FALSE(player(kRival).isForeignNear(kCentre, anybody, 25));
    EXPECT_FALSE(player(kRival).isForeignNear(kCentre, Foreigners::AtWarOnly, 49));
    // The same warrior is out of the human's sight, so it does not count.
    EXPECT_FALSE(human.isForeignNear(kCentre, anybody, 49));

    tile({22, 20}).setOverlay(core::Overlay::BarbarianCamp);
    human.updateVisibility({22, 20});
    EXPECT_EQ(human.findForeignNear(kCentre, anybody, 49), core::kEast);
    // The camp is the only thing known nearby, and leaving out lone camps makes the search come up
    // empty.
    EXPECT_FALSE(human.isForeignNear(kCentre, anybody | Foreigners::IgnoreLoneCamps, 49));
}

TEST_F(Possessions, AnOwnCivilianDoesNotHideAForeignSoldierOnItsTile)
{
    const base::Flags<Foreigners> soldiers = {Foreigners::MilitaryOnly, Foreigners::IncludeBarbarians};
    constexpr core::TilePos kEastOfCentre{22, 20};
    // Tries both orders of arrival, since a search that stopped at one unit of the tile could pass
    // one way and fail the other.
    for (const bool workerComesFirst : {true, false}) {
        SCOPED_TRACE(workerComesFirst);
        Unit* worker = workerComesFirst ? &addUnit(kRival, "Worker", kEastOfCentre) : nullptr;
        Unit& foreigner = addUnit(kThird, "Warrior", kEastOfCentre);
        if (!worker)
            worker = &addUnit(kRival, "Worker", kEastOfCentre);
        EXPECT_EQ(player(kRival).findForeignNear(kCentre, soldiers, 9), core::kEast);
        // Clears the tile, so that the second pass starts without units from the first.
        worker->remove();
        foreigner.remove();
    }
}

TEST_F(Possessions, AComputerTakesAForeignerOfHiddenNationalityForABarbarian)
{
    const int type = unitType("Warrior");
    Unit& warrior = addUnit(kThird, type, {26, 20});
    const base::Flags<Foreigners> enemies = {Foreigners::MilitaryOnly, Foreigners::AtWarOnly};
    // The search for enemies must miss the warrior while its nationality is plain.
    ASSERT_FALSE(player(kRival).isAtWarWith(kThird));
    EXPECT_FALSE(player(kRival).isForeignNear(kCentre, enemies | Foreigners::IncludeBarbarians, 49));
    EXPECT_FALSE(player(kRival).foreignersLookedFor(enemies | Foreigners::IncludeBarbarians).has(kThird));

    warrior.remove();
    state.scenario.unitTypes[type].abilities.set(core::Ability::HiddenNationality);
    addUnit(kThird, type, {26, 20});
    // With hidden nationality it passes for a barbarian, and so it is found without a war, but
    // only when barbarians are asked for.
    EXPECT_TRUE(player(kRival).isForeignNear(kCentre, enemies | Foreigners::IncludeBarbarians, 49));
    EXPECT_FALSE(player(kRival).isForeignNear(kCentre, enemies, 49));
    // The set of players looked for has to agree with the search: it names the third player only
    // when its unit could pass for a barbarian.
    EXPECT_TRUE(player(kRival).foreignersLookedFor(enemies | Foreigners::IncludeBarbarians).has(kThird));
    EXPECT_FALSE(player(kRival).foreignersLookedFor(enemies).has(kThird));
}

} // namespace
} // namespace rules
