/*
 * Checks the choices made before a game starts: the landscape, the player's nation and difficulty,
 * the opponents' slots, the seating made from them, and the joining of words into a list. Nothing
 * is drawn; each test builds the choices, changes them and compares the values.
 */
#include "interface/front_end/setup_choices.h"

#include "core/scenario/rule_set.h"
#include "interface/front_end/greeting.h"

#include <gmock/gmock.h>

namespace interface {
namespace {

using testing::ElementsAre;

// The number of races also stands for a random nation: with 13 races, 1 to 12 are nations and 13
// is random. In an opponent's slot 0 means that nobody plays there.
constexpr int kRandom = 13;

PlayerChoices choicesFor(int worldPlayers, int faction = 1, bool customRules = false, int races = kRandom)
{
    core::RuleSet rules;
    rules.races.resize(races);
    rules.difficultyLevels.resize(3);
    return {rules, customRules, worldPlayers, faction, /*difficultyChoice=*/7};
}

TEST(WorldChoices, ClimateTemperatureAndAgeAreRandomTogether)
{
    WorldChoices choices;
    choices.chooseAge(core::WorldAge::FiveBillionYears);
    choices.chooseRandomLandscape();
    EXPECT_TRUE(choices.isLandscapeRandom());

    choices.chooseClimate(core::Climate::Wet);
    EXPECT_EQ(choices.world.climate.selected, core::Climate::Wet);
    EXPECT_EQ(choices.world.temperature.selected, core::Temperature::Temperate);
    // Four billion years, not the five chosen at first: leaving the random landscape sets the
    // other two to their usual values.
    EXPECT_EQ(choices.world.age.selected, core::WorldAge::FourBillionYears);
    choices.chooseTemperature(core::Temperature::Cool);
    EXPECT_EQ(choices.world.climate.selected, core::Climate::Wet);

    // A record may come with the climate alone left to chance: the bar then leaves the other two as they are.
    choices.world.climate.selected = core::Climate::Random;
    choices.chooseRandomLandscape();
    EXPECT_EQ(choices.world.temperature.selected, core::Temperature::Cool);
    EXPECT_EQ(choices.world.age.selected, core::WorldAge::FourBillionYears);
    EXPECT_FALSE(choices.isLandscapeRandom());
}

TEST(PlayerChoices, StoredChoicesAreFittedToTheRules)
{
    // The stored 7 is cut to 2, the last of three levels.
    EXPECT_EQ(choicesFor(4).difficulty, 2);
    for (const int faction : {0, -3, kRandom, 99})
        EXPECT_TRUE(choicesFor(4, faction).isRaceRandom()) << faction;
}

TEST(PlayerChoices, SlotsFollowTheWorldAndTheRules)
{
    EXPECT_THAT(choicesFor(1).opponents, testing::IsEmpty());
    // Four races leave nations 1 to 3. The player has one, so two slots remain although the world
    // has room for seven opponents; 4 is random here.
    EXPECT_THAT(choicesFor(8, 1, false, 4).opponents, ElementsAre(4, 4));
    // Ten players give nine slots, but on standard rules only seven are filled, which makes eight
    // with the player.
    EXPECT_THAT(choicesFor(10).opponents, ElementsAre(13, 13, 13, 13, 13, 13, 13, 0, 0));
    EXPECT_TRUE(choicesFor(10, 1, /*customRules=*/true).areAllOpponentsRandom());
}

TEST(PlayerChoices, NoNationIsOfferedTwice)
{
    PlayerChoices choices = choicesFor(4, 1, false, 6);
    choices.opponents = {3, 6, 5};
    // The slot's present choice comes first, then nobody, random and the free nations. Nation 1 is
    // the player's and 5 belongs to another slot, so neither is offered.
    EXPECT_THAT(choices.offersFor(0), ElementsAre(3, 0, 6, 2, 4));
    EXPECT_THAT(choices.offersFor(1), ElementsAre(6, 0, 2, 4));

    choices.names.leaderName = "Ada";
    choices.chooseRace(5);
    // The opponent that had nation 5 becomes random, and the typed leader's name is dropped.
    EXPECT_THAT(choices.opponents, ElementsAre(3, 6, 6));
    EXPECT_EQ(choices.names.leaderName, "");
}

TEST(PlayerChoices, HolesAreFilledFromTheEnd)
{
    PlayerChoices choices = choicesFor(8);
    choices.opponents = {0, kRandom, 4, 0, 7, 2, 0};
    choices.compactOpponents();
    // Named nations come first, then the random one, then the empty slots. Four opponents and the
    // player make the 5 below.
    EXPECT_THAT(choices.opponents, ElementsAre(2, 7, 4, kRandom, 0, 0, 0));

    base::Rand rand;
    EXPECT_EQ(choices.seating(rand).playerCount, 5);
}

TEST(PlayerChoices, ARandomNationIsNoneOfTheOpponents)
{
    PlayerChoices choices = choicesFor(4, 0, false, 5);
    // Of nations 1 to 4 only 2 is free, so twenty draws must all give it.
    choices.opponents = {1, 3, 4};
    base::Rand rand;
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(choices.seating(rand).human->race, 2);
}

TEST(PlayerChoices, AQuickStartHasEightPlayersOnTheStandardRules)
{
    base::Rand rand;
    EXPECT_EQ(quickSeating(choicesFor(12), false, 12, rand).playerCount, 8);
    EXPECT_EQ(quickSeating(choicesFor(12), true, 12, rand).playerCount, 12);
}

TEST(Greeting, ListsReadAsASentence)
{
    const std::vector<std::string> words{"A", "B", "C"};
    EXPECT_EQ(listInWords(std::span(words).first(1), "and"), "A");
    EXPECT_EQ(listInWords(std::span(words).first(2), "and"), "A and B");
    EXPECT_EQ(listInWords(words, "and"), "A, B and C");
}

} // namespace
} // namespace interface
