/*
 * Adds frame timing to `SoundObject`: the stored name and settings survive a stop, and loading
 * makes the library's object anew from them.
 */
#include "engine/media/sampled_sound.h"

namespace engine {

Status SampledSound::open(std::string_view name, bool frameSynchronised)
{
    setName(name, frameSynchronised);
    return loadByName();
}

void SampledSound::setName(std::string_view name, bool frameSynchronised)
{
    m_fileName = std::string(name);
    m_frameSynchronised = frameSynchronised;
}

Status SampledSound::loadByName()
{
    const Status status = loadFile();
    // `createObject` does not pass the frame time on, so a new object gets it here.
    setFrameTime(m_frameTime);
    return status;
}

Status SampledSound::play()
{
    return object() && !isChannelPaused() ? object()->play() : Status::NoSoundObject;
}

Status SampledSound::stop()
{
    const Status status = object() ? object()->stop() : Status::Ok;
    destroyObject();
    return status;
}

void SampledSound::setFrameTime(Milliseconds time)
{
    m_frameTime = time;
    if (object())
        object()->setFrameTime(time);
}

void SampledSound::syncToFrame(int frame)
{
    if (object() && m_frameSynchronised)
        object()->syncToFrame(frame);
}

Status SampleSound::loadByName()
{
    // Without this, a loaded object would make `loadFile` answer `AlreadyLoaded` and keep the old
    // sample.
    stop();
    return SampledSound::loadByName();
}

} // namespace engine
