/*
 * Follows war from first contact to peace: who meets whom, what a declaration breaks, which
 * partners it draws in and how weary the people grow. Declarations and peace treaties act on both
 * nations at once, so the tests change one side and read the records of the other. The relations
 * of a nation hold what others did to it: rival.relations[kHuman] is the rival's grudge against
 * the human. Protection pacts and weariness move only when updateWarWeariness runs.
 */
#include "tests/rules/diplomacy/diplomacy_game.h"

namespace rules {
namespace {

using testing::ElementsAre;

using War = DiplomacyGame;

TEST_F(War, ContactComesWhenTheHumanSeesAUnitOrReachesABorder)
{
    addUnit(kRival, "Warrior", {14, 24});
    rival.checkContact(kHuman);
    EXPECT_FALSE(human.hasContact(kRival));

    // Its unit next to the rival's gives the human sight of it. Only the rival gets a greeting to
    // deliver and a wait of 30 turns.
    addUnit(kHuman, "Warrior", {13, 25});
    rival.checkContact(kHuman);
    EXPECT_TRUE(human.hasContact(kRival));
    EXPECT_EQ(rival.contactCooldown[kHuman], 30);
    EXPECT_TRUE(rival.relationFlags[kHuman].has(RelationFlag::GreetingPending));
    EXPECT_FALSE(human.relationFlags[kRival].has(RelationFlag::GreetingPending));

    addUnit(kThird, "Warrior", {24, 20});
    // Neither side is human here, so no sighting is needed, and there is no wait before they talk
    // again.
    third.checkContact(kRival);
    EXPECT_EQ(rival.countContacts(), 2);
    EXPECT_EQ(rival.contactCooldown[kThird], 0);
}

TEST_F(War, ADeclarationBreaksTheDealsAndIsRemembered)
{
    agree(kHuman, kRival, DealItem::treaty(Treaty::RightOfPassage));
    // The rival pays and the human gives nothing, so ending this deal does not count as a promise
    // broken by the human.
    conclude(kHuman, {}, kRival, {DealItem::gold(Payment::PerTurn, 5)});
    addUnit(kHuman, "Warrior", {21, 21});
    addUnit(kHuman, "Warrior", {19, 21});

    human.declareWar(kRival);
    // The second declaration finds the war already on and must add nothing to the counts.
    human.declareWar(kRival);

    const RelationRecord& grudge = rival.relations[kHuman];
    EXPECT_EQ(grudge.declaredWar, 1);
    // Two soldiers stood in the rival's land under the right of passage, but the violation counts
    // once for the declaration.
    EXPECT_EQ(grudge.passageViolation, 1);
    EXPECT_EQ(grudge.brokenDeals, 1) << "neither the old peace nor the deal in which it gave nothing";
    EXPECT_EQ(human.relations[kRival].declaredWar, 0);
    EXPECT_EQ(human.countDealsWith(kRival), 0);
    EXPECT_EQ(rival.paymentPerTurn[kHuman], 0);
    EXPECT_EQ(rival.warGoal[kHuman], 10);
    EXPECT_EQ(human.warGoal[kRival], 0);
}

TEST_F(War, AttackingAFriendUnprovokedWeariesThePeople)
{
    const struct {
        RelationBand attitude;
        WarReason reason;
        int incidents, ours, theirs;
    } cases[] = {{RelationBand::Gracious, WarReason::ownDecision(), 0, 80, -20},
                 {RelationBand::Polite, WarReason::ownDecision(), 0, 40, -20},
                 {RelationBand::Annoyed, WarReason::ownDecision(), 0, 0, -20},
                 {RelationBand::Gracious, WarReason::ownDecision(), 1, 0, 0},
                 {RelationBand::Gracious, WarReason::provoked(), 0, 0, 0}};
    // Only an unprovoked attack without an earlier incident moves the weariness: the attacker's by
    // 80, 40 or 0 as its attitude was warmer or cooler, the victim's by -20, which may take it
    // below zero.
    for (const auto& [attitude, reason, incidents, ours, theirs] : cases) {
        passive(kRival).attitude = attitude;
        rival.relations[kThird].diplomaticIncident = incidents;
        rival.warWearinessAgainst[kThird] = third.warWearinessAgainst[kRival] = 0;
        rival.declareWar(kThird, reason);
        EXPECT_EQ(rival.warWearinessAgainst[kThird], ours);
        EXPECT_EQ(third.warWearinessAgainst[kRival], theirs);
        // Without peace the next declaration would change nothing and the next row would fail.
        rival.makePeace(kThird);
    }
}

TEST_F(War, NewsOfOthersNeedsAnEmbassyAtPeaceOrAMole)
{
    rival.declareWar(kThird);
    EXPECT_EQ(ports.count("SUMMARY_DECLARE_WAR"), 0);
    human.embassy[kThird] = true;
    rival.makePeace(kThird);
    EXPECT_EQ(ports.count("MAKEPEACE"), 1);

    third.declareWar(kHuman);
    EXPECT_EQ(ports.count("SUMMARY_THEY_DECLARE_WAR_ON_US"), 1);
    // The embassy is still there but tells nothing during a war with its host; the mole does.
    EXPECT_FALSE(human.knowsAbout(kThird));
    human.mole[kThird] = true;
    EXPECT_TRUE(human.knowsAbout(kThird));
}

TEST_F(War, AnAllianceDrawsThePartnerInAndASeparatePeaceBetraysIt)
{
    rival.declareWar(kThird);
    // Signing an alliance against a nation that the partner is already fighting takes the human
    // into that war at once.
    agree(kHuman, kRival, DealItem::alliance(kThird));
    EXPECT_TRUE(human.isAtWarWith(kThird));
    EXPECT_THAT(ports.textsOf("MILITARYALLIANCEOURWAR"), ElementsAre(rival.nationName().text, third.nationName().text));
    EXPECT_EQ(human.countAlliancesWith(kRival), 1);

    third.addAggression(kHuman, 9);
    human.mobilized = 1;
    // The third nation was the human's only enemy, so the peace also ends mobilization. It halves
    // the aggression, 9 to 4, and breaks the alliance, for which the rival notes both a retreat
    // and a broken deal.
    agree(kHuman, kThird, DealItem::treaty(Treaty::Peace));

    EXPECT_FALSE(human.isAtWarWith(kThird));
    EXPECT_FALSE(human.isMobilized());
    EXPECT_EQ(human.relations[kThird].aggression, 4);
    EXPECT_EQ(human.countAlliancesWith(kRival), 0);
    EXPECT_EQ(rival.relations[kHuman].militaryRetract, 1);
    EXPECT_EQ(rival.relations[kHuman].brokenDeals, 1);
}

TEST_F(War, AStandingAllianceAnswersADeclaration)
{
    agree(kThird, kRival, DealItem::alliance(kHuman));
    EXPECT_EQ(human.countEnemies(false), 0);
    // The alliance lay idle until now; declaring war on one partner brings in the other as well,
    // so there are two enemies.
    human.declareWar(kRival);
    EXPECT_EQ(human.countEnemies(false), 2);
    EXPECT_EQ(ports.count("MILITARYALLIANCEWARONUS"), 1);
}

TEST_F(War, AProtectorComesWhenSoldiersCrossTheBorderAndMayNotLeaveWhileTheyStay)
{
    agree(kHuman, kRival, DealItem::treaty(Treaty::MutualProtection));
    third.declareWar(kRival);
    addUnit(kThird, "Worker", {21, 21});
    // The declaration alone does not call the protector. The turn's update looks for invaders, and
    // a worker is not one.
    rival.updateWarWeariness();
    EXPECT_FALSE(human.isAtWarWith(kThird));

    addUnit(kThird, "Warrior", {21, 21});
    rival.updateWarWeariness();
    EXPECT_TRUE(human.isAtWarWith(kThird));
    EXPECT_EQ(ports.count("MUTUALPROTECTIONOURWAR"), 1);

    // The warrior still stands in the rival's land, so leaving the war now costs the human the
    // pact and is remembered as a retreat.
    third.makePeace(kHuman);
    EXPECT_FALSE(rival.hasPact(kHuman, Pact::MutualProtection));
    EXPECT_EQ(rival.relations[kHuman].militaryRetract, 1);
}

TEST_F(War, WearinessGrowsWithFightingAndInvasionAndEbbsInQuiet)
{
    const auto afterOneTurn = [&](int weariness) {
        human.warWearinessAgainst[kRival] = weariness;
        human.updateWarWeariness();
        return human.warWearinessAgainst[kRival];
    };
    EXPECT_EQ(afterOneTurn(1), 0);
    human.mobilized = 1;
    // At peace weariness falls by 1 a turn, but not while the nation is mobilized.
    EXPECT_EQ(afterOneTurn(1), 1);

    human.declareWar(kRival);
    EXPECT_EQ(afterOneTurn(10), 11);
    human.mobilized = 0;
    // A war without fighting lets weariness sink to 40 and no lower.
    EXPECT_EQ(afterOneTurn(41), 40);
    EXPECT_EQ(afterOneTurn(40), 40);
    addUnit(kRival, "Warrior", {11, 21});
    // An enemy in the country stops the fall from 50, and own soldiers in the enemy's land turn it
    // into a rise of 1.
    EXPECT_EQ(afterOneTurn(50), 50);
    addUnit(kHuman, "Warrior", {21, 21});
    EXPECT_EQ(afterOneTurn(50), 51);
    human.addAggression(kRival, 3);
    rival.addAggression(kHuman, 5);
    // The aggression of both sides counts: 50 + 1 for the invasion + 3 + 5 = 59.
    EXPECT_EQ(afterOneTurn(50), 59);

    EXPECT_EQ(human.warWeariness(), 59);
    human.makeContact(kThird);
    // The total is shared among the nations met, so a second contact halves it: 59 / 2 is 29.
    EXPECT_EQ(human.warWeariness(), 29);
}

TEST_F(War, AHiddenNationalityMakesAUnitEverybodysEnemyButItsOwners)
{
    const Unit& corsair = addUnit(kRival, "Corsair", {2, 2});
    const Unit& galley = addUnit(kRival, "Galley", {2, 4});
    EXPECT_TRUE(human.isAtWarWithUnit(corsair));
    EXPECT_FALSE(rival.isAtWarWithUnit(corsair));
    EXPECT_FALSE(human.treatsUnitAsEnemy(galley));
    // A nation marked as a war target has its units treated as enemies although no war was
    // declared.
    human.relationFlags[kRival].set(RelationFlag::WarTarget);
    EXPECT_TRUE(human.treatsUnitAsEnemy(galley));
}

TEST_F(War, TheWitnessIsWhoeverTheListenerKnowsToHaveSufferedMost)
{
    EXPECT_EQ(human.pickBrokenDeal(kRival), -1);
    third.relations[kHuman].brokenDeals = 2;
    third.relations[kHuman].passageViolation = 3;
    EXPECT_EQ(human.pickBrokenDeal(kRival), -1) << "the listener has not met it";
    rival.makeContact(kThird);
    EXPECT_EQ(human.pickBrokenDeal(kRival), kThird);

    rival.relations[kHuman].brokenDeals = 2;
    rival.relations[kHuman].passageViolation = 1;
    // Both nations now count 2 broken deals, and the tie is settled by a draw.
    arrangeDraws({{31, 1}});
    EXPECT_EQ(human.pickBrokenDeal(kRival), kRival) << "it wins the tie although it comes last";
    // The rival's single violation weighs 4 against the third nation's 3, so there is no tie and
    // no draw.
    EXPECT_EQ(human.pickPassageViolator(kRival), kRival) << "its own count is fourfold";
}

} // namespace
} // namespace rules
