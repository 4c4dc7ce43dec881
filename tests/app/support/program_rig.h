#pragma once

#include "app/game_shell.h"
#include "interface/front_end/title_screen.h"
#include "rules/game/game_state.h"
#include "tests/driver/driver.h"
#include "tests/support/temp_folder.h"

namespace engine {
class Popup;
}

namespace test {

/// The real program on the headless platform, with the game's data and an empty user folder. A fixture derives from it
/// and from `testing::Test`; a test begins with one of the starts, and then plays through `driver`.
/// Whatever does not come as expected throws.
class ProgramRig {
public:
    explicit ProgramRig(base::Size desktop = {1024, 768});
    ~ProgramRig();

    /// Before a start: lines for the settings file, such as "KeepRes=1\n".
    void presetSettings(std::string_view lines);

    /// Up to the title menu.
    void startAtTitle(std::uint32_t seed = 1);
    /// Up to the player's first move of a quick start.
    void startEarlyGame(std::uint32_t seed = 1);
    /// Up to the player's first move in a small world of the last era.
    void startLateGame();
    /// Up to the player's first move in that saved game.
    void startSavedGame(std::string_view bytes);

    /// Passes the screens that close a game, with Escape, until the title is back.
    void escapeToTitle();
    void chooseFromTitle(interface::TitleChoice choice);
    /// In the file chooser.
    void enterFileName(std::string_view name);

    engine::Popup& waitForPopup(std::string_view key);
    /// Waits for the popup and confirms it, with the choice of that value if one is given.
    void answer(std::string_view key, std::optional<int> choice = {});
    /// Confirms whatever comes up, until the program waits for the player's orders.
    void dismissUntilPlayersTurn();

    /// Has the program make a call from where it waits, as if a command had led to it. Returns when the call has ended
    /// or waits for input, so that any screen or popup can be opened directly.
    void call(std::function<void()> action);
    /// Whether every such call has returned.
    bool callsHaveEnded() const { return m_openCalls == 0; }

    interface::Context& context() { return m_shell->context(); }
    engine::Engine& engine() { return m_shell->engine(); }
    rules::GameState& game() { return context().game(); }
    rules::Leader& player() { return context().viewer(); }

    /// Searched before the data folder, so a test can supply or replace any file.
    TempFolder userFolder;
    base::PathResolver paths{userFolder.path(), base::PathResolver::defaultDataFolder()};
    Driver driver;

protected:
    /// Starts the program and lets it run to its first wait.
    void launch(std::uint32_t seed = 1);

private:
    std::unique_ptr<app::GameShell> m_shell;
    int m_openCalls = 0;
};

/// A popup's body, its lines joined by blanks.
std::string textOf(const engine::Popup& popup);

} // namespace test
