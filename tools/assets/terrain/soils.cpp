#include "assets/terrain/soils.h"

// Grassland, sea and ocean have many cells to choose from and can afford large features. The others have three or
// just one, so whatever stands out in them must be small.

namespace terrain {
namespace {

using kit::clamp01;

/// How much brighter or darker the sun makes a relief of noise.
float embossed(const Spot& spot, int frequency, Seed seed, int layers)
{
    return spot.noise(frequency, seed, layers) - spot.sunward(0.22F / frequency).noise(frequency, seed, layers);
}

/// Dots the ground with plants, each with a lit side and a shadow, where the noise rises above `rarity`.
Colour withTufts(Colour ground, Colour tuft, const Spot& spot, int frequency, float rarity)
{
    constexpr Seed kSeed = 77;
    const float here = smoothStep(rarity, rarity + 0.16F, spot.noise(frequency, kSeed));
    const float shading = smoothStep(rarity, rarity + 0.16F, spot.sunward(0.018F).noise(frequency, kSeed));
    return mix(ground * (1 - 0.3F * shading), tuft * (1.15F - 0.35F * shading), here);
}

Colour grassland(const Spot& spot)
{
    const float lushness = 0.42F * spot.ownNoise(1.7F, 1, 2) + 0.3F * spot.noise(6, 2, 3, 0.75F);
    Colour colour = mix(rgb(0x588c32), rgb(0x85a944), clamp01(0.5F + lushness));
    colour *= 1 + 0.1F * embossed(spot, 5, 3, 2) + 0.13F * spot.noise(44, 4);
    return withTufts(colour, rgb(0x4f8430), spot, 22, 0.62F + 0.9F * lushness);
}

Colour plains(const Spot& spot)
{
    const float dryness = 0.2F * spot.ownNoise(2.5F, 11) + 0.42F * spot.noise(6, 12, 3, 0.8F);
    Colour colour = mix(rgb(0xa0a04c), rgb(0xc8b464), clamp01(0.5F + dryness));
    colour *= 1 + 0.07F * embossed(spot, 7, 13, 2) + 0.13F * spot.noise(46, 14);
    return withTufts(colour, rgb(0x8a9440), spot, 26, 0.62F + 0.8F * dryness);
}

Colour desert(const Spot& spot)
{
    // Whole numbers of dunes to a tile, so that they run on into the next.
    const float phase = dot(spot.place(), Vec2{4, -1}) + 0.62F * spot.noise(3, 21, 2, 0.3F);
    const float along = glm::fract(phase);
    const float windward = smoothStep(0.1F, 0.7F, along) * smoothStep(0.76F, 0.7F, along);
    const float lee = smoothStep(0.7F, 0.76F, along) * smoothStep(1, 0.76F, along);
    const float height = clamp01(0.55F + 0.8F * spot.noise(4, 22));

    Colour colour = mix(rgb(0xe2cc90), rgb(0xf0e0aa), windward * height);
    colour = mix(colour, rgb(0xc6aa70), 0.8F * lee * height);
    return colour * (1 + 0.025F * spot.noise(9, 23, 2) + 0.045F * spot.noise(48, 24));
}

Colour tundra(const Spot& spot)
{
    Colour colour = mix(rgb(0xa6b49e), rgb(0xbcc2ac), clamp01(0.5F + 0.5F * spot.noise(9, 31, 2)));
    colour = withTufts(colour, rgb(0x929c7c), spot, 26, 0.56F);
    const float snow = smoothStep(-0.5F, 0.8F, spot.noise(7, 32, 3, 0.7F));
    return mix(colour, rgb(0xd8e4e4), 0.62F * snow) *
           (1 + 0.05F * embossed(spot, 7, 32, 2) + 0.06F * spot.noise(44, 33));
}

} // namespace

Colour landColour(Soil soil, const Spot& spot)
{
    switch (soil) {
    case Soil::Desert: return desert(spot);
    case Soil::Plains: return plains(spot);
    case Soil::Tundra: return tundra(spot);
    default: return grassland(spot);
    }
}

Colour waterColour(float depth, const Spot& spot)
{
    Colour colour = mix(rgb(0x3c9cb6), rgb(0x2a76a2), smoothStep(0.1F, 0.9F, depth));
    // The deep darkens slowly over the whole width of the open sea, so that no patch of it reads as a shadow.
    colour = mix(colour, rgb(0x1f5788), smoothStep(0.9F, 2.3F, depth));

    const float openness = clamp01(depth);
    const float swell = embossed(spot, 6, 41, 1);
    const float ripples = embossed(spot, 14, 42, 2);
    const float wavelets = embossed(spot, 29, 47, 2);
    colour *= 1 + openness * (0.04F * spot.ownNoise(1.6F, 43, 2) + 0.06F * swell) +
              mix(0.1F, 0.12F, openness) * ripples + 0.07F * openness * wavelets;

    // Whole numbers of waves to a tile, so that they run on into the next; only short lengths of them show.
    const float wave = std::sin(kit::kTurn * (dot(spot.place(), Vec2{6, -5}) + 0.8F * spot.noise(4, 44)));
    const float shown = smoothStep(0.1F, 0.7F, spot.noise(7, 45) + 0.3F * openness * spot.ownNoise(2, 46));
    colour *= 1 + 0.1F * wave * shown;
    return mix(colour, rgb(0xa8d8e8), mix(0.14F, 0.11F, openness) * smoothStep(0.55F, 1, wave) * shown);
}

Colour shallowsColour()
{
    return rgb(0x74cac4);
}

} // namespace terrain
