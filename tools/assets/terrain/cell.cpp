/*
 * Turns pixels into places on a tile's ground and gives painters noise that meets across tile
 * edges. Painters pass a callback that receives the ground place under each sample. A Spot built
 * there mixes noise common to all cells with the cell's own, by distance from the edge.
 */
#include "assets/terrain/cell.h"

namespace terrain {

std::vector<Vec2> sidesOf(int joins, const std::array<Vec2, 4>& sides)
{
    std::vector<Vec2> chosen;
    for (int bit = 0; bit < std::ssize(sides); ++bit) {
        // Bit n picks sides[n], so joins of 5 gives sides[0] and sides[2].
        if ((joins >> bit & 1) != 0)
            chosen.push_back(sides[bit]);
    }
    return chosen;
}

Seed seedOf(core::ArtPiece piece)
{
    return kit::hash(static_cast<Seed>(piece.set), piece.kind, piece.cell);
}

// Bilinear weights summing to 1; clamping keeps them so in the overlap past the edge. Place (0.5,
// -0.5) gives {0, 0, 0, 1}.
std::array<float, 4> tileWeights(Vec2 place)
{
    const Vec2 share = clamp(place + 0.5F, 0.0F, 1.0F);
    return {(1 - share.x) * share.y, (1 - share.x) * (1 - share.y), share.x * share.y, share.x * (1 - share.y)};
}

// Base-three digits, lowest first: 47 gives {2, 0, 2, 1}. The last is not reduced, so cells must
// stay below 81.
std::array<int, 4> digitsOf(int cell)
{
    return {cell % 3, cell / 3 % 3, cell / 9 % 3, cell / 27};
}

Image paintGround(int samples, const std::function<Pixel(Vec2)>& pixelAt)
{
    return kit::paint(core::kTileBox, samples,
                      [&](Vec2 pixel) { return pixelAt(scene::groundUnder(pixel - centreOf())); });
}

Image grounded(const scene::Render& render, int rise, const std::function<Pixel(Vec2)>& floorAt)
{
    return scene::baked(render, Image::from(render.size(), [&](int x, int y) {
                            Pixel floor = floorAt(scene::groundUnder(Vec2(x, y) + 0.5F - centreOf(rise)));
                            // Floor shows only in shadow, fully from 0.3.
                            floor.alpha *= smoothStep(0.1F, 0.3F, render(x, y).shadow);
                            return floor;
                        }));
}

Spot::Spot(Vec2 place, Seed cell)
    : m_place(place), m_cell(cell),
      m_freedom(smoothStep(0.5F, 0.3F, std::abs(place.x)) * smoothStep(0.5F, 0.3F, std::abs(place.y)))
{}

Spot Spot::unbound(Vec2 place, Seed cell)
{
    Spot spot(place, cell);
    // Full freedom drops the shared noise, so edges no longer match.
    spot.m_freedom = 1;
    return spot;
}

float Spot::noise(int frequency, Seed seed, int layers, float gain) const
{
    const Vec2 point = m_place * static_cast<float>(frequency);
    const float shared = m_freedom < 1 ? kit::layeredNoise(point, seed, layers, gain, frequency) : 0;
    const float own = m_freedom > 0 ? kit::layeredNoise(point, seed ^ m_cell, layers, gain) : 0;
    // A plain blend would be calmer than either, and draw a ring on every tile.
    return mix(shared, own, m_freedom) / length(Vec2{m_freedom, 1 - m_freedom});
}

// Fades to nothing at the edges, so neighbours need not agree.
float Spot::ownNoise(float frequency, Seed seed, int layers) const
{
    return m_freedom > 0 ? m_freedom * kit::layeredNoise(m_place * frequency, seed ^ m_cell, layers) : 0;
}

Spot Spot::sunward(float distance) const
{
    // Freedom stays that of the starting place, so both spots mix their noise alike.
    Spot moved = *this;
    moved.m_place += Vec2{-0.6F, -0.8F} * distance;
    return moved;
}

} // namespace terrain
