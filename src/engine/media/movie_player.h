#pragma once

#include "engine/types.h"
#include "platform/backend.h"
#include "sound/api/sound.h"

namespace platform {
class Movie;
class SharedLibrary;
} // namespace platform

namespace engine {

/// `engine.shared<MovieState>()`.
struct MovieState {
    /// Set when a movie starts, and left set at its end. Clearing it stops the movie before its next frame.
    bool moviePlaying = false;
};

/// For a handler of keys or clicks: clears `moviePlaying`, and tells whether the input was spent on that.
bool stopMovie(Engine& engine);

/// Plays a movie straight into the window. Meanwhile only keys and the mouse reach the widgets.
class MoviePlayer {
public:
    explicit MoviePlayer(Engine& engine);
    ~MoviePlayer();

    void setWindow(platform::Backend* window) { m_window = window; }
    /// Returns when the movie has ended or has been stopped. `NotInitialised` without a window, and `Failed` for a
    /// file that cannot be opened. `soundOutput` may be null.
    Status play(std::string_view file, Point at, sound::Sound* soundOutput);

private:
    bool open(std::string_view file);
    /// Shows the frame that is due; true while others remain.
    bool playFrame();
    void queueSound(sound::Sound& output);
    void waitUntil(platform::Microseconds due);

    Engine& m_engine;
    MovieState& m_state;
    platform::Backend* m_window = nullptr;
    Point m_position;
    std::unique_ptr<platform::SharedLibrary> m_library;
    std::unique_ptr<platform::Movie> m_movie;
};

} // namespace engine
