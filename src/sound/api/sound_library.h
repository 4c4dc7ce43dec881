#pragma once

#include "sound/api/sound.h"

#include <span>

/// The sound library: a shared library, loaded by name, that mixes sounds on a thread of its own and never calls back.
namespace sound {

enum class StartFlag : std::uint32_t {
    SecondDevice = 0x2,
    ThirdDevice = 0x8,
    /// Opens the second device with `SecondDevice` among its flags.
    SharedSecondDevice = 0x100,
    /// No output and no thread: time passes only in `Device::render`.
    Offline = 0x10000,
};
using StartFlags = base::Flags<StartFlag>;

inline constexpr int kOfflineRate = 32000;

class Device {
public:
    virtual Status open(StartFlags flags) = 0;
    /// Frees the sounds that are left.
    virtual void close() = 0;
    /// Halts every sound, and drops the samples of those that are `Resident`.
    virtual void reinitialise() {}
    /// A voice of the device's own, for the sound of movies; may be null.
    virtual Sound* movieOutput() { return nullptr; }
    /// When offline: mixes as many frames as fit, left and right in turn.
    virtual void render(std::span<float> /*samples*/) {}

protected:
    ~Device() = default;
};

/// The library's exports. The second and the third device play nothing.
struct EntryPoints {
    /// Needs the digital device open. `path` may be null.
    Status (*createSound)(Sound** sound, const char* path, SoundType type) = nullptr;
    Status (*destroySound)(Sound* sound) = nullptr;
    Status (*initialise)() = nullptr;
    /// Silences everything. Sounds and devices can still be destroyed afterwards.
    void (*shutDown)() = nullptr;
    Status (*createDigitalDevice)(Device** device) = nullptr;
    void (*destroyDigitalDevice)() = nullptr;
    Status (*createSecondDevice)(Device** device) = nullptr;
    void (*destroySecondDevice)() = nullptr;
    Status (*createThirdDevice)(Device** device) = nullptr;
    void (*destroyThirdDevice)() = nullptr;
    /// Its second byte is the `kInterfaceVersion` that the library was built with.
    std::uint32_t (*version)() = nullptr;

    /// Calls `visit(member, exportedName)` for each.
    void forEach(auto visit)
    {
        visit(createSound, "sound_create");
        visit(destroySound, "sound_destroy");
        visit(initialise, "sound_initialise");
        visit(shutDown, "sound_shut_down");
        visit(createDigitalDevice, "sound_create_digital_device");
        visit(destroyDigitalDevice, "sound_destroy_digital_device");
        visit(createSecondDevice, "sound_create_second_device");
        visit(destroySecondDevice, "sound_destroy_second_device");
        visit(createThirdDevice, "sound_create_third_device");
        visit(destroyThirdDevice, "sound_destroy_third_device");
        visit(version, "sound_version");
    }
};

inline constexpr const char* kLibraryName = "sound";
inline constexpr std::uint32_t kInterfaceVersion = 12;

} // namespace sound
