/*
 * Owns the current game and the interface's shared parts, and tells registered listeners when
 * rules change and when a game is entered or left. `m_playing` pairs the last two: entering sets
 * it, and leaving does nothing unless it is set.
 */
#include "interface/context.h"

#include "engine/engine.h"
#include "interface/popups/popups.h"
#include "interface/ports/audio.h"
#include "interface/style/fonts.h"
#include "interface/style/interface_art.h"
#include "interface/style/labels.h"
#include "interface/style/progress.h"
#include "rules/game/game_state.h"

namespace interface {

// The game is made through `m_services`, so that member must stay declared before `m_game`. The
// popups and the progress bar receive a context that is still being built.
Context::Context(Services services, std::uint32_t cosmeticSeed)
    : m_services(std::move(services)), m_rand(cosmeticSeed), m_game(makeGame(core::Scenario(engine().paths()))),
      m_labels(std::make_unique<Labels>(engine())), m_fonts(std::make_unique<Fonts>()),
      m_art(std::make_unique<InterfaceArt>(engine())), m_audio(std::make_unique<Audio>()),
      m_popups(std::make_unique<Popups>(*this)), m_progress(std::make_unique<Progress>(*this))
{}

Context::~Context() = default;

void Context::setAudio(std::unique_ptr<Audio> audio)
{
    m_audio = std::move(audio);
}

const std::string& Context::label(rules::Label label) const
{
    return labels()[label];
}

void Context::playSound(rules::Sound sound) const
{
    m_audio->playSound(sound);
}

bool Context::hasLocalPlayer() const
{
    return m_game->localPlayer.has_value();
}

rules::Leader& Context::viewer() const
{
    return m_game->leader(viewerSlot());
}

int Context::viewerSlot() const
{
    // Needs a local player; ask `hasLocalPlayer` first where there may be none.
    return m_game->localPlayer.value();
}

bool Context::isProgramEnding() const
{
    // Quitting to the title sets both flags and does not count.
    return host().quitGame && !host().backToTitle;
}

std::unique_ptr<rules::GameState> Context::makeGame(core::Scenario rules) const
{
    return m_services.makeGame(std::move(rules));
}

void Context::replaceGame(std::unique_ptr<rules::GameState> game)
{
    // Comes before the exchange, so that listeners still find the old game in `game()` while they
    // let go of it.
    leaveGame();
    m_formerGames.push_back(std::exchange(m_game, std::move(game)));
}

void Context::releaseFormerGames()
{
    m_formerGames.clear();
}

void Context::announceRules()
{
    const Progress::Scope bar(progress(), core::ScenarioHooks::kRebuildSteps);
    m_art->loadRulesArt(m_game->scenario);
    progress().advanceProgress(1);
    // Walks a copy, so a listener that registers during a call does not upset the loop; it is
    // first told next time.
    for (GameListener* listener : std::vector(m_listeners))
        listener->onRulesChanged();
    progress().advanceProgress(core::ScenarioHooks::kRebuildSteps - 1);
}

void Context::enterGame(GameOrigin origin)
{
    for (GameListener* listener : std::vector(m_listeners))
        listener->onGameEntered(origin);
    // Set last: during `onGameEntered`, `isPlaying` is still false.
    m_playing = true;
}

void Context::leaveGame()
{
    // Cleared before anyone is told, so a second or nested call returns at once.
    if (!std::exchange(m_playing, false))
        return;
    for (GameListener* listener : std::vector(m_listeners.rbegin(), m_listeners.rend()))
        listener->onGameLeft();
}

// Keeps a reference to the context's own list, so the context must outlive the listener.
GameListener::GameListener(Context& context) : m_listeners(context.m_listeners)
{
    m_listeners.push_back(this);
}

GameListener::~GameListener()
{
    std::erase(m_listeners, this);
}

} // namespace interface
