#pragma once

#include "engine/types.h"
#include "sound/api/sound_library.h"

#include <array>
#include <vector>

namespace engine {

class SoundObject;
class SoundSystem;

/// One of the sound library's devices, which exists from `open` until `close`.
class SoundDevice {
public:
    using Create = Status (*)(sound::Device**);
    using Destroy = void (*)();

    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice() { close(); }

    Status open(Create create, Destroy destroy, sound::StartFlags flags);
    void close();
    /// Null unless it is open.
    sound::Device* libraryDevice() const { return m_device; }

private:
    sound::Device* m_device = nullptr;
    Destroy m_destroy = nullptr;
};

/// The device through which everything plays. It groups the sounds into channels, which keep their state whether or
/// not it is open. A channel that does not exist gives `BadSoundArgument`.
class DigitalSoundDevice : public SoundDevice {
public:
    static constexpr int kChannelCount = 16;
    static constexpr int kNoChannel = kChannelCount;

    explicit DigitalSoundDevice(SoundSystem& system) : m_system(system) {}

    /// Takes it off any other.
    Status addToChannel(int channel, SoundObject& sound);
    Status removeFromChannel(SoundObject& sound);

    Status setChannelVolume(int channel, int volume);
    int channelVolume(int channel) const { return m_channels.at(channel).volume; }

    /// Loads its sounds again, without starting them.
    Status enableChannel(int channel);
    /// Stops its sounds, but only pauses sequences.
    Status disableChannel(int channel);
    /// Leaves its sounds as they are.
    Status markChannelDisabled(int channel);
    Status pauseChannel(int channel);
    /// Its sounds are not resumed.
    Status clearChannelPause(int channel);
    bool isChannelDisabled(int channel) const { return !exists(channel) || !m_channels[channel].enabled; }
    bool isChannelPaused(int channel) const { return !exists(channel) || m_channels[channel].paused; }

    /// Has the library start afresh, and loads again the sounds whose samples that loses.
    Status reinitialise();
    /// What a movie plays its sound through; null when there is no device.
    sound::Sound* directSound() const { return libraryDevice() ? libraryDevice()->movieOutput() : nullptr; }

private:
    struct SoundChannel {
        bool enabled = true;
        bool paused = false;
        int volume = sound::kFullVolume;
        std::vector<SoundObject*> sounds;
    };

    static bool exists(int channel) { return channel >= 0 && channel < kChannelCount; }

    SoundSystem& m_system;
    std::array<SoundChannel, kChannelCount> m_channels;
};

} // namespace engine
