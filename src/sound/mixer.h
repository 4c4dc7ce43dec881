#pragma once

#include "sound/api/sound_library.h"
#include "sound/mixed_sound.h"

#include <AL/alc.h>

#include <condition_variable>
#include <map>
#include <thread>

namespace sound {

/// The digital device. It owns every sound, and attends to those that play from a thread that sleeps when none does.
class Mixer final : public Device {
public:
    Mixer() = default;
    ~Mixer() { close(); }

    Status open(StartFlags flags) override;
    void close() override;
    void reinitialise() override;
    Sound* movieOutput() override { return m_movieOutput; }
    void render(std::span<float> samples) override;

    /// Null for an unknown type, and while the device is closed.
    Sound* create(SoundType type, std::string path);
    bool destroy(const Sound* sound);
    /// Halts every sound and ends the thread.
    void shutDown();

    // For the sounds.

    /// Guards all of them.
    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(m_mutex); }
    void wake() { m_changed.notify_one(); }
    /// The samples of a file, shared by all who use it. Null when it cannot be read.
    std::shared_ptr<const Buffer> bufferOf(const std::string& path);

private:
    bool advance(float milliseconds);
    void attend();

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    bool m_offline = false;

    std::recursive_mutex m_mutex;
    std::condition_variable_any m_changed;
    bool m_ending = false;
    std::thread m_thread;

    std::vector<std::unique_ptr<MixedSound>> m_sounds;
    Sound* m_movieOutput = nullptr;
    std::map<std::string, std::weak_ptr<const Buffer>> m_buffers;
    /// Kept when its sounds are gone, so that a screen opened again finds its music decoded.
    std::shared_ptr<const Buffer> m_lastDecoded;
};

} // namespace sound
