#pragma once

namespace rules {

/// The interface's sounds, by their place in the sound set.
enum class Sound {
    MiniMap = 2,
    GoodyHut = 3,
    Money = 7,
    Celebration = 17,
    CityFortress = 18,
    MapMessage = 24,
};

inline constexpr int kSoundCount = 60;

/// The sounds of what befalls a city, which have a set of their own.
enum class CityEventSound { Destruction, Riot1, Riot2, Riot3 };

} // namespace rules
