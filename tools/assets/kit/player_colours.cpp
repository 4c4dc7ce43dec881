#include "assets/kit/player_colours.h"

#include <array>

namespace kit {
namespace {

/// The plainest come first.
constexpr std::array<std::uint32_t, kPlayerColourCount> kColours = {
    0xf0f0ea, // white
    0xd81e1e, // red
    0xff8a14, // orange
    0xffe02a, // yellow
    0x14a038, // green
    0x20d8e8, // cyan
    0x1e48e0, // blue
    0xe898c0, // pink
    0x8a2ad0, // purple
    0x8a4e1e, // brown
    0x0a7c7c, // teal
    0xa8f03c, // lime
    0x78aaff, // sky
    0xe01ea8, // magenta
    0x7c1030, // wine
    0x38383e, // charcoal
    0x1a2474, // navy
    0x9a9aa0, // grey
    0x7c7c14, // olive
    0xa0f5c8, // mint
    0xc8a0f5, // lavender
    0xe0b878, // sand
    0x0a5020, // forest
    0xff7a66, // coral
    0xc09600, // gold
    0x46708c, // slate
    0x52186e, // plum
    0x28c88c, // jade
    0xb0607c, // rose
    0x0a8cd8, // azure
    0xc04800, // rust
    0x7ca068, // sage
};

constexpr float kGamma = 2.2F;
/// How much darker each entry looks than the one before it.
constexpr float kShadeStep = 0.0155F;
constexpr float kHighlightStep = 0.045F;

} // namespace

Colour playerColour(int number)
{
    return rgb(kColours.at(number));
}

std::uint8_t playerShadeIndex(float brightness)
{
    const float dimming = 1 - std::pow(std::max(brightness, 0.0F), 1 / kGamma);
    const long steps = std::lround(dimming / (dimming > 0 ? kShadeStep : kHighlightStep));
    return static_cast<std::uint8_t>(std::clamp<long>(kPlainPlayerShade + steps, 0, kPlayerShadeCount - 1));
}

Colour playerShade(Colour colour, int index)
{
    const auto steps = static_cast<float>(index - kPlainPlayerShade);
    if (steps >= 0)
        return colour * std::pow(1 - steps * kShadeStep, kGamma);
    constexpr float kWhitening = 0.005F;
    return colour * std::pow(1 - steps * kHighlightStep, kGamma) + kWhitening * square(steps);
}

void applyPlayerColour(base::RgbPalette& palette, Colour colour)
{
    for (int index = 0; index < kPlayerShadeCount; ++index)
        palette[index] = toFifteenBits(toScreen(playerShade(colour, index)));
}

} // namespace kit
