#pragma once

namespace rules {

/// The interface's sounds, by their place in the sound set.
enum class Sound {
    Celebration = 17,
};

inline constexpr int kSoundCount = 60;

} // namespace rules
