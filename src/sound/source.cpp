#include "sound/source.h"

#include <AL/alext.h>

#include <cmath>

namespace sound {

Buffer::Buffer(const Pcm& pcm)
    : m_format(pcm.format),
      m_length(static_cast<Milliseconds>(pcm.samples.size() / pcm.format.channels * 1000 / pcm.format.rate))
{
    alGenBuffers(1, &m_name);
    alBufferData(m_name, m_format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), m_format.rate);
}

Source::Source()
{
    alGenSources(1, &m_name);
    alSourcei(m_name, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(m_name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // The default resampler is linear, which makes bright sounds harsh. The list is in order of quality.
    alSourcei(m_name, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
}

Source::~Source()
{
    alDeleteSources(1, &m_name);
}

ALint Source::get(ALenum property) const
{
    ALint value = 0;
    alGetSourcei(m_name, property, &value);
    return value;
}

void Source::enqueue(std::shared_ptr<const Buffer> buffer)
{
    const ALuint name = buffer->name();
    alSourceQueueBuffers(m_name, 1, &name);
    m_queue.push_back(std::move(buffer));
}

void Source::dropPlayed()
{
    for (int played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint name = 0;
        alSourceUnqueueBuffers(m_name, 1, &name);
    }
    while (queuedCount() > get(AL_BUFFERS_QUEUED))
        m_queue.pop_front();
    // A source that has stopped would count whatever is queued next as played.
    if (m_queue.empty())
        alSourceRewind(m_name);
}

void Source::keepPlaying()
{
    // One that has stopped since `dropPlayed` is left to the next round, or it would repeat its last buffer.
    if (const ALint state = get(AL_SOURCE_STATE); !m_queue.empty() && (state == AL_INITIAL || state == AL_PAUSED))
        alSourcePlay(m_name);
}

void Source::pause()
{
    alSourcePause(m_name);
}

Milliseconds Source::position() const
{
    ALfloat seconds = 0;
    alGetSourcef(m_name, AL_SEC_OFFSET, &seconds);
    return static_cast<Milliseconds>(seconds * 1000);
}

void Source::setPosition(Milliseconds position)
{
    alSourcef(m_name, AL_SEC_OFFSET, static_cast<float>(position) / 1000);
}

void Source::setLooping(bool looping)
{
    alSourcei(m_name, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void Source::setTone(float gain, float pan, float speed)
{
    alSourcef(m_name, AL_GAIN, gain);
    alSourcef(m_name, AL_PITCH, speed);
    // On the half circle in front of the listener.
    alSource3f(m_name, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

} // namespace sound
