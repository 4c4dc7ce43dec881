#pragma once

#include "app/ports/game_host.h"
#include "app/ports/game_notifier.h"
#include "app/ports/game_prompter.h"
#include "engine/engine.h"
#include "interface/context.h"
#include "interface/ports/screens.h"
#include "interface/settings/settings.h"
#include "rules/ports/stage.h"

namespace app {

/// The whole program, on whatever platform back end is current: it owns the engine, the interface, the screens and the
/// game, and plugs them into each other.
class GameShell {
public:
    /// The seed decides every game that is started, and the screens' own choices.
    GameShell(const base::PathResolver& files, std::uint32_t seed);
    GameShell(const GameShell&) = delete;
    GameShell& operator=(const GameShell&) = delete;
    ~GameShell();

    /// Opens the window and loads what every screen needs. When that fails, `whyNot` says why in one line.
    [[nodiscard]] bool start(std::string& whyNot);
    /// The title menu and one game after another, until the player leaves.
    void mainLoop();

    engine::Engine& engine() { return m_engine; }
    interface::Context& context() { return m_context; }

private:
    bool init(bool withSound);
    std::unique_ptr<rules::GameState> makeGame(core::Scenario rules);
    void onCloseRequest();

    void playGame();
    /// False when the game is over.
    bool playTurn();

    // In the order in which they need each other; they go in the reverse.
    std::uint32_t m_seed;
    interface::Settings m_settings;
    engine::Engine m_engine;
    GameHost m_host{m_context};
    GameNotifier m_notifier{m_context};
    GamePrompter m_prompter{m_context};
    /// For the empty game that there is before there is a main screen.
    rules::Stage m_silentStage;
    interface::Screens m_screens;
    std::unique_ptr<interface::MainScreen> m_mainScreen;
    interface::Context m_context;
    bool m_askingToClose = false;
};

} // namespace app
