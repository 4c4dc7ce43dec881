/*
 * Checks what a unit may do on its tile, what each action costs or leaves behind, and what the
 * start of a turn does to it. The tests change the type, terrain, government or rule that matters
 * and then ask the unit again, so the stages within a test build on each other and cannot be
 * reordered freely. Units that an action uses up are still readable afterwards, which is how
 * `isRemoved` can be checked. Where luck is involved, the rolls are arranged just before the call
 * that makes them.
 */
#include "tests/rules/support/battlefield.h"

namespace rules {
namespace {

using core::Experience;
using core::ImprovementFlag;
using core::Job;
using core::OrderFlag;
using testing::ElementsAre;

using UnitActions = Battlefield;
using UnitTurn = Battlefield;

TEST_F(UnitActions, NeedTheTypesLeaveAndTheRightPlace)
{
    Unit& unit = addUnit(kHuman, swords, kCentre);
    // Lists the permitted actions in the fixed order of the loop, which is the order that the
    // expectations below must follow.
    const auto possible = [&] {
        std::vector<OrderFlag> actions;
        for (const OrderFlag action : {OrderFlag::Load, OrderFlag::Pillage, OrderFlag::Bombard, OrderFlag::BuildArmy,
                                       OrderFlag::BuildCity, OrderFlag::BuildColony, OrderFlag::JoinCity}) {
            if (unit.canPerformAction(action))
                actions.push_back(action);
        }
        return actions;
    };
    EXPECT_THAT(possible(), ElementsAre());

    // With every order granted to the type, whatever is still missing is refused because of the
    // place or the unit's state. Pillaging, for one, appears only once the tile has a mine.
    typeOf(swords).orders = base::Flags<OrderFlag>::fromBits(~0U);
    EXPECT_THAT(possible(), ElementsAre(OrderFlag::Bombard, OrderFlag::BuildCity));
    tile(kCentre).setFlags(TileFlag::Mine);
    EXPECT_THAT(possible(), ElementsAre(OrderFlag::Pillage, OrderFlag::Bombard, OrderFlag::BuildCity));
    // Having attacked rules out pillaging and bombarding for the turn, but not founding a city.
    unit.flags.set(UnitFlag::Attacked);
    EXPECT_THAT(possible(), ElementsAre(OrderFlag::BuildCity));

    // One city now entitles the player to one army. The city also turns founding into joining.
    state.scenario.rules.citiesPerArmy = 1;
    addCity(kHuman, kCentre);
    EXPECT_THAT(possible(), ElementsAre(OrderFlag::BuildArmy, OrderFlag::JoinCity));
    // This army uses up the allowance, so another cannot be built, but it gives the unit something
    // to load into.
    addUnit(kHuman, host, kCentre);
    EXPECT_THAT(possible(), ElementsAre(OrderFlag::Load, OrderFlag::JoinCity));
}

TEST_F(UnitActions, SettlersFoundAndJoinCitiesWithTheirOwnPeople)
{
    const int foreign = player(kRival).raceId;
    Unit& founder = addUnit(kHuman, folk, kCentre);
    // The unit's own nationality is set apart from its owner's, to show that the citizens take
    // after the unit.
    founder.nationality = foreign;
    City* city = founder.foundCity("Newtown");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->name, "Newtown");
    EXPECT_TRUE(founder.isRemoved());

    Unit& joiner = addUnit(kHuman, folk, kCentre);
    joiner.nationality = foreign;
    joiner.joinCity(*city);
    // The 3 foreign citizens are the founder's and the joiner's together.
    EXPECT_EQ(city->countCitizensOf(foreign), 3);
    EXPECT_TRUE(joiner.isRemoved());
}

// The existing city prevents founding, and the rules name no army unit. A refused action must
// return null before it removes the unit or takes gold.
TEST_F(UnitActions, NothingIsUsedUpWhenNothingCanBeMade)
{
    addCity(kHuman, kCentre);
    state.scenario.rules.buildArmyUnit = core::kNone;
    player(kHuman).setGold(100);
    Unit& unit = addUnit(kHuman, folk, kCentre);
    EXPECT_EQ(unit.foundCity(), nullptr);
    EXPECT_EQ(unit.buildArmy(), nullptr);
    EXPECT_EQ(unit.upgrade(), nullptr);
    EXPECT_FALSE(unit.isRemoved());
    EXPECT_EQ(player(kHuman).gold, 100);
}

TEST_F(UnitActions, DisbandingHelpsOrdinaryBuildsAndLeadersFinishAny)
{
    City& city = addCity(kHuman, kCentre);
    city.setProduction(Build::unit(swords), false);
    addUnit(kHuman, riders, kCentre).disbandInCity();
    EXPECT_EQ(city.shieldsStored, 7);

    // Replaces the last record by a bare wonder. The 7 shields survive the change of production,
    // so the next check would show any that the disbanding added.
    state.scenario.buildings.back() = {.cost = 40, .characterFlags = core::CharacterFlag::Wonder};
    city.setProduction(Build::improvement(state.scenario.buildingCount() - 1), false);
    addUnit(kHuman, riders, kCentre).disbandInCity();
    EXPECT_EQ(city.shieldsStored, 7);
    // The one message is from the first disbanding; the wonder neither takes shields nor reports
    // any.
    EXPECT_EQ(ports.count("DISBANDSHIELDS"), 1);

    addUnit(kHuman, hero, kCentre).completeCityProduction();
    // The leader fills the store to the full price: a cost of 40 times 10 shields is 400.
    EXPECT_EQ(city.shieldsStored, 400);
    EXPECT_THAT(stackAt(kCentre), ElementsAre());
}

TEST_F(UnitActions, WorkersOnOneJobAddUp)
{
    // A reference into the live rules, so the later assignment changes the rate for the workers
    // already standing there.
    int& governmentRate = state.scenario.governments[player(kHuman).governmentId].workerRate;
    governmentRate = 2;
    state.scenario.workerJobs[static_cast<int>(Job::Mine)].turns = 12;
    Unit& worker = addUnit(kHuman, crew, kCentre);
    // A job of 12 at a rate of 2 takes 6 turns for one worker.
    EXPECT_EQ(worker.jobTurnsLeft(Job::Mine), 6);

    for (int i = 0; i < 2; ++i)
        addUnit(kHuman, crew, kCentre).job = Job::Mine;
    addUnit(kHuman, crew, kCentre).job = Job::Road;
    // The asking worker and the two miners do 3 x 2 = 6 a turn, and 12 / 6 = 2. The road builder
    // does not count.
    EXPECT_EQ(worker.jobTurnsLeft(Job::Mine), 2);
    // Progress stored in a helper counts as well: 12 - 6 leaves 6, which is one turn's work.
    stackAt(kCentre)[1]->jobProgress = 6;
    EXPECT_EQ(worker.jobTurnsLeft(Job::Mine), 1);
    // More work than the job needs still leaves this turn's.
    stackAt(kCentre)[1]->jobProgress = 12;
    EXPECT_EQ(worker.jobTurnsLeft(Job::Mine), 1);

    // A worker of foreign nationality achieves 1 where the government's rate is 2. At a rate of 1
    // it still achieves 1, so its work does not drop to nothing.
    worker.nationality = player(kRival).raceId;
    EXPECT_EQ(worker.workRate(), 1);
    governmentRate = 1;
    EXPECT_EQ(worker.workRate(), 1);
}

TEST_F(UnitActions, AnUpgradeTakesBarracksGoldAndTheTurn)
{
    typeOf(spears).upgradeTo = swords;
    City& city = addCity(kHuman, kCentre);
    Unit& unit = addUnit(kHuman, spears, kCentre);
    unit.experience = Experience::Elite;
    player(kHuman).setGold(25);
    EXPECT_EQ(unit.getUpgradeCost(), 20);
    // The gold would suffice, 25 against 20; what is missing is a building in the city that trains
    // ground units.
    EXPECT_FALSE(unit.canUpgrade());
    build(city, {.improvementFlags = ImprovementFlag::VeteranGroundUnits});
    EXPECT_TRUE(unit.canUpgrade());

    const Unit* successor = unit.upgrade();
    ASSERT_NE(successor, nullptr);
    EXPECT_EQ(successor->type, swords);
    // The upgrade lowers an elite unit to veteran. It also takes the 20 gold and all remaining
    // moves.
    EXPECT_EQ(successor->experience, Experience::Veteran);
    EXPECT_EQ(successor->movesLeft(), 0);
    EXPECT_EQ(player(kHuman).gold, 5);

    Unit& next = addUnit(kHuman, spears, kCentre);
    // Only 5 gold is left, which is less than the price of 20.
    EXPECT_FALSE(next.canUpgrade());
    // Makes the successor cheaper than the unit it replaces. The price then stops at 0 and does
    // not become a refund.
    typeOf(swords).cost = 1;
    EXPECT_EQ(next.getUpgradeCost(), 0);
}

TEST_F(UnitTurn, HealingDependsOnRestAndPlace)
{
    // Returns the hit points regained in one turn, at most the 4 of damage. The elite level gives
    // the unit enough hit points to bear that damage. `movesUsed` is set before `skipTurn`,
    // because a skipped turn counts as rest only if the unit had not moved.
    const auto healedAt = [&](int type, TilePos pos, int movesUsed = 0) {
        Unit& unit = addUnit(kHuman, type, pos);
        unit.experience = Experience::Elite;
        unit.damage = 4;
        unit.movesUsed = movesUsed;
        unit.skipTurn();
        unit.startTurn();
        EXPECT_EQ(unit.movesUsed, 0);
        return 4 - unit.damage;
    };

    EXPECT_EQ(healedAt(spears, kCentre), 1);
    EXPECT_EQ(healedAt(spears, kCentre, 1), 0);
    EXPECT_EQ(healedAt(ferry, kOffshore), 0);

    build(addCity(kHuman, kBeach), {.improvementFlags = ImprovementFlag::VeteranGroundUnits});
    EXPECT_EQ(healedAt(spears, kBeach), 4);
    // The training building serves ground units only, so the ship gets just the 2 of being in a
    // city.
    EXPECT_EQ(healedAt(ferry, kBeach), 2);

    // The new city's borders take in the centre, and foreign land gives no healing until both
    // sides grant passage.
    addCity(kRival, kEastOfCentre);
    EXPECT_EQ(healedAt(spears, kCentre), 0);
    player(kHuman).pacts[kRival].set(Pact::RightOfPassage);
    player(kRival).pacts[kHuman].set(Pact::RightOfPassage);
    EXPECT_EQ(healedAt(spears, kCentre), 1);
}

TEST_F(UnitTurn, RulesWithFewerLevelsLendTheirHighestToTheRest)
{
    state.scenario.experienceLevels.resize(2); // Of 2 and 3 hit points.
    build(addCity(kHuman, kBeach), {.improvementFlags = ImprovementFlag::VeteranGroundUnits});
    Unit& unit = addUnit(kHuman, spears, kBeach);
    unit.experience = Experience::Elite;
    // Elite lies beyond the shortened table, so the unit uses the last level, with 3 hit points.
    EXPECT_EQ(unit.getMaxHitPoints(), 3);
    unit.damage = 3;
    unit.startTurn();
    // Heals 2 of the 3, where the unshortened elite in the test before regained 4.
    EXPECT_EQ(unit.damage, 1);
}

TEST_F(UnitTurn, AHumansHealedUnitWakesUnlessItGuardsACity)
{
    addCity(kHuman, kBeach);
    // Damage of 1 is healed completely in one turn, which is what triggers the waking.
    const auto orderAfterHealing = [&](int owner, TilePos pos) {
        Unit& unit = addUnit(owner, spears, pos);
        unit.damage = 1;
        unit.setOrder(UnitOrder::Fortified);
        unit.startTurn();
        return unit.order;
    };
    EXPECT_EQ(orderAfterHealing(kHuman, kCentre), UnitOrder::None);
    EXPECT_EQ(orderAfterHealing(kHuman, kBeach), UnitOrder::Fortified);
    EXPECT_EQ(orderAfterHealing(kRival, kEastOfCentre), UnitOrder::Fortified);
}

TEST_F(UnitTurn, OnlyTheFlagsOfTheTurnAreCleared)
{
    Unit& unit = addUnit(kHuman, spears, kCentre);
    unit.flags = base::Flags<UnitFlag>::fromBits(0x50F7);
    unit.startTurn();
    // The bits 0x47 are cleared, since 0xF7 without 0x47 is 0xB0, and the higher bits 0x5000
    // survive. Bit 0x08 was not set, so nothing is said about it.
    EXPECT_EQ(unit.flags.bits(), 0x50B0U);
}

TEST_F(UnitTurn, FrailShipsSinkInDeepWaterUntilNavigationIsKnown)
{
    typeOf(ferry).abilities.set(Ability::SinksInSea);
    paint(kOffshore, TerrainType::Sea);
    Unit& ship = addUnit(kHuman, ferry, kOffshore);
    // One roll is made each turn: the first spares the ship and the second sinks it.
    arrangeRolls("HL");
    ship.startTurn();
    EXPECT_FALSE(ship.isRemoved());
    ship.startTurn();
    EXPECT_TRUE(ship.isRemoved());
    EXPECT_THAT(textsOf("SHIPSUNK"), ElementsAre("Ferry"));

    state.scenario.techs[0].flags.set(core::TechFlag::SeaTrade);
    player(kHuman).grantTech(0);
    // This roll would sink the ship, but with the technology none is made at all.
    arrangeRolls("L");
    addUnit(kHuman, ferry, kOffshore).startTurn();
    EXPECT_EQ(rollsMade(), 0);
}

TEST_F(UnitTurn, JungleFeverSparesPeople)
{
    paint(kCentre, TerrainType::Jungle);
    // One arranged draw serves both units. The folk go first and must leave it unspent, so that
    // the spears meet the fatal 0.
    arrangeDraws({{1000, 0}});
    for (const int type : {folk, spears}) {
        Unit& unit = addUnit(kHuman, type, kCentre);
        unit.setOrder(UnitOrder::Fortified);
        unit.startTurn();
        EXPECT_EQ(unit.isRemoved(), type == spears);
    }
}

} // namespace
} // namespace rules
