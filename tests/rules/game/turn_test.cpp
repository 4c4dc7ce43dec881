#include "rules/game/turn.h"

#include "rules/game/invariants.h"
#include "rules/game/new_game.h"
#include "rules/game/world_events.h"
#include "tests/rules/support/tiny_game.h"

namespace rules {
namespace {

using testing::ElementsAre;
using Turn = TinyGame;

TEST_F(Turn, AdvancesTheCalendarUnlessThePlayerHasQuit)
{
    addCity(kHuman, kCentre);
    for (int turn = 0; turn < 21; ++turn)
        endTurn(state);
    EXPECT_EQ(state.game.date, -2950);
    EXPECT_EQ(state.history.scores.records().size(), 22U);
    // A thousand years after the start, at the end of the turn of 3000 BC, the first book is due.
    EXPECT_EQ(ports.count("history book"), 1);
    EXPECT_EQ(state.history.lastBookDate, -3000);
    EXPECT_THAT(findBrokenInvariants(state), testing::IsEmpty());

    ports.quitGame = true;
    endTurn(state);
    EXPECT_EQ(state.game.turn, 21);
}

TEST_F(Turn, TheScoreCountsPeopleLandAndFutureTechnologiesAndIsAveraged)
{
    addCity(kHuman, kCentre);
    player(kHuman).futureTechs = 2;
    EXPECT_EQ(state.game.scoreOf(kHuman).total, (1 + 9 + 2) * 3);

    state.game.turn = 3;
    player(kHuman).averageScore = 4;
    state.game.updateAverages();
    EXPECT_EQ(player(kHuman).averageScore, (3 * 4 + 36) / 4);
}

TEST_F(Turn, WarmingDegradesATileAndRuinsItsIrrigation)
{
    const int tiles = state.world.tileCount();
    addUnit(kHuman, 0, kCentre);
    tile(kCentre).setFlags(core::TileFlag::Irrigation);
    const core::TerrainType warmed = tile(kCentre).warmedTerrain();
    state.game.nuclearEvents = 3;
    arrangeDraws({{tiles, 8}, {tiles, state.world.indexOf(kCentre)}});

    applyGlobalWarming(state);
    EXPECT_EQ(state.game.warmingLevel, 1);
    EXPECT_EQ(tile(kCentre).terrain(), warmed);
    EXPECT_FALSE(tile(kCentre).hasIrrigation());
    EXPECT_EQ(ports.count("GLOBALWARMING"), 1);
}

TEST_F(Turn, OnlyAConnectedResourceRunsOut)
{
    const auto& goods = state.scenario.goods;
    const int luxury = static_cast<int>(std::ranges::find_if(goods, &core::Good::isLuxury) - goods.begin());
    state.scenario.goods[luxury].requiredTech = core::kNone;
    state.scenario.goods[luxury].disappearanceChance = 1;
    const core::TilePos roadless = kCentre + core::TilePos{2, 0};
    tile(kCentre).setResource(luxury);
    tile(roadless).setResource(luxury);
    addCity(kHuman, kCentre);

    applyResourceDepletion(state);
    EXPECT_FALSE(tile(kCentre).hasResource());
    EXPECT_TRUE(tile(roadless).hasResource());
}

TEST_F(Turn, TheTwoBestCitiesHaveDifferentOwners)
{
    const std::pair<int, int> ownersAndCulture[] = {{kRival, 5}, {kHuman, 8}, {kHuman, 9}, {kThird, 5}};
    int x = 10;
    for (const auto& [owner, culture] : ownersAndCulture)
        addCity(owner, {x += 6, 20}).cultureByPlayer[owner] = culture;

    markBestCities(state);
    std::vector<bool> marked;
    for (const City& city : state.cities)
        marked.push_back(city.has(CityFlag::LeadingCulture));
    EXPECT_THAT(marked, ElementsAre(true, false, true, false));
}

TEST_F(Turn, ThePalaceGrowsWithTheCapitalOnceForEachDeed)
{
    addCity(kRival, kCentre, 10);
    PalaceRecord& palace = state.history.palaceRecords[kRival];
    palace.checkAchievements(state, kRival);
    palace.checkAchievements(state, kRival);
    EXPECT_EQ(palace.achievements, base::Flags(Achievement::CapitalOfSize10));
    EXPECT_EQ(palace.pendingCount, 1);
    EXPECT_TRUE(palace.needsAnnouncement(0));
    palace.markAnnounced();
    EXPECT_FALSE(palace.needsAnnouncement(0));

    // Emptied for a reload, the palace keeps the count it was last announced at.
    palace.build(0, 1);
    palace.reset();
    EXPECT_EQ(palace.builtParts, 0U);
    EXPECT_EQ(palace.partStyle[0], PalaceRecord::kNotBuilt);
    EXPECT_EQ(palace.announcedCount, 1);
}

class NewGame : public TinyGame {
protected:
    std::unique_ptr<GameState> start(const Seating& seating)
    {
        auto game = freshState();
        game->world.finishLoadedMap(state.world);
        game->world.startTiles = state.world.startTiles;
        newGameSetup(*game, seating);
        return game;
    }
};

TEST_F(NewGame, SeatsOnlyThoseWithAStartAndNeedsNoHuman)
{
    const auto game = start({.playerCount = 5, .chosenRaces = {7, state.scenario.raceCount(), 7}});
    EXPECT_EQ(game->game.livingPlayers.bits(), 0b1111U);
    EXPECT_EQ(game->game.racesInPlay.count(), 4) << "after a random seat every seat is drawn";
    EXPECT_EQ(game->leader(1).raceId, 7);
    EXPECT_EQ(game->game.playersAtStart, 3);
    EXPECT_FALSE(game->localPlayer);
}

TEST_F(NewGame, StartsLeftInAScenariosHeaderCountForNothing)
{
    state.world.startTiles[core::kBarbarians] = state.world.indexOf(kCentre);
    const auto game = freshState();
    game->world.finishLoadedMap(state.world);
    EXPECT_EQ(game->world.startTiles[core::kBarbarians], -1);
}

TEST_F(NewGame, ADrawnNationSharesTheCultureOfItsNeighbour)
{
    for (int race = 0; race < state.scenario.raceCount(); ++race)
        state.scenario.races[race].defaultColour = race;
    const auto game = start({.playerCount = 2, .human = Seating::Human{5}});
    EXPECT_EQ(game->leader(2).race().cultureGroup, game->leader(1).race().cultureGroup);
}

TEST_F(NewGame, ClashingColoursAreSettledInSeatOrder)
{
    const auto coloursWith = [&](std::array<int, 3> uniqueColours) {
        state.scenario.races[0].defaultColour = 0;
        for (int race = 1; race <= 3; ++race) {
            state.scenario.races[race].defaultColour = 5;
            state.scenario.races[race].uniqueColour = uniqueColours[race - 1];
        }
        const auto game = start({.playerCount = 3, .chosenRaces = {1, 2, 3}});
        return std::array{game->leader(1).colour, game->leader(2).colour, game->leader(3).colour};
    };
    EXPECT_THAT(coloursWith({6, 7, 8}), ElementsAre(5, 7, 8));
    EXPECT_THAT(coloursWith({6, 7, 7}), ElementsAre(6, 7, 5));
    EXPECT_THAT(coloursWith({7, 7, 7}), ElementsAre(5, 7, 1));
}

} // namespace
} // namespace rules
