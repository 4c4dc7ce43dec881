#pragma once

#include "assets/kit/image.h"
#include "assets/kit/noise.h"
#include "assets/scene/sprites.h"
#include "core/mapdraw/sheets.h"

/// The sheets of the map. Places are points of the ground as the scene kit has them, with the origin at the centre of
/// the cell's diamond, which is the square from -0.5 to 0.5.
namespace terrain {

using kit::Colour;
using kit::dissolved;
using kit::Image;
using kit::mix;
using kit::Pixel;
using kit::Random;
using kit::rgb;
using kit::Seed;
using kit::smoothStep;
using kit::Vec2;
using kit::Vec3;

/// The way to each side of the diamond, in the order of the bits of `core::DiagonalBit`.
inline constexpr std::array<Vec2, 4> kSides{{{-1, 0}, {0, 1}, {0, -1}, {1, 0}}};

/// The ways whose bits are set in a mask.
std::vector<Vec2> sidesOf(int joins, const std::array<Vec2, 4>& sides = kSides);

/// A seed that no other piece has.
Seed seedOf(core::ArtPiece piece);

/// The pixel at the diamond's centre, in a box that is drawn `rise` pixels above the tile's.
constexpr Vec2 centreOf(int rise = 0)
{
    return {core::kTileBox.width / 2, core::kTileBox.height / 2 + rise};
}

/// How far inside the diamond a place is; negative outside.
inline float depthInTile(Vec2 place)
{
    return 0.5F - std::max(std::abs(place.x), std::abs(place.y));
}

/// For a cell at a corner: how much say the tiles north, west, east and south have at a place.
std::array<float, 4> tileWeights(Vec2 place);

/// The four base-3 digits of the number of a cell at a corner, in the same order.
std::array<int, 4> digitsOf(int cell);

/// Paints a tile's box from a function of the ground under each point.
Image paintGround(int samples, const std::function<Pixel(Vec2 place)>& pixelAt);

/// A rendered model with its shadow, and nothing else, of the ground that is expected beneath it. The floor's alpha
/// says how much of the shadow to keep.
Image grounded(const scene::Render& render, int rise, const std::function<Pixel(Vec2 place)>& floorAt);

/// Noise for a cell that must meet any other without a seam: near its edges every cell has the same, and further in
/// each has its own.
class Spot {
public:
    Spot(Vec2 place, Seed cell);
    /// For a cell that has no edges to match.
    static Spot unbound(Vec2 place, Seed cell);

    Vec2 place() const { return m_place; }
    /// 0 at the edges and 1 well inside.
    float freedom() const { return m_freedom; }

    /// About -1..1, with `frequency` features to a tile.
    float noise(int frequency, Seed seed, int layers = 1, float gain = 0.5F) const;
    /// Noise that fades out toward the edges instead: for features so large that sharing them would show the grid.
    float ownNoise(float frequency, Seed seed, int layers = 1) const;
    /// The same spot a little further toward the sun; comparing the two lights a relief.
    Spot sunward(float distance) const;

private:
    Vec2 m_place;
    Seed m_cell;
    float m_freedom;
};

} // namespace terrain
