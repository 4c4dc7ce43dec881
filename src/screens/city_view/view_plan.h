#pragma once

#include "base/rect.h"

#include <array>
#include <cstdint>

// Where things stand in the panorama of a city. The game lays its scenes out by these tables, and the art is drawn to
// fit them.
namespace screens::city_view {

using base::Point;

inline constexpr base::Size kViewSize{1024, 768};
inline constexpr int kRows = 13;
inline constexpr int kColumns = 17;
inline constexpr int kCornerRows = kRows + 1;
inline constexpr int kCornerColumns = kColumns + 1;

/// The improvements that have a plot of their own: 0..73, and the second piece of the palace.
inline constexpr int kSlotCount = 75;
inline constexpr int kPalace = 0;
inline constexpr int kPalaceWing = 74;
/// Silhouettes in the hit canvas are drawn for these slots only.
inline constexpr int kLastHintedSlot = 63;

/// What a plot holds, when it is not the anchor of an improvement (0..74).
enum PlotCode : int {
    kRoadEnd = -3,   ///< Where the main road leaves the city.
    kRoadCross = -4, ///< Where the main road meets the palace.
    kRoad = -5,
    kFiller = -6,  ///< May get a house.
    kCovered = -7, ///< Under a larger footprint; gets a house when its improvement is absent.
    kOutside = -8,
    kSkyPlot = -9,   ///< A tall building from industry on, a skyscraper in modern times.
    kTallPlot = -10, ///< A tall building in modern times.
};

using Grid = std::array<std::array<std::int8_t, kColumns>, kRows>;

enum class GridSize { Small, Medium, Large };
inline constexpr int kGridSizeCount = 3;

// clang-format off
inline constexpr std::array<Grid, kGridSizeCount> kGrids{{
    {{
        {-8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8},
        {-8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8},
        {-8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8},
        {-8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8},
        {-8, -8, -8, -8, -8, -8, 56, -7,  3, -6, -8, -8, -8, -8, -8, -8, -8},
        {-8, -8, -8, -8, 12, -7, -7, -7, -6,  2, -6, -8, -8, -8, -8, -8, -8},
        {-8, -8, -8,  8, -7, -7,  0, -7, -7, -6,  1, -7, -8, -8, -8, -8, -8},
        {-8, -8, -8, 41, -7, 48, -6, 74, 37, 50, -6, 55, -6, -8, -8, -8, -8},
        {-8, -8, -8, -7, -7, -6, -6, -4, 43, -7, -6, -7, 21, -6, -8, -8, -8},
        {-8, -8, -8, -6,  5, 38, -7, -5, -7, -7, 25, 39, 59, -10, -8, -8, -8},
        {-8, -8, -8,  4, -7, -6, 34, -5,  6, -6, -8, -8, -7, -9, -8, -8, -8},
        {-8, -8, -8, -6, -6, 54, -7, -5,  9, -6, -8, 49, -10, -8, -8, -8, -8},
        {-8, -8, -8, -8, -6, -6, -7, -3, -6, -6, -8, -7, -8, -8, -8, -8, -8},
    }},
    {{
        {-8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8},
        {-8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8},
        {-8, -8, -8, -8, -8, 44, -7, -6, -6, 28, -6, -8, -8, -8, -8, -8, -8},
        {-8, -8, -8, -8, -6, -7, -7, -6, -6, -6, 57, -7, -8, -8, -8, -8, -8},
        {-8, -8, -6, -6, -8, -8, 56, -7,  3, -6, -8, -8, 42, -7, -8, -8, -8},
        {-8, -8, 10, -8, 12, -7, -7, -7, -6,  2, -6, -8, -7, -7, -8, -8, -8},
        {-8, -8, -6,  8, -7, -7,  0, -7, -7, -6,  1, -7, -8, -6, -8, -8, -8},
        {-8, 11, -7, 41, -7, 48, -6, 74, 37, 50, -6, 55, -6, -8, -6, -8, -8},
        {-8, -7, -7, -7, -7, -6, -6, -4, 43, -7, -6, -7, 21, -6, -10, -8, -8},
        {-8, -8, -6, -6,  5, 38, -7, -5, -7, -7, 25, 39, 59, -10, -9, -8, -8},
        {-8, -8, -8,  4, -7, -6, 34, -5,  6, -6, -8, -8, -7, -9, -8, -8, -8},
        {-8, -8, -8, -6, -6, 54, -7, -5,  9, -6, -8, 49, -10, -8, -8, -8, -8},
        {-8, -8, -8, -8, -6, -6, -7, -3, -6, -6, -8, -7, -8, -8, -8, -8, -8},
    }},
    {{
        {-8, -8, -8, -8, -8, -8, -6, 66, 21, -6, 19, -6, -8, -8, -8, -8, -8},
        {-8, -8, -8, -8, -6, 51, -6, -6, -6, -6, -6, 63, -6, -8, -8, -8, -8},
        {-8, -8, -8, -8, -6, 44, -7, -6, -6, 28, -6, 22, 65, 62, -7, -8, -8},
        {-8, -6, -6, -6, -6, -7, -7, -6, -6, -6, 57, -7, 46, -6, 20, -6, -8},
        {70, 15, -6, -6, -8, -8, 56, -7,  3, -6, -8, -8, 42, -7, -6, -6, -8},
        {-6, -6, 10, -8, 12, -7, -7, -7, -6,  2, 67, -8, -7, -7, 16, 64, -8},
        {-8, -6, -6,  8, -7, -7,  0, -7, -7, -6,  1, -7, -8, -6, 14, 13, -8},
        {69, 11, -7, 41, -7, 48, -6, 74, 37, 50, -6, 55, -6, -8, -6, -10, -8},
        {21, -7, -7, -7, -7, -6, -6, -4, 43, -7, 68, -7, 21, -6, -10, -9, -9},
        {-6, -6, 72, -6,  5, 38, -7, -5, -7, -7, 25, 39, 59, -10, -9, -10, -10},
        {-8, -8, 73,  4, -7, -6, 34, -5,  6, -6, -8, -8, -7, -9, -8, -8, -8},
        {-8, -8, -8, -6, 71, 54, -7, -5,  9, -6, -8, 49, -10, -8, -8, -8, -8},
        {-8, -8, -8, -8, -6, -6, -7, -3, -6, -6, -8, -7, -8, -8, -8, -8, -8},
    }},
}};

/// In which of the three painting passes a plot is painted; kPassIfShown paints in the middle pass only a plot that
/// holds an improvement which is shown.
inline constexpr int kPassIfShown = 3;
inline constexpr Grid kPasses{{
    {2, 2, 2, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 2, 2, 0, 3, 3, 1, 1, 1, 1, 3, 0, 0, 0, 0, 0, 0},
    {2, 2, 2, 3, 1, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0, 0, 0},
    {2, 2, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0, 0},
    {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0},
    {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
    {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
    {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
    {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {2, 2, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
}};
// clang-format on

/// The top-left corner of a plot's picture, and the screen point of the plot corner with the same row and column.
constexpr Point plotPosition(int row, int column)
{
    return {-141 + 39 * (row + column), 366 + 16 * row - 15 * column};
}

/// Where, in a plot's picture, its ground begins: the corner with its own row and column, at the left. The next column
/// lies 39 right and 15 up, the next row 39 right and 16 down, so a picture 75 wide holds one plot.
inline constexpr Point kPlotGround{0, 76};
inline constexpr Point kColumnStep{39, -15};
inline constexpr Point kRowStep{39, 16};
/// A street piece is drawn this much above its corner's plot position; its corner lies at kPlotGround below that.
inline constexpr int kStreetLift = 15;

/// Which plots a picture covers, from its anchor plot.
enum class Footprint : std::int8_t {
    Placed = -1, ///< Drawn at a place of its own, or by a rule of its own.
    Single = 0,
    Pair = 1,       ///< Along the row.
    Triple = 2,     ///< Along the row.
    Deep = 3,       ///< Two rows.
    Square = 4,     ///< Two by two.
    DeepTriple = 5, ///< Three rows.
};

/// The size of a picture of each footprint, from Single on.
inline constexpr std::array<base::Size, 6> kFootprintCells{
    {{75, 108}, {112, 108}, {150, 108}, {112, 124}, {150, 124}, {150, 140}}};

constexpr Footprint footprintOf(int slot)
{
    switch (slot) {
    case 7:
    case 8:
    case 17:
    case 18:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 35:
    case 36:
    case 45:
    case 47:
    case 58:
    case 60: return Footprint::Placed;
    case 1:
    case 4:
    case 38:
    case 57:
    case 62: return Footprint::Pair;
    case 0: return Footprint::Triple;
    case 49:
    case 53:
    case 55:
    case 59: return Footprint::Deep;
    case 11:
    case 12:
    case 41:
    case 42:
    case 43:
    case 44:
    case 56: return Footprint::Square;
    case 34: return Footprint::DeepTriple;
    default: return Footprint::Single;
    }
}

/// The plots beyond the anchor that a footprint covers, as (row, column) steps, in the order in which they are filled.
struct PlotStep {
    int rows;
    int columns;
};
struct FootprintPlots {
    std::array<PlotStep, 3> steps;
    int count;
};
constexpr FootprintPlots furtherPlotsOf(Footprint kind)
{
    switch (kind) {
    case Footprint::Pair: return {{{{0, 1}}}, 1};
    case Footprint::Triple: return {{{{0, 1}, {0, 2}}}, 2};
    case Footprint::Deep: return {{{{1, 0}}}, 1};
    case Footprint::Square: return {{{{0, 1}, {1, 0}, {1, 1}}}, 3};
    case Footprint::DeepTriple: return {{{{1, 0}, {2, 0}}}, 2};
    default: return {{}, 0};
    }
}

/// The improvements whose pictures stand at places of their own, and where.
struct FixedPlace {
    int slot;
    Point at;
};
inline constexpr std::array<FixedPlace, 20> kFixedPlaces{{
    {8, {0, 292}},    {17, {602, 563}}, {18, {621, 209}}, {24, {373, 130}}, {25, {641, 433}},
    {26, {905, 453}}, {27, {0, 183}},   {30, {106, 36}},  {31, {501, 516}}, {32, {597, 269}},
    {33, {808, 204}}, {35, {190, 583}}, {36, {0, 0}},     {40, {192, 215}}, {45, {673, 581}},
    {47, {543, 696}}, {53, {588, 70}},  {58, {332, 212}}, {60, {389, 100}}, {61, {617, 38}},
}};

constexpr Point fixedPlaceOf(int slot)
{
    for (const FixedPlace& place : kFixedPlaces) {
        if (place.slot == slot)
            return place.at;
    }
    return {};
}

/// What remains of a lost improvement that stands at a place of its own.
struct RuinPlace {
    int slot;
    int piece;
    Point at;
};
inline constexpr std::array<RuinPlace, 6> kRuinPlaces{{
    {27, 6, {0, 223}},
    {24, 6, {725, 216}},
    {18, 6, {705, 281}},
    {8, 6, {-62, 427}},
    {17, 6, {659, 679}},
    {26, 7, {945, 534}},
}};

// The walls, the fort and the tree before them.
inline constexpr Point kFortWall{799, 365};
inline constexpr Point kHarbourWall{698, 443};
inline constexpr Point kBackWallShadow{154, 336};
inline constexpr Point kBackWall{194, 319};
inline constexpr Point kFrontWall{176, 465};
inline constexpr Point kWallTree{191, 491};
inline constexpr int kFortSlot = 23;
inline constexpr int kWallSlot = 7;
inline constexpr int kHarbourSlot = 25;

/// The pieces of water, by their place in each terrain's set.
enum class WaterPiece { RiverFront, RiverBack, Bank, CoastRight, CoastBack, IslandLeft, Harbour };
inline constexpr int kWaterPieceCount = 7;
inline constexpr std::array<Point, kWaterPieceCount> kWaterPlaces{
    {{207, 456}, {863, 141}, {207, 574}, {603, 0}, {0, 0}, {0, 504}, {646, 457}}};

} // namespace screens::city_view
