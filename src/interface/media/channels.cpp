/*
 * Reads the three stored volumes and gives each channel its own volume scaled by the main one;
 * `applyTo` touches only the device and `write` only the settings.
 */
#include "interface/media/channels.h"

#include "engine/engine.h"
#include "interface/settings/settings.h"

#include <algorithm>

namespace interface {

engine::DigitalSoundDevice& soundDevice(const Context& context)
{
    return context.engine().shared<engine::SoundSystem>().digitalDevice();
}

Volumes Volumes::read(const Settings& settings)
{
    const auto volume = [&](std::string_view key) {
        // With both factors held within 0..127, the product in `scaled` cannot leave that range
        // either.
        return std::clamp(settings.iniGetInt(key, sound::kFullVolume), 0, sound::kFullVolume);
    };
    return {volume(kMainVolumeKey), volume(kEffectsVolumeKey), volume(kMusicVolumeKey)};
}

void Volumes::write(Settings& settings) const
{
    settings.iniSetInt(kEffectsVolumeKey, effects);
    settings.iniSetInt(kMusicVolumeKey, music);
    settings.iniSetInt(kMainVolumeKey, main);
}

void Volumes::applyTo(engine::DigitalSoundDevice& device) const
{
    device.setChannelVolume(kEffectsChannel, scaled(effects));
    device.setChannelVolume(kMusicChannel, scaled(music));
}

} // namespace interface
