#pragma once

#include "sound/decoder.h"

#include <AL/al.h>

#include <deque>

namespace sound {

/// Samples in OpenAL's keeping.
class Buffer {
public:
    explicit Buffer(const Pcm& pcm);
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &m_name); }

    ALuint name() const { return m_name; }
    PcmFormat format() const { return m_format; }
    Milliseconds length() const { return m_length; }

private:
    ALuint m_name = 0;
    PcmFormat m_format;
    Milliseconds m_length;
};

/// One of OpenAL's voices, which plays a queue of buffers without gaps. There are only so many, so a sound holds one
/// only while it is under way; when none is left this one plays nothing.
class Source {
public:
    Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source();

    /// Buffers of different formats cannot share the queue.
    bool accepts(PcmFormat format) const { return m_queue.empty() || m_queue.front()->format() == format; }
    void enqueue(std::shared_ptr<const Buffer> buffer);
    /// Drops the buffers that have been heard.
    void dropPlayed();
    int queuedCount() const { return static_cast<int>(m_queue.size()); }

    /// Starts, or goes on after a pause or after the queue ran dry.
    void keepPlaying();
    void pause();

    /// In the first buffer.
    Milliseconds position() const;
    void setPosition(Milliseconds position);
    void setLooping(bool looping);
    /// `pan` runs from -1 to 1, and `speed` is a ratio.
    void setTone(float gain, float pan, float speed);

private:
    ALint get(ALenum property) const;

    ALuint m_name = 0;
    std::deque<std::shared_ptr<const Buffer>> m_queue;
};

} // namespace sound
