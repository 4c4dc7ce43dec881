/*
 * Models hills and mountains as small landscapes and renders each into a tile image. A landform's
 * constructor draws its whole shape from the seed and the joined sides; after that it is a plain
 * height function, kept with its material, tree line and rise in a `Landform`. `paintRelief` uses
 * that one function both for the mesh and for standing trees on it, so the two agree. Both
 * landforms multiply by `roomAt` last, which brings the land down to zero at its limits.
 */
#include "assets/models/trees.h"
#include "assets/terrain/painters.h"
#include "assets/terrain/soils.h"

// A joined side gets a ridge. One that runs toward the viewer dies away on the neighbour's ground, which is drawn
// later and covers it; one that runs away ends at the tile's edge, where its cut face cannot be seen.

namespace terrain {
namespace {

using core::ReliefCover;
using kit::clamp01;
using models::Tree;

constexpr float kReach = 0.95F;
constexpr int kMeshSteps = 200;
/// No foot spreads further than this from the tile's centre, but along a ridge.
constexpr float kFootRadius = 0.62F;

using HeightAt = std::function<float(Vec2)>;

bool facesViewer(Vec2 side)
{
    return side.x - side.y > 0;
}

/// 1 where the land may rise, falling to 0 at the limits of the foot and of the cell.
float roomAt(Vec2 place, const std::vector<Vec2>& joins)
{
    float room = smoothStep(kFootRadius, kFootRadius - 0.17F, length(place));
    for (const Vec2 side : joins) {
        const float along = dot(place, side);
        const float across = std::abs(dot(place, kit::perpendicular(side)));
        const float end = facesViewer(side) ? smoothStep(0.86F, 0.5F, along) : smoothStep(0.72F, 0.52F, along);
        // The larger value wins, so a join can add room but never take it away. Testing `along`
        // keeps the ridge from coming out on the opposite side as well.
        room = std::max(room, along > 0 ? end * smoothStep(0.46F, 0.22F, across) : 0);
    }
    const Vec2 pixels = abs(scene::pixelsOf(place));
    // Applied after the joins, so that ridges too are down to nothing 64 pixels sideways or 32
    // pixels up or down from the centre.
    return room * smoothStep(64, 54, pixels.x) * smoothStep(32, 27, pixels.y);
}

/// A skeleton of crests, from which the ground falls away on both sides.
class Massif {
public:
    Massif(std::vector<Vec2> joins, Seed seed) : m_joins(std::move(joins)), m_seed(seed)
    {
        Random random(seed);
        // The braces matter: they evaluate the draws from left to right, where the arguments of a
        // call have no fixed order. A draw added or moved here reshapes all that follows it.
        const Vec3 summit{random.inDisc(0.09F), random.between(0.54F, 0.64F)};
        addPeak(summit, 5, random);

        // Roughly to the left and the right, where they show against the ground behind.
        const float turn = kit::kPi / 4 + random.spread(0.8F);
        for (const float angle : {turn, turn + kit::kPi + random.spread(0.6F)}) {
            const Vec3 shoulder{kit::heading(angle) * random.between(0.24F, 0.31F), random.between(0.28F, 0.45F)};
            addSaddle(summit, shoulder, 0.12F);
            addPeak(shoulder, 3, random);
        }
        for (const Vec2 side : m_joins) {
            const Vec3 pass{side * 0.47F + kit::perpendicular(side) * random.spread(0.05F),
                            random.between(0.24F, 0.31F)};
            addSaddle(summit, pass, 0.1F);
            // The pass lies just inside the shared edge at 0.5; from there the crest sinks to 0.05
            // at 0.85.
            m_crests.push_back({pass, {side * 0.85F, 0.05F}});
        }
    }

    float operator()(Vec2 place) const
    {
        const float room = roomAt(place, m_joins);
        if (room <= 0)
            return 0;
        const Vec2 warped = place + 0.028F * Vec2{kit::layeredNoise(place * 6.0F, m_seed, 2),
                                                  kit::layeredNoise(place * 6.0F, m_seed + 1, 2)};
        float height = -1;
        for (const auto& [from, to] : m_crests) {
            const Vec3 nearest = mix(from, to, kit::nearestAlong(warped, from, to));
            // With a slope of 1.6, a point 0.1 away from a crest 0.6 high gets 0.44. The highest
            // claim wins.
            height = std::max(height, nearest.z - kSteepness * distance(warped, Vec2(nearest)));
        }
        // The slopes ease out into a skirt of scree.
        height = kit::smoothMax(height, 0.035F, 0.3F);
        // Less 0.55, the noise can cut notches as well as raise edges. Its strength grows from
        // 0.02 near the foot to 0.11 at a height of 0.3, so the skirt stays fairly smooth.
        const float crags = kit::ridgedNoise(place * 6.0F, m_seed + 2, 4) - 0.55F;
        return room * (height + crags * mix(0.02F, 0.11F, smoothStep(0.05F, 0.3F, height)));
    }

private:
    // Has to exceed the fall of the spurs, which drop by at most 0.52 of the top's height over
    // 0.36 of it, a slope of about 1.44. Were this gentler than a spur, the cone around the top
    // would swallow it.
    static constexpr float kSteepness = 1.6F;

    // Each spur is two segments, top to knee and knee to foot, spaced evenly around a random
    // heading with some jitter. Lengths scale with the height: a top at 0.6 has knees 0.216 out
    // and feet 0.54 out.
    void addPeak(Vec3 top, int spurs, Random& random)
    {
        const float turn = random.between(0, kit::kTurn);
        for (int spur = 0; spur < spurs; ++spur) {
            const float angle = turn + kit::kTurn * spur / spurs + random.spread(0.3F);
            const Vec3 knee{Vec2(top) + kit::heading(angle) * (top.z * 0.36F), top.z * random.between(0.48F, 0.62F)};
            const Vec3 foot{Vec2(top) + kit::heading(angle + random.spread(0.35F)) * (top.z * 0.9F), 0.02F};
            m_crests.push_back({top, knee});
            m_crests.push_back({knee, foot});
        }
    }

    // Links two tops by way of a dip, 65% of the way along and half of `dip` below the lower one.
    // With `low` at 0.4 and a dip of 0.12 the crest sinks to 0.34 and climbs again, so `low`
    // stands out as a top of its own.
    void addSaddle(Vec3 high, Vec3 low, float dip)
    {
        const Vec3 saddle{mix(Vec2(high), Vec2(low), 0.65F), low.z - dip / 2};
        m_crests.push_back({high, saddle});
        m_crests.push_back({saddle, low});
    }

    std::vector<std::array<Vec3, 2>> m_crests;
    std::vector<Vec2> m_joins;
    Seed m_seed;
};

/// A few round knolls that lean on each other.
class Downs {
public:
    Downs(std::vector<Vec2> joins, Seed seed) : m_joins(std::move(joins)), m_seed(seed)
    {
        Random random(seed);
        const float turn = random.between(0, kit::kTurn);
        m_knolls.push_back({kit::heading(turn) * 0.11F, 0.55F, random.between(0.27F, 0.31F)});
        for (const float angle : {turn + 2.2F, turn + 4.1F})
            m_knolls.push_back({kit::heading(angle + random.spread(0.3F)) * 0.3F, 0.35F, random.between(0.17F, 0.22F)});
        for (const Vec2 side : m_joins)
            m_knolls.push_back({side * 0.45F + random.inDisc(0.05F), 0.38F, random.between(0.11F, 0.14F)});
    }

    float operator()(Vec2 place) const
    {
        const float room = roomAt(place, m_joins);
        if (room <= 0)
            return 0;
        const Vec2 warped =
            place + 0.05F * Vec2{kit::noise(place * 3.5F, m_seed), kit::noise(place * 3.5F, m_seed + 1)};
        float cubes = 0;
        for (const Knoll& knoll : m_knolls) {
            const float height = knoll.height * smoothStep(knoll.radius, 0, distance(warped, knoll.centre));
            // The cube root of the summed cubes is a soft maximum: knolls of 0.3 and 0.1 give
            // 0.304, two of 0.2 give 0.252. It rounds the creases where knolls meet.
            cubes += height * height * height;
        }
        const float height = std::cbrt(cubes);
        const float gullies = kit::ridgedNoise(place * 5.0F, m_seed + 2, 3) - 0.5F;
        return room * (height - 0.03F * gullies * smoothStep(0, 0.1F, height));
    }

private:
    struct Knoll {
        Vec2 centre;
        float radius;
        float height;
    };

    std::vector<Knoll> m_knolls;
    std::vector<Vec2> m_joins;
    Seed m_seed;
};

Colour rockColour(Vec3 point, Seed seed)
{
    const float strata = kit::layeredNoise(point * Vec3{5, 5, 26}, seed, 2);
    const Colour rock = mix(rgb(0x8a7a64), rgb(0xc6b69a), clamp01(0.3F + 0.45F * strata + 0.6F * point.z));
    return rock * (1 + 0.2F * kit::noise(point * 45.0F, seed));
}

Colour turfColour(Vec3 point, Seed seed, float dryness)
{
    const Colour grass = landColour(Soil::Grassland, Spot::unbound(point, seed));
    return mix(grass, rgb(0xa8a050) * (kit::luminance(grass) / 0.27F), dryness);
}

scene::Material mountainside(ReliefCover cover, Seed seed)
{
    return scene::matte(0).with([=](scene::Surface& surface) {
        const Vec3 point = surface.world;
        const float ragged = kit::layeredNoise(point * 13.0F, seed, 2);
        const float steepness = 1 - surface.normal.z;
        // Steepness bares the rock lower down: noise aside, level ground is fully bare at 0.22,
        // but a slope whose normal has a z of 0.5 already at 0.12.
        const float bareness = smoothStep(0.13F, 0.22F, point.z + 0.2F * steepness + 0.06F * ragged);
        surface.colour =
            mix(turfColour(point, seed, smoothStep(0.02F, 0.2F, point.z)), rockColour(point, seed), bareness);
        if (cover == ReliefCover::Snow) {
            // Here steepness counts the other way: that same slope is fully white from 0.34 up,
            // level ground from 0.14.
            const float snow = smoothStep(0.11F, 0.14F, point.z - 0.4F * steepness + 0.05F * ragged);
            surface.colour = mix(surface.colour, Colour{0.88F, 0.93F, 1}, snow);
        }
    });
}

scene::Material hillside(Seed seed)
{
    return scene::matte(0).with([=](scene::Surface& surface) {
        const Vec3 point = surface.world;
        const float ragged = kit::layeredNoise(point * 9.0F, seed, 3, 0.7F);
        const Colour turf = turfColour(point, seed, 0.85F * smoothStep(0.02F, 0.24F, point.z + 0.05F * ragged));
        const float outcrop = smoothStep(0.85F, 0.98F, ragged + 1.3F * (1 - surface.normal.z));
        surface.colour = mix(turf, rockColour(point, seed), outcrop * smoothStep(0.04F, 0.08F, point.z));
    });
}

void addTrees(scene::Model& model, ReliefCover cover, const HeightAt& heightAt, float treeLine, Seed seed)
{
    Random random(seed);
    for (int attempt = 0; attempt < 150; ++attempt) {
        const Vec2 place = random.inDisc(0.54F);
        const float height = heightAt(place);
        // The limit is drawn anew for each attempt, so the woods thin out between 60% and 100% of
        // the tree line instead of stopping at a contour. A failed attempt is not repeated, so
        // high tiles get fewer trees.
        if (height > treeLine * random.between(0.6F, 1))
            continue;
        const bool isOdd = random.chance(0.35F);
        const Tree kind = cover == ReliefCover::Jungle ? (isOdd ? Tree::Palm : Tree::Rainforest)
                                                       : (isOdd ? Tree::Pine : Tree::Broadleaf);
        models::plant(model, kind, {place, height - 0.015F}, 0.58F, random);
    }
}

/// A lower sun than the rest of the map's, or gentle slopes would not show.
scene::Light reliefLight()
{
    scene::Light light;
    // Read before the direction changes. Dividing by the new z, about 0.57, then gives level
    // ground the same light as under the usual sun, so the tile matches its neighbours.
    const Colour onOpenGround = light.onOpenGround();
    light.sunDirection = normalize(Vec3{-0.56F, -0.66F, 0.6F});
    light.sun = (onOpenGround - light.sky) / light.sunDirection.z;
    return light;
}

struct Landform {
    HeightAt heightAt;
    scene::Material material;
    float treeLine;
    int rise;
};

Image paintRelief(core::ArtPiece piece, const Landform& form)
{
    constexpr float kSunk = 0.004F;
    const Seed seed = seedOf(piece);
    const auto cover = static_cast<ReliefCover>(piece.kind);
    scene::Model model;
    // Sunk to -0.004, exactly where the fade by height below begins, so that mesh lying flat comes
    // out transparent unless it is in shadow.
    model.add(scene::heightField(kReach, kMeshSteps, form.heightAt), form.material, scene::at(0, 0, -kSunk));
    if (cover == ReliefCover::Forest || cover == ReliefCover::Jungle)
        addTrees(model, cover, form.heightAt, form.treeLine, seed);

    const Vec2 centre = centreOf(form.rise);
    const scene::Render render =
        scene::render(model, scene::Camera::map(core::firstCutOf(piece.set).cell, centre), {reliefLight()});
    Image image = grounded(render, form.rise, [&](Vec2 place) -> Pixel {
        return {landColour(Soil::Grassland, Spot::unbound(place, seed)), smoothStep(0.6F, 0.46F, length(place))};
    });
    // The foot melts into whatever ground there is.
    image.merge(render, {}, [](const scene::Texel& texel, Pixel pixel) {
        if (texel.coverage > 0.35F)
            pixel.alpha = std::max(smoothStep(-0.004F, 0.02F, texel.position.z), smoothStep(0.1F, 0.3F, texel.shadow));
        return pixel;
    });
    return dissolved(image);
}

} // namespace

Image paintHills(core::ArtPiece piece)
{
    const Seed seed = seedOf(piece);
    return paintRelief(piece, {Downs(sidesOf(piece.cell), seed), hillside(seed), 0.12F, core::kHillsRise});
}

Image paintMountains(core::ArtPiece piece)
{
    const Seed seed = seedOf(piece);
    return paintRelief(piece, {Massif(sidesOf(piece.cell), seed),
                               mountainside(static_cast<ReliefCover>(piece.kind), seed), 0.24F, core::kMountainsRise});
}

} // namespace terrain
