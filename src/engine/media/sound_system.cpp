/*
 * Binds the sound library at run time and owns its devices. Starting loads the library, fills the
 * table of entry points and opens the devices, and sets `m_started` last; library sounds are made
 * and destroyed through that table only while the flag is set. Stopping takes the objects from the
 * live sounds before the devices close and the library is released.
 */
#include "engine/media/sound_system.h"

#include "engine/media/sound_object.h"
#include "platform/backend.h"
#include "platform/process.h"

namespace engine {

using sound::StartFlag;

SoundSystem::SoundSystem() = default;

SoundSystem::~SoundSystem()
{
    stopSound();
}

Status SoundSystem::loadSoundLibrary(std::string_view name)
{
    m_library = std::make_unique<platform::SharedLibrary>(name);
    bool complete = m_library->isLoaded();
    // `complete` carries over from one symbol to the next: after the first that is missing, the
    // remaining entries become null without a lookup.
    m_entryPoints.forEach([&]<typename Function>(Function*& entry, const char* symbol) {
        entry = complete ? m_library->find<Function>(symbol) : nullptr;
        complete = entry != nullptr;
    });
    if (!complete) {
        // The message belongs to `m_library`, so it is read before unloading.
        platform::debugLine(m_library->error());
        unloadSoundLibrary();
        return Status::Failed;
    }

    // Compares bits 8 to 15 alone: 0x0305 gives 3. A mismatch warns, but the library stays in use.
    if ((soundLibraryVersion() >> 8 & 0xFF) != sound::kInterfaceVersion) {
        platform::backend().messageBox("Sound Version Warning",
                                       "The sound header files used in the game do not match the ones used in "
                                       "sound.dll. Check all sound and sound device versions!");
    }
    return Status::Ok;
}

void SoundSystem::unloadSoundLibrary()
{
    // Closing a device calls its destroy function inside the library, which must still be loaded.
    m_secondDevice.close();
    m_digitalDevice.close();
    m_thirdDevice.close();
    m_started = false;
    m_entryPoints = {};
    m_library.reset();
}

Status SoundSystem::startSound(sound::StartFlags flags, std::string_view library)
{
    if (m_started)
        return Status::Ok;
    if (const Status status = loadSoundLibrary(library); status != Status::Ok)
        return status;
    const sound::EntryPoints& entry = m_entryPoints;
    entry.initialise();

    if (flags.has(StartFlag::SecondDevice)) {
        m_secondDevice.open(entry.createSecondDevice, entry.destroySecondDevice,
                            flags.has(StartFlag::SharedSecondDevice) ? StartFlag::SecondDevice : sound::StartFlags{});
    }
    // Only this device is required; the status of the other two is ignored.
    if (const Status status = m_digitalDevice.open(entry.createDigitalDevice, entry.destroyDigitalDevice, flags);
        status != Status::Ok) {
        unloadSoundLibrary();
        return status;
    }
    if (flags.has(StartFlag::ThirdDevice))
        m_thirdDevice.open(entry.createThirdDevice, entry.destroyThirdDevice, flags);
    m_started = true;
    return Status::Ok;
}

Status SoundSystem::stopSound()
{
    if (!m_started)
        return Status::Failed;
    m_entryPoints.shutDown();
    // `destroyObject` takes the sound off the list, which ends the loop. `m_started` must still be
    // set for the library to be asked to destroy it.
    while (!m_liveSounds.empty()) {
        SoundObject& oldest = *m_liveSounds.front();
        oldest.destroyObject();
        oldest.m_fileName.clear();
    }
    unloadSoundLibrary();
    return Status::Ok;
}

Status SoundSystem::createLibrarySound(sound::Sound*& object, const std::string& path, sound::SoundType type) const
{
    return m_started ? m_entryPoints.createSound(&object, path.c_str(), type) : Status::Failed;
}

Status SoundSystem::destroyLibrarySound(sound::Sound& object) const
{
    return m_started ? m_entryPoints.destroySound(&object) : Status::Failed;
}

} // namespace engine
