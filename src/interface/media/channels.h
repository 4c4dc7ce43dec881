/*
 * Fixes the two device channels, the settings keys and the volume arithmetic; the main volume has
 * no channel of its own and acts only as a factor on the other two.
 */
#pragma once

#include "engine/media/sound_system.h"
#include "interface/context.h"

#include <string_view>

namespace interface {

inline constexpr int kMusicChannel = 0;
inline constexpr int kEffectsChannel = 1;

inline constexpr std::string_view kMainVolumeKey = "Main Volume";
inline constexpr std::string_view kEffectsVolumeKey = "SFX Volume";
inline constexpr std::string_view kMusicVolumeKey = "Music Volume";

engine::DigitalSoundDevice& soundDevice(const Context& context);

/// The player's three volumes, each 0..127.
struct Volumes {
    // At 64 it turns an effects volume of 100 into 6400 / 127 = 50.
    int main = sound::kFullVolume;
    int effects = sound::kFullVolume;
    int music = sound::kFullVolume;

    static Volumes read(const Settings& settings);
    void write(Settings& settings) const;

    /// One of the other two, under the main volume.
    int scaled(int volume) const { return volume * main / sound::kFullVolume; }
    void applyTo(engine::DigitalSoundDevice& device) const;
};

} // namespace interface
