#include "rules/game/saved_game.h"

#include "rules/game/invariants.h"
#include "rules/game/turn.h"
#include "rules/world/colony.h"
#include "tests/rules/support/tiny_game.h"
#include "tests/support/failing_disk.h"

namespace rules {
namespace {

class SavedGame : public TinyGame {
protected:
    SavedGame()
    {
        addCity(kHuman, kCentre, 3);
        addCity(kRival, {28, 12}, 2);
        tile({10, 30}).setResource(0);
        player(kThird).foundColony({10, 30});
        player(kHuman).makeContact(kRival);
        player(kHuman).declareWar(kRival);
        for (int turn = 0; turn < 3; ++turn)
            endTurn(state);
    }

    LoadResult load(base::ByteSpan bytes) { return loadGame(*freshState(), bytes); }

    std::string autosaves() const
    {
        std::string names;
        for (const auto& entry : files.list("saves/auto"))
            names += entry.name.substr(std::string_view("Orvelanda III Autosave ").size(), 5);
        return names;
    }
};

TEST_F(SavedGame, LoadsAndSavesBackToTheSameBytes)
{
    const base::Bytes bytes = savedGameBytes(state);
    EXPECT_TRUE(base::asText(bytes).starts_with(std::string_view("ORV3\0\x1A\x0E\0\0\0BIC ", 14)));

    const auto loaded = freshState();
    ASSERT_EQ(loadGame(*loaded, bytes), LoadResult::Loaded);
    EXPECT_EQ(loaded->localPlayer, kHuman);
    EXPECT_THAT(findBrokenInvariants(*loaded), testing::IsEmpty());
    EXPECT_TRUE(savedGameBytes(*loaded) == bytes);
}

TEST_F(SavedGame, ChunksHaveTheirFixedLengths)
{
    const base::Bytes bytes = savedGameBytes(state);
    const std::pair<const char*, int> lengths[] = {{"BIC ", 4},  {"GAME", 300}, {"CNSL", 488}, {"WRLD", 2},
                                                   {"CONT", 8},  {"UNIT", 289}, {"CLNY", 16},  {"PALV", 144},
                                                   {"TUTR", 92}, {"FAXX", 84},  {"RPLT", 5},   {"RPLE", 6}};
    for (const auto& [tag, length] : lengths) {
        base::ByteReader in(bytes);
        in.seek(base::asText(bytes).find(tag) + 4);
        EXPECT_EQ(in.read<std::int32_t>(), length) << tag;
    }
}

TEST_F(SavedGame, ForeignOldAndCutFilesAreToldApart)
{
    base::Bytes bytes = savedGameBytes(state);
    EXPECT_EQ(loadGame(*freshState(), files, "missing.SAV"), LoadResult::CannotOpen);
    EXPECT_EQ(load({}), LoadResult::NotASavedGame);
    EXPECT_EQ(load(base::asBytes("ORV3 and more")), LoadResult::NotASavedGame);
    for (std::size_t size = 6; size < bytes.size(); size += 1 + (bytes.size() - size) / 16)
        EXPECT_EQ(load(base::ByteSpan(bytes).first(size)), LoadResult::Damaged) << size;

    bytes[base::asText(bytes).find("GAME")] = 'X';
    EXPECT_EQ(load(bytes), LoadResult::Damaged);
    EXPECT_EQ(ports.count("DataIO Error"), 1);
    bytes[6] = 13;
    EXPECT_EQ(load(bytes), LoadResult::OlderVersion);
}

TEST_F(SavedGame, AnAlteredFileIsRefusedOrPlayable)
{
    const base::Bytes sound = savedGameBytes(state);
    base::Rand rand;
    for (int attempt = 0; attempt < 300; ++attempt) {
        base::Bytes bytes = sound;
        const char* const tags[] = {"GAME", "CNSL", "LEAD", "WRLD", "TILE", "UNIT", "CITY", "CTZN", "CLNY", "HIST"};
        const std::size_t chunk = base::asText(bytes).find(tags[attempt % std::size(tags)]);
        const std::size_t place = chunk + 4 + rand() % 100;
        bytes[place] = static_cast<std::uint8_t>(rand());
        if (const auto loaded = freshState(); loadGame(*loaded, bytes) == LoadResult::Loaded)
            endTurn(*loaded);
    }
    EXPECT_TRUE(savedGameBytes(state) == sound) << "the running game is untouched";
}

TEST_F(SavedGame, ValuesThatWouldBreakLaterPlayAreRefused)
{
    constexpr int kEmptySeat = 20;
    const auto addEvent = [](GameState& game, ReplayEventKind kind, int player) {
        game.history.replay.addEvent(game.game.turn, kind, player, kCentre);
    };
    const std::function<void(GameState&)> damages[] = {
        [](GameState& game) { game.game.nuclearEvents = 1'000'000; },
        [](GameState& game) {
            game.world.tileAt({12, 12}).setOwner(kEmptySeat);
        },
        [](GameState& game) { game.colonies.objectAt(0)->owner = kEmptySeat; },
        [&](GameState& game) { addEvent(game, ReplayEventKind::CityTaken, kEmptySeat); },
        [&](GameState& game) { addEvent(game, ReplayEventKind{6}, kRival); },
        [](GameState& game) {
            game.game.livingPlayers.add(kEmptySeat);
            game.history.scores.recordTurn(game);
            game.game.livingPlayers.remove(kEmptySeat);
        },
    };
    for (const auto& damage : damages) {
        const auto copy = freshState();
        ASSERT_EQ(loadGame(*copy, savedGameBytes(state)), LoadResult::Loaded);
        damage(*copy);
        EXPECT_EQ(load(savedGameBytes(*copy)), LoadResult::Damaged) << &damage - damages;
    }
}

TEST_F(SavedGame, TheLocalPlayerMustBeASeat)
{
    base::Bytes bytes = savedGameBytes(state);
    const std::size_t field = base::asText(bytes).find("CNSL") + 8;
    for (const int seat : {-1, 32, 1'000'000}) {
        for (int byte = 0; byte < 4; ++byte)
            bytes[field + byte] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(seat) >> (8 * byte));
        EXPECT_EQ(load(bytes), LoadResult::Damaged) << seat;
    }
}

TEST_F(SavedGame, TheScenarioFolderMustEndWithinItsField)
{
    state.scenarioFolder = std::string(255, 'f');
    base::Bytes bytes = savedGameBytes(state);
    const auto loaded = freshState();
    ASSERT_EQ(loadGame(*loaded, bytes), LoadResult::Loaded);
    EXPECT_EQ(loaded->scenarioFolder, state.scenarioFolder);

    bytes[base::asText(bytes).find(state.scenarioFolder) + 255] = 'f';
    EXPECT_EQ(load(bytes), LoadResult::Damaged);
}

TEST_F(SavedGame, OnlyTheFileNameDecidesTheExtensionAndRevealsTheMap)
{
    for (const std::string name : {"multi.player/game", "multi"}) {
        ASSERT_GT(saveGame(state, files, name), 0);
        const auto loaded = freshState();
        ASSERT_EQ(loadGame(*loaded, files, name + ".SAV"), LoadResult::Loaded);
        EXPECT_EQ(loaded->game.gameFlags.has(GameFlag::RevealMap), name == "multi");
    }
    EXPECT_EQ(saveGame(state, files, "multi.SAV/not a folder"), 0);
}

TEST_F(SavedGame, AKillAtAnyMomentOfSavingLeavesAFileThatLoads)
{
    constexpr int kKills = 200;
    const auto save = [&] { (void)saveGame(state, files, "Saves/Killed"); };
    ASSERT_GT(saveGame(state, files, "Saves/Killed"), 0);
    // The kills fall anywhere from before the first write to after a few whole saves.
    const int longest = 3 * test::microsecondsOf(save) + 2000;
    test::killWhileSaving(
        save,
        [&](int kill) {
            ASSERT_EQ(loadGame(*freshState(), files, "Saves/Killed.SAV"), LoadResult::Loaded) << "after kill " << kill;
        },
        kKills, longest, 7);
}

TEST_F(SavedGame, AFullDiskOrAReadOnlyFolderFailsTheSaveAndKeepsTheFormerFile)
{
    ASSERT_GT(saveGame(state, files, "Saves/Former"), 0);
    const base::Bytes former = *files.read("Saves/Former.SAV");
    endTurn(state);
    {
        const test::ScopedFullDisk disk(static_cast<long>(former.size() / 2));
        EXPECT_EQ(saveGame(state, files, "Saves/Former"), 0);
        EXPECT_EQ(saveGame(state, files, "Saves/Other"), 0);
    }
    bool readOnly = false;
    {
        const test::ScopedReadOnlyFolder folder(userFolder / "Saves");
        readOnly = folder.works();
        if (readOnly) {
            EXPECT_EQ(saveGame(state, files, "Saves/Former"), 0);
        }
    }
    EXPECT_TRUE(*files.read("Saves/Former.SAV") == former);
    EXPECT_EQ(loadGame(*freshState(), files, "Saves/Former.SAV"), LoadResult::Loaded);
    // Nor is a partial file left behind.
    std::vector<std::string> names;
    for (const auto& entry : files.list("Saves"))
        names.push_back(entry.name);
    EXPECT_THAT(names, testing::ElementsAre("Former.SAV"));
    if (!readOnly)
        GTEST_SKIP() << "no folder here refuses this process's writes";
}

TEST_F(SavedGame, AutosavesKeepTheFirstTurnAndTheLastFive)
{
    state.game.preferences.set(Preference::Autosave);
    for (state.game.turn = 0; state.game.turn <= 7; ++state.game.turn) {
        state.game.date = core::yearOfTurn(state.game.turn);
        autosave(state, files);
    }
    EXPECT_EQ(autosaves(), "3650 3700 3750 3800 3850 4000 ");
    deleteAutosaves(state, files);
    EXPECT_EQ(autosaves(), "");
}

TEST_F(SavedGame, PendingPalaceAdditionsAndTheReplaySurvive)
{
    PalaceRecord& palace = state.history.palaceRecords[kThird];
    for (const Achievement deed : {Achievement::GreatTrade, Achievement::GreatTrade, Achievement::DefendedCity})
        palace.award(deed);
    palace.build(3, 4);
    state.history.replay.addEvent(7, ReplayEventKind::WonderBuilt, kRival, kCentre, "Great Gate");

    const auto loaded = freshState();
    ASSERT_EQ(loadGame(*loaded, savedGameBytes(state)), LoadResult::Loaded);
    EXPECT_EQ(loaded->history.palaceRecords[kThird].pendingCount, 1);
    EXPECT_EQ(loaded->history.palaceRecords[kThird].stage(), 2);
    ASSERT_EQ(loaded->history.replay.turns().size(), 8U);
    EXPECT_EQ(loaded->history.replay.turns()[7].events.at(0).text, "Great Gate");

    palace.partStyle[3] = 5;
    EXPECT_EQ(load(savedGameBytes(state)), LoadResult::Damaged);
}

} // namespace
} // namespace rules
