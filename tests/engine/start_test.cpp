/*
 * Starts and stops the engine and checks how it finds, replaces and logs files. The StartTest
 * cases call startEngine with different step lists, or stop an engine that still has live objects,
 * and read the outcome from the returned Status, the engine's state and the driver's backend. The
 * FilesTest cases put files into userFolder, reach them through the engine and compare paths or
 * bytes. The last case swaps the system's file chooser for a callback that records what it was
 * asked.
 */
#include "tests/engine/engine_test.h"

#include "engine/files/mapped_file.h"
#include "engine/files/system_file_dialog.h"

namespace engine {
namespace {

using testing::HasSubstr;
using FilesTest = EngineTest;

class StartTest : public EngineTest {
protected:
    // The driver's program waits inside the library that these tests unload.
    StartTest() { driver.stop(); }
};

TEST_F(StartTest, AMissingLibraryIsNamedAndLeavesNothingStarted)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine.startEngine("no_such_library", "Test"), Status::LibraryMissing);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("no_such_library"));
    EXPECT_FALSE(engine.isStarted());
    EXPECT_FALSE(driver.backend().isWindowOpen());
}

TEST_F(StartTest, WithoutStepsOnlyTheLibraryIsLoaded)
{
    // An empty step list is not the same as no list: the engine counts as started, but it has
    // neither a window nor a default font.
    EXPECT_EQ(engine.startEngine("zdraw.dll", "Test", {}), Status::Ok);
    EXPECT_TRUE(engine.isStarted());
    EXPECT_FALSE(driver.backend().isWindowOpen());
    EXPECT_FALSE(engine.defaultFont());
}

TEST_F(StartTest, AnUnreadableSheetStopsTheStartBeforeTheFontsAndIsNamed)
{
    // Supplied here, so that it is found before the data folder's.
    userFolder.write("zindle.pcx", "not a picture");
    testing::internal::CaptureStderr();
    // The check is listed before Fonts, so its failure must leave the default font unset.
    EXPECT_EQ(engine.startEngine("zdraw.dll", "Test", {StartStep::CheckListPictures, StartStep::Fonts}),
              Status::BadArgument);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("zindle.pcx"));
    EXPECT_FALSE(engine.defaultFont());
}

TEST_F(StartTest, ObjectsThatOutliveTheStopAreEmptyAndHarmless)
{
    const Sprite sprite = block({4, 4}, 1);
    Probe widget(engine);
    widget.open({0, 0, 50, 50});
    widget.showHint("hint", {0, 0, 50, 50});
    EngineTimer timer(engine);
    // The timer is still running and the hint was just requested when the engine stops, so the
    // stop meets live objects of several kinds. Their destructors also run after it.
    timer.startRepeating(10, [] {});

    engine.stopEngine();
    // A second stop must do nothing.
    engine.stopEngine();
    EXPECT_FALSE(sprite);
    EXPECT_FALSE(sprite.palette());
    EXPECT_EQ(sprite.draw(widget.canvas(), {}), Status::NotInitialised);
    widget.redraw();
}

TEST_F(FilesTest, AScenarioFolderIsSearchedFirstAndCannotBeLeft)
{
    const std::string plain = userFolder.write("Art/a.txt", "plain");
    const std::string other = userFolder.write("Art/b.txt", "other");
    const std::string replaced = userFolder.write("Mods/One/art/A.TXT", "replaced");
    // This file exists one level above the scenario folder, so the lookup of ..\secret.txt below
    // fails because it climbs out, not because nothing is there.
    userFolder.write("Mods/secret.txt", "");
    AssetPath& assets = engine.assets();

    // The folder may be relative with backslashes or a full path, and both must give the same
    // results. Art\a.txt matches art/A.TXT whatever the case, b.txt falls back to the user folder,
    // and a full path bypasses the replacement.
    for (const std::string& folder : {std::string("mods\\one\\"), userFolder / "Mods/One"}) {
        assets.setModFolder(folder);
        EXPECT_EQ(assets.findAssetFile(".\\Art\\a.txt"), replaced);
        EXPECT_EQ(assets.findAssetFile("Art\\b.txt"), other);
        EXPECT_EQ(assets.findAssetFile(plain), plain);
        EXPECT_EQ(assets.findAssetFile("..\\secret.txt"), std::nullopt);
    }
    assets.setModFolder("");
    EXPECT_EQ(assets.findAssetFile("Art\\a.txt"), plain);
}

TEST_F(FilesTest, ANameFromAGameTextFindsItsFile)
{
    // The name on disk holds the accented letter as the two UTF-8 bytes C3 A9, while the lookup
    // passes the single byte E9 of the Western code page.
    const std::string path = userFolder.write("caf\xC3\xA9.pcx", "");
    EXPECT_EQ(engine.assets().findAssetFile("caf\xE9.pcx"), path);
}

TEST_F(FilesTest, ACreatedFileReplacesTheOldOneOnlyWhenClosed)
{
    userFolder.write("game.sav", "old game");
    MappedFile file(engine.assets());
    const std::span<std::uint8_t> view = file.create("game.sav", 3);
    ASSERT_EQ(view.size(), 3U);
    // Just the middle byte is written; the other two must read back as zero.
    view[1] = 'x';
    EXPECT_EQ(userFolder.read("game.sav"), "old game");

    EXPECT_TRUE(file.close());
    // The explicit length 3 is needed because the text starts with a zero byte, which would
    // otherwise end it at once.
    EXPECT_EQ(base::asText(file.open("GAME.SAV")), std::string_view("\0x\0", 3));
    EXPECT_TRUE(file.open("none.sav").empty());
    EXPECT_TRUE(file.create("empty.sav", 0).empty());

    // game.sav is a file and cannot serve as a folder, so nothing can be created below it. The
    // failure is reported by close.
    file.create("game.sav/inside.sav", 1);
    EXPECT_FALSE(file.close());
}

TEST_F(FilesTest, TheLogTakesLinesWhileEnabledAndNamesWhatIsMissingOnce)
{
    engine.log().logLine("first", "second", 1, 2, 3);
    // A line logged while disabled is dropped, not kept for later.
    engine.log().enableLog(false);
    engine.log().logLine("unseen");
    engine.log().enableLog(true);
    engine.log().logLine("first", "", 1, 2, 3);
    EXPECT_EQ(userFolder.read("logfile.txt"), "first second 1 2 3\nfirst 1 2 3\n");

    // Naming the log file again starts it afresh, so the lines checked above are gone from the
    // next comparison.
    engine.log().setLogFile("logfile.txt");
    userFolder.write("script.txt", "#A\n");
    Canvas canvas(engine);
    canvas.loadPcx("Art\\gone");
    // The repeated load adds no second line to the log.
    canvas.loadPcx("Art\\gone");
    engine.texts().openTextSection("script", "B");
    EXPECT_EQ(userFolder.read("logfile.txt"),
              "Cannot read Art\\gone.pcx (status 6)\nCannot read section B of script.txt (status 1)\n");
}

TEST_F(FilesTest, TheSystemDialogAsksAsItWasToldAndRemembersTheChoice)
{
    platform::FileRequest asked;
    driver.backend().setFileChooser([&](const platform::FileRequest& request) {
        asked = request;
        return "/saves/rome.sav";
    });
    SystemFileDialog dialog;
    dialog.addFilter("*.sav", "Saved games");
    // The refused filter must leave no trace: the request below still carries one filter.
    EXPECT_EQ(dialog.addFilter("*.x", std::string(240, 'x')), Status::OutOfMemory);
    dialog.setDefaultExtension("sav");
    // Four characters are refused and the earlier "sav" stays in force.
    EXPECT_EQ(dialog.setDefaultExtension("save"), Status::BadArgument);
    dialog.setFileName("first");

    EXPECT_EQ(dialog.showSave(), "/saves/rome.sav");
    EXPECT_TRUE(asked.forSaving);
    EXPECT_EQ(asked.startPath, "first");
    EXPECT_EQ(asked.defaultExtension, "sav");
    EXPECT_EQ(asked.filters.size(), 1U);
    EXPECT_EQ(dialog.fileName(), "rome.sav");

    dialog.showOpen();
    EXPECT_FALSE(asked.forSaving);
    // The full path chosen before is the next starting point, although fileName returns just its
    // last part.
    EXPECT_EQ(asked.startPath, "/saves/rome.sav");
}

} // namespace
} // namespace engine
