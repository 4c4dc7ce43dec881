/*
 * Turns renders into indexed sprites, and unit frames back into a picture of what the game shows.
 * In a unit frame each texel becomes a player's shade, a colour of the model's own or a shadow,
 * tested in that order. shadowIndex turns lost light into an index and shownAsUnit reverses it,
 * both through scaleOf.
 */
#include "assets/scene/sprites.h"

#include "assets/kit/player_colours.h"
#include "assets/kit/tints.h"

namespace scene {
namespace {

/// The game darkens a screen colour, whereas shadows are traced in linear light.
constexpr float kGamma = 2.2F;
constexpr float kSolid = 0.45F;

/// Index `firstIndex` leaves `firstLevel` out of `steps` of the brightness, and each later one a step more.
struct ShadowScale {
    int firstIndex;
    int firstLevel;
    int steps;
};

constexpr ShadowScale scaleOf(ShadowMode mode)
{
    switch (mode) {
    case ShadowMode::Unit: return {240, 1, 16};
    case ShadowMode::Darkness: return {1, 1, 16};
    case ShadowMode::Shaded: break;
    }
    return {248, 4, 8};
}

bool isPlayers(const Texel& texel)
{
    return texel.coverage >= kSolid && texel.playerShare >= 0.5F;
}

/// An edge pixel cannot blend with the ground, so it is darkened instead, which reads as a fine outline.
float edgeDimming(const Texel& texel)
{
    return kit::mix(0.45F, 1.0F, texel.coverage);
}

kit::Pixel ownColourOf(const Texel& texel)
{
    // The player's pixels stay clear here, so that they claim no colours in the shared palette.
    if (texel.coverage < kSolid || isPlayers(texel))
        return {};
    return {texel.colour * edgeDimming(texel), 1};
}

std::uint8_t unitIndexOf(const Texel& texel, std::uint8_t ownIndex)
{
    if (isPlayers(texel))
        return kit::playerShadeIndex(texel.playerBrightness * edgeDimming(texel));
    if (texel.coverage >= kSolid)
        return ownIndex;
    // Thin coverage counts as shade: shadow 0.5 with coverage 0.2 leaves 0.5 * 0.8 = 0.4 of the
    // light, so 0.6 is taken.
    return shadowIndex(1 - (1 - texel.shadow) * (1 - texel.coverage), ShadowMode::Unit);
}

} // namespace

std::uint8_t shadowIndex(float shadow, ShadowMode mode)
{
    const ShadowScale scale = scaleOf(mode);
    // For a unit, shadow 0.5 leaves 0.5^(1/2.2) = 0.73 of the screen brightness, or 12 sixteenths:
    // index 240 + 12 - 1 = 251. Levels under the first are raised to it, so a full shadow in
    // Shaded mode still leaves 4 eighths.
    const auto level = static_cast<int>(std::lround(std::pow(1 - kit::clamp01(shadow), 1 / kGamma) * scale.steps));
    if (level >= scale.steps)
        return kit::kClearIndex;
    return static_cast<std::uint8_t>(scale.firstIndex + std::max(level - scale.firstLevel, 0));
}

kit::Indices shadowOf(const Render& render, ShadowMode mode)
{
    constexpr float kUnderModel = 0.7F;
    return render.map(
        [&](const Texel& texel) { return shadowIndex(kit::mix(texel.shadow, kUnderModel, texel.coverage), mode); });
}

kit::Image baked(const Render& render, const kit::Image& ground)
{
    constexpr float kCovered = 0.35F;
    kit::Image image = ground;
    image.merge(render, {}, [](const Texel& texel, kit::Pixel floor) -> kit::Pixel {
        // Full alpha keeps the model whole where the patch around it dissolves.
        return {mix(floor.colour * (1 - texel.shadow), texel.colour, texel.coverage),
                texel.coverage > kCovered ? 1 : floor.alpha};
    });
    return kit::dissolved(image);
}

Sprites unitSprites(std::span<const Render> renders)
{
    std::vector<kit::Image> ownColours;
    // All frames are gathered before the palette is made, because they share it.
    for (const Render& render : renders)
        ownColours.push_back(render.map(ownColourOf));
    const kit::Palette palette(ownColours, kit::kUnitColours);

    Sprites sprites{{}, palette.entries()};
    kit::applyPlayerColour(sprites.palette, kit::playerColour(1));
    for (std::size_t i = 0; i < renders.size(); ++i)
        sprites.frames.emplace_back(palette.remap(ownColours[i], kit::Dither::None)).merge(renders[i], {}, unitIndexOf);
    return sprites;
}

kit::Image shownAsUnit(const kit::Indices& frame, base::RgbPalette palette, Colour playerColour)
{
    constexpr ShadowScale kScale = scaleOf(ShadowMode::Unit);
    kit::applyPlayerColour(palette, playerColour);
    return frame.map([&](std::uint8_t index) -> kit::Pixel {
        if (index < kit::kFirstTintIndex)
            return {kit::toLinear(palette[index]), 1};
        if (index < kScale.firstIndex) {
            const int number = index - kit::kFirstTintIndex;
            // Whole division: each run of kTintCount indices has one strength, starting at 1 /
            // (kTintStrengths + 1).
            const auto strength = static_cast<float>(number / kit::kTintCount + 1) / (kit::kTintStrengths + 1);
            return {kit::tintColour(static_cast<kit::Tint>(number % kit::kTintCount)), strength};
        }
        // Undoes shadowIndex: 251 gives 12 / 16 = 0.75, which is 0.53 in linear light, so black at
        // 0.47. Index 255 gives 16 / 16 and an alpha of 0.
        const auto left = static_cast<float>(index - kScale.firstIndex + kScale.firstLevel) / kScale.steps;
        return {Colour{0}, 1 - std::pow(left, kGamma)};
    });
}

} // namespace scene
