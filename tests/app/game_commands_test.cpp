/*
 * Drives the running program by key presses and popup answers through saving, loading, quitting,
 * retiring and setting preferences, then checks the game, the settings and the files. The helpers
 * saveAs and load only fill in the file chooser; the test itself answers the popup that follows,
 * such as LOADGAME, and waits for the player's turn before going on. Calls straight into the
 * interface are passed through call.
 */
#include "interface/front_end/game_commands.h"

#include "engine/popups/popup.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/orders/orders.h"
#include "rules/game/saved_game.h"
#include "rules/player/leader.h"
#include "rules/unit/unit.h"
#include "tests/app/support/program_rig.h"
#include "tests/support/failing_disk.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using engine::Key;
using engine::withControl;
using rules::Preference;
using testing::HasSubstr;

class GameCommands : public testing::Test, public test::ProgramRig {
protected:
    // Returns once the name is entered. If the file exists already, FILEWIN_SAVEEXISTS comes up
    // next and is left to the caller.
    void saveAs(std::string_view name)
    {
        driver.press(withControl(Key::S));
        enterFileName(name);
    }

    void load(std::string_view name)
    {
        driver.press(withControl(Key::L));
        enterFileName(name);
    }

    void playTurn()
    {
        // Read before the turn ends, since game() shows the new number afterwards. A failed ASSERT
        // below leaves only this helper, so the calling test would run on.
        const int turn = game().game.turn;
        call([&] { interface::ordersOf(context()).turn.endTurn(); });
        dismissUntilPlayersTurn();
        ASSERT_EQ(game().game.turn, turn + 1);
    }

    std::string latestSave() { return context().settings().iniGetPrefString(interface::kLatestSaveKey); }
    bool ends()
    {
        return driver.waitUntil([&] { return driver.isFinished(); });
    }
};

TEST_F(GameCommands, ALoadedGameGoesOnInTheMiddleOfItsTurn)
{
    startEarlyGame();
    playTurn();
    const int resting = interface::selectedUnit(context())->id;
    driver.press(Key::Space);
    dismissUntilPlayersTurn();
    game().game.ruleOptions = rules::RuleOption::ConquestVictory;
    saveAs("St. Helena.SAV");
    // The typed .SAV is dropped but the dot in St. Helena stays, so the name is not cut at its
    // first dot.
    EXPECT_EQ(latestSave(), userFolder / "Saves/St. Helena");
    playTurn();

    // The chooser opens on the latest save, so Enter alone loads it. That save is from turn 1 and
    // the game has since reached turn 2, which makes the step back visible.
    driver.press(withControl(Key::L));
    driver.waitFor("FILE_CHOOSER");
    driver.press(Key::Enter);
    EXPECT_THAT(test::textOf(waitForPopup("LOADGAME")), HasSubstr(player().leaderName().text));
    dismissUntilPlayersTurn();
    EXPECT_EQ(game().game.turn, 1);
    EXPECT_FALSE(game().units.objectAt(resting)->awaitsOrders()) << "the turn must not begin anew";
    EXPECT_EQ(game().game.ruleOptions, rules::RuleOption::ConquestVictory);
    playTurn();
}

TEST_F(GameCommands, AGameLoadedFromTheTitleKeepsTheRulesItWasSavedWith)
{
    startEarlyGame();
    game().game.ruleOptions = rules::RuleOption::ConquestVictory;
    saveAs("Own Rules");
    call([&] { interface::quitToTitle(context()); });
    answer("REALLYQUIT", 1);

    chooseFromTitle(interface::TitleChoice::LoadGame);
    enterFileName("Own Rules");
    answer("LOADGAME");
    dismissUntilPlayersTurn();
    EXPECT_EQ(context().settings().record.ruleBits, rules::kDefaultRuleOptions);
    EXPECT_EQ(game().game.ruleOptions, rules::RuleOption::ConquestVictory) << "not the new game's choices";
}

TEST_F(GameCommands, AGameLoadedFromTheTitleOpensOnItsStartTileWhenNoUnitIsSelected)
{
    startLateGame();
    const rules::World& world = game().world;
    const core::TilePos start = world.positionOf(world.startTiles[context().viewerSlot()]);
    // Half the map's width away, wrapped at the edge: with a width of 100, x = 70 gives 120 % 100
    // = 20.
    const core::TilePos away{(start.x + world.width / 2) % world.width, start.y};
    call([&] {
        // A selected unit would decide where the view opens, so the selection is emptied and the
        // player's units are all fortified before saving.
        interface::ordersOf(context()).selection.selectUnit(nullptr);
        for (rules::Unit& unit : game().units) {
            if (unit.owner == context().viewerSlot())
                unit.setOrder(rules::UnitOrder::Fortified);
        }
        context().mainScreen().view().centreOn(away, interface::Centring::Force);
    });
    saveAs("Away.SAV");
    call([&] { interface::confirmRetire(context()); });
    answer("REALLYRETIRE", 1);
    answer("END_GAME_LOSS");
    escapeToTitle();
    chooseFromTitle(interface::TitleChoice::LoadGame);
    enterFileName("Away");
    answer("LOADGAME");
    dismissUntilPlayersTurn();
    ASSERT_EQ(interface::selectedUnit(context()), nullptr);
    EXPECT_EQ(game().history.view.viewCentre, start) << "the saved view is not where the game opens";
}

TEST_F(GameCommands, TheChoosersArrowsPickAFileWhoseNameTypingReplaces)
{
    startEarlyGame();
    saveAs("Alpha");
    saveAs("Beta");
    driver.press(withControl(Key::L));
    driver.waitFor("FILE_CHOOSER");
    // Beta, saved last, is preselected, and Up moves to Alpha. Loading a file also makes it the
    // latest save.
    driver.press(Key::Up);
    driver.press(Key::Enter);
    answer("LOADGAME");
    dismissUntilPlayersTurn();
    EXPECT_EQ(latestSave(), userFolder / "Saves/Alpha");

    driver.press(withControl(Key::S));
    driver.waitFor("FILE_CHOOSER");
    driver.press(Key::Down);
    driver.type("Gamma");
    driver.press(Key::Enter);
    EXPECT_EQ(latestSave(), userFolder / "Saves/Gamma");
}

TEST_F(GameCommands, AFailedLoadLeavesTheGameRunning)
{
    startEarlyGame();
    saveAs("Good");
    const std::string good = userFolder.read("Saves/Good.SAV");
    // In turn: a file that is no save, a bare header that counts as old, and a good save cut in
    // half. The header needs its length of 10 spelled out, because a string built from the literal
    // alone would end at the zero byte after four characters.
    const std::pair<std::string, std::string_view> files[] = {
        {"something else", "LOADNOT"},
        {std::string("ORV3\0\x1a\x0d\0\0\0", 10), "LOADOLD"},
        {good.substr(0, good.size() / 2), "LOADERROR"},
    };
    const rules::GameState* running = &game();
    for (const auto& [contents, popup] : files) {
        userFolder.write("Saves/Bad.SAV", contents);
        load("Bad");
        answer(popup);
        EXPECT_EQ(&game(), running);
    }
    EXPECT_EQ(latestSave(), userFolder / "Saves/Good");
    playTurn();
}

TEST_F(GameCommands, AFailedSaveIsReported)
{
    presetSettings("WindowsFileBox=1\n");
    driver.backend().setFileChooser([&](const platform::FileRequest& request) {
        EXPECT_THAT(request.startPath, testing::EndsWith("/Saves/Trajan of the Romans, 4000 BC.SAV"));
        // The path treats a plain file as if it were a folder, so nothing can be created there and
        // the save fails.
        return userFolder.write("file", "") + "/inside.SAV";
    });
    startEarlyGame();
    driver.press(withControl(Key::S));
    driver.waitFor("SAVEFAILED");
    EXPECT_EQ(latestSave(), "");
}

TEST_F(GameCommands, ASaveToAFullDiskOrAReadOnlyFolderIsReportedAndTheFormerFileLoads)
{
    startEarlyGame();
    saveAs("Former");
    const std::string former = userFolder.read("Saves/Former.SAV");
    ASSERT_FALSE(former.empty());
    playTurn();
    const auto saveFails = [&] {
        saveAs("Former");
        answer("FILEWIN_SAVEEXISTS", 0);
        EXPECT_EQ(
            test::textOf(waitForPopup("SAVEFAILED")),
            "This file could not be written: Former.SAV  The disk may be full, or the folder protected. Try another "
            "name or place.");
        answer("SAVEFAILED");
    };
    {
        // Room for half the former save lets the write begin and then run out, the case in which a
        // file overwritten in place would be lost.
        const test::ScopedFullDisk disk(static_cast<long>(former.size() / 2));
        saveFails();
    }
    bool readOnly = false;
    {
        const test::ScopedReadOnlyFolder folder(userFolder / "Saves");
        // A process with enough rights can write in spite of the protection, so the folder is
        // asked whether it really refuses; if not, this half is left out.
        readOnly = folder.works();
        if (readOnly)
            saveFails();
    }
    EXPECT_EQ(userFolder.read("Saves/Former.SAV"), former);
    load("Former");
    answer("LOADGAME");
    dismissUntilPlayersTurn();
    EXPECT_EQ(game().game.turn, 0);
    // Skipping comes last, so that the checks for the full disk have been made by then.
    if (!readOnly)
        GTEST_SKIP() << "no folder here refuses this process's writes";
}

TEST_F(GameCommands, AutosavesBelongToOneGameAndAreNotTheLatestSave)
{
    userFolder.write("Saves/Auto/Former.SAV", "?");
    startEarlyGame();
    const auto autosaves = paths.list("Saves/Auto");
    // Starting a game removes the earlier game's file and adds one autosave. That the file left
    // over is the new one shows when it loads, which the "?" of the other would not.
    ASSERT_EQ(autosaves.size(), 1U);
    load("Auto/" + autosaves[0].name);
    answer("LOADGAME");
    EXPECT_EQ(latestSave(), "");
}

TEST_F(GameCommands, AGameOfTheComputerPlayersIsHandedToThePlayer)
{
    startLateGame();
    EXPECT_EQ(context().viewerSlot(), *game().livingNations().begin());
    EXPECT_TRUE(player().isHuman());
    EXPECT_EQ(game().game.preferences, rules::kDefaultPreferences);
    playTurn();
}

TEST_F(GameCommands, QuittingNeedsAYes)
{
    startEarlyGame();
    driver.press(Key::Escape);
    answer("REALLYQUIT", 0);
    driver.backend().requestClose();
    answer("REALLYQUIT", 0);
    playTurn();

    driver.press(Key::Escape);
    answer("REALLYQUIT", 1);
    driver.waitFor("TITLE_MENU");
    EXPECT_FALSE(driver.isFinished()) << "Escape leaves the game, not the program";
}

TEST_F(GameCommands, ClosingTheWindowEndsTheProgramFromUnderAPopup)
{
    startEarlyGame();
    call([&] { interface::showPreferences(context()); });
    driver.waitFor("PREFS");
    // The preferences are still open when the window is closed, so the yes has to end the program
    // while another popup is waiting.
    driver.backend().requestClose();
    answer("REALLYQUIT", 1);
    EXPECT_TRUE(ends());
}

TEST_F(GameCommands, RetiringEndsTheGameAndReturnsToTheTitle)
{
    startEarlyGame();
    call([&] { interface::confirmRetire(context()); });
    answer("REALLYRETIRE", 1);
    // The result is set as soon as retiring is confirmed, before the closing screens, and the next
    // game must not inherit it.
    EXPECT_EQ(game().game.result, rules::GameResult::NoVictory);
    answer("END_GAME_LOSS");
    escapeToTitle();
    chooseFromTitle(interface::TitleChoice::QuickStart);
    dismissUntilPlayersTurn();
    EXPECT_EQ(game().game.result, rules::GameResult::Undecided);
}

TEST_F(GameCommands, EachPreferenceBoxSetsItsOwnBit)
{
    // Indexed by box, each entry is the preference bit that the box sets; -1 marks box 10, which
    // sets none.
    constexpr int kBitOfBox[] = {1, 13, 10, 12, 11, 0, 4, 5, 6, 8, -1, 14, 15, 16, 17};
    // Bits 2, 3, 7 and 9, which have no box in the list above and must survive every confirmation.
    constexpr std::uint32_t kUnshownBits = 0x28C;
    startAtTitle();
    for (int box = 0; box < std::ssize(kBitOfBox); ++box) {
        chooseFromTitle(interface::TitleChoice::Preferences);
        waitForPopup("PREFS").setCheckedMask(1U << box);
        driver.press(Key::Enter);
        // Box 2 sets bit 10, so 0x28C | 0x400 = 0x68C is expected, while box 10 leaves plain
        // 0x28C. The bit of the round before must be gone again.
        const std::uint32_t expected = kUnshownBits | (kBitOfBox[box] < 0 ? 0 : 1U << kBitOfBox[box]);
        EXPECT_EQ(game().game.preferences.bits(), expected) << box;
        EXPECT_EQ(context().settings().iniGetPrefValue("Preferences", 0), expected) << box;
    }

    chooseFromTitle(interface::TitleChoice::Preferences);
    EXPECT_EQ(waitForPopup("PREFS").checkedMask(), 1U << 14);
    // The last round left box 14 alone ticked. Unticking it and leaving by Escape must not store
    // anything, as Enter would.
    waitForPopup("PREFS").setCheckedMask(0);
    driver.press(Key::Escape);
    EXPECT_TRUE(game().game.prefers(Preference::CopyCapitalGovernor));
}

} // namespace
} // namespace app
