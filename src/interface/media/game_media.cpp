/*
 * Plays the two movies over a blacked-out main screen, switching the display to 640x480 when it
 * can and back afterwards. Waiting messages are handled before the screen goes black. The race
 * movie comes in mid-game, so it also lowers and raises the era music and has the map redrawn.
 */
#include "interface/media/game_media.h"

#include "engine/engine.h"
#include "engine/media/movie_player.h"
#include "interface/map/main_screen.h"
#include "interface/map/map_view.h"
#include "interface/media/sound_files.h"
#include "interface/ports/audio.h"
#include "interface/style/colours.h"

namespace interface {
namespace {

constexpr engine::Size kMovieDisplay{640, 480};
constexpr engine::Milliseconds kMusicRamp = 2000;

} // namespace

void GameMedia::blackOut()
{
    m_context.mainScreen().copyParentBackground(kBlack);
    m_context.mainScreen().updateAll();
}

void GameMedia::playFullScreen(std::string_view file)
{
    engine::Engine& engine = m_context.engine();
    // A refused switch is no error: the movie is centred on the screen as it is. At 640x480 it
    // starts at (0, 60), at 1024x768 at (192, 204).
    const bool switched = engine.graphics().switchResolution(kMovieDisplay) == base::Status::Ok;
    const engine::Size display = switched ? kMovieDisplay : engine.screenSize();

    engine::MoviePlayer player(engine);
    player.setWindow(&platform::backend());
    player.play(file, {(display.width - kMovieWidth) / 2, (display.height - kMovieHeight) / 2},
                soundDevice(m_context).directSound());

    if (switched)
        engine.graphics().restoreResolution();
    blackOut();
}

void GameMedia::playIntroMovie()
{
    m_context.engine().messages().pumpAllMessages();
    blackOut();
    playFullScreen(kIntroMovieFile);
    // `playRaceMovie` does not clear this flag.
    m_context.engine().shared<engine::MovieState>().moviePlaying = false;
}

void GameMedia::playRaceMovie()
{
    engine::MessagePump& messages = m_context.engine().messages();
    messages.pumpAllMessages();
    blackOut();
    m_context.audio().lowerEraMusic(kMusicRamp);
    messages.pumpAllMessages();
    playFullScreen(kRaceMovieFile);
    m_context.audio().raiseEraMusic(kMusicRamp);
    m_context.mainScreen().view().requestRedraw();
    messages.pumpAllMessages();
}

} // namespace interface
