#pragma once

#include "engine/media/sound_device.h"

#include <memory>

namespace platform {
class SharedLibrary;
}

namespace engine {

/// The binding to the sound library: `engine.shared<SoundSystem>()`. Until it is started, and when that fails, every
/// sound is silent and its operations fail quietly.
class SoundSystem {
public:
    SoundSystem();
    ~SoundSystem();

    /// `Failed` without the library, or with the digital device's status when that cannot be opened.
    Status startSound(sound::StartFlags flags, std::string_view library = sound::kLibraryName);
    /// The sounds lose their library objects and their file names. `Failed` when sound was not started.
    Status stopSound();
    bool isStarted() const { return m_started; }
    /// 0 while the library is not loaded.
    std::uint32_t soundLibraryVersion() const { return m_library ? m_entryPoints.version() : 0; }

    DigitalSoundDevice& digitalDevice() { return m_digitalDevice; }
    /// Those that hold a library object, the oldest first.
    const std::vector<SoundObject*>& liveSounds() const { return m_liveSounds; }

private:
    friend class SoundObject;

    Status loadSoundLibrary(std::string_view name);
    void unloadSoundLibrary();
    Status createLibrarySound(sound::Sound*& object, const std::string& path, sound::SoundType type) const;
    Status destroyLibrarySound(sound::Sound& object) const;

    std::unique_ptr<platform::SharedLibrary> m_library;
    sound::EntryPoints m_entryPoints;
    bool m_started = false;
    std::vector<SoundObject*> m_liveSounds;

    DigitalSoundDevice m_digitalDevice{*this};
    SoundDevice m_secondDevice;
    SoundDevice m_thirdDevice;
};

} // namespace engine
