#pragma once

#include "interface/media/audio_prefs_screen.h"
#include "interface/ports/screens.h"

namespace interface {

/// The two movies, and the window of the volumes.
class GameMedia final : public MediaScreens {
public:
    explicit GameMedia(Context& context) : m_context(context), m_preferences(context) {}

    void playIntroMovie() override;
    /// One that runs to its end leaves the map to swallow the next key or click.
    void playRaceMovie() override;
    void showAudioPreferences() override { m_preferences.open(); }

private:
    void blackOut();
    void playFullScreen(std::string_view file);

    Context& m_context;
    AudioPrefsScreen m_preferences;
};

} // namespace interface
