/*
 * Opens the OpenAL device, owns the sounds and drives them in rounds. With a real device a thread
 * runs `attend`, which passes the elapsed time to the sounds and sleeps when none plays; offline
 * there is no thread, and `render` passes the time of the frames it has just mixed. One recursive
 * mutex guards the sounds, and closing has to end the thread before it frees them.
 */
#include "sound/mixer.h"

#include "base/sound_output.h"

#include "sound/sounds.h"

#include <AL/alext.h>

namespace sound {
namespace {

using Clock = std::chrono::steady_clock;

/// Often enough for a fade to sound smooth.
constexpr std::chrono::milliseconds kRound{15};
constexpr std::size_t kOfflineRoundFrames = 256;

// Effects are panned, not placed about the listener's head.
constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// `render` counts two floats to a frame, so this must stay stereo and float.
constexpr ALCint kOfflineAttributes[] = {
    ALC_FREQUENCY, kOfflineRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0,
};

} // namespace

Status Mixer::open(StartFlags flags)
{
    close();
    m_offline = flags.has(StartFlag::Offline);
    if (!m_offline && !base::soundOutputMayExist())
        return Status::Failed;
    m_device = m_offline ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    m_context = m_device ? alcCreateContext(m_device, m_offline ? kOfflineAttributes : kAttributes) : nullptr;
    if (!m_context || !alcMakeContextCurrent(m_context)) {
        close();
        return Status::Failed;
    }
    m_movieOutput = create(SoundType::Voice, {});
    m_ending = false;
    if (!m_offline)
        m_thread = std::thread([this] { attend(); });
    return Status::Ok;
}

void Mixer::shutDown()
{
    {
        const auto held = lock();
        m_ending = true;
        for (const auto& sound : m_sounds)
            sound->halt();
    }
    // The lock is released by now, since `attend` needs it to see `m_ending` and return; joining
    // while holding it would hang.
    wake();
    if (m_thread.joinable())
        m_thread.join();
}

void Mixer::close()
{
    shutDown();
    m_movieOutput = nullptr;
    // Sources and buffers are deleted through OpenAL calls, so they go while the context is still
    // current.
    m_sounds.clear();
    m_buffers.clear();
    m_lastDecoded.reset();
    if (m_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(m_context, nullptr));
    }
    if (m_device)
        alcCloseDevice(std::exchange(m_device, nullptr));
}

void Mixer::reinitialise()
{
    const auto held = lock();
    for (const auto& sound : m_sounds) {
        sound->halt();
        if (sound->playFlags().has(PlayFlag::Resident))
            sound->unload();
    }
}

Sound* Mixer::create(SoundType type, std::string path)
{
    if (!m_context)
        return nullptr;
    const auto held = lock();
    // Not at their stop, which the program may follow with a destroy of its own.
    std::erase_if(m_sounds, [](const auto& sound) { return sound->isSpent(); });

    switch (type) {
    case SoundType::File:
    case SoundType::Sampled:
    case SoundType::FrameSynchronised:
        return m_sounds.emplace_back(std::make_unique<RecordedSound>(*this, type, std::move(path))).get();
    case SoundType::Voice: return m_sounds.emplace_back(std::make_unique<RawSound>(*this)).get();
    case SoundType::Sequence: return m_sounds.emplace_back(std::make_unique<PartSequence>(*this)).get();
    }
    return nullptr;
}

bool Mixer::destroy(const Sound* sound)
{
    const auto held = lock();
    // Addresses are compared without being followed, so a sound already removed is just not found.
    return std::erase_if(m_sounds, [&](const auto& each) { return each.get() == sound; }) > 0;
}

std::shared_ptr<const Buffer> Mixer::bufferOf(const std::string& path)
{
    // The map does not keep samples alive. After files A and B are decoded, A is freed with its
    // last user, while `m_lastDecoded` still holds B. A file that failed is tried again next time.
    std::weak_ptr<const Buffer>& known = m_buffers[path];
    if (auto buffer = known.lock())
        return buffer;
    const auto decoder = Decoder::open(path);
    const Pcm pcm = decoder ? decoder->readAll() : Pcm{};
    if (pcm.samples.empty())
        return nullptr;
    auto buffer = std::make_shared<const Buffer>(pcm);
    known = buffer;
    m_lastDecoded = buffer;
    return buffer;
}

bool Mixer::advance(float milliseconds)
{
    bool anyPlays = false;
    // `|=` evaluates its right side each time; `||` would skip the sounds after the first that
    // plays.
    for (const auto& sound : m_sounds)
        anyPlays |= sound->advance(milliseconds);
    return anyPlays;
}

void Mixer::attend()
{
    auto held = lock();
    for (Clock::time_point last = Clock::now(); !m_ending;) {
        const Clock::time_point now = Clock::now();
        if (advance(std::chrono::duration<float, std::milli>(now - std::exchange(last, now)).count())) {
            m_changed.wait_for(held, kRound);
        } else {
            m_changed.wait(held);
            // Time asleep must not count, or a fade begun after ten idle seconds would jump to its
            // end.
            last = Clock::now();
        }
    }
}

void Mixer::render(std::span<float> samples)
{
    const auto held = lock();
    while (m_offline && m_context && samples.size() >= 2) {
        // 500 frames go as 256 and then 244, with the sounds fed in between; an odd last float is
        // left untouched.
        const std::size_t frames = std::min(samples.size() / 2, kOfflineRoundFrames);
        alcRenderSamplesSOFT(m_device, samples.data(), static_cast<ALCsizei>(frames));
        advance(1000.0F * static_cast<float>(frames) / kOfflineRate);
        samples = samples.subspan(2 * frames);
    }
}

} // namespace sound
