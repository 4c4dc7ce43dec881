/*
 * Runs the game's shell under a driver that plays the part of the user, and gives tests short ways
 * into a game. launch() builds the shell and hands its main loop to the driver; the start
 * functions build on it and go through the title menu and the opening windows until the player's
 * turn. Work on the game's own objects is posted with call() and runs inside the message loop. The
 * driver has to stop and let go of the engine before the shell is destroyed.
 */
#include "tests/app/support/program_rig.h"

#include "base/files.h"
#include "engine/popups/popup.h"
#include "interface/orders/orders.h"

#include <cstdlib>

namespace test {

namespace {

using engine::Key;

/// A program that keeps opening windows for longer than this is stuck.
constexpr int kMostDismissals = 200;
constexpr int kMostClosingScreens = 20;

} // namespace

ProgramRig::ProgramRig(base::Size desktop) : driver(desktop)
{
    // Sounds are loaded and played as ever, but into no device.
    setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/1);
}

ProgramRig::~ProgramRig()
{
    driver.stop();
    driver.watch(nullptr);
}

// Replaces the whole settings file, so a second call drops the lines of the first. Call it before
// launch().
void ProgramRig::presetSettings(std::string_view lines)
{
    userFolder.write(interface::kSettingsFile, "[Orvelanda III]\n" + std::string(lines));
}

void ProgramRig::launch(std::uint32_t seed)
{
    // One that runs already is unwound while its shell is still there.
    driver.stop();
    driver.watch(nullptr);
    // Emptied first, as the assignment below would otherwise build the new shell while the old one
    // still exists.
    m_shell.reset();
    m_shell = std::make_unique<app::GameShell>(paths, seed);
    if (std::string whyNot; !m_shell->start(whyNot))
        throw std::runtime_error(whyNot);
    driver.watch(&engine());
    // In a corner, the pointer would scroll the map.
    driver.backend().movePointer(base::Rect::at({}, engine().screenSize()).centre());
    driver.run([this] { m_shell->mainLoop(); });
}

void ProgramRig::startAtTitle(std::uint32_t seed)
{
    launch(seed);
    // Something else may be in front at first, and Escape skips it.
    if (!driver.find("TITLE"))
        driver.press(Key::Escape);
    driver.waitFor("TITLE_MENU");
}

void ProgramRig::startEarlyGame(std::uint32_t seed)
{
    startAtTitle(seed);
    chooseFromTitle(interface::TitleChoice::QuickStart);
    dismissUntilPlayersTurn();
}

void ProgramRig::startLateGame()
{
    startSavedGame(base::asText(base::readFile(ORV_LATE_GAME).value()));
}

void ProgramRig::startSavedGame(std::string_view bytes)
{
    userFolder.write("Saves/Late.SAV", bytes);
    startAtTitle();
    chooseFromTitle(interface::TitleChoice::LoadGame);
    enterFileName("Late");
    answer("LOADGAME");
    dismissUntilPlayersTurn();
}

void ProgramRig::escapeToTitle()
{
    // Gives up quietly after twenty screens, so a caller that needs the title has to check for it.
    for (int screen = 0; screen < kMostClosingScreens && !driver.find("TITLE"); ++screen) {
        driver.pass(1000);
        driver.press(Key::Escape);
    }
}

void ProgramRig::chooseFromTitle(interface::TitleChoice choice)
{
    const auto& menu = dynamic_cast<engine::ListView&>(driver.waitFor("TITLE_MENU"));
    // The choice's number is used as the row, so the enumeration must keep the order of the menu.
    driver.click(menu.localToScreen(menu.rowRect(static_cast<int>(choice)).centre()));
}

void ProgramRig::enterFileName(std::string_view name)
{
    driver.waitFor("FILE_CHOOSER");
    driver.type(name);
    driver.press(Key::Enter);
}

engine::Popup& ProgramRig::waitForPopup(std::string_view key)
{
    // Throws if the window of this name is not a popup.
    return dynamic_cast<engine::Popup&>(driver.waitFor(key));
}

void ProgramRig::answer(std::string_view key, std::optional<int> choice)
{
    engine::Popup& popup = waitForPopup(key);
    // Selects by the entry's id and not by its row. Without a choice, Enter takes whatever is
    // preselected.
    if (choice)
        popup.list().model().selectById(*choice);
    driver.press(Key::Enter);
}

void ProgramRig::dismissUntilPlayersTurn()
{
    const auto modal = [this] { return engine().desktop().modalWidget(); };
    const auto isPlayersTurn = [this] { return interface::ordersOf(context()).turn.isListening(); };
    for (int round = 0; round < kMostDismissals; ++round) {
        if (!driver.waitUntil([&] { return modal() || isPlayersTurn(); }, 20 * Driver::kPatience))
            break;
        // The turn counts only once no window is open, even if it is listening already.
        if (!modal())
            return;
        // A popup's first choice may open a screen, which Escape then closes.
        driver.press(dynamic_cast<engine::Popup*>(modal()) ? Key::Enter : Key::Escape);
    }
    throw std::runtime_error("the player's turn does not come" + (modal() ? "; open: " + modal()->name() : ""));
}

void ProgramRig::call(std::function<void()> action)
{
    // A key that means nothing to the game carries the call into its message loop.
    auto& hook = engine().messages().hooks().afterInputHook;
    // The former hook is put back before the action runs, because an action that opens a popup
    // keeps handling input and would otherwise be started again by the next key.
    hook = [this, &hook, action = std::move(action), former = hook] {
        hook = former;
        action();
        --m_openCalls;
    };
    // Counts the actions that have not returned. One that waits in a popup keeps the count up
    // until the popup is answered.
    ++m_openCalls;
    driver.backend().keyUp(Key::ScrollLock);
    driver.settle();
}

// Joins the lines with single blanks, so a phrase can be found even where the popup wraps it.
std::string textOf(const engine::Popup& popup)
{
    std::string text;
    for (const engine::TextItem& line : popup.bodyText())
        text += (text.empty() ? "" : " ") + line.text;
    return text;
}

} // namespace test
