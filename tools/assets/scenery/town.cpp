/*
 * Fills a town by trial: `scatter` draws places in an ellipse, skips those that are wet, steep or
 * taken, and passes the rest to `add`, which merges the model and records its circle. Houses and
 * trees differ only in the maker they supply. They share one random generator and one list of
 * circles, so the order of calls changes the result.
 */
#include "assets/scenery/town.h"

namespace scenery {

using namespace scene;
using models::HouseStyle;
using models::Tree;

// Does not check `isFree`, so landmarks must come before the houses that should avoid them.
void Town::add(const Model& landmark, Vec2 place, float scale, float degrees, float radius)
{
    m_model.add(landmark, at({place, m_relief(place) - 0.005F}) * turned(degrees) * scaled(scale));
    m_taken.emplace_back(place, radius);
}

void Town::scatter(Vec2 centre, Vec2 radii, int count, float radius,
                   const std::function<Model(kit::Random&, float out)>& make)
{
    for (int attempt = 0; attempt < count; ++attempt) {
        const Vec2 offset = m_random.inDisc(1);
        const Vec2 place = centre + offset * radii;
        if (m_relief(place) < 0.025F || slopeAt(m_relief, place) > 0.62F || !isFree(place, radius))
            continue;
        // Streets cross at right angles: 28 or 118 degrees, before a slight random turn.
        const float degrees = kStreetAngle + 90.0F * m_random.below(2);
        add(make(m_random, length(offset)), place, 1, degrees + m_random.spread(9), radius);
    }
}

void Town::addHouses(Vec2 centre, Vec2 radii, int count, const std::vector<HouseStyle>& styles)
{
    constexpr float kScale = 0.72F;
    // The radius shrinks with the house: 0.0432 each, so centres stay at least 0.0864 apart.
    scatter(centre, radii, count, 0.06F * kScale, [&](kit::Random& random, float) {
        const Vec3 size{random.between(0.085F, 0.125F), random.between(0.065F, 0.085F),
                        0.012F + models::kStoreyHeight * (1 + random.below(2))};
        const HouseStyle& style = random.pick(styles);
        // The footing keeps a house on a slope from hanging in the air.
        Model house = models::house(size, style);
        house.add(block({size.x, size.y, 0.08F}), matte(style.wall), at(0, 0, -0.08F));
        return Model().add(house, scaled(kScale));
    });
}

void Town::addTrees(Vec2 centre, Vec2 radii, int count, Tree kind)
{
    scatter(centre, radii, count, 0.015F, [&](kit::Random& random, float) {
        Model tree;
        models::plant(tree, kind, {}, 0.5F, random, {0.75F, 0.85F, 0.75F});
        return tree;
    });
}

bool Town::isFree(Vec2 place, float radius) const
{
    // Circles may touch but not overlap.
    return std::none_of(m_taken.begin(), m_taken.end(),
                        [&](Vec3 taken) { return distance(place, Vec2(taken)) < taken.z + radius; });
}

} // namespace scenery
