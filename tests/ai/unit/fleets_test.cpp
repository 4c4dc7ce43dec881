/*
 * Lets the computer play warships, transports, carriers, aircraft and missiles, and checks where
 * they end up and what orders they hold. A test arranges cities, enemies and terrain, runs one or
 * more turns through `play` or `playAll`, and then compares positions, carriers and flags. With
 * `play` a single unit acts, so others stay where they were put; `playAll` is used where our units
 * must work together. Dice are arranged in some tests where a fight has to be won.
 */
#include "tests/ai/unit/campaign.h"

namespace ai {
namespace {

// Marks the sea as explored, since warships would otherwise set out to explore it. One test below
// undoes this on purpose.
class AtSea : public Campaign {
protected:
    AtSea() { markExplored(kOffshore); }
};

using Warships = AtSea;

TEST_F(Warships, EscortALoadedTransportRatherThanANearerEmptyOne)
{
    Unit& ship = ours(frigate, kOffshore);
    ours(ferry, {2, 22});
    Unit& loaded = ours(ferry, {2, 10});
    addAboard(loaded, swords);
    play(ship, 2);
    // The ward is the ship being escorted, and the escort shares its tile.
    EXPECT_EQ(ship.ward(), &loaded);
    EXPECT_EQ(ship.pos, loaded.pos);
}

TEST_F(Warships, AttackAShipInReachAndSailHomeWhenDamaged)
{
    goToWar();
    addCity(kRival, kBeach);
    Unit& ship = ours(frigate, kOffshore);
    const Unit& prey = theirs(ferry, {2, 24});
    arrangeRolls("HHH");
    play(ship);
    EXPECT_TRUE(prey.isRemoved());

    // Damage is set by hand, so the voyage home does not depend on how the fight went.
    ship.damage = 2;
    play(ship);
    EXPECT_EQ(ship.pos, kBeach);
}

TEST_F(Warships, ADamagedOneFarFromPortSailsForTheNearestOfItsCities)
{
    addCity(kRival, kBeach);
    Unit& ship = ours(frigate, {2, 38});
    ship.damage = 2;
    play(ship);
    // Port is more than one turn away, so the test settles for the order and a shorter distance.
    EXPECT_EQ(ship.order, UnitOrder::Heal);
    EXPECT_LT(stepsBetween(ship.pos, kBeach), stepsBetween({2, 38}, kBeach));
}

TEST_F(Warships, OneHoldsAStrait)
{
    tile({2, 30}).setFlags(TileFlag::Chokepoint);
    Unit& ship = ours(frigate, kOffshore);
    play(ship, 4);
    EXPECT_EQ(ship.pos, (TilePos{2, 30}));
    EXPECT_EQ(ship.order, UnitOrder::Fortified);
}

TEST_F(Warships, BlockadeATargetPortTileByTileUnlessANeutralShipLiesThere)
{
    goToWar();
    // Without bombardment the frigates have no reason to shell the shore instead of blockading.
    typeOf(frigate).bombardStrength = 0;
    core::Building harbour;
    // This improvement is what makes the city a port worth blockading.
    harbour.improvementFlags = core::ImprovementFlag::AllowsWaterTrade;
    City& port = addGuardedCity(kThird, kBeach);
    build(port, harbour);
    aimAt(port);
    addCity(kRival, {20, 4});
    const Unit& one = ours(frigate, {2, 10});
    const Unit& other = ours(frigate, {2, 10});
    playAll(4);
    EXPECT_EQ(stepsBetween(one.pos, kBeach), 1);
    EXPECT_EQ(stepsBetween(other.pos, kBeach), 1);
    // Both start on one tile, yet each must take a tile of its own beside the port.
    EXPECT_NE(one.pos, other.pos);

    // We are not at war with the human, whose ship by the port makes the blockade give way.
    addUnit(kHuman, frigate, {3, 21});
    playAll();
    EXPECT_GT(stepsBetween(one.pos, kBeach), 1);
}

TEST_F(Warships, SailToWhereTheyCanBombardTheShore)
{
    goToWar();
    addGuardedCity(kThird, {6, 20});
    tile(kBeach).setFlags(TileFlag::Mine);
    Unit& ship = ours(frigate, {2, 10});
    play(ship, 2);
    // The frigate bombards at range 1, so it has to come right up to the shore.
    EXPECT_EQ(ship.pos, (TilePos{3, 19}));
    EXPECT_TRUE(ship.flags.has(rules::UnitFlag::Attacked));
}

TEST_F(Warships, TwoExploreAnUnknownSeaAndBarbariansAreChasedOnlyNearby)
{
    us().continentValue[tile(kOffshore).continentId()] = 0;
    typeOf(frigate).bombardStrength = 0;
    // Launches a new frigate each time and leaves the earlier ones at sea, so the third finds two
    // already exploring.
    const auto sail = [&]() -> Unit& {
        Unit& ship = ours(frigate, {2, 20});
        play(ship);
        return ship;
    };
    EXPECT_EQ(sail().order, UnitOrder::Explore);
    EXPECT_EQ(sail().order, UnitOrder::Explore);

    Unit& pirate = addUnit(core::kBarbarians, ferry, {20, 38});
    EXPECT_EQ(sail().order, UnitOrder::Fortified);
    pirate.moveTo({2, 38});
    // The pirate is now nine steps from the start, and three moves leave six. At its former place
    // it was too far to be chased.
    EXPECT_EQ(stepsBetween(sail().pos, pirate.pos), 6);
}

TEST_F(Warships, HuntTheFirstPreyOnTheMapWorthTheMostUnlessANearerOneIsWorthNoLess)
{
    goToWar();
    typeOf(frigate).bombardStrength = 0;
    // Both out of the reach of an attack this turn; the far one comes first on the map, and a ferry is worth more.
    const TilePos far{36, 2};
    const TilePos near{2, 38};
    // Each case names the prey at the far tile, the prey at the near one, and the one to be
    // chosen. The last has two ferries of equal worth, where the nearer wins.
    for (const auto& [atFar, atNear, chosen] :
         {std::tuple{ferry, frigate, far}, std::tuple{frigate, ferry, near}, std::tuple{ferry, ferry, near}}) {
        Unit& first = theirs(atFar, far);
        Unit& second = theirs(atNear, near);
        Unit& ship = ours(frigate, kOffshore);
        play(ship);
        EXPECT_LT(stepsBetween(ship.pos, chosen), stepsBetween(kOffshore, chosen));
        // Leftover ships would be prey or company for the next case.
        for (Unit* unit : {&first, &second, &ship})
            unit->remove();
    }
}

using Transports = AtSea;

TEST_F(Transports, CarrySettlersWithTheirGuardToAnotherShore)
{
    // Our capital is left on a strip that has no room for a second city.
    digChannel(30);
    // Mountains cover all land east of the channel but the capital's tile, so settling means
    // crossing the water.
    for (GameTile& land : state.world.tiles()) {
        if (land.pos().x > 31 && land.isLand() && !land.hasCity())
            paint(land.pos(), TerrainType::Mountains);
    }
    // Two defenders, so that one can go with the settlers while the capital keeps the other.
    ours(spears, kCapital);
    ours(spears, kCapital);
    ours(folk, kCapital);
    ours(ferry, kCapital);
    playAll(12);
    ASSERT_EQ(us().cityCount, 2);
    EXPECT_TRUE(us().hasCityOn(tile(kCentre).continentId()));
}

TEST_F(Transports, UnguardedSettlersArePutBackInPort)
{
    addCity(kRival, kBeach);
    Unit& ship = ours(ferry, kBeach);
    const Unit& settler = addAboard(ship, folk);
    play(ship);
    EXPECT_EQ(settler.carrier(), nullptr);
    EXPECT_EQ(settler.pos, kBeach);
}

TEST_F(Transports, LandInvadersBesideTheWeakestCityOnceTheEscortIsThere)
{
    goToWar();
    addCity(kThird, kBeach);
    Unit& ship = ours(ferry, {2, 10});
    const Unit& soldier = addAboard(ship, swords);
    Unit& escort = ours(frigate, {20, 2});
    escort.setTarget(ship.id);
    playAll();
    // The escort is still on its way, so the loaded ship waits where it was.
    EXPECT_EQ(ship.pos, (TilePos{2, 10}));

    // Stops in the turn of the landing; given another, the soldier could move on from the tile
    // that is checked below. The limit of eight turns ends the test if no landing happens.
    for (int turn = 0; turn < 8 && soldier.carrier(); ++turn)
        playAll();
    EXPECT_EQ(soldier.carrier(), nullptr);
    EXPECT_EQ(soldier.pos, (TilePos{4, 18}));
    // The landing site is cleared once the troops are ashore.
    EXPECT_EQ(ship.settlePos, core::kNoTile);
}

TEST_F(Transports, IdleOnesSpreadOverThePortsOrStandInForWarships)
{
    addCity(kRival, kBeach);
    addCity(kRival, {4, 28});
    const Unit& first = ours(ferry, kOffshore);
    Unit& second = ours(ferry, kOffshore);
    tile({2, 12}).setFlags(TileFlag::Chokepoint);
    playAll(3);
    EXPECT_EQ(first.pos, kBeach);
    // There is no warship, so the second ferry holds the strait instead of going to the free port.
    EXPECT_EQ(second.pos, (TilePos{2, 12}));

    // The frigate gets no turn here. Its existence is enough to release the ferry, which goes to
    // the port that the first one has not taken.
    ours(frigate, {20, 38});
    play(second, 4);
    EXPECT_EQ(second.pos, (TilePos{4, 28}));
}

TEST_F(Transports, AnIdleOneFindsItsPortEvenWhenTheCitiesThereAreMiscounted)
{
    addCity(kRival, kBeach);
    // Contradicts the city just founded, so a search that trusted this count would find no port.
    us().continentCities[tile(kBeach).continentId()] = 0;
    Unit& ship = ours(ferry, kOffshore);
    play(ship);
    EXPECT_EQ(ship.pos, kBeach);
}

using Carriers = AtSea;

TEST_F(Carriers, BringTheTargetWithinTheBombersRangeAndTheBombersFollow)
{
    goToWar();
    aimAt(addGuardedCity(kThird, {8, 20}));
    Unit& carrier = ours(flattop, {2, 6});
    const Unit& bomber = ours(jet, kCapital);
    // The carrier is given an escort from the start, so it need not wait for one.
    ours(frigate, carrier.pos).setTarget(carrier.id);
    playAll(4);
    EXPECT_EQ(stepsBetween(carrier.pos, {8, 20}), 4);
    EXPECT_EQ(bomber.carrier(), &carrier);
    EXPECT_TRUE(bomber.flags.has(rules::UnitFlag::Attacked));
}

TEST_F(Carriers, AMissileIsFetchedCarriedIntoRangeAndLaunchedOnlyInRetaliation)
{
    goToWar();
    addGuardedCity(kRival, {4, 10});
    addGuardedCity(kThird, {6, 28}, 8);
    // Leaves the city of size 8 as the one target. This has to follow `goToWar`, which reads the
    // capital's position.
    player(kThird).capital()->destroy(0);
    const Unit& boat = ours(sub, {10, 2});
    const Unit& missile = ours(tactical, {4, 10});
    playAll(8);
    EXPECT_EQ(missile.carrier(), &boat);
    // Three steps is the range of the missile. It stays aboard until the enemy has used nuclear
    // weapons against us.
    EXPECT_EQ(stepsBetween(boat.pos, {6, 28}), 3);

    us().relations[kThird].nuclearAttackAgainstUs = 1;
    playAll();
    EXPECT_TRUE(missile.isRemoved());
    EXPECT_EQ(state.game.nuclearEvents, 1);
}

// War is declared from the start, and both capitals have a defender.
class Aircraft : public Campaign {
protected:
    Aircraft() { goToWar(); }
};

TEST_F(Aircraft, BombersSpreadOverTheBasesInRangeOfTheTargetAndStrikeFromThere)
{
    aimAt(addGuardedCity(kThird, kCentre));
    addGuardedCity(kRival, {28, 20});
    addGuardedCity(kRival, {12, 20});
    Unit& one = ours(jet, kCapital);
    Unit& other = ours(jet, kCapital);
    playAll(2);
    EXPECT_EQ(one.pos, (TilePos{28, 20}));
    // The first bomber has taken the other base, so this one goes to the base on the far side of
    // the target.
    EXPECT_EQ(other.pos, (TilePos{12, 20}));
    EXPECT_TRUE(one.flags.has(rules::UnitFlag::Attacked));
}

TEST_F(Aircraft, WithNoTargetInRangeAtMostThreeBombersMoveUpToTheEnemy)
{
    addGuardedCity(kRival, {32, 18});
    for (int i = 0; i < 4; ++i)
        ours(jet, kCapital);
    playAll(2);
    // The front city takes three of the four bombers.
    EXPECT_EQ(countUnitsOnTile(state, {32, 18}, {.type = jet}), 3);
}

TEST_F(Aircraft, InterceptorsGuardWhereBombersThreatenButACityKeepsOne)
{
    addGuardedCity(kRival, kCentre);
    // At size 7 this is a city rather than a town, so it keeps its interceptor even though bombers
    // threaten elsewhere.
    addGuardedCity(kRival, {10, 10}, 7);
    theirs(jet, {26, 20});
    const Unit& fromTown = ours(fighter, kCapital);
    const Unit& fromCity = ours(fighter, {10, 10});
    playAll(2);
    EXPECT_EQ(fromTown.pos, kCentre);
    EXPECT_EQ(fromTown.order, UnitOrder::AirSuperiority);
    EXPECT_EQ(fromCity.pos, (TilePos{10, 10}));
    EXPECT_EQ(fromCity.order, UnitOrder::AirSuperiority);
}

TEST_F(Aircraft, ATransportMovesUpTakesTroopsAndDropsThemByTheTarget)
{
    aimAt(addGuardedCity(kThird, kCentre));
    addGuardedCity(kRival, {28, 20});
    Unit& aircraft = ours(chopper, kCapital);
    play(aircraft);
    EXPECT_EQ(aircraft.pos, (TilePos{28, 20}));

    const Unit& soldier = ours(swords, aircraft.pos);
    playAll();
    EXPECT_EQ(stepsBetween(soldier.pos, kCentre), 1);
    // Dropping the troops and returning to base happen within the same turn.
    EXPECT_EQ(aircraft.pos, (TilePos{28, 20}));
}

TEST_F(Aircraft, MissilesWaitForATargetThatIsWorthThem)
{
    typeOf(rocket).cost = 2;
    Unit& cruise = ours(rocket, kCentre);
    Unit& icbm = ours(warhead, kCapital);
    theirs(spears, kEastOfCentre);
    play(cruise);
    play(icbm);
    // With the rocket at cost 2, the spearmen next to it are not worth the launch, while the
    // swordsmen below are.
    EXPECT_EQ(cruise.order, UnitOrder::Fortified);
    EXPECT_EQ(icbm.order, UnitOrder::Fortified);

    const Unit& target = theirs(swords, {16, 20});
    arrangeRolls("HHH");
    play(cruise);
    EXPECT_TRUE(target.isRemoved());

    const City& largest = addGuardedCity(kThird, {10, 28}, 10);
    // As with the missile at sea, an attack against us has to come first.
    us().relations[kThird].nuclearAttackAgainstUs = 1;
    play(icbm);
    EXPECT_LT(largest.size, 10);
}

} // namespace
} // namespace ai
