#pragma once

#include "engine/media/sound_object.h"

#include <optional>

namespace engine {

/// A WAV or MP3 file: an effect, or a piece of music.
///
///     bell.open("Sounds\\Ring2.wav");
///     device.addToChannel(kEffects, bell);
///     bell.play();
class FileSound : public SoundObject {
public:
    explicit FileSound(Engine& engine) : SoundObject(engine, sound::SoundType::File) {}

    /// `setNameAndSettings`, then `load` unless it is streamed.
    Status open(std::string_view name, PlayFlags settings = {});
    /// `BadSoundArgument`, and no change, for a streamed sound that is to be cached or one-shot.
    Status setNameAndSettings(std::string_view name, PlayFlags settings);
    /// `AlreadyLoaded` leaves it ready to play.
    Status load();
    Status prepareStream();
    Status reload() override;

    /// Adds to the settings.
    void setPlayFlags(PlayFlags flags);
    PlayFlags playFlags() const override;

    /// A one-shot sound can be played again while it is still heard.
    Status play() override;
    bool isPlaying() const override;
    /// As of its last loading.
    Milliseconds length() const { return m_length; }

    /// Kept within an octave either way.
    void setPitch(int cents);
    int pitch() const { return m_pitch; }
    /// Where the next play starts.
    Status setCue(Milliseconds position);

private:
    bool isOneShot() const { return m_settings.has(PlayFlag::OneShot); }
    PlayFlags settingsWithLoop() const { return m_loop ? m_settings | PlayFlag::Loop : m_settings; }
    Status createWith(PlayFlags flags);

    /// But for looping, which the base keeps.
    PlayFlags m_settings;
    int m_pitch = 0;
    Milliseconds m_length = 0;
    std::optional<std::int64_t> m_startTime;
};

} // namespace engine
