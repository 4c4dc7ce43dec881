#pragma once

#include "assets/models/houses.h"
#include "assets/scenery/land.h"

namespace scenery {

/// A settlement whose houses and landmarks keep clear of each other.
class Town {
public:
    Town(Relief relief, kit::Seed seed) : m_relief(std::move(relief)), m_random(seed) {}

    void add(const scene::Model& landmark, scene::Vec2 place, float scale, float degrees, float radius);
    /// Tries `count` places for what `make` gives; `out` is 0 in the middle of the ellipse and 1 on its edge.
    void scatter(scene::Vec2 centre, scene::Vec2 radii, int count, float radius,
                 const std::function<scene::Model(kit::Random&, float out)>& make);
    void addHouses(scene::Vec2 centre, scene::Vec2 radii, int count, const std::vector<models::HouseStyle>& styles);
    void addTrees(scene::Vec2 centre, scene::Vec2 radii, int count, models::Tree kind);

    bool isFree(scene::Vec2 place, float radius) const;
    const scene::Model& model() const { return m_model; }

private:
    static constexpr float kStreetAngle = 28;

    Relief m_relief;
    kit::Random m_random;
    scene::Model m_model;
    std::vector<scene::Vec3> m_taken; ///< A centre and a radius.
};

} // namespace scenery
