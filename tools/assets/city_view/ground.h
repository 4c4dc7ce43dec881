#pragma once

#include "assets/city_view/stage.h"

namespace city_view {

/// The four lands that a city can stand on, by the view's terrain letters.
enum class Land { Grass, Desert, Tundra, Plains };
inline constexpr int kLandCount = 4;

/// How a land looks: its open ground, the earth of its towns, its shores and its trees.
struct LandLook {
    Colour low;   ///< The ground's darker tone.
    Colour high;  ///< And its lighter.
    Colour field; ///< Crops and meadows in strips.
    Colour earth; ///< Trodden ground in town.
    Colour beach;
    Colour snow; ///< Patches of it; black for none.
};
const LandLook& lookOf(Land land);

/// The ground that the view shows at a pixel: open land, or the trodden earth of a town of that grid.
Colour groundColour(Land land, int gridSize, Vec2 pixel);
kit::Image paintBackground(Land land, int gridSize);

/// Where the trees of the open land stand, clear of town and water, and how large each is.
struct TreeSpot {
    Vec3 place;
    float size;
};
std::vector<TreeSpot> treeSpots(Land land);

/// A piece of water: opaque where it lies with its shores, clear elsewhere. Its cell lies at its place in the view.
kit::Image paintWater(Land land, screens::city_view::WaterPiece piece, bool floodPlain);
base::Size waterPieceSize(screens::city_view::WaterPiece piece);

/// The river before the town: the row of its middle at a column, and its half width there, in plots.
float riverRow(float column);
float riverHalfWidth(float column);

/// The street pieces and the main road of one era, in a band for each land.
kit::Image paintRoadSheet(int era);

} // namespace city_view
