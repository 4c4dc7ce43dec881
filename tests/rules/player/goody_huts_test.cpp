/*
 * Tests what a goody hut gives: first the choice of an outcome by level and draw, then the
 * conditions under which an outcome comes about and what it leaves behind. Most tests ask for an
 * outcome directly through the fixture's helper, which tells success from refusal by the recorded
 * messages. The rest rig the random draws or move a unit onto the hut.
 */
#include "rules/unit/tile_units.h"
#include "tests/rules/support/tiny_game.h"

namespace rules {
namespace {

using enum GoodyOutcome;

class GoodyHuts : public TinyGame {
protected:
    // Seven entries, so that level 6, which the helper sets, is a valid index.
    GoodyHuts() { state.scenario.difficultyLevels.resize(7); }

    /// Whether the outcome comes about. On this level whatever is drawn in its place is "nothing".
    bool yields(GoodyOutcome outcome, core::TilePos pos = kCentre)
    {
        human.level = 6;
        // The messages pile up over a test, so only a rise in the count tells that this call was
        // refused.
        const int before = ports.count("GOODY_NOTHING");
        human.resolveGoodyHut(pos, outcome, nullptr);
        return ports.count("GOODY_NOTHING") == before;
    }

    Leader& human = player(kHuman);
};

TEST_F(GoodyHuts, TheOddsWorsenWithTheLevel)
{
    const struct {
        int level, draw;
        GoodyOutcome outcome;
    } cases[] = {{0, 7, Technology}, {0, 8, Gold},        {0, 18, Nothing}, {0, 19, Barbarians}, {2, 7, Settlers},
                 {2, 10, Maps},      {4, 6, Mercenaries}, {4, 11, Nothing}, {5, 10, Barbarians}, {9, 0, Nothing}};
    for (const auto& [level, draw, outcome] : cases) {
        human.level = level;
        // The draw is out of 20, so 0 to 19 are possible. A draw of 7 is Technology on level 0 but
        // Settlers on level 2.
        arrangeDraws({{20, draw}});
        EXPECT_EQ(human.goodyOutcome(), outcome) << "level " << level << ", draw " << draw;
    }

    // Race traits count only under this option. An expansionist nation then gets Nothing for the
    // 19 that brought Barbarians above.
    state.game.ruleOptions = RuleOption::RaceAbilities;
    state.scenario.races[human.raceId].traitFlags = core::Trait::Expansionist;
    human.level = 0;
    arrangeDraws({{20, 19}});
    EXPECT_EQ(human.goodyOutcome(), Nothing);
}

TEST_F(GoodyHuts, OnlyANationsUnitOpensAHut)
{
    tile(kCentre).setFlags(core::TileFlag::GoodyHut);
    // A unit of slot 0, the barbarians, enters and leaves without using up the hut.
    addUnit(0, "Warrior", kCentre).remove();
    EXPECT_TRUE(tile(kCentre).hasGoodyHut());
    addUnit(kRival, "Warrior", kCentre);
    EXPECT_FALSE(tile(kCentre).hasGoodyHut());
    // The rival's find is not shown to the human.
    EXPECT_THAT(ports.shown, testing::IsEmpty());
}

TEST_F(GoodyHuts, GoldDoublesFromTurn50AndLeavesItsMarkOnTheTile)
{
    const int gold = state.scenario.rules.defaultMoneyGood = good("Gold");
    human.setGold(0);
    state.game.turn = 49;
    EXPECT_TRUE(yields(Gold));
    EXPECT_EQ(tile(kCentre).resource(), gold);
    // The tile now bears the gold resource, so a second find there is refused. The next one needs
    // another tile.
    EXPECT_FALSE(yields(Gold));
    state.game.turn = 50;
    EXPECT_TRUE(yields(Gold, {10, 10}));
    // 25 from turn 49 and 50 from turn 50; the refused call added nothing.
    EXPECT_EQ(human.gold, 75);
    EXPECT_EQ(ports.count("GOODY_MONEY"), 2);
    EXPECT_EQ(ports.mapMessages, std::ssize(ports.shown)) << "a hut is told at the tile";
}

TEST_F(GoodyHuts, MapsShowMostOfTheSurroundings)
{
    const int before = human.tilesExplored;
    EXPECT_TRUE(yields(Maps));
    // The tiles shown are partly a matter of chance, so only bounds are checked.
    EXPECT_THAT(human.tilesExplored - before, testing::AllOf(testing::Gt(40), testing::Lt(76)));
}

TEST_F(GoodyHuts, CitiesAndSettlersComeOnlyToANationThatIsNotAhead)
{
    EXPECT_FALSE(yields(GoodyOutcome::City)) << "no city yet";
    // One city against an average of 2/3 is too many. The third player's city below lifts the
    // average to 1, and then only the distance to {10, 10} stands in the way.
    addCity(kHuman, {10, 10});
    addCity(kRival, {30, 10});
    EXPECT_FALSE(yields(GoodyOutcome::City)) << "above the average";
    addCity(kThird, {30, 30});
    EXPECT_FALSE(yields(GoodyOutcome::City, {13, 13})) << "too close";

    // The first unit on the human's list is its settler, and removing it lifts the refusal.
    EXPECT_FALSE(yields(Settlers)) << "it has one";
    (*human.units().begin()).remove();
    EXPECT_TRUE(yields(Settlers));

    EXPECT_TRUE(yields(GoodyOutcome::City));
    EXPECT_EQ(tile(kCentre).cityOwner(), kHuman);
}

TEST_F(GoodyHuts, MercenariesAreConscriptsOfATypeThatEverybodyCouldHave)
{
    // availableTo holds one bit per race. With no bits set elsewhere, the Archer is the only
    // candidate.
    for (core::UnitType& type : state.scenario.unitTypes)
        type.availableTo = 0;
    state.scenario.unitTypes[unitType("Archer")].availableTo = 1;
    EXPECT_FALSE(yields(Mercenaries));

    // A required technology rules the type out; -1 means that none is needed.
    state.scenario.unitTypes[unitType("Archer")].requiredTech = -1;
    EXPECT_TRUE(yields(Mercenaries));
    const Unit& archer = *unitsAt(state, kCentre);
    EXPECT_EQ(archer.type, unitType("Archer"));
    EXPECT_EQ(archer.experience, core::Experience::Conscript);
}

TEST_F(GoodyHuts, TheCurrentResearchIsTaughtLastAndNothingAfterTheFirstEra)
{
    for (core::Tech& record : state.scenario.techs)
        record = {};
    state.scenario.techs[0].era = state.scenario.techs[1].era = 0;
    state.scenario.techs[2].era = 1;
    // Technology 0 is under research, so the first hut teaches 1 and the second 0. That completes
    // the era, and technology 2 belongs to the next one, so the third hut has nothing to teach.
    human.setResearch(0);

    EXPECT_TRUE(yields(Technology));
    EXPECT_TRUE(human.hasTech(1) && !human.hasTech(0));
    EXPECT_TRUE(yields(Technology));
    EXPECT_EQ(human.era, 1);
    EXPECT_FALSE(yields(Technology));
}

TEST_F(GoodyHuts, BarbariansSpareTheDefencelessAndACitysDoorstep)
{
    addCity(kHuman, {10, 10});
    // The human owns units here, but no soldier yet.
    EXPECT_FALSE(yields(Barbarians));
    addUnit(kHuman, "Warrior", kCentre);
    EXPECT_FALSE(yields(Barbarians, {11, 11}));

    arrangeDraws({{15, 3}, {4, 1}, {3, 1}, {2, 1}});
    EXPECT_TRUE(yields(Barbarians));
    // Stops the test before the first unit of an empty list is read.
    ASSERT_EQ(player(0).unitCount, 3);
    const Unit& first = *player(0).units().begin();
    EXPECT_EQ(first.pos, kCentre + core::tileSpiral[2]);
    // Each culture group has a block of 15 tribe names, and the rigged draw of 3 picks the one
    // within it.
    EXPECT_EQ(first.tribeName, 15 * static_cast<int>(human.race().cultureGroup) + 3);
}

} // namespace
} // namespace rules
