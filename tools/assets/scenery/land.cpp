/*
 * Makes ground, water and trees from one height function, the relief, so that shore, depth and
 * tree positions agree. `land` samples the relief into a mesh, while `sea` is a flat plane that
 * asks it for depth at each shaded point. Both hand their material a pattern that sets colour, and
 * sometimes normal and mirroring, when a point is shaded. The ground's pattern paints in layers,
 * each over the last: grass, fields, beach, rock, snow. `woods` instead tries random places and
 * plants where the relief and the caller allow.
 */
#include "assets/scenery/land.h"

namespace scenery {
namespace {

using namespace scene;
using kit::rgb;
using kit::smoothStep;

/// Fields of several crops between hedges. Near at hand, where `near` is 1, each is drilled in rows of its own
/// direction and grows unevenly, so that no field shows as one flat colour.
Colour farmland(Vec2 place, Colour grass, float share, float near)
{
    constexpr std::array kCrops{0xd8b84cU, 0xa4ac50U, 0x6c9c38U, 0xa07c48U, 0xe4cc70U};
    constexpr float kRowSpacing = 0.035F;
    // The cell's id alone decides whether a field is sown, in which direction and with what, so
    // that its points agree.
    const kit::Cell field = kit::cellAt(place * 1.5F, 6);
    if (kit::fraction(field.id) > share)
        return grass;
    // Scrambles the id first: the fraction tested above is at most `share` here, and would leave
    // out some directions.
    const float angle = kit::kTurn * kit::fraction(field.id * 7 + 3);
    const float across = (place.x * std::cos(angle) + place.y * std::sin(angle)) / kRowSpacing;
    const float rows = 1 - near * 0.14F * (0.5F + 0.5F * std::sin(across * kit::kTurn));
    const float growth = 1 + 0.1F * kit::layeredNoise(place * 6.0F, 9, 3, 0.6F);
    const Colour crop = rgb(kCrops[field.id % kCrops.size()]) * (rows * growth);
    // A soft margin of rough grass between fields, not a drawn line.
    return mix(grass * 0.78F, crop, smoothStep(0.02F, 0.1F, field.edge));
}

/// Darkens rock along its cracks, and breaks its face up.
Colour crags(Surface& surface, Colour rock, float fineness, float share)
{
    // Besides returning a colour, this tilts the surface's normal. Cracks run where the second
    // noise crosses zero: there the rock has half its brightness, and it regains the whole at 0.16
    // to either side.
    const Vec3 point = surface.world * fineness;
    const Vec3 tilt{kit::layeredNoise(point, 7, 3, 0.7F), 0,
                    kit::layeredNoise(point * Vec3{0.6F, 0.6F, 2}, 8, 3, 0.7F)};
    surface.normal = normalize(surface.normal + 0.7F * share * tilt);
    return rock * (0.5F + 0.5F * smoothStep(0, 0.16F, std::abs(tilt.z)));
}

Pattern covered(const Cover& cover)
{
    // The captures are copies, because the pattern outlives this call and the `cover` it refers
    // to.
    return [cover, lush = rgb(cover.lush), dry = rgb(cover.dry), rock = rgb(cover.rock), beach = rgb(cover.beach),
            snow = rgb(0xf4f8ff)](Surface& surface) {
        const Vec2 place(surface.world);
        const float height = surface.world.z;
        const float steepness = 1 - std::abs(surface.localNormal.z);
        // Detail that would be finer than a pixel far away is made coarser there.
        const float fineness = place.y < 7 ? 11 : place.y < 20 ? 4 : 1.1F;
        const float grain = kit::layeredNoise(surface.world * (1.4F * fineness), 2, 3, 0.7F);
        const float patches = kit::layeredNoise(place * 0.9F, 1, 4, 0.65F);

        Colour colour = mix(lush, dry, smoothStep(-0.4F, 0.5F, patches));
        if (cover.farmed > 0 && steepness < 0.04F && height < 0.5F * cover.treeLine)
            colour = farmland(place, colour, cover.farmed, place.y < 7 ? 1.0F : 0.0F);
        colour = mix(beach, colour * (1 + 0.25F * grain), smoothStep(0.012F, 0.03F, height + 0.012F * patches));
        // Either steepness or height can bare the rock, and the stronger wins. By height alone,
        // without noise, it starts at 0.7 of the tree line and is complete at 1.1.
        const float bare = std::max(smoothStep(0.22F, 0.28F, steepness + 0.16F * grain),
                                    smoothStep(0.7F, 1.1F, height / cover.treeLine + 0.3F * patches));
        if (bare > 0)
            colour = mix(colour, crags(surface, rock, fineness, bare), bare);
        // Steep ground sheds snow: with a snow line of 2, a steepness of 0.5 and no noise, drifts
        // are -0.9, so snow settles around 2.9. The minimum of 0.5 keeps the edge ragged when the
        // snow line is near 0.
        const float drifts = std::max(cover.snowLine, 0.5F) * (0.3F * patches + 0.2F * grain - 0.9F * steepness);
        surface.colour = mix(colour, snow, smoothStep(-0.04F, 0.04F, height + drifts - cover.snowLine));
    };
}

} // namespace

Model land(const Vista& vista, int steps, const Relief& relief, const Cover& cover)
{
    const Mesh ground = surface(steps, steps * 3 / 2, [&](float across, float away) {
        const Vec2 place = vista.point(across, away);
        return Vec3{place, relief(place)};
    });
    return Model().add(ground, matte(cover.lush).with(covered(cover)));
}

Model sea(const Relief& relief, std::uint32_t shallows, std::uint32_t deep)
{
    const auto waves = [relief, shallows = rgb(shallows), deep = rgb(deep)](Surface& surface) {
        const Vec2 place(surface.world);
        // Negative under dry land, where the plane runs on beneath the ground.
        const float depth = -relief(place);
        const Vec2 swell = place * Vec2{7, 15};
        const Vec2 tilt{kit::layeredNoise(swell, 3, 2), kit::layeredNoise(swell, 4, 2)};
        // The edges are in falling order: foam is full at the waterline and gone by a depth of
        // about 0.012, give or take the ripples.
        const float foam = smoothStep(0.012F, 0.002F, depth + 0.012F * tilt.x);
        surface.normal = normalize(Vec3{tilt * Vec2{0.035F, 0.07F}, 1});
        surface.colour =
            mix(mix(shallows, deep, smoothStep(0, 0.14F, depth)) * (1 + 0.2F * tilt.y), Colour{1}, 0.7F * foam);
        // Water mirrors more the more glancingly it is seen.
        surface.mirror = (1 - foam) * kit::mix(0.14F, 0.6F, smoothStep(2, 22, place.y));
    };
    constexpr float kHorizon = 400;
    Mesh plane;
    plane.addFace({{-kHorizon, 0, 0}, {kHorizon, 0, 0}, {kHorizon, kHorizon, 0}, {-kHorizon, kHorizon, 0}});
    return Model().add(plane, matte(deep).with(waves));
}

// `woods.count` is a limit, not a result, since a rejected place is not tried again. The square
// root leaves a quarter of the tries to the nearer half of `away`: a draw of 0.25 becomes 0.5.
Model woods(const Vista& vista, const Relief& relief, const Woods& woods, const std::function<bool(Vec2)>& isFree)
{
    constexpr float kLoneChance = 0.035F;
    Model model;
    // Seeded by the count, so changing the count also rearranges the trees.
    kit::Random random(woods.count);
    for (int attempt = 0; attempt < woods.count; ++attempt) {
        // Distant ground is wider, and needs more trees to be as wooded.
        const Vec2 share{random.between(0, 1), std::sqrt(random.between(0, 1))};
        const Vec2 place = vista.point(share.x, share.y);
        const float height = relief(place);
        const bool isWooded = kit::layeredNoise(place * 0.7F, 5, 2) < woods.share - 0.5F || random.chance(kLoneChance);
        if (!isWooded || height < 0.035F || height > woods.treeLine || slopeAt(relief, place) > 0.8F)
            continue;
        // An empty function would throw if called; without one, no place is ruled out here.
        if (!isFree || isFree(place)) {
            const models::Tree kind = random.pick(woods.kinds);
            models::plant(model, kind, {place, height}, 1, random, woods.tint);
        }
    }
    return model;
}

float slopeAt(const Relief& relief, Vec2 point)
{
    constexpr float kStep = 0.04F;
    const float here = relief(point);
    // Forward differences, at three relief calls a point. A rise of 0.032 over one step of 0.04 is
    // a slope of 0.8, the limit in `woods`.
    return length(Vec2{relief(point + Vec2{kStep, 0}) - here, relief(point + Vec2{0, kStep}) - here}) / kStep;
}

} // namespace scenery
