/*
 * Converts between the screen's sRGB bytes and the linear light in which colours are mixed, and
 * rounds screen colours to the game's five bits a channel.
 */
#include "assets/kit/colour.h"

#include <array>

namespace kit {
namespace {

float decode(float screen)
{
    return screen <= 0.04045F ? screen / 12.92F : std::pow((screen + 0.055F) / 1.055F, 2.4F);
}

float encode(float linear)
{
    return linear <= 0.0031308F ? linear * 12.92F : 1.055F * std::pow(linear, 1 / 2.4F) - 0.055F;
}

std::uint8_t fiveBitsOf(float component)
{
    // For 200 the level is 24. Repeating its top bits below gives 192 + 6 = 198, and in the same
    // way level 31 becomes a full 255.
    const int level = std::clamp(static_cast<int>(component * 31 / 255 + 0.5F), 0, 31);
    return static_cast<std::uint8_t>(level << 3 | level >> 2);
}

} // namespace

Colour toLinear(base::Rgb colour)
{
    // Built on the first call only; C++ guards this initialisation when several threads arrive at
    // once.
    static const auto table = [] {
        std::array<float, 256> linear{};
        for (int value = 0; value < 256; ++value)
            linear[value] = decode(value / 255.0F);
        return linear;
    }();
    return {table[colour.red], table[colour.green], table[colour.blue]};
}

Vec3 toScreen(Colour colour)
{
    return Vec3{encode(clamp01(colour.r)), encode(clamp01(colour.g)), encode(clamp01(colour.b))} * 255.0F;
}

base::Rgb toRgb(Colour colour)
{
    // Adding a half makes the casts below round instead of truncate. toScreen has already clamped,
    // so 255.5 is the most that can reach them.
    const Vec3 screen = toScreen(colour) + 0.5F;
    return {static_cast<std::uint8_t>(screen.r), static_cast<std::uint8_t>(screen.g),
            static_cast<std::uint8_t>(screen.b)};
}

base::Rgb toFifteenBits(Vec3 screenColour)
{
    constexpr base::Rgb kColourKey{255, 0, 255};
    constexpr base::Rgb kNearColourKey{255, 8, 255};
    const base::Rgb nearest{fiveBitsOf(screenColour.r), fiveBitsOf(screenColour.g), fiveBitsOf(screenColour.b)};
    return nearest == kColourKey ? kNearColourKey : nearest;
}

} // namespace kit
