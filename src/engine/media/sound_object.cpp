/*
 * Keeps a sound's settings apart from the library object that plays it. `createObject` makes that
 * object on demand and hands it the stored settings; after that the setters update both. A sound
 * stands in the system's `m_liveSounds` just as long as `m_object` is set, and `createObject` and
 * `forgetObject` keep the two in step. `destroyObject` also gives the object back to the library,
 * while the basic `stop` only forgets it.
 */
#include "engine/media/sound_object.h"

#include "engine/engine.h"
#include "engine/media/sound_system.h"

#include <algorithm>

namespace engine {

SoundObject::SoundObject(Engine& engine, sound::SoundType type)
    : m_engine(engine), m_system(engine.shared<SoundSystem>()), m_type(type)
{}

SoundObject::~SoundObject()
{
    // The channel holds a plain pointer to this sound, which must not outlive it.
    m_system.digitalDevice().removeFromChannel(*this);
    destroyObject();
}

std::string SoundObject::pathOf(const std::string& name) const
{
    const std::optional<std::string> path = m_engine.assets().findAssetFile(name);
    if (!path)
        m_engine.log().reportUnreadable(name, Status::FileNotFound);
    return path.value_or("");
}

Status SoundObject::createObject()
{
    if (m_object)
        return Status::Ok;
    if (!m_system.isStarted())
        return Status::Failed;
    // A sound without a name skips the lookup, which would log a missing file.
    const std::string path = m_fileName.empty() ? "" : pathOf(m_fileName);
    if (const Status status = m_system.createLibrarySound(m_object, path, m_type); status != Status::Ok)
        return status;
    m_system.m_liveSounds.push_back(this);
    m_object->setLoop(m_loop);
    m_object->setPan(m_pan);
    m_object->setFadeTime(m_fadeTime);
    applyVolume();
    return Status::Ok;
}

void SoundObject::destroyObject()
{
    // Needs the pointer, so it comes before `forgetObject` clears it.
    if (m_object)
        m_system.destroyLibrarySound(*m_object);
    forgetObject();
}

void SoundObject::forgetObject()
{
    if (std::exchange(m_object, nullptr))
        std::erase(m_system.m_liveSounds, this);
}

Status SoundObject::loadFile()
{
    if (m_fileName.empty())
        return Status::NoFileName;
    if (const Status status = createObject(); status != Status::Ok)
        return status;
    // `createObject` accepts an object that is there already, so a loaded one gets this far.
    if (m_object->isLoaded())
        return Status::AlreadyLoaded;
    const Status status = m_object->load(pathOf(m_fileName));
    if (status != Status::Ok) {
        m_engine.log().reportUnreadable(m_fileName, status);
        // A failed load leaves no empty object behind; the next attempt starts with a new one.
        destroyObject();
    }
    return status;
}

bool SoundObject::isChannelDisabled() const
{
    // The device reports `kNoChannel` as disabled, so a sound on no channel has to be let through
    // first.
    return isOnChannel() && m_system.digitalDevice().isChannelDisabled(m_channel);
}

bool SoundObject::isChannelPaused() const
{
    return isOnChannel() && m_system.digitalDevice().isChannelPaused(m_channel);
}

Status SoundObject::play()
{
    return m_object && !isChannelDisabled() && !isChannelPaused() ? m_object->play() : Status::NoSoundObject;
}

Status SoundObject::pause()
{
    return m_object ? m_object->pause() : Status::NoSoundObject;
}

Status SoundObject::stop()
{
    const Status status = m_object ? m_object->stop() : Status::Ok;
    forgetObject();
    return status;
}

void SoundObject::setVolume(int volume)
{
    // Masks rather than clamps: 127 stays 127, but 128 becomes 0.
    m_volume = volume & sound::kFullVolume;
    applyVolume();
}

void SoundObject::applyVolume()
{
    if (!m_object)
        return;
    const int ofChannel = isOnChannel() ? m_system.digitalDevice().channelVolume(m_channel) : sound::kFullVolume;
    // Multiplies before dividing, as whole numbers would otherwise lose the fraction: 100 on a
    // channel at 64 gives 6400 / 127 = 50.
    m_object->setVolume(m_volume * ofChannel / sound::kFullVolume);
}

void SoundObject::setPan(int pan)
{
    m_pan = std::clamp(pan, sound::kLeftmostPan, sound::kRightmostPan);
    if (m_object)
        m_object->setPan(m_pan);
}

void SoundObject::setLoop(bool loop)
{
    m_loop = loop;
    if (m_object)
        m_object->setLoop(loop);
}

Status SoundObject::setFadeTime(Milliseconds time)
{
    // A refused time leaves the earlier one in force, and `fadeOutOver` then starts no fade.
    if (time <= 0)
        return Status::BadSoundArgument;
    m_fadeTime = time;
    if (m_object)
        m_object->setFadeTime(time);
    return Status::Ok;
}

Status SoundObject::fadeOut()
{
    return m_object ? m_object->fadeOut() : Status::NoFadeTime;
}

Status SoundObject::fadeOutOver(Milliseconds time)
{
    const Status status = setFadeTime(time);
    return status == Status::Ok ? fadeOut() : status;
}

void SoundObject::rampVolume(RampLevel from, RampLevel to, Milliseconds time)
{
    if (m_object)
        m_object->rampVolume(from, to, time);
}

} // namespace engine
