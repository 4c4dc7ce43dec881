/*
 * Composes a city as one model and renders it over a patch of ground painted pixel by pixel.
 * `Builder` does all its work in the constructor: landmarks first, then a grid of lots that keeps
 * clear of them, then a rampart for a walled town. Its choices come from one seeded random stream,
 * so an extra draw anywhere changes what is built after it.
 */
#include "assets/cities/city.h"

#include "assets/scene/sprites.h"

namespace cities {
namespace {

using namespace scene;
using core::CityLook;
using kit::Random;

struct Plan {
    float radius; ///< Within which houses stand.
    int landmarks;
    float landmarkScale;
    float loftiness; ///< How tall the houses grow, 0..1.
};

/// By `CityLook`.
constexpr std::array<Plan, 4> kPlans{
    {{0.37F, 1, 0.92F, 0}, {0.48F, 2, 1.1F, 0.5F}, {0.59F, 3, 1.2F, 1}, {0.37F, 1, 0.92F, 0}}};
constexpr float kWallRadius = 0.52F;
constexpr int kWallCorners = 6;

/// Where the landmarks stand, in pixels from the centre of a city of radius 1: behind, to the right, to the left.
constexpr std::array<Vec2, 3> kLandmarkPixels{{{-8, -7}, {52, -3}, {-52, 10}}};

constexpr float kLot = 0.15F;

// Keeps a reference to the style, which has to outlive it.
class Builder {
public:
    Builder(const Style& style, CityLook look, int era, kit::Seed seed)
        : m_style(style), m_plan(kPlans[static_cast<int>(look)]), m_era(era), m_random(seed)
    {
        addLandmarks();
        fillLots();
        if (look == CityLook::WalledTown)
            m_model.add(models::rampart(kWallRadius, kWallCorners, style.walls), turned(15));
    }

    const Model& model() const { return m_model; }
    float radius() const { return m_plan.radius; }

private:
    void addLandmarks()
    {
        for (int index = 0; index < m_plan.landmarks; ++index) {
            const Landmark& landmark = m_style.landmarks[index];
            // The offsets grow with the plan: at radius 0.37 the right-hand landmark stands 52 *
            // 0.45 = 23.4 pixels to the side, before `groundUnder` turns that into a place on the
            // ground.
            const Vec2 place = groundUnder(kLandmarkPixels[index] * (m_plan.radius + 0.08F));
            const float scale = index == 0 ? m_plan.landmarkScale : 1;
            m_model.add(landmark.model, at({place, 0}) * scaled(scale));
            m_taken.emplace_back(place, landmark.radius * scale);
        }
    }

    void fillLots()
    {
        // Lot centres run from -0.675 to 0.825, which covers the widest plan with its trees, 1.18
        // * 0.59 = 0.70. A larger radius would need a larger reach.
        constexpr int kReach = 5;
        for (int row = -kReach; row <= kReach; ++row) {
            for (int column = -kReach; column <= kReach; ++column) {
                // Old towns have crooked lanes.
                const Vec2 shift = m_random.inDisc(m_era < core::kIndustrialEra ? 0.018F : 0.005F);
                const Vec2 place = Vec2(column + 0.5F, row + 0.5F) * kLot + shift;
                const float out = length(place) / m_plan.radius;
                if (out > 1.18F || isTaken(place))
                    continue;
                // Just past the edge a lot gets a tree four times in ten, drawn in to 0.94 of its
                // distance, or stays bare. Within the edge it gets a tree eight times in a hundred
                // and otherwise a building.
                if (out > 1 ? m_random.chance(0.4F) : m_random.chance(0.08F))
                    models::plant(m_model, m_style.tree, {place * (out > 1 ? 0.94F : 1), 0}, 0.56F, m_random);
                else if (out <= 1)
                    addBuilding(place, out);
            }
        }
    }

    bool isTaken(Vec2 place) const
    {
        // `place` is only the middle of a building, hence the margin: a landmark of radius 0.2
        // turns away centres nearer than 0.235.
        return std::any_of(m_taken.begin(), m_taken.end(),
                           [&](Vec3 taken) { return distance(place, Vec2(taken)) < taken.z + 0.035F; });
    }

    void addBuilding(Vec2 place, float out)
    {
        // Low in front, so that the landmarks show.
        const float depth = kit::smoothStep(0.9F, -0.3F, pixelsOf(place).y / (45 * m_plan.radius));
        // Apart from depth and chance, the factor falls from 1.15 in the centre to 0.55 at the
        // edge, so the skyline slopes outwards.
        const float prominence = depth * (1.15F - 0.6F * out) * m_random.between(0.45F, 1);
        const Transform stance = at({place, 0}) * turned(m_random.chance(0.5F) ? 90 : 0);
        const Vec2 footprint{m_random.between(0.104F, 0.128F), m_random.between(0.078F, 0.096F)};

        // The threshold is 0.42, 0.28 or 0.14 for a loftiness of 0, 0.5 or 1, so larger cities
        // have more towers. A style without towers gets houses only.
        if (!m_style.towers.empty() && prominence > kit::mix(0.42F, 0.14F, m_plan.loftiness)) {
            const float height = 0.08F + prominence * kit::mix(0.18F, 0.42F, m_plan.loftiness);
            m_model.add(models::officeBlock({footprint, height}, m_random.pick(m_style.towers)), stance);
            return;
        }
        const float mostExtra = 0.5F + 0.55F * std::min(m_era, core::kIndustrialEra) + m_plan.loftiness;
        // In era 0 with a loftiness of 1, `mostExtra` is 1.5; a prominence of 0.5 gives 0.75,
        // rounded to 1, and so two storeys.
        const float storeys = 1 + std::round(prominence * mostExtra);
        m_model.add(models::house({footprint, 0.012F + storeys * models::kStoreyHeight}, m_random.pick(m_style.houses)),
                    stance);
    }

    const Style& m_style;
    Plan m_plan;
    int m_era;
    Random m_random;
    Model m_model;
    std::vector<Vec3> m_taken; ///< A centre and a radius.
};

} // namespace

kit::Image paintCity(const Style& style, CityLook look, int era, kit::Seed seed)
{
    const Builder builder(style, look, era, seed);
    const float reach = look == CityLook::WalledTown ? kWallRadius + 0.05F : builder.radius() + 0.09F;
    const Vec2 centre = Vec2(kCellSize.width, kCellSize.height) / 2.0F;
    const kit::Image ground = kit::Image::from(kCellSize, [&](int x, int y) -> kit::Pixel {
        const Vec2 place = groundUnder(Vec2(x, y) + 0.5F - centre);
        const float ragged = kit::layeredNoise(place * 6.0F, seed, 3);
        // Distance past the patch's edge, negative inside, with noise to fray it. Paving gives way
        // to the second colour over the last 0.1, and the patch itself fades out between -0.04 and
        // 0.02.
        const float outside = length(place) + 0.035F * ragged - reach;
        const Colour paving = mix(kit::rgb(style.ground), kit::rgb(0x8c8c54), kit::smoothStep(-0.1F, 0, outside));
        return {paving * (1 + 0.15F * ragged), kit::smoothStep(0.02F, -0.04F, outside)};
    });

    // The camera takes the same centre as the ground, or the houses would slide off their patch.
    return baked(render(builder.model(), Camera::map(kCellSize, centre), {.light = townLight(), .samples = 4}), ground);
}

} // namespace cities
