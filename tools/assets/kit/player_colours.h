#pragma once

#include "assets/kit/colour.h"

namespace kit {

inline constexpr int kPlayerColourCount = 32;

/// Entries 0 to 63 of a picture's palette can be replaced by shades of a player's colour, from a highlight down to
/// nearly black.
inline constexpr int kPlayerShadeCount = 64;
/// The entry that holds the colour itself.
inline constexpr int kPlainPlayerShade = 6;

/// Colour number 0..31; 0 is the barbarians'.
Colour playerColour(int number);

/// The entry for cloth of the player's colour that is lit `brightness` times as strongly as flat ground in the sun.
std::uint8_t playerShadeIndex(float brightness);

/// What entry `index` holds for a player of that colour.
Colour playerShade(Colour colour, int index);

/// Writes the shades of a colour into the palette's first entries, as the game does.
void applyPlayerColour(base::RgbPalette& palette, Colour colour);

} // namespace kit
