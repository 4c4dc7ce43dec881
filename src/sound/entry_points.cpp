#include "sound/mixer.h"

using namespace sound;

namespace {

class EmptyDevice final : public Device {
public:
    Status open(StartFlags) override { return Status::Ok; }
    void close() override {}
};

// OpenAL has one current context in a process, and so the library has one of each device.
std::optional<Mixer> digitalDevice;
std::optional<EmptyDevice> secondDevice;
std::optional<EmptyDevice> thirdDevice;

template <typename Kind>
Status createDevice(std::optional<Kind>& slot, Device** device)
{
    if (slot)
        return Status::AlreadyCreated;
    *device = &slot.emplace();
    return Status::Ok;
}

} // namespace

extern "C" {

Status sound_create(Sound** sound, const char* path, SoundType type)
{
    *sound = digitalDevice ? digitalDevice->create(type, path ? path : "") : nullptr;
    return *sound ? Status::Ok : Status::Failed;
}

Status sound_destroy(Sound* sound)
{
    return digitalDevice && digitalDevice->destroy(sound) ? Status::Ok : Status::BadSoundArgument;
}

/// Tells whether this OpenAL has the extensions that the mixer is written for.
Status sound_initialise()
{
    return alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") ? Status::Ok : Status::Failed;
}

void sound_shut_down()
{
    if (digitalDevice)
        digitalDevice->shutDown();
}

Status sound_create_digital_device(Device** device)
{
    return createDevice(digitalDevice, device);
}

void sound_destroy_digital_device()
{
    digitalDevice.reset();
}

Status sound_create_second_device(Device** device)
{
    return createDevice(secondDevice, device);
}

void sound_destroy_second_device()
{
    secondDevice.reset();
}

Status sound_create_third_device(Device** device)
{
    return createDevice(thirdDevice, device);
}

void sound_destroy_third_device()
{
    thirdDevice.reset();
}

std::uint32_t sound_version()
{
    return kInterfaceVersion << 8;
}

} // extern "C"
