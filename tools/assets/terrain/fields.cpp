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
    {0xc4a66c, {0x80ac44, 0xa0b850, 0x68a040, 0xecd47c}},
    {0x8c743c, {0xe4c458, 0xd0b448, 0xa4b448, 0xecd67c}},
    {0x587430, {0x84b444, 0x68a43c, 0x9cbc4c, 0xbcbe54}},
    {0x7e7c68, {0x94ac7c, 0xb4bc94, 0x84a078, 0xc4c4a0}},
}};

/// Two balks each way cut the tile into nine plots, and one of the two carries a ditch.
constexpr float kBalkOffset = 0.155F;
constexpr float kDitchHalfWidth = 0.012F;

/// How far from the tile's centre a plot's crop reaches. Never to the edge: a river may have been drawn there already.
float reachOf(glm::ivec2 plot, const std::vector<Vec2>& joins, Random& random)
{
    const Vec2 outward(plot);
    const auto joined = std::count_if(joins.begin(), joins.end(), [&](Vec2 side) { return dot(side, outward) > 0; });
    const float reach = plot.x != 0 && plot.y != 0 ? 0.31F + 0.035F * joined : 0.385F + 0.04F * joined;
    return reach + random.spread(0.02F);
}

bool isInDitch(Vec2 place, const std::vector<Vec2>& joins)
{
    return std::any_of(kSides.begin(), kSides.end(), [&](Vec2 side) {
        const bool isJoined = std::find(joins.begin(), joins.end(), side) != joins.end();
        const float along = dot(place, side);
        const float across = (side.x != 0 ? place.y : place.x) + kBalkOffset;
        return along >= 0 && along < (isJoined ? 0.51F : 0.36F) && std::abs(across) < kDitchHalfWidth;
    });
}

Pixel fieldPixel(const Farmland& farmland, Vec2 place, const std::vector<Vec2>& joins, Seed seed)
{
    if (isInDitch(place, joins))
        return {rgb(0x58acc8), 1};

    const glm::ivec2 plot = step(-kBalkOffset, place) + step(kBalkOffset, place) - 1.0F;
    Random random(kit::hash(seed, plot.x, plot.y));
    const float inside = reachOf(plot, joins, random) - (0.5F - depthInTile(place));
    if (inside < 0)
        return {};
    const Vec2 toBalk = abs(abs(place) - kBalkOffset);
    if (std::min({toBalk.x, toBalk.y, inside}) < 1.5F * kDitchHalfWidth)
        return {rgb(farmland.earth) * 0.85F, 1};

    const float across = random.chance(0.5F) ? place.x : place.y;
    const float row = smoothStep(-0.75F, 0.2F, std::sin(across * kit::kTurn * 14));
    const Colour colour = mix(rgb(farmland.earth), rgb(random.pick(farmland.crops)), 0.2F + 0.8F * row);
    return {colour * (1 + 0.14F * kit::layeredNoise(place * 14.0F, seed, 2)), 1};
}

} // namespace

Image paintIrrigation(core::ArtPiece piece)
{
    const Farmland& farmland = kFarmlands[piece.kind];
    const std::vector<Vec2> joins = sidesOf(piece.cell);
    const Seed seed = seedOf(piece);
    return kit::hardened(paintGround(3, [&](Vec2 place) { return fieldPixel(farmland, place, joins, seed); }),
                         rgb(farmland.earth));
}

Image paintPollution(core::ArtPiece piece)
{
    constexpr std::array<Vec2, 4> kClockwise{kSides[0], kSides[1], kSides[3], kSides[2]};
    const std::vector<Vec2> joins = sidesOf(std::max(piece.cell - (core::kLonePollutionVariants - 1), 0), kClockwise);
    const Seed seed = seedOf(piece);
    const auto isJoinedToward = [&](Vec2 place) {
        const Vec2 side = *std::max_element(kSides.begin(), kSides.end(),
                                            [&](Vec2 a, Vec2 b) { return dot(place, a) < dot(place, b); });
        return std::find(joins.begin(), joins.end(), side) != joins.end();
    };
    const auto thicknessAt = [&](const Spot& spot) {
        float out = length(spot.place()) - 0.1F;
        for (const Vec2 side : joins)
            out = std::min(out, distance(spot.place(), side * std::max(dot(spot.place(), side), 0.0F)));
        // Broad lobes rather than fine teeth, so that the outline reads as a spill and not as a rendering fault.
        const float thickness = 0.42F - 1.75F * std::max(out, 0.08F) + 0.3F * spot.noise(5, 1);
        // Where no neighbour's spill meets it, the spill ends well short of the tile's edge.
        return isJoinedToward(spot.place()) ? thickness
                                            : std::min(thickness, 2.5F * (depthInTile(spot.place()) - 0.06F));
    };

    // A plume of smog rises off the middle of the spill, well inside the tile so that it never meets a neighbour's:
    // sooty billows at its foot, paler and smaller ones as it climbs and leans away on the wind. The puffs are round
    // as the eye sees them, not as the ground lies.
    struct Puff {
        Vec2 centre;
        float radius;
        float height; ///< 0 at the plume's foot, 1 at its top.
    };
    std::vector<Puff> puffs;
    Random random(kit::hash(seed, 7));
    constexpr int kBillows = 4;
    const Vec2 foot = scene::pixelsOf({random.spread(0.06F), random.spread(0.06F)});
    const float base = random.between(5.5F, 6.5F);
    const float lean = random.between(0.7F, 1.2F);
    float rise = 0;
    for (int billow = 0; billow < kBillows; ++billow) {
        const float height = static_cast<float>(billow) / (kBillows - 1);
        const float radius = base * (1 - 0.12F * static_cast<float>(billow));
        const float wobble = random.spread(1.5F);
        puffs.push_back(
            {foot + Vec2{lean * 1.6F * static_cast<float>(billow * billow) * 0.5F + wobble, -rise - radius * 0.5F},
             radius, height});
        rise += 0.8F * radius;
    }
    const Vec3 sun = normalize(Vec3{-0.5F, -0.7F, 0.8F});
    constexpr float kNone = 1e9F;
    const auto smogAt = [&](Vec2 place) -> Pixel {
        const Vec2 pixel = scene::pixelsOf(place);
        float nearest = -kNone;
        Vec3 normal{0, 0, 1};
        float rim = 1;
        float height = 0;
        for (const Puff& puff : puffs) {
            const Vec2 toPixel = pixel - puff.centre;
            const float billowing = 1 + 0.2F * kit::noise(toPixel * 0.35F, seed ^ 2U);
            const Vec2 off = toPixel / (puff.radius * billowing);
            const float rest = 1 - dot(off, off);
            // The puff whose front is nearest the eye, which is the lowest on the screen.
            if (rest > 0 && puff.centre.y + puff.radius > nearest) {
                nearest = puff.centre.y + puff.radius;
                normal = normalize(Vec3{off.x, off.y, std::sqrt(rest)});
                rim = rest;
                height = puff.height;
            }
        }
        if (nearest == -kNone)
            return {};
        // Sunlit sooty grey on top, brown murk in its own shade and where it sits on the sludge; a dark line where one
        // puff stands in front of another.
        const float billow = kit::layeredNoise(pixel * 0.3F, seed ^ 3U, 2);
        const float lit = clamp01(0.1F + 0.9F * std::max(dot(normal, sun), 0.0F) + 0.1F * billow);
        const float underside = smoothStep(0.1F, 0.9F, normal.y);
        Colour colour = lit < 0.5F ? mix(rgb(0x2e2a22), rgb(0x6c6350), lit * 2)
                                   : mix(rgb(0x6c6350), rgb(0xb8ae92), (lit - 0.5F) * 2);
        colour = mix(colour, rgb(0x3a3224), 0.35F * underside);
        colour = mix(colour, rgb(0x2a2620), 0.45F * (1 - height));
        colour = colour * (0.75F + 0.25F * smoothStep(0.0F, 0.12F, rim));
        return {colour, 1};
    };

    const Image soft = paintGround(2, [&](Vec2 place) -> Pixel {
        if (depthInTile(place) < -0.02F)
            return {};
        if (const Pixel smog = smogAt(place); smog.alpha > 0.5F)
            return smog;
        const Spot spot(place, seed);
        const float thickness = thicknessAt(spot);
        if (thickness < -0.1F)
            return {};
        // Scorched, dead earth around the spill, blackest next to it.
        const float grit = 0.1F * spot.noise(24, 4);
        if (thickness < 0) {
            const Colour scorch = mix(rgb(0x6a5c44), rgb(0x3a3026), smoothStep(-0.1F, 0.0F, thickness));
            return {scorch * (1 + grit), smoothStep(-0.1F, -0.05F, thickness)};
        }
        // A thin crust of yellowed scum where the sludge meets the ground.
        if (thickness < 0.02F)
            return {mix(rgb(0x7c6e3c), rgb(0x4a4230), smoothStep(0.0F, 0.02F, thickness)), 1};
        // The sludge itself: dark and oily, lit on its swells, with a broad film of colour in the light.
        const float slope = (thickness - thicknessAt(spot.sunward(0.018F))) / 0.018F;
        const float shade = clamp01(0.5F + 0.12F * slope);
        Colour tar = mix(rgb(0x221e14), rgb(0x544a30), shade);
        const float film = smoothStep(0.2F, 0.8F, spot.noise(4, 5) * 0.5F + 0.5F) * shade;
        tar = mix(tar, mix(rgb(0x2e6a6a), rgb(0x6a3c68), spot.noise(3, 6) * 0.5F + 0.5F), 0.45F * film);
        const float glint = smoothStep(0.93F, 1.0F, shade);
        return {mix(tar, rgb(0x8c8a7c), 0.3F * glint), 1};
    });
    return dissolved(soft);
}

} // namespace terrain
