/*
 * Plays a movie from start to finish within one call, showing frames by the window's clock and
 * feeding sound ahead of them. `play` does not return until the frames run out or the shared
 * `moviePlaying` flag is cleared. Input is pumped while it waits, which gives handlers the chance
 * to call `stopMovie`.
 */
#include "engine/media/movie_player.h"

#include "engine/engine.h"
#include "platform/movies/movie.h"
#include "platform/process.h"

namespace engine {
namespace {

using platform::Microseconds;

/// How far the sound is decoded ahead of the picture.
constexpr Microseconds kSoundLead = platform::kSecond / 2;
/// A machine that is further behind than this decodes frames without showing them, to stay with the sound.
constexpr Microseconds kToleratedLag = 100 * platform::kMillisecond;

} // namespace

bool stopMovie(Engine& engine)
{
    // Only clears the flag and returns its former value; the loop in `play` ends when it next
    // tests it.
    return std::exchange(engine.shared<MovieState>().moviePlaying, false);
}

MoviePlayer::MoviePlayer(Engine& engine) : m_engine(engine), m_state(engine.shared<MovieState>()) {}

MoviePlayer::~MoviePlayer() = default;

bool MoviePlayer::open(std::string_view file)
{
    // The old movie must go before the library is replaced below, because it was made by code from
    // that library.
    m_movie.reset();
    if (const std::optional<std::string> path = m_engine.assets().findAssetFile(file)) {
        m_library = std::make_unique<platform::SharedLibrary>(platform::kMovieLibraryName);
        if (!m_library->isLoaded())
            platform::debugLine(m_library->error());
        else if (auto* const openMovie = m_library->find<platform::OpenMovie>(platform::kOpenMovieName))
            m_movie.reset(openMovie(path->c_str()));
    }
    // A missing file, a library that does not load and a movie that does not open all end in this
    // one report.
    if (!m_movie)
        m_engine.log().reportUnreadable(std::string(file), Status::Failed);
    return m_movie != nullptr;
}

Status MoviePlayer::play(std::string_view file, Point at, sound::Sound* soundOutput)
{
    if (!m_window)
        return Status::NotInitialised;
    if (!open(file))
        return Status::Failed;
    m_position = at;
    m_state.moviePlaying = true;
    m_window->setCursorVisible(false);

    // When the sound cannot start, the movie plays on without it.
    const bool withSound = soundOutput && soundOutput->start({m_movie->soundRate(), 2}) == Status::Ok;
    const Microseconds start = m_window->now();
    for (bool framesRemain = true; framesRemain && m_state.moviePlaying;) {
        if (withSound)
            queueSound(*soundOutput);
        // Counted from the start and not from the previous frame, so small delays do not add up.
        const Microseconds due = start + m_movie->frameTime();
        waitUntil(due);
        // The wait may have handled a stop, hence the second test. A frame due at 2.00 s is shown
        // at 2.05 s but only decoded at 2.15 s.
        if (m_state.moviePlaying)
            framesRemain = m_window->now() > due + kToleratedLag ? m_movie->nextFrame() : playFrame();
    }

    if (withSound)
        soundOutput->stop();
    m_window->setCursorVisible(true);
    return Status::Ok;
}

void MoviePlayer::queueSound(sound::Sound& output)
{
    // Asks for sound up to half a second past the current frame: at 3.0 s, up to 3.5 s.
    const base::Bytes samples = m_movie->readSound(m_movie->frameTime() + kSoundLead);
    if (!samples.empty())
        output.submit(samples);
}

/// Takes input at least once, so that a movie which is behind can still be stopped.
void MoviePlayer::waitUntil(Microseconds due)
{
    while (true) {
        m_engine.messages().pumpKeyMessages();
        m_engine.messages().pumpMouseMessages();
        if (!m_state.moviePlaying || m_window->now() >= due)
            return;
        // An event can end the wait early, so the loop takes the input and looks at the clock
        // again.
        m_window->waitForEvent(due);
    }
}

bool MoviePlayer::playFrame()
{
    // Shown before `nextFrame`, which moves the movie on to another picture.
    m_window->present(m_movie->picture(), Rect::at(m_position, m_movie->size()));
    return m_movie->nextFrame();
}

} // namespace engine
