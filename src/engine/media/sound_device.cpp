/*
 * Opens and closes the library's devices, and keeps the channels that sounds are grouped in. A
 * channel lists its sounds by plain pointer while each sound stores its channel number, so adding
 * and removing change both sides together. Volume changes go out through
 * `SoundObject::applyVolume`, which reads the channel's value back. Disabling stops or pauses the
 * sounds but leaves them listed, so that enabling can reload them.
 */
#include "engine/media/sound_device.h"

#include "engine/media/sound_object.h"
#include "engine/media/sound_system.h"

namespace engine {

Status SoundDevice::open(Create create, Destroy destroy, sound::StartFlags flags)
{
    // The earlier device has to go while `m_destroy` still belongs to it.
    close();
    if (const Status status = create(&m_device); status != Status::Ok)
        return status;
    m_destroy = destroy;
    const Status status = m_device->open(flags);
    // A device that was created but would not open is destroyed again, so `libraryDevice()` is
    // null after a failure.
    if (status != Status::Ok)
        close();
    return status;
}

void SoundDevice::close()
{
    if (!m_device)
        return;
    std::exchange(m_device, nullptr)->close();
    m_destroy();
}

Status DigitalSoundDevice::addToChannel(int channel, SoundObject& sound)
{
    if (!exists(channel))
        return Status::BadSoundArgument;
    // Keeps a sound in one list at most. The status for a sound on no channel is ignored.
    removeFromChannel(sound);
    m_channels[channel].sounds.push_back(&sound);
    sound.m_channel = channel;
    // Comes after `m_channel` is set, as the volume is worked out from that channel.
    sound.applyVolume();
    return Status::Ok;
}

Status DigitalSoundDevice::removeFromChannel(SoundObject& sound)
{
    if (!exists(sound.m_channel))
        return Status::BadSoundArgument;
    std::erase(m_channels[std::exchange(sound.m_channel, kNoChannel)].sounds, &sound);
    return Status::Ok;
}

Status DigitalSoundDevice::setChannelVolume(int channel, int volume)
{
    if (!exists(channel) || volume < 0 || volume > sound::kFullVolume)
        return Status::BadSoundArgument;
    m_channels[channel].volume = volume;
    for (SoundObject* sound : m_channels[channel].sounds)
        sound->applyVolume();
    return Status::Ok;
}

Status DigitalSoundDevice::enableChannel(int channel)
{
    if (!exists(channel))
        return Status::BadSoundArgument;
    // Only a change from disabled to enabled reloads; a second call leaves the sounds alone.
    if (!std::exchange(m_channels[channel].enabled, true)) {
        for (SoundObject* sound : m_channels[channel].sounds)
            sound->reload();
    }
    return Status::Ok;
}

Status DigitalSoundDevice::disableChannel(int channel)
{
    // A channel that does not exist counts as disabled, so the loop is skipped and
    // `markChannelDisabled` gives the error.
    if (!isChannelDisabled(channel)) {
        for (SoundObject* sound : m_channels[channel].sounds) {
            if (sound->type() == sound::SoundType::Sequence)
                sound->pause();
            else
                sound->stop();
        }
    }
    return markChannelDisabled(channel);
}

Status DigitalSoundDevice::markChannelDisabled(int channel)
{
    if (!exists(channel))
        return Status::BadSoundArgument;
    m_channels[channel].enabled = false;
    return Status::Ok;
}

Status DigitalSoundDevice::pauseChannel(int channel)
{
    if (!exists(channel))
        return Status::BadSoundArgument;
    for (SoundObject* sound : m_channels[channel].sounds)
        sound->pause();
    m_channels[channel].paused = true;
    return Status::Ok;
}

Status DigitalSoundDevice::clearChannelPause(int channel)
{
    if (!exists(channel))
        return Status::BadSoundArgument;
    m_channels[channel].paused = false;
    return Status::Ok;
}

Status DigitalSoundDevice::reinitialise()
{
    if (!libraryDevice())
        return Status::Refused;
    // A copy, because `stop` takes sounds off the live list, and the same sounds are needed again
    // for the reload.
    std::vector<SoundObject*> resident = m_system.liveSounds();
    std::erase_if(resident, [](const SoundObject* sound) {
        return !sound->playFlags().has(PlayFlag::Resident) || sound->playFlags().has(PlayFlag::Streamed);
    });
    for (SoundObject* sound : resident)
        sound->stop();
    libraryDevice()->reinitialise();
    for (SoundObject* sound : resident)
        sound->reload();
    return Status::Ok;
}

} // namespace engine
