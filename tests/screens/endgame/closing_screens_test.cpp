/*
 * Checks the rules behind the closing screens on a small hand-built game, without a program or a
 * window. Each test changes the state directly, then calls a function that works out portrait
 * order, remark lines or demographic figures from it. Calling again after a change shows which
 * part of the state the answer depends on.
 */
#include "rules/city/city.h"
#include "rules/player/leader.h"
#include "screens/endgame/leader_screen.h"
#include "screens/history/demographics.h"
#include "tests/rules/support/tiny_game.h"

#include <gmock/gmock.h>

namespace screens {
namespace {

using rules::GameResult;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ClosingScreensTest : public rules::TinyGame {
protected:
    // The portraits depend on both values: the local player takes the first place, and the count
    // at the start decides how many of the eight places are filled.
    ClosingScreensTest()
    {
        state.localPlayer = kHuman;
        state.game.playersAtStart = 3;
    }
};

TEST_F(ClosingScreensTest, TheLocalPlayerStandsFirstAndARivalWinnerOnTop)
{
    EXPECT_THAT(portraitPositions(state, EndScreenType::Cultural, kHuman), ElementsAre(1, 2, 3, -1, -1, -1, -1, -1));
    // The winner in slot 3 moves ahead of slot 2, but the local player keeps the first place. An
    // entry of -1 is an empty place.
    EXPECT_THAT(portraitPositions(state, EndScreenType::RivalWon, kThird), ElementsAre(1, 3, 2, -1, -1, -1, -1, -1));
    EXPECT_THAT(portraitPositions(state, EndScreenType::NoVictory, kHuman), ElementsAre(1, 2, 3, -1, -1, -1, -1, -1));

    // Only seven others fit.
    state.game.playersAtStart = 12;
    EXPECT_THAT(portraitPositions(state, EndScreenType::Domination, kHuman), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // A conquest that is not the local player's own becomes a rival's victory, while a game
    // without victory stays so even with true passed.
    EXPECT_EQ(endScreenType(GameResult::Conquest, false), EndScreenType::RivalWon);
    EXPECT_EQ(endScreenType(GameResult::NoVictory, true), EndScreenType::NoVictory);
}

TEST_F(ClosingScreensTest, TheFallenSpeakOfTheirEnd)
{
    ASSERT_TRUE(player(kRival).isAlive());
    EXPECT_THAT(remarkLines(state, EndScreenType::Cultural, kRival),
                ElementsAre(424, 425, 426, 427, 428, 429, 430, 431, 432, 433));
    EXPECT_THAT(remarkLines(state, EndScreenType::SpaceRace, kRival), Contains(442));

    state.game.livingPlayers.set(kRival, false);
    // Leaving the set of the living makes the rival speak as fallen. Who destroyed him matters as
    // well: remark 446 is offered when it was the human player, and is gone once it was the third.
    player(kRival).destroyedBy = kHuman;
    const std::vector<int> fallen = remarkLines(state, EndScreenType::Cultural, kRival);
    EXPECT_THAT(fallen, Contains(434));
    // The list may repeat an entry, so it must not be treated as a set: this one line fills eight
    // places.
    EXPECT_EQ(std::ranges::count(fallen, 441), 8);
    EXPECT_THAT(remarkLines(state, EndScreenType::NoVictory, kRival), Contains(454));
    EXPECT_THAT(remarkLines(state, EndScreenType::RivalWon, kRival), Contains(446));
    player(kRival).destroyedBy = kThird;
    EXPECT_THAT(remarkLines(state, EndScreenType::RivalWon, kRival), Not(Contains(446)));
}

TEST_F(ClosingScreensTest, DemographicsShareTheBetterPlaceAndRankTheGreatCities)
{
    rules::City& first = addCity(kHuman, kCentre, 3);
    rules::City& second = addCity(kRival, kCentre + core::TilePos{6, 0}, 3);
    rules::City& third = addCity(kThird, kCentre + core::TilePos{12, 0}, 5);
    // Culture counts before size: the third city has 5 citizens against 3 but only 10 culture
    // against 50, so it comes last. The two places left over hold -1.
    first.cultureByPlayer[kHuman] = 50;
    second.cultureByPlayer[kRival] = 50;
    third.cultureByPlayer[kThird] = 10;

    const Demographics figures = computeDemographics(state, kHuman);
    // Equal culture and size: the later city goes first.
    EXPECT_THAT(figures.topCities, ElementsAre(second.id, first.id, third.id, -1, -1));
    // Population: the third city is larger; the first two tie and share second place.
    EXPECT_EQ(figures.rows[1].place, 2);
    // Bounds rather than exact figures: row 5 may not exceed 99 and row 8 may not fall below 20.
    EXPECT_LE(figures.rows[5].value, 99);
    EXPECT_GE(figures.rows[8].value, 20);
}

TEST_F(ClosingScreensTest, AScientificWonderWithNoAdvanceNeededLiftsLiteracy)
{
    // Takes the flag from the existing buildings first, so that the rate starts at 0 and the 3
    // found at the end is owed to the new wonder alone.
    for (core::Building& building : state.scenario.buildings)
        building.characterFlags.clear(core::CharacterFlag::Scientific);
    addCity(kHuman, kCentre, 3);
    EXPECT_FLOAT_EQ(computeDemographics(state, kHuman).rows[5].value, 0);

    // Nobody has built it; knowing its advance (none counts as known) adds 3 in 100 of the citizens.
    core::Building& wonder = state.scenario.buildings.emplace_back();
    wonder.characterFlags = {core::CharacterFlag::Wonder, core::CharacterFlag::Scientific};
    wonder.requiredTech = core::kNone;
    EXPECT_NEAR(computeDemographics(state, kHuman).rows[5].value, 3, 1e-4);
}

} // namespace
} // namespace screens
