#pragma once

#include "rules/ports/slots.h"

#include <string_view>

namespace ai {

/// In the order of an advisor's portraits.
enum class AdviceMood { Happy, Angry, Sad, Surprised };

/// Something for an advisor to say: a section of the popup script, and what fills it.
struct Advice {
    /// What becomes of the mood once the section has had its say in it.
    enum class MoodRule { Kept, Reversed, AlwaysHappy };

    std::string_view key;
    rules::Slots slots{};
    /// For a section that names none.
    AdviceMood mood = AdviceMood::Happy;
    MoodRule moodRule = MoodRule::Kept;

    constexpr AdviceMood settle(AdviceMood written) const
    {
        using enum AdviceMood;
        if (moodRule == MoodRule::Reversed)
            return written == Happy ? Sad : written == Sad ? Happy : written;
        return moodRule == MoodRule::AlwaysHappy ? Happy : written;
    }
};

/// The phrases of which the domestic advisor's remarks about a city are made; the screens read them from their labels.
struct CityWords {
    std::string growingFast;
    std::string growingSlowly;
    std::string notGrowing;
    std::string cheerfulStop;
    std::string plainStop;
    std::string needsWater;
    std::string needsSanitation;
    std::string happy;
    std::string unhappy;
    std::string content;
};

} // namespace ai
