#pragma once

#include "assets/kit/colour.h"

namespace kit {

/// The colours that a unit's frames can lay over the map without hiding it. "Art/ExplosionPalette.pcx" defines them.
enum class Tint { Soot, Smoke, Fire, Flash };

inline constexpr int kTintCount = 4;
inline constexpr int kTintStrengths = 4;
inline constexpr int kFirstTintIndex = 224;

inline Colour tintColour(Tint tint)
{
    constexpr std::uint32_t kColours[kTintCount] = {0x302c2a, 0xe8e6e0, 0xff7a1c, 0xfff0a0};
    return rgb(kColours[static_cast<int>(tint)]);
}

/// The index that lays on a tint with an opacity of about `strength` fifths, 1 to 4.
constexpr std::uint8_t tintIndex(Tint tint, int strength)
{
    return static_cast<std::uint8_t>(kFirstTintIndex + (strength - 1) * kTintCount + static_cast<int>(tint));
}

} // namespace kit
