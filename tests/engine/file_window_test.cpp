/*
 * Runs the load and save dialogs of a file window against a handful of files in the user folder.
 * The openFor functions start the dialog through the driver, so the test can go on typing and
 * clicking while it is open; path receives the result only once the dialog ends. Chooser is the
 * hosting panel and passes button and list events on to the window.
 */
#include "engine/popups/file_window.h"
#include "tests/engine/controls_test.h"

namespace engine {
namespace {

class Chooser : public Panel {
public:
    using Panel::Panel;

    void onCommand(int id) override { files.onButton(id); }
    // Replaces the note that Panel would take: a selected entry is copied to the name field, while
    // a chosen one goes straight to the window.
    void onChildListSelect(int /*value*/) override { files.nameField().setText(files.list().selectedText()); }
    void onChildListChoose(int /*value*/) override { files.onItemChosen(); }

    FileWindow files{engine()};
};

class FileWindowTest : public ControlsTest {
protected:
    FileWindowTest()
    {
        // The names mix case, a foreign extension, a subfolder and a letter of two UTF-8 bytes.
        // The folder is set below as ".\\saves", so finding it already needs case and slashes to
        // be ignored.
        for (const char* name :
             {"Saves/tyre.sav", "Saves/Akkad.SAV", "Saves/notes.txt", "Saves/old/Ur.SAV", "Saves/\xC5\x81odz.SAV"})
            userFolder.write(name, "game");
        chooser.setupInRect(Rect::at(100, 40, 340, 300), WidgetFlag::Bordered);
        chooser.redraw();
        files.create(chooser, {.list = {10, 10, 300, 200},
                               .nameField = {10, 210, 300, 232},
                               .okButton = {200, 245, 240, 270},
                               .cancelButton = {250, 245, 290, 270},
                               .defaultIcons = true});
        files.addExtension(".SAV");
        files.setFolder(".\\saves");
    }

    void openForSave()
    {
        driver.run([this] { path = files.openForSave(); });
    }
    void openForLoad()
    {
        driver.run([this] { path = files.openForLoad(); });
    }

    void enter(std::string_view name)
    {
        files.nameField().setText(name);
        driver.press(Key::Enter);
    }

    Events entries()
    {
        Events names;
        for (const TextListItem& item : files.list().model().items)
            names.push_back(item.text);
        return names;
    }

    void clickTwice(int row) { driver.doubleClick(files.list().localToScreen(files.list().rowRect(row).centre())); }

    Chooser chooser{engine};
    // Refers into chooser, which must therefore be declared first.
    FileWindow& files = chooser.files;
    std::optional<std::string> path;
};

TEST_F(FileWindowTest, FoldersComeBeforeTheFilteredFilesAndCanBeEnteredAndLeft)
{
    openForLoad();
    // notes.txt is filtered out. The last name shows "?" for its first letter but is not sorted by
    // it, as "?" would come before "A".
    EXPECT_EQ(entries(), (Events{"..", "old", "Akkad.SAV", "tyre.sav", "?odz.SAV"}));
    screenshot("file_window");
    clickTwice(1);
    EXPECT_EQ(entries(), (Events{"..", "Ur.SAV"}));
    enter("../..");
    EXPECT_THAT(entries(), testing::IsSupersetOf({"Saves", "Text"}));
    enter("..");
    // Searching backwards from position 0 can match only there, so this asks whether the user
    // folder lies below the current one.
    EXPECT_EQ(userFolder.path().rfind(files.currentFolder() + '/', 0), 0U);
    enter("/");
    EXPECT_THAT(entries(), testing::Not(testing::Contains("..")));

    driver.click(files.cancelButton());
    EXPECT_TRUE(driver.isFinished());
    EXPECT_EQ(path, std::nullopt);
    EXPECT_FALSE(chooser.isShown());
}

TEST_F(FileWindowTest, LoadingFindsFilesWithoutExtensionOrCaseAndReportsMissingOnes)
{
    openForLoad();
    enter("Babel");
    driver.waitFor("FILEWIN_LOAD");
    EXPECT_EQ(engine.substitutions().textSlot(0).text, "Babel.SAV");
    driver.press(Key::Enter);
    // Spaces are trimmed, the extension is added and case is ignored, yet the path has the
    // spelling on disk.
    enter(" TYRE ");
    EXPECT_EQ(path, userFolder / "Saves/tyre.sav");

    openForLoad();
    // Row 4 is the entry shown as "?odz.SAV"; the path must still carry the real letter.
    clickTwice(4);
    EXPECT_EQ(path, userFolder / "Saves/\xC5\x81odz.SAV");

    openForLoad();
    enter("old");
    enter("ur");
    openForLoad();
    EXPECT_EQ(entries(), (Events{"..", "Ur.SAV"}));
    driver.press(Key::Escape);
}

TEST_F(FileWindowTest, SavingRefusesBadNamesAndAsksBeforeItOverwrites)
{
    openForSave();
    for (const char* name : {"", "a;b", "nowhere/game"}) {
        enter(name);
        driver.waitFor("FILEWIN_ILLEGALCHAR");
        driver.press(Key::Enter);
    }
    enter("akkad");
    driver.waitFor("FILEWIN_SAVEEXISTS");
    screenshot("file_exists");
    driver.press(Key::Escape);
    EXPECT_FALSE(driver.isFinished());
    // Escape turned down only the question. The first Enter submits the same name and asks again,
    // the second agrees.
    driver.press(Key::Enter);
    driver.press(Key::Enter);
    EXPECT_EQ(path, userFolder / "Saves/Akkad.SAV");

    openForSave();
    enter("old\\Nineveh");
    EXPECT_EQ(path, userFolder / "Saves/old/Nineveh.SAV");
}

TEST_F(FileWindowTest, ThePresetNameIsCompletedSelectedOrDropped)
{
    // In turn: no such file, so the extension is added; an existing file, shown as spelt on disk;
    // an extension outside the filter, so the name is dropped and the first entry shows.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Saves\\Babel", "Babel.SAV"}, {"Saves/TYRE", "tyre.sav"}, {"Saves/notes.txt", ".."}};
    for (const auto& [preset, shown] : cases) {
        files.setPath(preset);
        openForSave();
        EXPECT_EQ(files.nameField().text(), shown);
        driver.press(Key::Escape);
    }
}

TEST_F(FileWindowTest, FiltersAreLimitedAndAFullModalStackChoosesNothing)
{
    EXPECT_EQ(files.addExtension(".long"), Status::BadArgument);
    // The fixture has already added ".SAV", so these three fill the last of four places.
    for (const char* extension : {".a", ".b", ".c"})
        EXPECT_EQ(files.addExtension(extension), Status::Ok);
    EXPECT_EQ(files.addExtension(".d"), Status::Failed);

    for (std::size_t depth = 0; depth < Desktop::kDeepestModal; ++depth)
        panel.runModal(ModalMode::EnterOnly);
    files.setPath("Saves/tyre.sav");
    // Called without the driver, because it returns at once when no modal level is left.
    EXPECT_EQ(files.openForSave(), std::nullopt);
}

} // namespace
} // namespace engine
