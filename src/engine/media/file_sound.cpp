/*
 * Plays a sound file either loaded whole or streamed, and carries its settings over from one
 * library sound object to the next. Name, flags, loop and pitch are kept outside the object, so
 * `createWith` can set up a new one at any time. A one-shot sound gives up its object as soon as
 * it has started, and the clock then tells whether it is still heard.
 */
#include "engine/media/file_sound.h"

#include "platform/backend.h"

#include <algorithm>

namespace engine {

Status FileSound::open(std::string_view name, PlayFlags settings)
{
    if (const Status status = setNameAndSettings(name, settings); status != Status::Ok)
        return status;
    return settings.has(PlayFlag::Streamed) ? Status::Ok : load();
}

Status FileSound::setNameAndSettings(std::string_view name, PlayFlags settings)
{
    const bool streamed = settings.has(PlayFlag::Streamed);
    // Tested before anything is stored, so a refused call changes nothing.
    if (streamed && settings.hasAny({PlayFlag::Cached, PlayFlag::OneShot}))
        return Status::BadSoundArgument;
    m_fileName = std::string(name);
    m_settings = settings.without(PlayFlag::Loop);
    // Looping is only ever switched on here; a loop set earlier stays.
    if (settings.has(PlayFlag::Loop))
        setLoop(true);
    if (streamed)
        createWith(settingsWithLoop());
    return Status::Ok;
}

Status FileSound::createWith(PlayFlags flags)
{
    if (m_fileName.empty())
        return Status::NoFileName;
    if (const Status status = createObject(); status != Status::Ok)
        return status;
    object()->setPlayFlags(flags);
    object()->setPitch(m_pitch);
    return Status::Ok;
}

Status FileSound::load()
{
    PlayFlags flags = settingsWithLoop().without(PlayFlag::Streamed);
    // Cached sounds become resident, and so do accelerated ones unless the unaccelerated flag is
    // set too.
    if (flags.has(PlayFlag::Cached) || (flags.has(PlayFlag::Accelerated) && !flags.has(PlayFlag::Unaccelerated)))
        flags.set(PlayFlag::Resident);

    Status status = createWith(flags);
    // The file is read only after `createWith` has given the object its flags and pitch.
    if (status == Status::Ok)
        status = loadFile();
    if (status == Status::Ok)
        m_length = object()->length();
    return status;
}

Status FileSound::prepareStream()
{
    const Status status = createWith(settingsWithLoop() | PlayFlag::Streamed);
    return status == Status::Ok ? object()->prepareStream() : status;
}

Status FileSound::reload()
{
    return m_settings.has(PlayFlag::Streamed) ? createWith(settingsWithLoop()) : load();
}

void FileSound::setPlayFlags(PlayFlags flags)
{
    m_settings |= flags.without(PlayFlag::Loop);
    m_loop = m_loop || flags.has(PlayFlag::Loop);
    if (object())
        object()->setPlayFlags(playFlags());
}

PlayFlags FileSound::playFlags() const
{
    return settingsWithLoop() | (object() ? object()->playFlags() : PlayFlags{});
}

Status FileSound::play()
{
    if (!isOneShot() || isChannelDisabled() || isChannelPaused())
        return SoundObject::play();

    if (!object())
        load();
    const Status status = object() ? object()->play() : Status::Ok;
    m_startTime = platform::backend().milliseconds();
    // Letting go of the object makes the next `play` load a new one, so the two can sound
    // together.
    forgetObject();
    return status;
}

bool FileSound::isPlaying() const
{
    if (object() || !isOneShot())
        return SoundObject::isPlaying();
    // A sound of 1500 ms started at 10000 counts as playing up to 11499. One never started has no
    // time and is not playing.
    return m_startTime && platform::backend().milliseconds() - *m_startTime < m_length;
}

void FileSound::setPitch(int cents)
{
    // Remembered even without an object, since `createWith` applies it to the next one.
    m_pitch = std::clamp(cents, -sound::kWidestPitch, sound::kWidestPitch);
    if (object())
        object()->setPitch(m_pitch);
}

Status FileSound::setCue(Milliseconds position)
{
    // Unlike the pitch, the position is not remembered, so it needs an object that exists already.
    return object() ? object()->setCue(position) : Status::NoSoundObject;
}

} // namespace engine
