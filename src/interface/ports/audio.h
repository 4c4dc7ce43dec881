#pragma once

#include "interface/ports/action_sound.h"
#include "rules/ports/sound.h"

#include <memory>
#include <string_view>

namespace interface {

/// The game's sounds and music. This base is the silent form, which serves when no sound set is loaded.
class Audio {
public:
    virtual ~Audio() = default;

    /// Sets the channels by the stored volumes and the two preference bits.
    virtual void applyAudioPreferences() {}

    // Effects.

    virtual void playSound(rules::Sound /*sound*/) {}
    /// Raised or lowered by so many cents, a hundredth of a semitone each.
    virtual void playSoundAtPitch(rules::Sound /*sound*/, int /*cents*/) {}
    virtual void playCityEventSound(rules::CityEventSound /*sound*/) {}
    /// Birds and beasts, every half minute or so.
    virtual void startAmbientSounds() {}
    virtual void stopAmbientSounds() {}

    // The sounds of the map's animations, by their files in the asset path. Null for one that cannot be opened.

    virtual std::unique_ptr<ActionSound> openActionSound(std::string_view /*file*/) { return nullptr; }
    /// One that keeps in step with an animation whose frames last so long.
    virtual std::unique_ptr<ActionSound> openAmbientSound(std::string_view /*file*/, int /*frameMilliseconds*/)
    {
        return nullptr;
    }

    // Music.

    /// Does nothing while it plays already.
    virtual void playTitleMusic() {}
    virtual void fadeOutTitleMusic(int /*milliseconds*/) {}
    virtual void startEraMusic(int /*player*/, int /*era*/, bool /*buildUp*/) {}
    /// Starts the era music, or moves it on by one part.
    virtual void updateMusic() {}
    /// Moves on when a full track has ended.
    virtual void tickMusic() {}
    virtual void stopEraMusic() {}
    virtual void stopAllMusic() {}
    /// After music has been switched on in a game.
    virtual void resumeEraMusic() {}
    /// The era music sinks to silence and plays on unheard; and comes back.
    virtual void lowerEraMusic(int /*milliseconds*/) {}
    virtual void raiseEraMusic(int /*milliseconds*/) {}
    /// Fades in the piece for a meeting of the local player with that one.
    virtual void playDiplomacyMusic(int /*partner*/) {}
    virtual void fadeOutDiplomacyMusic(int /*milliseconds*/) {}
};

} // namespace interface
