#include "assets/scenery/land.h"

namespace scenery {
namespace {

using namespace scene;
using kit::rgb;
using kit::smoothStep;

Pattern covered(const Cover& cover)
{
    return [cover, lush = rgb(cover.lush), dry = rgb(cover.dry), rock = rgb(cover.rock), beach = rgb(cover.beach),
            snow = rgb(0xf4f8ff)](Surface& surface) {
        const Vec2 place(surface.world);
        const float height = surface.world.z;
        const float steepness = 1 - std::abs(surface.localNormal.z);
        const float patches = kit::layeredNoise(place * 0.9F, 1, 4, 0.65F);
        // Detail that would be finer than a pixel far away is made coarser there.
        const float grain =
            kit::layeredNoise(surface.world * Vec3{1, 1, 2.2F} * (place.y < 12 ? 14.0F : 2.5F), 2, 3, 0.7F);

        Colour colour = mix(lush, dry, smoothStep(-0.4F, 0.5F, patches)) * (1 + 0.25F * grain);
        colour = mix(beach, colour, smoothStep(0.012F, 0.03F, height + 0.012F * patches));
        const float bare = std::max(smoothStep(0.2F, 0.32F, steepness + 0.1F * grain),
                                    smoothStep(0.7F, 1.1F, height / cover.treeLine + 0.3F * patches));
        colour = mix(colour, rock * (1 + 0.6F * grain), bare);
        const float white = height - cover.snowLine +
                            std::max(cover.snowLine, 0.5F) * (0.3F * patches + 0.15F * grain - 0.5F * steepness);
        surface.colour = mix(colour, snow, smoothStep(-0.04F, 0.04F, white));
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
        const float depth = -relief(place);
        const Vec2 swell = place * Vec2{7, 15};
        const Vec2 tilt{kit::layeredNoise(swell, 3, 2), kit::layeredNoise(swell, 4, 2)};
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

Model woods(const Vista& vista, const Relief& relief, const Woods& woods, const std::function<bool(Vec2)>& isFree)
{
    constexpr float kLoneChance = 0.035F;
    Model model;
    kit::Random random(woods.count);
    for (int attempt = 0; attempt < woods.count; ++attempt) {
        // Distant ground is wider, and needs more trees to be as wooded.
        const Vec2 share{random.between(0, 1), std::sqrt(random.between(0, 1))};
        const Vec2 place = vista.point(share.x, share.y);
        const float height = relief(place);
        const bool isWooded = kit::layeredNoise(place * 0.7F, 5, 2) < woods.share - 0.5F || random.chance(kLoneChance);
        if (!isWooded || height < 0.035F || height > woods.treeLine || slopeAt(relief, place) > 0.8F)
            continue;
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
    return length(Vec2{relief(point + Vec2{kStep, 0}) - here, relief(point + Vec2{0, kStep}) - here}) / kStep;
}

} // namespace scenery
