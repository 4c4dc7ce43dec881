/*
 * Puts the parts of the program together, opens the window, and runs the title screen and the
 * games. start must succeed before mainLoop, because init creates the main screen that playGame
 * uses. Wishes to leave travel as flags in m_host: quitGame unwinds playTurn and playGame, and
 * mainLoop then asks the context whether the program is ending. The context's justLoaded tells a
 * loaded game, which resumes in mid-turn, from a new one.
 */
#include "app/game_shell.h"

#include "ai/player/computer_strategist.h"
#include "app/display.h"
#include "app/screens/plugs.h"
#include "base/scoped_value.h"
#include "interface/front_end/front_end.h"
#include "interface/front_end/game_commands.h"
#include "interface/front_end/greeting.h"
#include "interface/map/main_screen.h"
#include "interface/orders/orders.h"
#include "interface/ports/audio.h"
#include "rules/game/game_state.h"
#include "rules/game/turn.h"
#include "rules/game/victory.h"
#include "rules/unit/unit.h"

namespace app {

namespace {

constexpr std::string_view kWindowCaption = "Ardo Venn's Orvelanda III";

} // namespace

// m_host, m_notifier and m_prompter are bound to m_context before it is constructed, so their
// constructors may do no more than keep the reference.
GameShell::GameShell(const base::PathResolver& files, std::uint32_t seed)
    : m_seed(seed), m_settings(files), m_engine(files),
      m_context({.engine = m_engine,
                 .settings = m_settings,
                 .screens = m_screens,
                 .host = m_host,
                 .makeGame = [this](core::Scenario rules) { return makeGame(std::move(rules)); }},
                seed)
{}

/// The screens use the context and listen to it, so they go first.
GameShell::~GameShell()
{
    // The hook calls back into this object, so it is taken out before the parts it uses are gone.
    m_engine.messages().hooks().closeRequest = nullptr;
    m_context.leaveGame();
    m_screens = {};
    m_mainScreen.reset();
}

bool GameShell::start(std::string& whyNot)
{
    const auto fail = [&](std::string_view what) {
        // The last file that could not be read, if there is one, is added after the reason, as in
        // "the engine did not start: cannot read" and its name.
        const std::string& unreadable = m_engine.log().lastUnreadable();
        whyNot = std::string(what) + (unreadable.empty() ? "" : ": cannot read " + unreadable);
        return false;
    };
    if (m_engine.startEngine(zdraw::kLibraryName, kWindowCaption) != base::Status::Ok)
        return fail("the engine did not start");
    if (!openDisplay(m_engine, {m_settings.iniGetInt("KeepRes") != 0, m_settings.iniGetInt("Video Mode")}))
        return fail("the display does not offer the size of screen that is needed");
    if (!init(/*withSound=*/m_settings.iniGetInt("NoSound") == 0))
        return fail("the game's texts are missing");
    return true;
}

bool GameShell::init(bool withSound)
{
    if (!interface::initFrontEnd(m_context))
        return false;
    interface::readPreferences(m_context);
    // Holding Shift during the start leaves out the sound set but not the rest of the sound.
    if (withSound)
        plugSound(m_context, /*withSoundSet=*/!platform::backend().modifiers().has(platform::Modifier::Shift));

    m_mainScreen = std::make_unique<interface::MainScreen>(m_context);
    m_context.setMainScreen(m_mainScreen.get());
    m_mainScreen->initInterface();
    plugScreens(m_context);

    m_context.audio().applyAudioPreferences();
    // Set last, when the context and main screen are ready for a close request.
    m_engine.messages().hooks().closeRequest = [this] { onCloseRequest(); };
    return true;
}

std::unique_ptr<rules::GameState> GameShell::makeGame(core::Scenario rules)
{
    // A game made before init has created the main screen gets the silent stage instead.
    rules::Stage& stage = m_mainScreen ? m_mainScreen->stage() : m_silentStage;
    return std::make_unique<rules::GameState>(std::move(rules), std::make_unique<ai::ComputerStrategist>(),
                                              rules::Ports{m_prompter, m_notifier, stage, m_host});
}

/// The window's close button: a game in progress asks first, and then whatever is open gives way.
void GameShell::onCloseRequest()
{
    // A further request while the question is still open is ignored; the scoped value below clears
    // the flag on every way out.
    if (m_askingToClose)
        return;
    const base::ScopedValue asking(m_askingToClose, true);
    if (m_context.isPlaying() && !m_host.quitGame && !interface::confirmQuit(m_context))
        return;
    m_host.quitGame = true;
    m_host.backToTitle = false;
    // Modal widgets can lie on top of each other, so they are closed until none is left. The
    // qualified call runs Widget's own endModal, not an override.
    while (engine::Widget* modal = m_engine.desktop().modalWidget()) {
        modal->Widget::endModal();
        modal->hide();
    }
}

void GameShell::mainLoop()
{
    const bool quickStart = m_settings.iniGetInt("QuickStart") != 0;
    if (!quickStart)
        m_screens.media->playIntroMovie();

    interface::FrontEnd frontEnd(m_context, m_seed);
    while (!m_context.isProgramEnding()) {
        // Cleared for each round, or the wish that ended the last game would end the next one at
        // once. The loop condition reads the state before that.
        m_host.quitGame = false;
        m_host.backToTitle = false;
        m_engine.messages().pumpPaintMessages();
        // Drops input left over from the game, so that it does not act on the title screen.
        m_engine.messages().flushInput();
        if (!frontEnd.runTitleScreen(quickStart))
            break;
        playGame();
    }
    m_context.audio().stopAllMusic();
}

void GameShell::playGame()
{
    // New or loaded, the game opens on the selected unit, or else on the player's starting tile.
    const rules::World& world = m_context.game().world;
    const rules::Unit* selected = interface::selectedUnit(m_context);
    m_mainScreen->stage().centreOn(selected ? selected->pos
                                            : world.positionOf(world.startTiles[m_context.viewerSlot()]));
    // justLoaded is still set here for a loaded game; playTurn is what clears it.
    if (!m_context.justLoaded)
        interface::showDawnOfMan(m_context);
    m_context.audio().startAmbientSounds();
    m_context.audio().updateMusic();

    while (!m_host.quitGame && playTurn())
        m_engine.messages().pumpAllMessages();

    m_context.audio().stopAmbientSounds();
    m_context.audio().stopAllMusic();
    m_context.leaveGame();
}

bool GameShell::playTurn()
{
    // A loaded game was saved after its turn had begun, so the start of the turn is not run again.
    if (!m_context.justLoaded)
        rules::startHumanTurn(m_context.game());
    // Loading during the turn sets justLoaded again, and the loop then plays the new game's turn
    // without starting it afresh.
    do {
        m_context.justLoaded = false;
        // Games replaced by a load are let go here, after humanTurn has returned from them.
        m_context.releaseFormerGames();
        m_prompter.humanTurn();
    } while (m_context.justLoaded && !m_host.quitGame);
    if (m_host.quitGame)
        return false;

    rules::endTurn(m_context.game());
    return !rules::checkVictory(m_context.game());
}

} // namespace app
