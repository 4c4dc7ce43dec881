#include "assets/terrain/painters.h"
#include "assets/terrain/soils.h"

// A cell reaches from the centre of one tile to those of the three others around a corner. Along an edge its colour
// depends only on the two tiles at that edge's ends, which is what lets any two cells meet.

namespace terrain {
namespace {

using enum Soil;

constexpr int kSoilCount = static_cast<int>(Ocean) + 1;

/// What the three digits of a cell's number stand for in each sheet.
constexpr std::array<std::array<Soil, 3>, 9> kSoilsOfSheet{{
    {Tundra, Grassland, Coast},
    {Plains, Grassland, Coast},
    {Desert, Grassland, Coast},
    {Desert, Plains, Coast},
    {Desert, Grassland, Plains},
    {Grassland, Grassland, Coast},
    {Coast, Sea, Ocean},
    {Sea, Sea, Sea},
    {Ocean, Ocean, Ocean},
}};

/// The share of land at which the water begins. Below a half, so that what stands on a tile keeps dry.
constexpr float kShoreline = 0.42F;
/// Cells overlap by this much, lest rounding at half size leave holes between them.
constexpr float kOverlap = 0.03F;

/// How much say each soil has at a place; together 1.
class Blend {
public:
    Blend(const std::array<Soil, 4>& tiles, Vec2 place)
    {
        const std::array<float, 4> weights = tileWeights(place);
        for (int tile = 0; tile < 4; ++tile)
            m_shares[static_cast<int>(tiles[tile])] += weights[tile];
    }

    float operator[](Soil soil) const { return m_shares[static_cast<int>(soil)]; }
    float land() const { return (*this)[Desert] + (*this)[Plains] + (*this)[Grassland] + (*this)[Tundra]; }

private:
    std::array<float, kSoilCount> m_shares{};
};

/// Each soil gives way to the next in ragged patches.
Colour inland(const Blend& blend, const Spot& spot)
{
    Colour sum{0};
    float total = 0;
    for (int index = 0; index < kLandSoilCount; ++index) {
        const auto soil = static_cast<Soil>(index);
        const float share = blend[soil] / blend.land();
        if (share > 0.999F)
            return landColour(soil, spot);
        if (share <= 0)
            continue;
        const float luck = 1.1F * spot.noise(3, 100 + index) + 1.5F * spot.noise(9, 110 + index, 3, 0.8F);
        const float weight = share * share * share * std::exp(luck);
        sum += landColour(soil, spot) * weight;
        total += weight;
    }
    return sum / total;
}

/// Positive on land and negative on water; roughly the distance to the shore, in tiles.
float shoreDistance(const Blend& blend, const Spot& spot)
{
    const float land = blend.land();
    // Rivers end at the cell's centre, so there the shore must not wander far.
    const float calm = mix(0.5F, 1.0F, smoothStep(0.05F, 0.3F, length(spot.place())));
    const float bays = 0.2F * calm * spot.ownNoise(2.1F, 50) + 0.085F * spot.noise(4, 51, 4, 0.55F);
    return land - kShoreline + bays * smoothStep(0, kShoreline, land) * smoothStep(1, 0.55F, land);
}

Colour sandColour(const Blend& blend, const Spot& spot)
{
    const Colour sand = mix(rgb(0xeadba8), rgb(0xd4d6cc), blend[Tundra] / blend.land());
    return sand * (1 + 0.07F * spot.noise(40, 52));
}

Colour shoreLand(const Blend& blend, const Spot& spot, float distance)
{
    const float beach = 0.062F + 0.05F * spot.noise(3, 53) + 0.022F * spot.noise(18, 54, 2);
    const Colour dampSand =
        sandColour(blend, spot) * mix(Colour{0.68F, 0.66F, 0.58F}, Colour{1}, smoothStep(0, 0.026F, distance));
    const float bank = mix(0.78F, 1.0F, smoothStep(0.005F, 0.045F, distance - beach));
    return mix(dampSand, inland(blend, spot) * bank, smoothStep(-0.008F, 0.008F, distance - beach));
}

Colour shoreWater(const Blend& blend, const Spot& spot, float distance)
{
    const float shoal = distance * (1 + 0.45F * std::max(spot.noise(6, 55, 2), 0.0F));
    Colour colour = mix(shallowsColour(), waterColour(0, spot), smoothStep(0.02F, kShoreline - 0.04F, shoal));
    colour = mix(colour, sandColour(blend, spot), 0.42F * smoothStep(0.09F, 0, distance));

    const float broken = spot.noise(7, 56, 2);
    const float wash = smoothStep(0.024F, 0.004F, distance - 0.012F * broken);
    const float breaker = smoothStep(0.015F, 0.003F, std::abs(distance - 0.085F)) * smoothStep(0.15F, -0.45F, broken);
    return mix(colour, rgb(0xf2faf6), std::max(0.8F * wash, 0.5F * breaker * smoothStep(0.27F, 0.33F, blend.land())));
}

Colour openWater(const Blend& blend, const Spot& spot)
{
    const float mixedness = 1 - kit::square(blend[Coast]) - kit::square(blend[Sea]) - kit::square(blend[Ocean]);
    const float shelves = mixedness > 0 ? 0.25F * spot.ownNoise(2.2F, 60) + 0.14F * spot.noise(5, 61, 3, 0.6F) : 0;
    return waterColour(blend[Sea] + 2 * blend[Ocean] + shelves * mixedness, spot);
}

Colour groundColour(const Blend& blend, const Spot& spot)
{
    if (blend.land() <= 0)
        return openWater(blend, spot);
    if (blend.land() > 0.99F)
        return inland(blend, spot);
    const float distance = shoreDistance(blend, spot);
    return distance > 0 ? shoreLand(blend, spot, distance) : shoreWater(blend, spot, -distance);
}

} // namespace

Image paintBaseTerrain(core::ArtPiece piece)
{
    const std::array<int, 4> digits = digitsOf(piece.cell);
    std::array<Soil, 4> tiles{};
    for (int tile = 0; tile < 4; ++tile)
        tiles[tile] = kSoilsOfSheet[piece.kind][digits[tile]];

    // Only a shore has edges sharp enough to need more than one sample.
    const auto waterTiles = std::count_if(tiles.begin(), tiles.end(), [](Soil soil) { return soil >= Coast; });
    const int samples = waterTiles == 0 || waterTiles == 4 ? 1 : 2;
    const Seed seed = seedOf(piece);
    const Image soft = paintGround(samples, [&](Vec2 place) {
        return depthInTile(place) < -kOverlap ? Pixel{} : Pixel{groundColour({tiles, place}, {place, seed}), 1};
    });
    return soft.map([](Pixel pixel) { return Pixel{pixel.colour, std::round(pixel.alpha)}; });
}

} // namespace terrain
