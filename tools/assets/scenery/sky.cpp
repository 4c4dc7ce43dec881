/*
 * Computes the sky's colour for a view direction, without any image. `lightUnder` stores a
 * `Backdrop` in the light as a callable, with a haze colour mixed from the same sky so that
 * distant ground blends into it.
 */
#include "assets/scenery/sky.h"

namespace scenery {
namespace {

using kit::Colour;
using kit::smoothStep;
using kit::Vec2;
using kit::Vec3;

class Backdrop {
public:
    explicit Backdrop(const Sky& sky)
        : m_cloudiness(sky.cloudiness), m_seed(sky.seed), m_zenith(kit::rgb(sky.zenith)),
          m_middle(kit::rgb(sky.middle)), m_horizon(kit::rgb(sky.horizon)), m_glow(kit::rgb(sky.glow)),
          m_litCloud(kit::rgb(sky.litCloud)), m_shadedCloud(kit::rgb(sky.shadedCloud))
    {}

    Colour operator()(Vec3 direction) const
    {
        // Directions below the horizon get the mirrored sky.
        const float height = std::abs(direction.z);
        const float glow = std::exp(-kit::square((direction.x + 0.42F) / 0.42F) - height / 0.085F);
        Colour colour = mix(m_horizon, m_middle, smoothStep(-0.02F, 0.12F, height));
        colour = mix(colour, m_zenith, smoothStep(0.05F, 0.25F, height));
        colour = mix(colour, m_glow, glow);

        // The clouds lie on a ceiling, and are bright on the side that thins out toward the sun.
        const Vec2 ceiling = Vec2(direction) / (height + 0.09F) * Vec2{1.1F, 1.25F};
        const float density = densityAt(ceiling);
        // Fades clouds out near the horizon, where the ceiling recedes and its pattern crowds
        // together.
        const float cover = smoothStep(-0.04F, 0.36F, density) * smoothStep(0.005F, 0.06F, height);
        if (cover <= 0)
            return colour;
        // Positive where cloud is thinner a short step toward the sun, which makes that side
        // bright.
        const float thinning = density - densityAt(ceiling + Vec2{-0.05F, 0.09F});
        const float lit = smoothStep(-0.3F, 0.2F, thinning - 0.35F * std::max(density - 0.15F, 0.0F));
        return mix(colour, mix(mix(m_shadedCloud, m_litCloud, lit * lit), m_glow, glow), 0.92F * cover);
    }

private:
    // Cloudiness shifts the noise: at 0.35 it loses 0.15, so cover, which starts at -0.04, needs
    // noise above 0.11.
    float densityAt(Vec2 point) const { return kit::layeredNoise(point, m_seed, 6, 0.58F) + m_cloudiness - 0.5F; }

    float m_cloudiness;
    kit::Seed m_seed;
    Colour m_zenith;
    Colour m_middle;
    Colour m_horizon;
    Colour m_glow;
    Colour m_litCloud;
    Colour m_shadedCloud;
};

} // namespace

scene::Light lightUnder(const Sky& sky, float hazeDistance)
{
    scene::Light light;
    light.backdrop = Backdrop(sky);
    light.haze = mix(kit::rgb(sky.horizon), kit::rgb(sky.middle), 0.55F);
    light.hazeDistance = hazeDistance;
    return light;
}

} // namespace scenery
