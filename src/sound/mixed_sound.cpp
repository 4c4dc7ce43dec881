/*
 * Plays a sound through a source that exists while there is something to hear. `play` and newly
 * arrived samples go through `wake`, which makes a source if need be and runs a first round at
 * once; after that the mixer calls `advance` to move the fades and top up the queue from
 * `nextChunk`. The mixer's one recursive lock guards it all, so these methods may call each other
 * while holding it.
 */
#include "sound/mixed_sound.h"

#include "sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

/// About half a second, which outlasts any likely delay of the mixer's thread.
constexpr int kChunksAhead = 5;
constexpr float kCentsPerOctave = 1200;

float gainOf(RampLevel level)
{
    return level == RampLevel::Silent ? 0 : 1;
}

} // namespace

void MixedSound::Slope::aim(float to, Milliseconds time)
{
    goal = to;
    // A time of 0 counts as 1 ms, so nothing is divided by zero. From 1 to 0 in 500 ms gives 0.002
    // per millisecond, or 0.03 in 15 ms.
    perMillisecond = std::abs(goal - value) / static_cast<float>(std::max(time, 1));
}

void MixedSound::Slope::advance(float milliseconds)
{
    const float step = perMillisecond * milliseconds;
    // The last step lands exactly on the goal, on which the equality tests in `rampVolume` and
    // `MixedSound::advance` rely.
    value = std::abs(goal - value) <= step ? goal : value + std::copysign(step, goal - value);
}

MixedSound::Lock MixedSound::lock() const
{
    return m_mixer.lock();
}

Status MixedSound::play()
{
    const Lock held = lock();
    if (m_flags.has(PlayFlag::OneShot))
        abandon();
    if (const Status status = prepare(); status != Status::Ok)
        return status;
    m_fade = {};
    m_running = true;
    wake();
    return Status::Ok;
}

Status MixedSound::pause()
{
    const Lock held = lock();
    m_running = false;
    if (m_source)
        m_source->pause();
    return Status::Ok;
}

Status MixedSound::stop()
{
    const Lock held = lock();
    halt();
    // Once abandoned and without a source, the sound is freed by the next `Mixer::create`, so
    // pointers to it last no longer than that.
    if (m_type != SoundType::Voice && m_type != SoundType::Sequence)
        abandon();
    return Status::Ok;
}

void MixedSound::halt()
{
    m_running = false;
    m_source.reset();
    m_heldChunk.reset();
    rewind();
}

bool MixedSound::isPlaying() const
{
    const Lock held = lock();
    return m_running && m_source;
}

void MixedSound::setPlayFlags(PlayFlags flags)
{
    const Lock held = lock();
    m_flags = flags;
    applyTone();
}

PlayFlags MixedSound::playFlags() const
{
    const Lock held = lock();
    return m_flags;
}

void MixedSound::setLoop(bool loop)
{
    PlayFlags flags = playFlags();
    flags.set(PlayFlag::Loop, loop);
    setPlayFlags(flags);
}

void MixedSound::change(int& setting, int value)
{
    const Lock held = lock();
    setting = value;
    applyTone();
}

Status MixedSound::fadeOut()
{
    const Lock held = lock();
    if (isPlaying())
        m_fade.aim(0, m_fadeTime);
    else
        halt();
    return Status::Ok;
}

void MixedSound::rampVolume(RampLevel from, RampLevel to, Milliseconds time)
{
    const Lock held = lock();
    // Turning round in the middle of a ramp must not jump.
    if (m_ramp.value == m_ramp.goal || !m_source)
        m_ramp.value = gainOf(from);
    m_ramp.aim(gainOf(to), time);
    applyTone();
}

void MixedSound::applyTone()
{
    if (!m_source)
        return;
    const float volume = static_cast<float>(std::clamp(m_volume, 0, kFullVolume)) / kFullVolume;
    const float pan = std::clamp(static_cast<float>(m_pan) / kRightmostPan, -1.0F, 1.0F);
    const float octaves = static_cast<float>(std::clamp(m_pitch, -kWidestPitch, kWidestPitch)) / kCentsPerOctave;
    m_source->setTone(volume * m_fade.value * m_ramp.value, pan, std::exp2(octaves));
    // OpenAL would repeat the whole queue, which suits a single whole buffer; a stream loops in
    // its `nextChunk` instead.
    m_source->setLooping(m_isWhole && m_flags.has(PlayFlag::Loop));
}

void MixedSound::startWhole(std::shared_ptr<const Buffer> buffer, Milliseconds position)
{
    m_source = std::make_unique<Source>();
    m_source->enqueue(std::move(buffer));
    m_source->setPosition(position);
    m_isWhole = true;
}

void MixedSound::wake()
{
    if (!m_running)
        return;
    if (!m_source) {
        m_source = std::make_unique<Source>();
        m_isWhole = false;
    }
    // No time passes, so the fades stay put, but the queue is filled without waiting for the
    // mixer's thread.
    advance(0);
    m_mixer.wake();
}

void MixedSound::feed()
{
    while (m_source->queuedCount() < kChunksAhead) {
        if (!m_heldChunk)
            m_heldChunk = nextChunk();
        if (m_heldChunk->samples.empty()) {
            m_heldChunk.reset();
            return;
        }
        // A chunk of another format stays in `m_heldChunk` until the queue has drained, and then
        // goes in first.
        if (!m_source->accepts(m_heldChunk->format))
            return;
        m_source->enqueue(std::make_shared<Buffer>(*std::exchange(m_heldChunk, std::nullopt)));
    }
}

bool MixedSound::advance(float milliseconds)
{
    if (!m_running || !m_source)
        return false;
    m_fade.advance(milliseconds);
    m_ramp.advance(milliseconds);
    if (m_fade.value == 0) {
        halt();
        return false;
    }

    m_source->dropPlayed();
    feed();
    // `m_running` stays set, so that a later `wake` can make a new source and go on.
    if (m_source->queuedCount() == 0) {
        m_source.reset();
        return false;
    }
    // Comes before the start, or a new source would begin at OpenAL's default gain.
    applyTone();
    m_source->keepPlaying();
    return true;
}

} // namespace sound
