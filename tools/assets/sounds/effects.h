#pragma once

#include "assets/sounds/foley.h"
#include "rules/ports/sound.h"

#include <string_view>

namespace sounds {

// How loud an effect is, in decibels: the more often it is heard, the softer.
inline constexpr float kFaint = -31;
inline constexpr float kSoft = -25;
inline constexpr float kClear = -20;
inline constexpr float kLoud = -16;

template <typename Name>
struct Effect {
    Name name;
    float level;
    Wave (*make)();
};

/// One for each of the game's sounds.
const std::vector<Effect<rules::Sound>>& interfaceEffects();
/// By the names that the units' animations give them. An attack hits 0.3 seconds in.
const std::vector<Effect<std::string_view>>& unitEffects();

} // namespace sounds
