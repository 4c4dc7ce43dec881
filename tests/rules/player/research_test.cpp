/*
 * Checks how a nation gains technologies: what they cost, how long they take, what is researched
 * next, and what follows when one arrives. The fixture replaces the rules' technology table with
 * six small records, so the expected numbers can be worked out by hand. Most tests then push a
 * technology in through grantTech, directly or by way of a deal or a wonder, and read the effects
 * from the Leader, its city or the messages recorded in ports. Members are initialised before the
 * constructor body runs, so the city is founded before the table is replaced.
 */
#include "tests/rules/support/tiny_game.h"

namespace rules {
namespace {

using testing::ElementsAre;

/// A tree of six: A, B and C (which needs A) in the first era, D and E in the second, F in the third.
class Research : public TinyGame {
protected:
    // The enum is unscoped so that its values serve directly as indexes into techs, and follow the
    // order of the table.
    enum { A, B, C, D, E, F };

    Research()
    {
        // Blanks the records without resizing the table, so techCount() and the index held in
        // future stay valid.
        for (core::Tech& record : techs)
            record = {};
        for (const auto& [tech, era] : {std::pair{A, 0}, {B, 0}, {C, 0}, {D, 1}, {E, 1}, {F, 2}}) {
            techs[tech].name = std::string(1, static_cast<char>('A' + tech));
            techs[tech].era = era;
            techs[tech].cost = 5;
        }
        // The third slot is used, with the earlier ones left at their default, so a lookup that
        // stopped at the first slot would miss it.
        techs[C].prerequisites[2] = A;
        techRate = 100;
    }

    // Grants A before C, which needs it. The last grant can set off more than the three
    // technologies, because completing an era may bring gifts of its own.
    void completeFirstEra(int slot)
    {
        for (const int tech : {A, B, C})
            player(slot).grantTech(tech);
    }

    std::vector<core::Tech>& techs = state.scenario.techs;
    int& techRate = state.scenario.worldSizes[state.world.characteristics.worldSize].techRate;
    // One past the last index, which stands for the future technology; it has no record in techs.
    const int future = state.scenario.techCount();
    Leader& human = player(kHuman);
    City& city = addCity(kHuman, kCentre);
};

TEST_F(Research, CostFallsWithEachContactThatKnowsTheTechnology)
{
    techs[A].cost = 20;
    player(kRival).grantTech(A);
    EXPECT_EQ(human.researchCost(A), 400) << "a stranger's knowledge is no help";
    human.makeContact(kRival);
    // The discount is truncated to 266 before the world's rate applies: 266 * 150 / 100 gives the
    // 399 expected below, whereas scaling first would give 600 * 2 / 3 = 400.
    EXPECT_EQ(human.researchCost(A), 400 * 2 / 3);
    techRate = 150;
    EXPECT_EQ(human.researchCost(A), 399);
    EXPECT_EQ(human.researchCost(future), 3000);

    state.game.difficulty = 5;
    EXPECT_EQ(player(kThird).researchCost(B), 5 * 6 * 2 * 3 / 2);
    EXPECT_EQ(player(kThird).researchCost(B, true), 150);
}

TEST_F(Research, TakesBetweenFourAndThirtyTwoTurns)
{
    // A costs 100 points at this rate. With 7 a turn, 14 turns yield 98 and 15 are needed; 1000 a
    // turn would finish at once but is held to 4, and 1 a turn would take 100 but is cut to 32.
    for (const auto& [science, turns] : {std::pair{1000, 4}, {7, 15}, {1, 32}}) {
        // Makes A unknown again, as the previous round ended by learning it.
        state.game.techKnownBy[A].remove(kHuman);
        human.setResearch(A);
        human.research.resetTo(A);
        city.science = science;
        EXPECT_EQ(human.turnsToResearch(A, true), turns);

        int taken = 0;
        // The limit of 99 ends the loop if the technology does not arrive, so a failure shows as a
        // wrong count and not as a hang.
        for (; !human.hasTech(A) && taken < 99; ++taken) {
            human.researchPoints += science;
            human.advanceResearch();
        }
        EXPECT_EQ(taken, turns);
    }
}

TEST_F(Research, StandsStillWithoutScience)
{
    city.science = 0;
    human.setResearch(A);
    human.advanceResearch();
    EXPECT_EQ(human.researchTurns, 0);
    EXPECT_EQ(human.formatTurnsToResearch(A, true), "-- L70");
}

TEST_F(Research, TheLocalPlayerIsOfferedTheQueuedTechnologyFirstAndKeepsItsPathByTakingIt)
{
    // At 25 points a turn a technology of 100 points takes 4 turns, the figure in both offers
    // below.
    city.science = 25;
    human.setResearch(A);
    for (const int tech : {A, C, B})
        human.research.append(tech);

    human.grantTech(A, TechSource::Research);
    ASSERT_EQ(ports.shown.back().key, "TECH_ADVANCED");
    // The offers follow the queue, C before B, and not the order of the indexes. Learning A has
    // already removed it from the queue.
    EXPECT_THAT(ports.shown.back().lines, ElementsAre("C (4 L70)", "B (4 L70)"));
    EXPECT_THAT(human.research.entries(), ElementsAre(C, B));

    // The answer is stored under the message's key before nextResearch asks. Choosing B drops C,
    // which stood ahead of it, and keeps B itself in the queue.
    ports.answers["TECH_FIRST"] = B;
    EXPECT_EQ(human.nextResearch(false), B);
    EXPECT_THAT(human.research.entries(), ElementsAre(B));
}

TEST_F(Research, AGiftOfTheCurrentSubjectIsMentionedOnceAndLosesThePoints)
{
    human.setResearch(A);
    human.researchPoints = 40;
    human.applyDealItem(kRival, DealItem::technology(A));

    EXPECT_THAT(ports.textsOf("TECH_ACQUIRED_ONE_SOURCE"), testing::Contains(player(kRival).nationNoun().text));
    // Research moves on at once to B, and the 40 points gathered for A are not carried over.
    EXPECT_EQ(human.researching, B);
    EXPECT_EQ(human.researchPoints, 0);
    // The next question comes under its plain key, which shows that the news of the gift was used
    // up the first time.
    human.nextResearch(false);
    EXPECT_EQ(ports.shown.back().key, "TECH_FIRST");
}

TEST_F(Research, ANoticeThatNobodyReadStaysOnRecordButDoesNotExplainALaterGift)
{
    player(kRival).setResearch(A);
    player(kRival).applyDealItem(kHuman, DealItem::technology(A));
    // The rival is not the local player, so no message is shown that would clear its notice.
    EXPECT_TRUE(player(kRival).libraryNotice);

    // Imitates such a leftover notice for the local player. It names A while B is what arrives, so
    // it must not be taken as the explanation.
    human.libraryNotice = true;
    human.libraryTech = A;
    human.setResearch(B);
    human.grantTech(B);
    EXPECT_EQ(ports.shown.back().key, "TECH_FIRST");
}

TEST_F(Research, AKnownTechnologyIsNotCountedTwiceAndTheFutureOneIsCountedApart)
{
    // A is converted to int because the list also holds plain ints, and a braced list in a
    // range-based for needs a single element type.
    for (const int tech : {int{A}, int{A}, -1, future, future})
        human.grantTech(tech);
    EXPECT_EQ(human.techsKnown, 1);
    EXPECT_EQ(human.futureTechs, 2);
    EXPECT_FALSE(human.hasTech(future));
    // An index of -1 means that no technology is required, so it counts as known although granting
    // it adds nothing.
    EXPECT_TRUE(human.hasTech(-1));
}

TEST_F(Research, AWonderSharesWhatTwoContactsKnow)
{
    const int wonder = improvement("House of Wisdom");
    state.scenario.buildings[wonder].wonderFlags = core::WonderFlag::GainsSharedAdvances;
    // Without this, one of the replaced technologies could share the index that makes this wonder
    // obsolete.
    state.scenario.buildings[wonder].obsoleteBy = -1;
    city.setImprovement(wonder, true);
    human.setResearch(A);
    for (const int slot : {kRival, kThird})
        player(slot).grantTech(A);
    // B is known to just one of the two nations, so it must stay out of reach even when both are
    // contacts.
    player(kRival).grantTech(B);

    human.makeContact(kRival);
    human.gainSharedTechs();
    EXPECT_FALSE(human.hasTech(A));

    human.makeContact(kThird);
    human.gainSharedTechs();
    EXPECT_TRUE(human.hasTech(A));
    EXPECT_FALSE(human.hasTech(B));
    EXPECT_THAT(
        ports.textsOf("TECH_ACQUIRED_TWO_SOURCES"),
        ElementsAre(testing::_, testing::_, player(kRival).nationNoun().text, player(kThird).nationNoun().text, "A"));
}

TEST_F(Research, CitiesSwitchToTheUnitThatANewTechnologyAllows)
{
    const int warrior = unitType("Warrior");
    const int archer = unitType("Archer");
    state.scenario.unitTypes[warrior].upgradeTo = archer;
    // Ends the upgrade chain at the archer, so the city's build cannot move on to a further type.
    state.scenario.unitTypes[archer].upgradeTo = -1;
    state.scenario.unitTypes[archer].requiredTech = B;
    city.setProduction(Build::unit(warrior), false);

    human.grantTech(A);
    EXPECT_EQ(city.getProduction(), Build::unit(warrior));
    human.grantTech(B);
    EXPECT_EQ(city.getProduction(), Build::unit(archer));
}

TEST_F(Research, AWonderThatTheTechnologyOutdatesNoLongerOpensTheWayForTheBuilds)
{
    const auto& buildings = state.scenario.buildings;
    const auto allowsDevices = std::ranges::find_if(buildings, [](const core::Building& building) {
        return building.isWonder() && building.wonderFlags.has(core::WonderFlag::AllowsNuclearDevices);
    });
    ASSERT_NE(allowsDevices, buildings.end());
    const int project = static_cast<int>(allowsDevices - buildings.begin());
    // B both unlocks the device and retires the wonder that the device depends on. The wonder's
    // effect has to be gone before the city's builds are reconsidered, or the city would switch to
    // a unit it may not build.
    state.scenario.buildings[project].obsoleteBy = B;
    city.setImprovement(project, true);
    human.rebuildGrantedImprovements();

    const int warrior = unitType("Warrior");
    const int device = unitType("Archer");
    state.scenario.unitTypes[warrior].upgradeTo = device;
    state.scenario.unitTypes[device].upgradeTo = -1;
    state.scenario.unitTypes[device].requiredTech = B;
    state.scenario.unitTypes[device].abilities.set(core::Ability::NuclearWeapon);
    city.setProduction(Build::unit(warrior), false);

    human.grantTech(B);
    EXPECT_EQ(city.getProduction(), Build::unit(warrior)) << "the device needs a wonder that is not obsolete";
    EXPECT_EQ(human.countWondersWithEffect(core::WonderFlag::AllowsNuclearDevices), 0);
}

TEST_F(Research, DepthFollowsTheLongestChainAndSurvivesACycle)
{
    techs[D].prerequisites = {B, C, -1, -1};
    // Counting starts at 1 for D, reaches 2 at C, 3 at A and 4 at the empty prerequisite below A.
    // The way through B ends at 3.
    EXPECT_EQ(human.techDepth(D, 1), 4);
    EXPECT_EQ(human.techDepth(-1, 1), 1);
    // Closes the loop D, C, A, D. The depth must then stop at a bound, or the recursion would not
    // end.
    techs[A].prerequisites = {D, D, D, D};
    EXPECT_LE(human.techDepth(D, 0), future);
}

TEST_F(Research, AnEraEndsWithItsRequiredTechnologiesAndRewardsOnlyTheFirstNation)
{
    techs[B].flags = core::TechFlag::NotRequiredForEra;
    human.grantTech(A);
    // D has no prerequisites of its own; what holds it back is that C is still missing from the
    // first era.
    EXPECT_FALSE(human.canResearch(D));
    human.grantTech(C);
    EXPECT_EQ(human.era, 1);
    EXPECT_TRUE(human.canResearch(D));

    completeFirstEra(kRival);
    EXPECT_TRUE(state.history.palaceRecords[kHuman].achievements.has(Achievement::FirstThroughEra0));
    EXPECT_FALSE(state.history.palaceRecords[kRival].achievements.has(Achievement::FirstThroughEra0));
}

TEST_F(Research, ANewEraBringsTheNationsOwnTechnologiesAndAScientificOnesBonus)
{
    state.game.ruleOptions = RuleOption::RaceAbilities;
    core::Race& race = state.scenario.races[human.raceId];
    race.freeTechs = {E, -1, -1, -1};
    race.traitFlags = core::Trait::Scientific;

    // Entering the second era brings E as the nation's own technology and D as the bonus. That
    // completes the era, and entering the third brings F, which completes that one too, hence era
    // 3.
    completeFirstEra(kHuman);

    EXPECT_TRUE(human.hasTech(D) && human.hasTech(E));
    EXPECT_TRUE(human.hasTech(F)) << "the two gifts complete the second era, and the third brings another";
    EXPECT_EQ(human.era, 3);
}

TEST_F(Research, TheBarbariansRiseWhenTheSecondNationEntersAnEra)
{
    state.world.characteristics.barbarianActivity.actual = core::BarbarianActivity::Roaming;
    tile({12, 28}).setOverlay(core::Overlay::BarbarianCamp);
    const Leader& barbarians = player(0);

    completeFirstEra(kHuman);
    // One nation in the new era is not enough. The second brings the horde, and the third must not
    // bring another.
    EXPECT_EQ(barbarians.unitCount, 0);
    completeFirstEra(kRival);
    const int horde = barbarians.unitCount;
    EXPECT_GE(horde, 8);
    completeFirstEra(kThird);
    EXPECT_EQ(barbarians.unitCount, horde);
}

} // namespace
} // namespace rules
