/*
 * Checks the arithmetic of combat and the course of whole fights: chances in parts of 1024, the
 * choice of defender, retreats, promotions, armies and what the local player gets to see. Most
 * fights replace chance with a string of arranged rolls, which fight() hands out before it lets
 * the unit attack eastwards. Since damage, orders and experience stay on the units, later steps of
 * a test often build on the outcome of earlier ones.
 */
#include "rules/combat/chances.h"
#include "tests/rules/support/battlefield.h"

namespace rules {
namespace {

using core::Experience;
using core::kEast;
using testing::ElementsAre;

class Fighting : public Battlefield {
protected:
    Fighting() { startWar(); }

    Unit& attacker(int type) { return addUnit(kHuman, type, kCentre); }
    Unit& defender(int type) { return addUnit(kRival, type, kEastOfCentre); }
    // In a round H costs the defender a hit point and L the attacker; in a promotion roll after
    // the fight, L succeeds. The number of rolls is checked too, so a draw added or left out fails
    // the test even when the winner is the same.
    bool fight(Unit& unit, std::string_view rolls)
    {
        arrangeRolls(rolls);
        const bool won = state.combat.fight(unit, kEast);
        EXPECT_EQ(rollsMade(), static_cast<int>(rolls.size())) << rolls;
        return won;
    }
};

TEST(Chances, StayShortOfCertainty)
{
    // The defence comes first: 2 * 1024 / 5 is 409 after rounding down. Results stay within 1 to
    // 1023, and two strengths of zero favour the defender.
    EXPECT_EQ(holdingChance(2, 3), 409);
    EXPECT_EQ(holdingChance(0, 5), 1);
    EXPECT_EQ(holdingChance(5, 0), 1023);
    EXPECT_EQ(holdingChance(0, 0), 1023);
    // 3,000,000 * 1024 does not fit in 32 bits, so this holds only if the product is formed in a
    // wider type.
    EXPECT_EQ(holdingChance(3'000'000, 1'000'000), 768);
}

TEST(Chances, OfAWholeFightFollowTheHitPoints)
{
    // The arguments are the defender's chance to hold a round, the attacker's hit points and the
    // defender's.
    EXPECT_EQ(winningChance(512, 3, 3), 512);
    // With one hit point the attacker must win three even rounds in a row, 1024 / 8; the next case
    // is the reverse, 1024 less 128.
    EXPECT_EQ(winningChance(512, 1, 3), 128);
    EXPECT_EQ(winningChance(512, 3, 1), 896);
    // The attacker wins a round with 3/4. Three straight hits give 432, and each of the three
    // orders with one miss before the last hit gives 108.
    EXPECT_EQ(winningChance(256, 2, 3), 432 + 3 * 108);
    // Twenty hit points count as sixteen and the other side shrinks in proportion, 5 to 4. A
    // single one then rounds to none, which turns the last two cases into 0 and 1024.
    EXPECT_EQ(winningChance(200, 5, 20), winningChance(200, 4, 16));
    EXPECT_EQ(winningChance(200, 1, 20), 0);
    EXPECT_EQ(winningChance(900, 20, 1), 1024);
}

TEST_F(Fighting, DefenceBonusesAddUp)
{
    const Unit& sword = attacker(swords);
    Unit& spear = defender(spears);
    const auto odds = [&] { return state.combat.defenceOdds(sword, spear, false, false); };

    // Strengths are in hundredths, 200 against 300. Each bonus is a share of the basic 200 and
    // they add up: 50 for fortifying, 50 for the river, 100 for the fortress, together 400.
    EXPECT_EQ(odds(), 200 * 1024 / 500);
    spear.setOrder(UnitOrder::Fortified);
    EXPECT_EQ(odds(), 250 * 1024 / 550);
    tile(kEastOfCentre).addRiverFlags(core::riverBit(core::kWest));
    EXPECT_EQ(odds(), 300 * 1024 / 600);
    tile(kEastOfCentre).setFlags(TileFlag::Fortress);
    EXPECT_EQ(odds(), 400 * 1024 / 700);

    // The last argument leaves out all of these bonuses. The one before it, used with the guns,
    // drops 50 of them.
    EXPECT_EQ(state.combat.defenceOdds(sword, spear, false, true), 200 * 1024 / 500);
    EXPECT_EQ(state.combat.defenceOdds(attacker(guns), spear, true, false), 350 * 1024 / 750);
}

TEST_F(Fighting, BarbariansAreWeakerOnEasyLevels)
{
    const Unit& unit = attacker(spears);
    const Unit& barbarian = addUnit(core::kBarbarians, swords, kEastOfCentre);
    player(kHuman).level = 3;
    EXPECT_EQ(state.combat.defenceOdds(unit, barbarian, false, false), 512);
    player(kHuman).level = 0;
    build(addCity(kHuman, kBeach), {.characterFlags = core::CharacterFlag::Wonder,
                                    .wonderFlags = core::WonderFlag::DoubleStrengthAgainstBarbarians});
    // The spear's usual 200 becomes 2000 through the easiest level and the wonder, against 300 for
    // the barbarian's swords.
    EXPECT_EQ(state.combat.defenceOdds(barbarian, unit, false, false), 2000 * 1024 / 2300);
}

TEST_F(Fighting, TheStrongestDefendsAndOfEqualsTheSmallerLoss)
{
    for (const int type : {crew, jet, ferry})
        defender(type);
    // None of these three can defend, so the tile has no defender and the attacker's success is
    // certain.
    EXPECT_EQ(state.combat.bestDefenderAt(kEastOfCentre), nullptr);
    EXPECT_EQ(state.combat.estimateOdds(attacker(spears), kEastOfCentre), 1024);

    Unit& spear = defender(spears);
    Unit& sword = defender(swords);
    EXPECT_EQ(state.combat.bestDefenderAt(kEastOfCentre), &spear);
    // At full health the tie goes to the spear; one lost hit point is enough to tip it to the
    // sword.
    spear.damage = 1;
    EXPECT_EQ(state.combat.bestDefenderAt(kEastOfCentre), &sword);
}

TEST_F(Fighting, EachRoundCostsOneHitPoint)
{
    Unit& winner = attacker(swords);
    Unit& loser = defender(spears);
    // Four rolls settle the fight, one of them lost, and the fifth denies the promotion.
    EXPECT_TRUE(fight(winner, "HLHHH"));
    EXPECT_TRUE(loser.isRemoved());
    EXPECT_EQ(winner.damage, 1);
    EXPECT_EQ(player(kRival).relations[kHuman].aggression, 2);

    Unit& holder = defender(spears);
    holder.setOrder(UnitOrder::Explore);
    // The winner still carries its damage and falls after two rounds. The third L promotes the
    // holder, whose exploring also ends.
    EXPECT_FALSE(fight(winner, "LLL"));
    EXPECT_TRUE(winner.isRemoved());
    EXPECT_EQ(holder.order, UnitOrder::None);
    EXPECT_EQ(holder.experience, Experience::Veteran);
}

TEST_F(Fighting, AFastAttackerBreaksOffFromASlowDefender)
{
    Unit& spear = defender(spears);
    Unit& rider = attacker(riders);
    // The rider stops at its last hit point, so the fight ends without a winner and without a
    // promotion roll.
    EXPECT_FALSE(fight(rider, "LL"));
    EXPECT_EQ(rider.hitPointsLeft(), 1);

    Unit& tooClose = attacker(riders);
    // Two hits bring the spear to its last hit point as well. The rider then fights on instead of
    // leaving, and dies.
    EXPECT_FALSE(fight(tooClose, "HHLLLH"));
    EXPECT_TRUE(tooClose.isRemoved());

    spear.remove();
    defender(riders);
    const Fight evenPace = state.combat.begin(rider, kEast);
    EXPECT_FALSE(evenPace.attackerMayRetreat || evenPace.defenderMayRetreat);
}

TEST_F(Fighting, AFastDefenderFallsBackWhereItIsSafest)
{
    Unit& sword = attacker(swords);
    Unit& rider = defender(riders);
    // Puts the rider back unhurt before each fight, so the steps differ only in the land and units
    // around it.
    const auto retreat = [&] {
        rider.moveTo(kEastOfCentre);
        rider.damage = 0;
        EXPECT_TRUE(fight(sword, "HH"));
        return rider.pos - kEastOfCentre;
    };

    EXPECT_EQ(retreat(), (TilePos{2, 0}));
    paint({24, 20}, TerrainType::Coast);
    EXPECT_EQ(retreat(), (TilePos{1, 1}));
    paint({23, 21}, TerrainType::Coast);
    EXPECT_EQ(retreat(), (TilePos{1, -1}));

    paint({23, 21}, TerrainType::Grassland);
    addUnit(kRival, crew, {23, 21});
    // This enemy stands next to the southern refuge, so the rider prefers the northern one
    // although a friend waits in the south.
    addUnit(kHuman, spears, {23, 23});
    EXPECT_EQ(retreat(), (TilePos{1, -1}));

    addCity(kRival, kEastOfCentre);
    rider.moveTo(kEastOfCentre);
    EXPECT_FALSE(state.combat.begin(sword, kEast).defenderMayRetreat);
}

TEST_F(Fighting, ArtilleryFiresOnceATurnInDefence)
{
    typeOf(spears).attack = 2;
    defender(spears);
    defender(rocket);
    Unit& gun = defender(guns);
    Unit& first = attacker(spears);
    // The gun's shot is counted as one hit point lost. With two left against three at even odds,
    // three straight hits give 128 and each of three orders with one miss gives 64.
    EXPECT_EQ(state.combat.estimateOdds(first, kEastOfCentre), 128 + 3 * 64);

    // The first roll is the gun's shot, which hits; two lost rounds then finish the attacker, and
    // the last roll denies a promotion.
    EXPECT_FALSE(fight(first, "HLLH"));
    EXPECT_TRUE(gun.flags.has(UnitFlag::FiredDefensively));
    EXPECT_EQ(state.combat.estimateOdds(attacker(spears), kEastOfCentre), 512);
}

TEST_F(Fighting, TheEstimateGivesAnExhaustedAttackerItsOneBlow)
{
    Unit& sword = attacker(swords);
    Unit& spear = defender(spears);
    sword.damage = sword.getMaxHitPoints();
    spear.damage = spear.getMaxHitPoints() - 1;
    // It wins only by landing the first blow, which the spear holds with 200 / (200 + 300).
    EXPECT_EQ(state.combat.estimateOdds(sword, kEastOfCentre), 1024 - 200 * 1024 / 500);
    // Against three hit points it must land three blows in a row: 615, then 615 * 615 / 1024, then once more.
    spear.damage = 0;
    // Rounded down after each blow, this runs 615, 369, 221.
    EXPECT_EQ(state.combat.estimateOdds(sword, kEastOfCentre), 221);
}

TEST_F(Fighting, ASecondVictoryPromotesWithoutARoll)
{
    Unit& unit = attacker(swords);
    defender(spears).damage = 2;
    EXPECT_TRUE(fight(unit, "HH"));
    EXPECT_EQ(unit.experience, Experience::Regular);
    defender(spears).damage = 2;
    // One roll for the blow and none for the promotion, which is certain this time.
    EXPECT_TRUE(fight(unit, "H"));
    EXPECT_EQ(unit.experience, Experience::Veteran);
    EXPECT_THAT(textsOf("UNITPROMOTIONVET"), ElementsAre("Swords"));
}

TEST_F(Fighting, AnEliteVictoryMayRaiseOneLeaderAndAGoldenAge)
{
    typeOf(swords).abilities.set(Ability::StartsGoldenAge);
    Unit& elite = attacker(swords);
    elite.experience = Experience::Elite;
    defender(spears).damage = 2;
    arrangeDraws({{8, 7}, {16, 0}});
    EXPECT_TRUE(elite.moveToNeighbour(kEast));
    EXPECT_TRUE(player(kHuman).isInGoldenAge());
    ASSERT_EQ(stackAt(kEastOfCentre).size(), 2U);
    Unit& greatLeader = *stackAt(kEastOfCentre).back();
    EXPECT_THAT(textsOf("NEWLEADER"), ElementsAre(greatLeader.name));

    EXPECT_EQ(greatLeader.buildArmy()->type, host);
    addUnit(kRival, spears, {24, 20}).damage = 2;
    // A single roll for the blow: an elite unit that has raised a leader does not draw for
    // another.
    EXPECT_TRUE(fight(elite, "H"));
}

TEST_F(Fighting, AnArmyPoolsItsMembers)
{
    Unit& army = attacker(host);
    EXPECT_EQ(army.getMaxHitPoints(), 3);
    EXPECT_EQ(&army.fightingArmyMember(3, true), &army);

    Unit& rider = attacker(riders);
    rider.damage = 1;
    rider.movesUsed = 2;
    rider.loadInto(army);
    // The army takes over the speed of its member and the movement that member has already spent.
    EXPECT_EQ(army.movesLeft(), 2 * kMove - 2);
    Unit& sword = addAboard(army, swords);
    Unit& spear = addAboard(army, spears);
    // The sword alone has 3, so the army does not simply use its best member; its speed is that of
    // the slowest.
    EXPECT_EQ(army.getAttackStrength(), 2);
    EXPECT_EQ(army.getDefenceStrength(), 2);
    EXPECT_EQ(army.getMaxMoves(), kMove);
    // Three members of three hit points, less the rider's one; the army's own three no longer
    // count.
    EXPECT_EQ(army.hitPointsLeft(), 8);
    EXPECT_EQ(army.armyFront, spear.id);

    // Eight hit points are shared out as 3, 3 and 2.
    std::vector<const Unit*> attackers;
    // Lowers the hit points from 8 to 1 and notes who strikes at each. In attack the strongest
    // member goes first and the weakest last.
    for (army.damage = 1; army.hitPointsLeft() > 0; ++army.damage)
        attackers.push_back(&army.fightingArmyMember(8, true));
    EXPECT_THAT(attackers, ElementsAre(&sword, &sword, &sword, &rider, &rider, &rider, &spear, &spear));

    spear.remove();
    EXPECT_EQ(army.armyFront, sword.id);
}

TEST_F(Fighting, TheMemberThatStrikesLastEarnsTheVictory)
{
    Unit& army = attacker(host);
    const Unit& sword = addAboard(army, swords);
    const Unit& spear = addAboard(army, spears);
    defender(spears).damage = 2;
    // Three losses use up the sword's share, so the spear lands the hit and the last roll promotes
    // it alone.
    EXPECT_TRUE(fight(army, "LLLHL"));
    EXPECT_EQ(army.damage, 3);
    EXPECT_EQ(sword.experience, Experience::Regular);
    EXPECT_EQ(spear.experience, Experience::Veteran);
    EXPECT_TRUE(player(kHuman).status.has(PlayerStatus::VictoriousArmy));
}

TEST_F(Fighting, OthersFightsAreShownOnlyInSightAndByPreference)
{
    const Unit& enemy = defender(spears);
    const Unit& neutral = addUnit(kThird, spears, {24, 20});
    state.game.preferences = Preference::AnimateEnemyMoves;
    EXPECT_FALSE(state.combat.isShownToLocalPlayer(neutral, enemy));
    // Gives the human a view of the tile, which is what the first attempt lacked.
    const Unit& own = attacker(spears);
    EXPECT_TRUE(state.combat.isShownToLocalPlayer(neutral, enemy));
    state.game.preferences = Preference::AnimateFriendlyMoves;
    EXPECT_FALSE(state.combat.isShownToLocalPlayer(neutral, enemy));
    // A fight with one's own unit counts as a friendly move, even when the enemy attacks.
    EXPECT_TRUE(state.combat.isShownToLocalPlayer(enemy, own));

    // With nobody at the controls, only a display of the whole map shows them.
    state.localPlayer.reset();
    EXPECT_FALSE(state.combat.isShownToLocalPlayer(enemy, own));
    state.game.gameFlags.set(GameFlag::RevealMap);
    EXPECT_TRUE(state.combat.isShownToLocalPlayer(neutral, enemy));
}

} // namespace
} // namespace rules
