#pragma once

#include "sound/source.h"

#include <mutex>
#include <optional>
#include <utility>

namespace sound {

class Mixer;

/// What all the library's sounds share: their tone, their fades, and a source that is kept fed while they play.
class MixedSound : public Sound {
public:
    MixedSound(Mixer& mixer, SoundType type) : m_mixer(mixer), m_type(type) {}
    virtual ~MixedSound() = default;

    SoundType type() const final { return m_type; }
    Status play() final;
    Status pause() final;
    Status stop() final;
    bool isPlaying() const final;

    void setPlayFlags(PlayFlags flags) final;
    PlayFlags playFlags() const final;
    void setLoop(bool loop) final;
    void setVolume(int volume) final { change(m_volume, volume); }
    void setPan(int pan) final { change(m_pan, pan); }
    void setPitch(int cents) final { change(m_pitch, cents); }
    void setFadeTime(Milliseconds time) final { change(m_fadeTime, time); }
    Status fadeOut() final;
    void rampVolume(RampLevel from, RampLevel to, Milliseconds time) final;

    // For the mixer, under its lock.

    /// Moves the fades on and keeps the source fed. False when there is nothing left to attend to.
    bool advance(float milliseconds);
    /// Falls silent and goes back to its beginning.
    void halt();
    virtual void unload() {}
    /// Whether nobody refers to it any more and it is not heard.
    bool isSpent() const { return m_abandoned && !m_source; }

protected:
    using Lock = std::unique_lock<std::recursive_mutex>;

    /// Makes ready for what `play` is to start or resume.
    virtual Status prepare() = 0;
    virtual void rewind() {}
    /// What is to be heard next; empty when there is nothing for now.
    virtual Pcm nextChunk() { return {}; }

    Lock lock() const;
    Mixer& mixer() const { return m_mixer; }
    /// Null unless the sound is under way, if paused.
    Source* source() const { return m_source.get(); }
    /// Replaces the source by one that plays this buffer, in a loop if the flags say so.
    void startWhole(std::shared_ptr<const Buffer> buffer, Milliseconds position);
    /// There are chunks to be had again.
    void wake();
    void abandon() { m_abandoned = true; }

private:
    /// A gain that moves steadily toward a goal.
    struct Slope {
        float value = 1;
        float goal = 1;
        float perMillisecond = 0;

        void aim(float to, Milliseconds time);
        void advance(float milliseconds);
    };

    void change(int& setting, int value);
    void applyTone();
    void feed();

    Mixer& m_mixer;
    SoundType m_type;
    PlayFlags m_flags;
    int m_volume = kFullVolume;
    int m_pan = 0;
    int m_pitch = 0;
    Milliseconds m_fadeTime = kDefaultFadeTime;
    Slope m_fade;
    Slope m_ramp;

    std::unique_ptr<Source> m_source;
    /// Read already, but of another format than what the source still has to play.
    std::optional<Pcm> m_heldChunk;
    bool m_isWhole = false;
    /// From `play` until a pause or a halt, even while there is nothing to hear.
    bool m_running = false;
    bool m_abandoned = false;
};

} // namespace sound
