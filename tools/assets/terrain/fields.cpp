#include "assets/terrain/painters.h"
#include "assets/terrain/soils.h"

// What people spread over a tile: fields, and filth.

namespace terrain {
namespace {

using kit::clamp01;

struct Farmland {
    std::uint32_t earth;
    std::array<std::uint32_t, 4> crops;
};

/// By base terrain. The crops keep to the hues of the soil, so that it can still be told.
constexpr std::array<Farmland, kLandSoilCount> kFarmlands{{
    {0xcdb27a, {0x8cae4c, 0xa6b85a, 0x78a448, 0xe2cc84}},
    {0x9a8444, {0xdcbe5c, 0xc8b050, 0xa8ae4c, 0xe4ce78}},
    {0x587430, {0x84b444, 0x68a43c, 0x9cbc4c, 0xbcbe54}},
    {0x7e7c68, {0x94ac7c, 0xb4bc94, 0x84a078, 0xc4c4a0}},
}};

/// Two balks each way cut the tile into nine plots, and one of the two carries a ditch.
constexpr float kBalkOffset = 0.155F;
constexpr float kDitchHalfWidth = 0.011F;

/// Positive inside the patch of a tile that reaches its joined sides and keeps `margin` from the others.
float depthInPatch(Vec2 place, const std::vector<Vec2>& joins, float margin)
{
    float depth = 1;
    float others = 0;
    for (const Vec2 side : kSides) {
        const bool isJoined = std::find(joins.begin(), joins.end(), side) != joins.end();
        depth = std::min(depth, (isJoined ? 0.51F : 0.5F - margin) - dot(place, side));
        others += isJoined ? 0 : std::max(dot(place, side), 0.0F);
    }
    // A corner between two open sides is cut off: it may lie in the sea.
    return std::min(depth, 0.66F - others);
}

Pixel fieldPixel(const Farmland& farmland, Vec2 place, Seed seed)
{
    const Vec2 toBalk = abs(abs(place) - kBalkOffset);
    if (std::min(std::abs(place.x + kBalkOffset), std::abs(place.y + kBalkOffset)) < kDitchHalfWidth)
        return {rgb(0x5ca8c0), 1};
    if (std::min(toBalk.x, toBalk.y) < 1.7F * kDitchHalfWidth)
        return {rgb(farmland.earth) * 0.85F, 1};

    const glm::ivec2 plot = step(-kBalkOffset, place) + step(kBalkOffset, place);
    Random random(kit::hash(seed, plot.x, plot.y));
    const float across = random.chance(0.5F) ? place.x : place.y;
    const Colour crop = rgb(random.pick(farmland.crops));
    const float row = smoothStep(-0.75F, 0.2F, std::sin(across * kit::kTurn * 14));
    return {mix(rgb(farmland.earth), crop, 0.25F + 0.75F * row) *
                (1 + 0.14F * kit::layeredNoise(place * 14.0F, seed, 2)),
            1};
}

} // namespace

Image paintIrrigation(core::ArtPiece piece)
{
    const Farmland& farmland = kFarmlands[piece.kind];
    const std::vector<Vec2> joins = sidesOf(piece.cell);
    const Seed seed = seedOf(piece);
    const Image soft = paintGround(3, [&](Vec2 place) -> Pixel {
        const float depth = depthInPatch(place, joins, 0.09F);
        if (depth < 0)
            return {};
        return depth < 0.018F ? Pixel{rgb(farmland.earth), 1} : fieldPixel(farmland, place, seed);
    });
    return kit::hardened(soft, rgb(farmland.earth));
}

Image paintPollution(core::ArtPiece piece)
{
    constexpr std::array<Vec2, 4> kClockwise{kSides[0], kSides[1], kSides[3], kSides[2]};
    const std::vector<Vec2> joins = sidesOf(std::max(piece.cell - (core::kLonePollutionVariants - 1), 0), kClockwise);
    const Seed seed = seedOf(piece);
    const auto thicknessAt = [&](const Spot& spot) {
        float out = length(spot.place()) - 0.1F;
        for (const Vec2 side : joins)
            out = std::min(out, distance(spot.place(), side * std::max(dot(spot.place(), side), 0.0F)));
        return 0.42F - 1.75F * std::max(out, 0.08F) + 0.4F * spot.noise(6, 1, 2);
    };
    const Image soft = paintGround(2, [&](Vec2 place) -> Pixel {
        const Spot spot(place, seed);
        const float thickness = thicknessAt(spot);
        if (depthInTile(place) < -0.02F || thickness < -0.14F)
            return {};
        if (thickness < 0)
            return {rgb(0x4c443c), smoothStep(-0.14F, -0.02F, thickness)};
        const Colour slime = mix(rgb(0x74487c), rgb(0xb4c030), smoothStep(0.2F, 0.42F, thickness));
        const float lit = 1 + 2.6F * (thickness - thicknessAt(spot.sunward(0.018F)));
        const float scum = smoothStep(0.25F, 0.5F, spot.noise(18, 2));
        return {mix(rgb(0x2c2024), slime * std::max(lit, 0.3F), clamp01(thickness / 0.1F) * (1 - 0.7F * scum)), 1};
    });
    return dissolved(soft);
}

} // namespace terrain
