#pragma once

#include "base/random.h"
#include "rules/ports/label.h"
#include "rules/ports/sound.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {
class Scenario;
}

namespace engine {
class Engine;
}

namespace rules {
class GameState;
class Host;
class Leader;
} // namespace rules

namespace interface {

class Audio;
class Fonts;
class GameListener;
class Labels;
class MainScreen;
class Popups;
class Progress;
class Settings;
struct InterfaceArt;
struct Screens;

/// How a game came to be played.
enum class GameOrigin { New, Loaded };

/// The one way by which the interface and the screens reach each other, the engine and the game. It only names its
/// parts: include the header of each one that you call.
class Context {
public:
    /// What the program supplies. All of it outlives the context.
    struct Services {
        engine::Engine& engine;
        Settings& settings;
        Screens& screens;
        rules::Host& host;
        /// A game on these rules with nothing in it yet, plugged into the program's ports.
        std::function<std::unique_ptr<rules::GameState>(core::Scenario)> makeGame;
    };

    Context(Services services, std::uint32_t cosmeticSeed);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    engine::Engine& engine() const { return m_services.engine; }
    Settings& settings() const { return m_services.settings; }
    Screens& screens() const { return m_services.screens; }
    /// The flags by which a game is left, and the wait cursor.
    rules::Host& host() const { return m_services.host; }

    Labels& labels() const { return *m_labels; }
    Fonts& fonts() const { return *m_fonts; }
    InterfaceArt& art() const { return *m_art; }
    Popups& popups() const { return *m_popups; }
    Progress& progress() const { return *m_progress; }
    /// Silent until the sound set is loaded.
    Audio& audio() const { return *m_audio; }
    void setAudio(std::unique_ptr<Audio> audio);
    /// Made after the art and the fonts, and before any other screen.
    MainScreen& mainScreen() const { return *m_mainScreen; }
    void setMainScreen(MainScreen* screen) { m_mainScreen = screen; }

    const std::string& label(rules::Label label) const;
    void playSound(rules::Sound sound) const;
    /// The generator of the screens' own choices. Nothing that is saved may depend on it.
    base::Rand& rand() { return m_rand; }

    // The game. A new or loaded game is another object: ask for it each time, and keep ids rather than pointers.

    /// There always is one. At the title it has no world and no players, and perhaps no rules.
    rules::GameState& game() const { return *m_game; }
    /// Whether the game has a world, players and a local player. It has from its set-up on.
    bool hasLocalPlayer() const;
    /// The local player, of whom there must be one.
    rules::Leader& viewer() const;
    int viewerSlot() const;
    /// True from `enterGame` until the game is left. Whatever ticks or takes input for the map rests otherwise.
    bool isPlaying() const { return m_playing; }
    /// The player is leaving the program: nothing more is to be asked or shown.
    bool isProgramEnding() const;

    std::unique_ptr<rules::GameState> makeGame(core::Scenario rules) const;
    /// Leaves the present game for this one. The former stays in memory until `releaseFormerGames`, as calls into it
    /// may still be under way.
    void replaceGame(std::unique_ptr<rules::GameState> game);
    void releaseFormerGames();
    /// These three tell the listeners.
    void announceRules();
    void enterGame(GameOrigin origin);
    void leaveGame();

    /// Set by a load. The turn in progress ends at once, and the loaded one goes on without its start-of-turn work.
    bool justLoaded = false;

private:
    friend class GameListener;

    Services m_services;
    base::Rand m_rand;
    std::vector<GameListener*> m_listeners;
    std::unique_ptr<rules::GameState> m_game;
    std::vector<std::unique_ptr<rules::GameState>> m_formerGames;
    bool m_playing = false;

    std::unique_ptr<Labels> m_labels;
    std::unique_ptr<Fonts> m_fonts;
    std::unique_ptr<InterfaceArt> m_art;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<Popups> m_popups;
    std::unique_ptr<Progress> m_progress;
    MainScreen* m_mainScreen = nullptr;
};

/// Hears of the comings and goings of games for as long as it lives. Listeners are told in the order in which they
/// were made, and of a game's end in the reverse order.
class GameListener {
public:
    explicit GameListener(Context& context);
    GameListener(const GameListener&) = delete;
    GameListener& operator=(const GameListener&) = delete;
    virtual ~GameListener();

    /// The game's scenario holds other rules than before: rebuild whatever depends on them.
    virtual void onRulesChanged() {}
    /// The game is complete and is about to be shown. The Stage has been told of a new game's units already.
    virtual void onGameEntered(GameOrigin) {}
    /// The game is still there, but not for long: drop everything that refers to it.
    virtual void onGameLeft() {}

private:
    std::vector<GameListener*>& m_listeners;
};

} // namespace interface
