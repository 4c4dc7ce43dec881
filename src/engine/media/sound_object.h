#pragma once

#include "engine/media/sound_device.h"

namespace engine {

using sound::PlayFlag;
using sound::PlayFlags;
using sound::RampLevel;

/// The engine's handle on a sound. It keeps the settings, and makes the library's object when it needs one; without
/// that object, whatever would be heard answers `NoSoundObject`. File names are looked up in the asset path.
class SoundObject {
public:
    SoundObject(const SoundObject&) = delete;
    SoundObject& operator=(const SoundObject&) = delete;
    virtual ~SoundObject();

    sound::SoundType type() const { return m_type; }
    /// `DigitalSoundDevice::kNoChannel` for none.
    int channel() const { return m_channel; }
    const std::string& fileName() const { return m_fileName; }
    bool isLoaded() const { return m_object && m_object->isLoaded(); }
    virtual PlayFlags playFlags() const { return {}; }

    /// Refused on a channel that is disabled or paused.
    virtual Status play();
    Status pause();
    /// Leaves the library's object to the library, so the sound has to be loaded again.
    virtual Status stop();
    virtual bool isPlaying() const { return m_object && m_object->isPlaying(); }
    /// After a stop.
    virtual Status reload() { return Status::Ok; }

    /// 0..127; the channel's volume scales it.
    void setVolume(int volume);
    int volume() const { return m_volume; }
    /// Kept within -64..63.
    void setPan(int pan);
    int pan() const { return m_pan; }
    void setLoop(bool loop);

    /// `BadSoundArgument` for no time at all.
    Status setFadeTime(Milliseconds time);
    /// `NoFadeTime` without a library object.
    Status fadeOut();
    Status fadeOutOver(Milliseconds time);
    void rampVolume(RampLevel from, RampLevel to, Milliseconds time);

protected:
    SoundObject(Engine& engine, sound::SoundType type);

    sound::Sound* object() const { return m_object; }
    /// For the stored file name, unless there is one already. It starts with the sound's settings.
    Status createObject();
    void destroyObject();
    void forgetObject();

    /// Reads the file of the stored name. `AlreadyLoaded` changes nothing.
    Status loadFile();
    /// The path on this system; empty, and reported to the log, when there is no such file.
    std::string pathOf(const std::string& name) const;
    bool isChannelDisabled() const;
    bool isChannelPaused() const;
    void applyVolume();

    std::string m_fileName;
    bool m_loop = false;

private:
    friend class DigitalSoundDevice;
    friend class SoundSystem;

    bool isOnChannel() const { return m_channel != DigitalSoundDevice::kNoChannel; }

    Engine& m_engine;
    SoundSystem& m_system;
    sound::SoundType m_type;
    sound::Sound* m_object = nullptr;
    int m_channel = DigitalSoundDevice::kNoChannel;
    int m_volume = sound::kFullVolume;
    int m_pan = 0;
    Milliseconds m_fadeTime = sound::kDefaultFadeTime;
};

} // namespace engine
