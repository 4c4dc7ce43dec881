/*
 * Checks attacks made from a distance or in passing: pillage, bombardment, missiles, air missions,
 * zones of control and nuclear strikes. Units fire through attackTile(), bombard() or bombCity()
 * on rolls arranged beforehand, and the tests then compare the target, the attacker, the relations
 * between players and the recorded messages. How many rolls were used is often part of the check,
 * because it shows when firing stopped.
 */
#include "tests/rules/support/battlefield.h"

namespace rules {
namespace {

using core::TileFlags;
using testing::ElementsAre;

class Fire : public Battlefield {
protected:
    // Answer 0 agrees to declare war, so a shot at a player still at peace goes ahead; a test that
    // wants a refusal sets 1.
    Fire() { ports.answers["DECLARE_WAR"] = 0; }

    /// Has a new unit of the human fire at the tile east of the centre, with exactly these draws.
    Unit& fire(int type, std::string_view rolls)
    {
        Unit& unit = addUnit(kHuman, type, kCentre);
        arrangeRolls(rolls);
        unit.attackTile(kEastOfCentre);
        EXPECT_EQ(rollsMade(), static_cast<int>(rolls.size())) << rolls;
        return unit;
    }
};

TEST_F(Fire, PillageTakesOneLayerAtATime)
{
    addCity(kHuman, kEastOfCentre);
    GameTile& land = tile(kCentre);
    land.setFlags({TileFlag::Railroad, TileFlag::Mine, TileFlag::Fortress});
    Unit& raider = addUnit(kRival, riders, kCentre);

    // The railroad first shrinks to a road, then road and mine vanish together, and the fortress
    // goes last.
    for (const TileFlags left :
         {TileFlags{TileFlag::Road, TileFlag::Mine, TileFlag::Fortress}, TileFlags{TileFlag::Fortress}, TileFlags{}}) {
        raider.bombard(kCentre, false);
        EXPECT_EQ(land.overlays(), left);
    }
    EXPECT_TRUE(player(kHuman).isAtWarWith(kRival));
    EXPECT_EQ(ports.count("HAVEDESTROYED"), 3);
    // Each act costs a full move, and calling bombard() directly lets the raider act more often
    // than its moves allow.
    EXPECT_EQ(raider.movesUsed, 3 * kMove);
}

TEST_F(Fire, AtImprovementsMayMissAndOffendsTheNeighbours)
{
    addCity(kRival, {26, 20});
    tile(kEastOfCentre).setFlags(TileFlag::Mine);
    // Both shots miss. The attack is used up all the same, but the whole salvo costs one move and
    // not one per shot.
    const Unit& missed = fire(guns, "LL");
    EXPECT_TRUE(tile(kEastOfCentre).hasMine());
    EXPECT_FALSE(missed.hasAttackLeft());
    EXPECT_EQ(missed.movesUsed, kMove);

    // The first hit removes the mine and ends the salvo, so no second roll is made.
    fire(guns, "H");
    EXPECT_FALSE(tile(kEastOfCentre).hasMine());
    EXPECT_EQ(player(kRival).relations[kHuman].actOfAggression, 2);
    EXPECT_FALSE(player(kRival).isAtWarWith(kHuman));
}

TEST_F(Fire, ShellsStopAtTheLastHitPointButMissilesDoNot)
{
    typeOf(guns).rateOfFire = 5;
    Unit& target = addUnit(kRival, spears, kEastOfCentre);
    // Two hits leave one hit point of three, and the guns stop there with two of five shots
    // unfired. The next gun finds nothing to do and makes no roll.
    fire(guns, "HLH");
    EXPECT_EQ(target.hitPointsLeft(), 1);
    EXPECT_EQ(ports.count("UNITBOMBARDSUCCEEDED"), 1);
    fire(guns, "");

    // A missile may take the last hit point, and it is spent in doing so.
    EXPECT_TRUE(fire(rocket, "LH").isRemoved());
    EXPECT_TRUE(target.isRemoved());
    EXPECT_EQ(player(kRival).relations[kHuman].aggression, 2);
}

TEST_F(Fire, AMissileThatIsWatchedPausesAroundEachHitOnly)
{
    Unit& target = addUnit(kRival, spears, kEastOfCentre);
    fire(rocket, "LLL");
    EXPECT_THAT(ports.pauses, ElementsAre());
    fire(rocket, "LHH");
    EXPECT_EQ(target.hitPointsLeft(), target.getMaxHitPoints() - 2);
    // Two pauses go with each hit and none with the miss. The guns below follow the same pattern
    // with a longer second pause.
    EXPECT_THAT(ports.pauses, ElementsAre(150, 200, 150, 200));

    ports.pauses.clear();
    // Without this the target would be at its last hit point and the guns would hold their fire.
    target.damage = 0;
    fire(guns, "LH");
    EXPECT_THAT(ports.pauses, ElementsAre(150, 300));
}

TEST_F(Fire, OutOfRangeOrAgainstTheKeptPeaceChangesNothing)
{
    addCity(kRival, {24, 20});
    // A missile is used up when it strikes, so a unit that is still there with its moves unspent,
    // and no war begun, proves that nothing happened.
    const auto holdsFire = [&](int type, TilePos target) {
        Unit& unit = addUnit(kHuman, type, kCentre);
        unit.attackTile(target);
        return !unit.isRemoved() && unit.movesUsed == 0 && !player(kHuman).isAtWarWith(kRival);
    };
    addUnit(kRival, spears, {26, 20});
    EXPECT_TRUE(holdsFire(guns, {24, 20}));
    EXPECT_TRUE(holdsFire(rocket, {26, 20}));

    // From here the targets are near enough, and the refused war alone has to stop the attack,
    // both on the city and on the tile beside it.
    ports.answers["DECLARE_WAR"] = 1;
    for (const int type : {jet, rocket, warhead}) {
        EXPECT_TRUE(holdsFire(type, {24, 20}));
        EXPECT_TRUE(holdsFire(type, kEastOfCentre));
    }
}

TEST_F(Fire, WallsDrawAllFireFromLandUntilTheyFall)
{
    City& city = addCity(kRival, kEastOfCentre, 2);
    const int walls = build(city, {.name = "Ramparts", .bombardDefence = 4});
    const Unit& guard = addUnit(kRival, spears, kEastOfCentre);

    fire(guns, "LL");
    // Walls stop fire from land only: the jet wounds the guard while they still stand.
    fire(jet, "HH");
    EXPECT_EQ(guard.damage, 1);
    fire(guns, "H");
    EXPECT_FALSE(city.hasImprovement(walls, false));
    EXPECT_THAT(textsOf("FACDESTROYED"), ElementsAre(city.name, "Ramparts"));

    fire(guns, "LHH"); // The aim, the hit, and which citizen dies.
    EXPECT_EQ(city.size, 1);
    // The aim falls on the people again, but the last citizen is spared, so no further roll
    // follows.
    fire(guns, "L");
    EXPECT_EQ(city.size, 1);
}

TEST_F(Fire, PrecisionBombingTakesBuildingsBeforePeople)
{
    City& city = addCity(kRival, kEastOfCentre, 3);
    const int target = build(city, {.maintenance = 1});
    Unit& bomber = addUnit(kHuman, jet, kCentre);
    arrangeRolls("HHHHH");
    bomber.bombCity(kEastOfCentre);
    EXPECT_FALSE(city.hasImprovement(target, false));
    EXPECT_EQ(city.size, 3);

    arrangeDraws({{8, 7}, {1, 0}, {32, 0}, {8, 7}});
    // With no building left to hit, the bombs cost two citizens.
    bomber.bombCity(kEastOfCentre);
    EXPECT_EQ(city.size, 1);
}

TEST_F(Fire, ZonesOfControlWoundButNeverKill)
{
    startWar();
    // Next to both the centre and the tile east of it, but not to the tile west of the centre.
    const TilePos flank{21, 19};
    addUnit(kRival, swords, flank);
    Unit& runner = addUnit(kHuman, riders, kCentre);
    const auto damageAfterStep = [&](int direction) {
        arrangeDraws({{64, 63}});
        runner.moveToNeighbour(direction);
        return runner.damage;
    };

    EXPECT_EQ(damageAfterStep(core::kEast), 0);
    // The swords threaten nobody by themselves; in a fortress they do.
    tile(flank).setFlags(TileFlag::Fortress);
    EXPECT_EQ(damageAfterStep(core::kWest), 1);
    // This step leaves the flank's reach and the next one enters it. A wound needs both ends of
    // the step beside the enemy.
    EXPECT_EQ(damageAfterStep(core::kWest), 1);
    EXPECT_EQ(damageAfterStep(core::kEast), 1);

    tile(flank).clearFlags(TileFlag::Fortress);
    typeOf(swords).zoneOfControl = true;
    EXPECT_EQ(damageAfterStep(core::kEast), 2);
    // The step is exposed again, but the runner is at its last hit point and cannot be killed this
    // way.
    EXPECT_EQ(damageAfterStep(core::kWest), 2);
}

TEST_F(Fire, CityDefencesAndFightersMeetAnAirMission)
{
    startWar();
    build(addCity(kRival, kEastOfCentre), {.airPower = 6});
    Unit& bomber = addUnit(kHuman, jet, kCentre);
    const auto isStopped = [&](TilePos target, std::string_view rolls) {
        arrangeRolls(rolls);
        const bool stopped = bomber.interceptionCheck(target);
        EXPECT_EQ(rollsMade(), static_cast<int>(rolls.size())) << rolls;
        return stopped;
    };

    EXPECT_FALSE(isStopped(kEastOfCentre, "H"));
    // The first L lets the defences engage and the second spares the bomber: its mission is
    // stopped without loss.
    EXPECT_TRUE(isStopped(kEastOfCentre, "LL"));
    EXPECT_FALSE(bomber.isRemoved());

    Unit& fighter = addUnit(kRival, jet, {20, 10});
    fighter.setOrder(UnitOrder::AirSuperiority);
    // The target lies three tiles from the fighter, out of its reach, so no roll is made; at two
    // tiles it may engage.
    EXPECT_FALSE(isStopped({20, 16}, ""));
    EXPECT_FALSE(isStopped({20, 14}, "H"));
    // After the interception roll the fighter strikes as the attacker: it hits once, loses three
    // rounds and dies, and the last roll denies a promotion. The mission counts as stopped even
    // so.
    EXPECT_TRUE(isStopped({20, 14}, "LHLLLH"));
    EXPECT_TRUE(fighter.isRemoved());
    EXPECT_EQ(bomber.damage, 1);
    EXPECT_EQ(ports.count("AIRINTERCEPTORDESTROYED"), 1);

    EXPECT_TRUE(isStopped(kEastOfCentre, "LH"));
    EXPECT_TRUE(bomber.isRemoved());
    EXPECT_EQ(ports.count("AIRSAMINTERCEPTED"), 1);
}

TEST_F(Fire, AnAircraftDownedInOthersWarRevealsNothing)
{
    player(kRival).declareWar(kThird);
    const TilePos farCity{20, 12};
    build(addCity(kRival, farCity), {.airPower = 6});
    Unit& bomber = addUnit(kThird, jet, {20, 8});
    // Counts the tiles around the city that the human, who takes no part in this war, has
    // explored.
    const auto explored = [&] {
        int count = 0;
        for (const TilePos pos : state.world.spiral(farCity, core::kNeighbourhood))
            count += tile(pos).isExploredBy(kHuman) ? 1 : 0;
        return count;
    };
    ASSERT_EQ(explored(), 0);

    arrangeRolls("LH");
    EXPECT_TRUE(bomber.interceptionCheck(farCity));
    EXPECT_TRUE(bomber.isRemoved());
    EXPECT_EQ(explored(), 0);
    EXPECT_EQ(ports.count("AIRSAMINTERCEPTED"), 0);
}

TEST_F(Fire, ANuclearStrikeDevastatesNineTiles)
{
    City& city = addCity(kRival, kBeach, 5);
    const int building = build(city, {});
    const TilePos field{6, 20};
    tile(field).setFlags({TileFlag::Railroad, TileFlag::Fortress});
    Unit& survivor = addUnit(kRival, spears, kBeach);
    Unit& worker = addUnit(kRival, crew, field);
    Unit& silo = addUnit(kRival, warhead, field);
    // The ship heads its tile's chain, so its cargo is gone by the time that the blast reaches it.
    Unit& passenger = addUnit(kRival, spears, kOffshore);
    passenger.loadInto(addUnit(kRival, ferry, kOffshore));
    player(kThird).makeContact(kHuman);
    // Makes the third player ready to take offence, so that a strike on someone else leads to war.
    passive(kThird).isAggrieved = true;

    Unit& weapon = addUnit(kHuman, warhead, kCentre);
    arrangeRolls("LHHHL"); // The building, two citizens, the garrison and the ship.
    weapon.attackTile(kBeach);

    // The worker dies and the other warhead survives without a roll of their own.
    EXPECT_EQ(rollsMade(), 5);
    EXPECT_EQ(city.size, 3);
    EXPECT_FALSE(city.hasImprovement(building, false));
    // The blast strips the land of its improvements and leaves pollution, which the city's tile
    // and the sea escape.
    EXPECT_EQ(tile(field).overlays(), TileFlag::Pollution);
    EXPECT_FALSE(tile(kBeach).hasPollution() || tile(kOffshore).hasPollution());
    EXPECT_EQ(survivor.damage, 1);
    EXPECT_TRUE(weapon.isRemoved() && worker.isRemoved() && passenger.isRemoved());
    EXPECT_FALSE(silo.isRemoved());
    EXPECT_EQ(state.game.nuclearEvents, 1);
    EXPECT_EQ(player(kRival).relations[kHuman].nuclearAttackAgainstUs, 1);
    EXPECT_EQ(player(kThird).relations[kHuman].nuclearAttackAgainstFriends, 1);
    EXPECT_TRUE(player(kThird).isAtWarWith(kHuman));
}

TEST_F(Fire, AMissileDefenceShieldsEveryoneInTheBlast)
{
    City& city = addCity(kRival, kEastOfCentre, 4);
    build(city, {.characterFlags = core::CharacterFlag::SmallWonder,
                 .smallWonderFlags = core::SmallWonderFlag::MissileDefence});
    const Unit& bystander = addUnit(kThird, crew, {24, 20});

    // One roll decides for the whole blast. The weapon is lost, the bystander outside the city is
    // spared too, and no nuclear event is counted.
    EXPECT_TRUE(fire(warhead, "H").isRemoved());
    EXPECT_EQ(ports.count("OURNUKEFAILED"), 1);
    EXPECT_EQ(city.size, 4);
    EXPECT_FALSE(bystander.isRemoved());
    EXPECT_EQ(state.game.nuclearEvents, 0);
    EXPECT_FALSE(player(kThird).isAtWarWith(kHuman));
}

} // namespace
} // namespace rules
