#pragma once

#include "assets/kit/vector.h"
#include "base/pcx.h"

#include <cstdint>

namespace kit {

/// Red, green and blue in linear light: 1 is the brightest that a screen shows.
using Colour = glm::vec3;

Colour toLinear(base::Rgb colour);

/// The colour written 0xRRGGBB, as a paint program would name it.
inline Colour rgb(std::uint32_t hex)
{
    return toLinear(
        {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)});
}

/// The components as a screen takes them, 0..255 and not rounded. What is too bright is cut off.
Vec3 toScreen(Colour colour);
base::Rgb toRgb(Colour colour);

/// The nearest of the 32,768 colours that the game can show, and never its transparent colour key.
base::Rgb toFifteenBits(Vec3 screenColour);

inline float luminance(Colour colour)
{
    return dot(colour, Colour{0.2126F, 0.7152F, 0.0722F});
}

/// A colour and how much of the pixel it covers. The colour is not multiplied by `alpha`.
struct Pixel {
    Colour colour{0};
    float alpha = 0;
};

/// `top` painted over `bottom`.
inline Pixel over(Pixel top, Pixel bottom)
{
    const float through = bottom.alpha * (1 - top.alpha);
    const float alpha = top.alpha + through;
    return alpha > 0 ? Pixel{(top.colour * top.alpha + bottom.colour * through) / alpha, alpha} : Pixel{};
}

} // namespace kit
