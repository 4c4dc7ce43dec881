/*
 * Checks steps, attacks, captures and transport, mostly by way of `moveToNeighbour` and the
 * `checkStep` that explains a refusal. A single step may move, fight, capture, board or unload, so
 * the tests look at the position, the moves used, the carrier and the texts shown as well as at
 * the result. Straight steps east or west change x by 2, and north or south change y by 2.
 * Questions to the human count as dismissed unless the test has put an answer into the ports
 * first.
 */
#include "tests/rules/support/battlefield.h"

namespace rules {
namespace {

using core::kEast;
using core::kNorth;
using core::kWest;
using testing::ElementsAre;
using testing::IsEmpty;

using Movement = Battlefield;
using Transport = Battlefield;

TEST_F(Movement, StepsCostWhatTheGroundAsks)
{
    state.scenario.terrains[static_cast<int>(TerrainType::Hills)].movementCost = 2;
    paint(kEastOfCentre, TerrainType::Hills);
    Unit& unit = addUnit(kHuman, riders, kCentre);
    // Each call really moves the unit and then reports the price. The calls below must therefore
    // alternate east and west to keep it on the two tiles.
    const auto costOf = [&](int direction, bool automatic) {
        unit.movesUsed = 0;
        EXPECT_TRUE(unit.moveToNeighbour(direction, automatic));
        return unit.movesUsed;
    };

    // Entering the hills costs their 2 moves, and going back costs the 1 of grassland: the tile
    // entered sets the price.
    EXPECT_EQ(costOf(kEast, false), 2 * kMove);
    EXPECT_EQ(costOf(kWest, false), kMove);
    for (const TilePos pos : {kCentre, kEastOfCentre})
        tile(pos).setFlags(TileFlag::Road);
    // A road on both tiles cuts the step to a single fraction of a move, whatever the terrain.
    EXPECT_EQ(costOf(kEast, false), 1);
    for (const TilePos pos : {kCentre, kEastOfCentre})
        tile(pos).setFlags(TileFlag::Railroad);
    EXPECT_EQ(costOf(kWest, false), 0);
    // An automatic step along the railroad is charged 1, where the same step by hand is free.
    EXPECT_EQ(costOf(kEast, true), 1);
    EXPECT_EQ(unit.previousPos, kCentre);

    typeOf(riders).abilities.set(Ability::Immobile);
    EXPECT_FALSE(unit.moveToNeighbour(kWest));
}

// First there are only units on the beach, then a city too, and the refusals change from the
// `Units` to the `Site` kind. Each unit fails for its own reason: one cannot attack, one is aboard
// a ship, one is the ship itself, and one merely lacks a war.
TEST_F(Movement, ChecksSayWhyATileCannotBeAttacked)
{
    Unit& ship = addUnit(kHuman, ferry, kOffshore);
    Unit& aboard = addAboard(ship, swords);
    Unit& soldier = addUnit(kHuman, swords, {6, 20});
    Unit& civilian = addUnit(kHuman, crew, {6, 20});

    addUnit(kRival, spears, kBeach);
    // The civilian is refused for want of an attack even in peace, so that check comes before the
    // question of war.
    EXPECT_EQ(civilian.checkStep(kWest), StepCheck::UnitsNeedAttack);
    EXPECT_EQ(aboard.checkStep(kEast), StepCheck::UnitsNeedAmphibious);
    EXPECT_EQ(ship.checkStep(kEast), StepCheck::ShipCannotPass);
    EXPECT_EQ(soldier.checkStep(kWest), StepCheck::NeedsWarDeclaration);

    addCity(kRival, kBeach);
    startWar();
    EXPECT_EQ(civilian.checkStep(kWest), StepCheck::SiteNeedsAttack);
    EXPECT_EQ(ship.checkStep(kEast), StepCheck::SiteNeedsLandUnit);
    EXPECT_EQ(aboard.checkStep(kEast), StepCheck::SiteNeedsAmphibious);
    EXPECT_EQ(soldier.checkStep(kWest), StepCheck::Allowed);

    soldier.flags.set(UnitFlag::Attacked);
    EXPECT_EQ(soldier.checkStep(kWest), StepCheck::AlreadyAttacked);
    // Changes the type, so it helps both swordsmen at once: Blitz allows the soldier a second
    // attack, and Amphibious lets the one aboard strike from the ship.
    typeOf(swords).abilities = {Ability::Blitz, Ability::Amphibious};
    EXPECT_EQ(soldier.checkStep(kWest), StepCheck::Allowed);
    EXPECT_EQ(aboard.checkStep(kEast), StepCheck::Allowed);
    // Blitz lifts the limit on attacks but does not replace spent moves.
    soldier.skipTurn();
    EXPECT_EQ(soldier.checkStep(kWest), StepCheck::NoMovesLeft);
}

TEST_F(Movement, TerrainStopsWheelsShipsAndWalkers)
{
    typeOf(riders).abilities.set(Ability::Wheeled);
    Unit& chariot = addUnit(kHuman, riders, kCentre);
    paint(kEastOfCentre, TerrainType::Jungle);
    // A road on the jungle tile alone is not enough; the wheels also need one on the tile they
    // leave.
    tile(kEastOfCentre).setFlags(TileFlag::Road);
    EXPECT_EQ(chariot.checkStep(kEast), StepCheck::WheelsNeedRoad);
    tile(kCentre).setFlags(TileFlag::Road);
    EXPECT_EQ(chariot.checkStep(kEast), StepCheck::Allowed);

    Unit& walker = addUnit(kHuman, spears, kBeach);
    EXPECT_EQ(walker.checkStep(kWest), StepCheck::NeedsTransport);
    EXPECT_FALSE(walker.moveToNeighbour(kWest));

    Unit& ship = addUnit(kHuman, ferry, {10, 2});
    // The step from (10, 2) to (12, 2) passes between (11, 1) and (11, 3). Land on one side leaves
    // the way open, but land on both closes it.
    paint({11, 1}, TerrainType::Plains);
    EXPECT_EQ(ship.checkStep(kEast), StepCheck::Allowed);
    paint({11, 3}, TerrainType::Plains);
    EXPECT_EQ(ship.checkStep(kEast), StepCheck::ShipCannotPass);
    ship.moveTo({0, 0});
    // The map wraps in x but not in y: going north from row 0 leaves the map, while going west
    // from x = 0 arrives at 40 - 2 = 38.
    EXPECT_EQ(ship.checkStep(kNorth), StepCheck::OffMap);
    EXPECT_TRUE(ship.moveToNeighbour(kWest));
    EXPECT_EQ(ship.pos, (TilePos{38, 0}));
}

TEST_F(Movement, AnAttackOnItsLandCallsInTheVictimsProtectors)
{
    // Each leader keeps its own side of a pact, so both have to be set.
    player(kRival).pacts[kThird].set(Pact::MutualProtection);
    player(kThird).pacts[kRival].set(Pact::MutualProtection);
    Unit& unit = addUnit(kHuman, swords, kWestOfCentre);

    // Without an arranged answer the question is dismissed, which means no. Answering yes still
    // starts no war by itself, as the check after `provoke` shows.
    EXPECT_FALSE(unit.confirmWarDeclaration(kRival));
    ports.answers["DECLARE_WAR"] = 0;
    EXPECT_TRUE(unit.confirmWarDeclaration(kRival));

    typeOf(swords).abilities.set(Ability::HiddenNationality);
    // A unit of hidden nationality is only noted as an act of aggression, and peace holds.
    unit.provoke(kRival, true);
    EXPECT_FALSE(player(kRival).isAtWarWith(kHuman));
    EXPECT_EQ(player(kRival).relations[kHuman].actOfAggression, 1);

    typeOf(swords).abilities = {};
    // The centre is not yet the rival's land, so war breaks out without calling in the protector.
    unit.provokeAt(kRival, kCentre);
    EXPECT_TRUE(player(kRival).isAtWarWith(kHuman));
    EXPECT_FALSE(player(kThird).isAtWarWith(kHuman));

    // The city's borders now cover the centre, and the same provocation brings in the third
    // player.
    addCity(kRival, kEastOfCentre);
    unit.provokeAt(kRival, kCentre);
    EXPECT_TRUE(player(kThird).isAtWarWith(kHuman));
}

TEST_F(Movement, UndefendedUnitsAreCapturedOrDestroyed)
{
    for (const int type : {folk, guns, hero})
        addUnit(kRival, type, kEastOfCentre);
    Unit& raider = addUnit(kHuman, riders, kCentre);
    // The road would make the step cost 1. That a whole move is charged at the end is therefore
    // due to the capture.
    for (const TilePos pos : {kCentre, kEastOfCentre})
        tile(pos).setFlags(TileFlag::Road);

    EXPECT_TRUE(raider.moveToNeighbour(kEast));
    std::vector<int> types;
    // Everything on the tile now belongs to the human, but captives keep the rival's nationality.
    for (const Unit* unit : stackAt(kEastOfCentre)) {
        EXPECT_EQ(unit->owner, kHuman);
        EXPECT_EQ(unit->nationality, player(unit == &raider ? kHuman : kRival).raceId);
        types.push_back(unit->type);
    }
    // The guns are taken as they are. No folk and no hero are left, and two crew stand there
    // instead.
    EXPECT_THAT(types, ElementsAre(riders, guns, crew, crew));
    EXPECT_EQ(raider.movesUsed, kMove);
    EXPECT_EQ(player(kRival).relations[kHuman].aggression, 3);
    EXPECT_EQ(ports.count("THEIRUNITSCAPTURED"), 1);
}

// Each of the two steps destroys a crew, yet the attack is announced only at the first. The raider
// ends up alone, where another player's unit would have had captives beside it.
TEST_F(Movement, BarbariansTakeNoPrisonersAndAreAnnouncedOnce)
{
    addUnit(kHuman, crew, kCentre);
    addUnit(kHuman, crew, kEastOfCentre);
    Unit& raider = addUnit(core::kBarbarians, riders, kWestOfCentre);
    EXPECT_EQ(raider.tribeName, 75);

    EXPECT_TRUE(raider.moveToNeighbour(kEast));
    EXPECT_TRUE(raider.moveToNeighbour(kEast));
    EXPECT_THAT(stackAt(kEastOfCentre), ElementsAre(&raider));
    EXPECT_EQ(ports.count("BARBARIAN_ATTACK"), 1);
    EXPECT_THAT(textsOf("UNITDESTROYED"), ElementsAre("Crew"));
}

TEST_F(Movement, ACityFallsWithItsLastDefender)
{
    City& city = addCity(kRival, kEastOfCentre, 3);
    for (int i = 0; i < 2; ++i)
        addUnit(kRival, spears, kEastOfCentre).damage = 2;
    Unit& first = addUnit(kHuman, swords, kCentre);
    Unit& second = addUnit(kHuman, swords, kCentre);

    arrangeRolls("HH");
    // The attack is won, but a second defender still holds the city. The winner stays where it
    // was, and the result is false because no step was made.
    EXPECT_FALSE(first.moveToNeighbour(kEast));
    EXPECT_EQ(first.pos, kCentre);
    EXPECT_EQ(first.movesUsed, 2 * kMove);

    // Arranged anew, because the first attack has already used its rolls.
    arrangeRolls("HH");
    EXPECT_TRUE(second.moveToNeighbour(kEast));
    EXPECT_EQ(city.ownerId, kHuman);
    EXPECT_THAT(stackAt(kEastOfCentre), ElementsAre(&second));
}

TEST_F(Movement, AnEmptyCityFallsToTheStepThatDeclaresWarWithoutAFight)
{
    City& city = addCity(kRival, kEastOfCentre);
    Unit& unit = addUnit(kHuman, swords, kCentre);
    ports.answers["DECLARE_WAR"] = 0;
    // The city is handed over before its taker walks in, so its screen opens on an empty tile.
    std::vector<Unit*> seenOnScreen{&unit};
    // The list begins with the unit in it, so the check for an empty tile also fails if the screen
    // never opens.
    ports.onCityScreen = [&](City& shown) { seenOnScreen = stackAt(shown.pos()); };

    ASSERT_EQ(unit.checkStep(kEast), StepCheck::NeedsWarDeclaration);
    // Confirming only settles the question of war; the step that follows carries out the
    // declaration and takes the city.
    EXPECT_TRUE(unit.confirmWarDeclaration(unit.inspectNeighbour(kEast)->occupant));
    EXPECT_TRUE(unit.moveToNeighbour(kEast));

    EXPECT_EQ(ports.fightsShown, 0);
    EXPECT_EQ(ports.count("WE_CAPTURE_CITY_GOLD"), 1);
    EXPECT_EQ(city.ownerId, kHuman);
    EXPECT_THAT(seenOnScreen, IsEmpty());
    EXPECT_THAT(stackAt(kEastOfCentre), ElementsAre(&unit));
    EXPECT_EQ(unit.movesUsed, kMove);
}

// The rival moves while the human merely defends. The fight is shown to the local player, but no
// map message about the loss follows.
TEST_F(Movement, TheLocalPlayerWatchesItsUnitFallOutOfItsTurnButHearsOfNoLoss)
{
    startWar();
    Unit& lone = addUnit(kHuman, spears, kCentre);
    Unit& raider = addUnit(kRival, swords, kWestOfCentre);

    arrangeRolls("HH");
    EXPECT_TRUE(raider.moveToNeighbour(kEast));
    EXPECT_TRUE(lone.isRemoved());
    EXPECT_EQ(ports.fightsShown, 1);
    EXPECT_EQ(ports.mapMessages, 0);
}

TEST_F(Movement, EnteringATileClearsItOfColoniesCampsAndWorkers)
{
    startWar();
    City& city = addCity(kHuman, kCentre);
    const TilePos field{21, 19};
    // The city's single citizen takes the first free tile in spiral order. The assertion makes
    // sure that this is the field, or the check after the invasion would prove nothing.
    ASSERT_EQ(tile(field).workedBy, city.id);
    // Placing a unit on the tile is enough to drive off the citizen; it need not have walked in.
    Unit& invader = addUnit(kRival, swords, field);
    EXPECT_EQ(tile(field).workedBy, -1);

    const TilePos outpost{20, 10};
    // The colony's good, which the message below names first.
    tile(outpost).setResource(0);
    player(kHuman).foundColony(outpost);
    invader.moveTo(outpost);
    EXPECT_FALSE(tile(outpost).hasColony());
    EXPECT_EQ(player(kHuman).relations[kRival].aggression, 4);
    // The last text is the human's city, though the colony lies 10 rows away from it.
    EXPECT_THAT(textsOf("COLONY_ORV"),
                ElementsAre(state.scenario.goods[0].name, player(kRival).nationName().text, city.name));

    const TilePos camp{20, 30};
    tile(camp).setOverlay(core::Overlay::BarbarianCamp);
    invader.moveTo(camp);
    EXPECT_FALSE(tile(camp).hasBarbarianCamp());
}

TEST_F(Transport, UnitsBoardSailAndLand)
{
    Unit& ship = addUnit(kRival, ferry, kOffshore);
    Unit& army = addUnit(kRival, host, kBeach);
    Unit& member = addAboard(army, riders);

    EXPECT_TRUE(army.moveToNeighbour(kWest));
    EXPECT_EQ(army.carrier(), &ship);
    // The ferry holds 4, and the army counts together with its member: 4 - 2 = 2.
    EXPECT_EQ(ship.freeRoom(), 2);

    EXPECT_TRUE(ship.moveToNeighbour(kNorth));
    EXPECT_EQ(member.pos, ship.pos);

    // The target (4, 18) is land, so the ship stays at (2, 18) and puts its cargo ashore instead.
    // A computer player is not asked who should leave.
    ship.moveToNeighbour(kEast);
    EXPECT_EQ(ship.pos, (TilePos{2, 18}));
    EXPECT_EQ(member.pos, (TilePos{4, 18}));
    // Landing takes the army off the ship but keeps the member in the army.
    EXPECT_EQ(member.getArmy(), &army);
    EXPECT_EQ(army.carrier(), nullptr);
    EXPECT_EQ(army.movesUsed, army.getMaxMoves());
}

TEST_F(Transport, CarriersTakeOnlyWhatTheyAreBuiltFor)
{
    typeOf(spears).abilities.set(Ability::FootSoldier);
    typeOf(rocket).abilities.set(Ability::TacticalMissile);
    // Offers the carrier a new unit of each type. Only permission is asked and nothing is loaded,
    // so earlier candidates take up no room, and their distance from the carrier does not matter.
    const auto accepted = [&](Unit& carrier) {
        std::vector<int> types;
        for (const int type : {spears, swords, guns, rocket, jet, ferry, host}) {
            if (carrier.canLoadInto(addUnit(kHuman, type, kCentre)))
                types.push_back(type);
        }
        return types;
    };

    EXPECT_THAT(accepted(addUnit(kHuman, host, kBeach)), ElementsAre(spears, swords));
    Unit& ship = addUnit(kHuman, ferry, kOffshore);
    EXPECT_THAT(accepted(ship), ElementsAre(spears, swords, guns, host));
    // Assigning replaces the abilities instead of adding to them, so each stage tests one
    // restriction alone. The ship already at sea follows its changed type.
    typeOf(ferry).abilities = Ability::CarriesFootUnitsOnly;
    EXPECT_THAT(accepted(ship), ElementsAre(spears));
    typeOf(ferry).abilities = Ability::AircraftCarrier;
    EXPECT_THAT(accepted(ship), ElementsAre(jet));
    typeOf(ferry).abilities = Ability::CarriesTacticalMissiles;
    EXPECT_THAT(accepted(ship), ElementsAre(rocket));
}

TEST_F(Transport, AnArmyNeedsRoomForItselfAndItsMembers)
{
    Unit& army = addUnit(kHuman, host, kBeach);
    for (int i = 0; i < 3; ++i)
        addAboard(army, spears);
    Unit& ship = addUnit(kHuman, ferry, kOffshore);
    // The army and its 3 members need exactly the 4 places of the ferry. With a crew aboard only 3
    // are free, and the army is refused as a whole.
    EXPECT_TRUE(ship.canLoadInto(army));
    addAboard(ship, crew);
    EXPECT_FALSE(ship.canLoadInto(army));
}

TEST_F(Transport, ThePlayerChoosesAShipAndWhoLeavesIt)
{
    Unit& chosen = addUnit(kHuman, ferry, kOffshore);
    Unit& worker = addAboard(chosen, crew);
    addUnit(kHuman, ferry, kOffshore);
    Unit& unit = addUnit(kHuman, riders, kBeach);

    EXPECT_FALSE(unit.moveToNeighbour(kWest));
    // The number in brackets is the free room, after the label that the recording ports make up.
    // The ship with the crew aboard has 3, and it is listed second although it was created first.
    EXPECT_THAT(ports.shown.back().lines, ElementsAre("Ferry (L47 4)", "Ferry (L47 3)"));
    // Ships are chosen by their unit id, whereas the choices for disembarking below are ids plus
    // 2.
    ports.answers["SELECT_TRANSPORT"] = chosen.id;
    EXPECT_TRUE(unit.moveToNeighbour(kWest));
    EXPECT_EQ(unit.carrier(), &chosen);

    unit.damage = 1;
    ports.answers["DISEMBARK"] = unit.id + 2;
    chosen.unloadAt(kBeach);
    // The crew is listed by name alone. The riders have their level and strength in front, 2 of 3
    // after the 1 damage.
    EXPECT_THAT(ports.shown.back().lines, ElementsAre("Crew", unit.experienceLevel().name + " (2/3) Riders"));
    EXPECT_THAT(stackAt(kBeach), ElementsAre(&unit));
    EXPECT_EQ(worker.carrier(), &chosen);
}

TEST_F(Transport, UnloadingEndsDespiteImmobileCargo)
{
    // The guns can never leave the hold, so unloading must stop once nobody else can go and not
    // wait for an empty ship.
    typeOf(guns).abilities.set(Ability::Immobile);
    Unit& ship = addUnit(kRival, ferry, kOffshore);
    Unit& stuck = addAboard(ship, guns);
    Unit& walker = addAboard(ship, spears);
    ship.unloadAt(kBeach);
    EXPECT_EQ(walker.pos, kBeach);
    EXPECT_THAT(ship.cargo(), ElementsAre(&stuck));
}

TEST_F(Transport, AUnitWithoutMovesStaysAboardEvenToAttack)
{
    startWar();
    typeOf(swords).abilities.set(Ability::Amphibious);
    Unit& ship = addUnit(kHuman, ferry, kOffshore);
    Unit& marine = addAboard(ship, swords);
    Unit& enemy = addUnit(kRival, spears, kBeach);
    // Asked while the marine still has its moves, to show that spending them is the only thing
    // that keeps it aboard.
    ASSERT_TRUE(marine.canAttackFromCarrier());

    marine.movesUsed = marine.getMaxMoves();
    marine.disembarkTo(kBeach);
    EXPECT_EQ(marine.carrier(), &ship);
    EXPECT_FALSE(enemy.isRemoved());
    EXPECT_EQ(enemy.damage, 0);
    // No roll was made, so the enemy is unhurt because there was no fight, not because of a lucky
    // one.
    EXPECT_EQ(rollsMade(), 0);
}

TEST_F(Transport, AircraftDropTheirCargoAndStayHome)
{
    // With room for a single unit, the loop below also depends on each drop emptying the aircraft,
    // whether or not it succeeds.
    typeOf(jet).capacity = 1;
    Unit& aircraft = addUnit(kHuman, jet, kCentre);
    Unit& dropped = addAboard(aircraft, spears);
    aircraft.airDrop(kBeach);
    EXPECT_EQ(dropped.pos, kBeach);
    EXPECT_EQ(dropped.movesLeft(), 0);
    EXPECT_THAT(aircraft.cargo(), IsEmpty());
    EXPECT_EQ(aircraft.pos, kCentre);
    EXPECT_EQ(aircraft.movesUsed, kMove);

    addUnit(kRival, crew, kEastOfCentre);
    // One target is water and the other is held by a rival's unit. Both drops lose the unit, and
    // each is reported.
    for (const TilePos target : {kOffshore, kEastOfCentre}) {
        Unit& lost = addAboard(aircraft, spears);
        aircraft.airDrop(target);
        EXPECT_TRUE(lost.isRemoved());
    }
    EXPECT_EQ(ports.count("AIRDROPFAILED"), 2);
}

TEST_F(Transport, ACityMakesOneAirliftATurnAndRebasingNeedsNone)
{
    City& city = addCity(kHuman, kCentre);
    Unit& first = addUnit(kHuman, spears, kCentre);
    Unit& second = addUnit(kHuman, spears, kCentre);
    EXPECT_FALSE(first.canAirliftFromCity());
    build(city, {.improvementFlags = core::ImprovementFlag::VeteranAirUnits});
    EXPECT_TRUE(first.canAirliftFromCity());
    // Leaving from the city uses up its one airlift of the turn, so the second unit is refused
    // although it has not moved.
    first.rebase(kBeach);
    EXPECT_EQ(first.movesLeft(), 0);
    EXPECT_FALSE(second.canAirliftFromCity());

    // The unit has no moves left and no airport at the beach, and still it goes. `rebase` does not
    // ask for permission itself, so callers have to check `canAirliftFromCity` where an airlift is
    // meant.
    first.rebase(kCentre);
    EXPECT_EQ(first.pos, kCentre);
}

} // namespace
} // namespace rules
