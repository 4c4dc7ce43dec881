#pragma once

#include "assets/kit/palette.h"
#include "assets/scene/render.h"

namespace scene {

/// The game draws a shadow in one of three ways, each with its own indices.
enum class ShadowMode {
    Unit,     ///< Within the sprite: 240 to 254 leave 1 to 15 sixteenths of the ground's brightness.
    Darkness, ///< A sprite of its own: 1 to 15 leave as many sixteenths.
    Shaded,   ///< A sprite of its own: 248 to 251 leave 4 to 7 eighths.
};

/// The index that takes `shadow` of the light away, or the clear one when that would not show.
std::uint8_t shadowIndex(float shadow, ShadowMode mode);

/// The shadow alone, continued under the model.
kit::Indices shadowOf(const Render& render, ShadowMode mode);

/// For the ordinary draw, which has no shadows: the model on a patch of ground of its own, with the shadow baked in.
/// The patch dissolves where its alpha fades, and the model's edges blend toward its colour even where it is clear.
kit::Image baked(const Render& render, const kit::Image& ground);

struct Sprites {
    std::vector<kit::Indices> frames;
    base::RgbPalette palette{};
};

/// Frames for the unit draw, with one palette: the player's shades, the model's colours, and shadows.
/// The palette holds the shades of colour number 1 until the game replaces them.
Sprites unitSprites(std::span<const Render> renders);

/// A frame of `unitSprites` as the game shows it for a player, its shadow as translucent black.
kit::Image shownAsUnit(const kit::Indices& frame, base::RgbPalette palette, Colour playerColour);

} // namespace scene
