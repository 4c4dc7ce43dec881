#pragma once

#include "screens/city_view/view_plan.h"

#include <bitset>
#include <cstdint>
#include <vector>

namespace core {
class Map;
struct TilePos;
} // namespace core

namespace screens::city_view {

/// What the panorama needs to know of a city. Improvements at or beyond the rules' count are never shown and were
/// never built.
struct CityFacts {
    int x = 0; ///< On the map.
    int y = 0;
    int era = 0; ///< The owner's.
    int sizeClass = 0;
    /// Improvements in force for the city, its own or granted; the palace's wing follows the palace.
    std::bitset<kSlotCount> has;
    /// Improvements that only a city with water shows.
    std::bitset<kSlotCount> needsWater;
    /// Improvements that the city has had at some time.
    std::bitset<kSlotCount> hadOnce;
    /// A bombard defence or a defence bonus is in force: a town of the small grid shows walls.
    bool isDefended = false;
    /// The city has the walls, and their rules give both kinds of defence.
    bool hasOldWalls = false;
};

/// The land and water around a city.
struct Surroundings {
    int terrainClass = 0;
    /// Among the city's tile and its eight neighbours.
    int waterTiles = 0;
    bool riverInWorkArea = false;
    bool floodPlain = false;
    /// Water in the work area, but none next to the city.
    bool distantWater = false;
};

/// Looks at the tiles around a city.
Surroundings surveySurroundings(const core::Map& map, core::TilePos city);
/// The background class of a city's base terrain: grassland, desert, tundra or plains.
int terrainClassOf(int baseTerrain);

/// How much water a city shows and of which kind, 0..10. The harbour variants 3, 5, 7 and 10 are one more than 2, 4, 6
/// and 9; so are 1 for a city without water that trades over it, and 9 for 8.
enum WaterCode : int {
    kNoWater = 0,
    kRiver = 1,
    kShore = 2,
    kBay = 4,
    kSea = 6,
    kLake = 8, ///< A river, and water further off.
    kFloodPlain = 9,
};
int waterCodeOf(const Surroundings& surroundings, bool hasWaterTrade);
/// The flood plain's picture also needs the coast.
bool isFloodPlainCoast(const Surroundings& surroundings);

/// A picture to paint, named by the set it belongs to.
enum class PictureSet { Table, Tall, TallShadow, Sky, SkyShadow, Ruin, RuinShadow, Water, Background };
enum class DrawMode {
    Solid,      ///< Every index but the clear one.
    Ordinary,   ///< Leaves out the two clear indices.
    Darkness,   ///< A shadow, by the darkness levels.
    Silhouette, ///< Into the hit canvas, in the colour of `hit`.
};

struct Stroke {
    PictureSet set;
    int index;
    Point at;
    DrawMode mode;
    int hit = -1;
    /// Whether a missing picture means that the improvement failed to draw.
    bool isRequired = false;

    bool operator==(const Stroke&) const = default;
};

/// The panorama of one city: its plots, its streets and the order in which everything is painted. The streets and
/// houses are chosen at random, from the city's place on the map, so the same city looks the same each time.
class CityScene {
public:
    using Corners = std::array<std::array<std::int8_t, kCornerColumns>, kCornerRows>;
    enum Corner : std::int8_t { kBlocked = -1, kOpen = 0, kStreet = 1 };

    CityScene(const CityFacts& facts, int waterCode, bool riverInWorkArea, bool floodPlainCoast);

    bool shows(int slot) const;
    /// The smallest grid, from the city's size class up, that has a plot for every improvement shown.
    GridSize gridSize() const { return m_gridSize; }
    int waterCode() const { return m_waterCode; }
    /// How many tall and sky buildings the picture holds.
    int tallCount() const;
    int skyCount() const;

    /// The chance of a house: `r` is a fraction, or 2 for a certain one.
    bool fillTest(int row, int column, float r) const;

    /// Lays the streets.
    void plan();
    const Corners& corners() const { return m_corners; }

    /// Everything that `paint` draws, back to front. Plans first.
    std::vector<Stroke> paint();

private:
    const Grid& grid() const { return kGrids[static_cast<int>(m_gridSize)]; }
    /// -8 outside the grid.
    int codeAt(int row, int column) const;

    void rebuildCorners();
    void visitDiagonals(const auto& visit) const;
    void fillFootprint(int row, int column, Footprint kind, float r, bool planning);
    void fillPlot(int row, int column, float r, bool planning);
    void connectFootprint(Footprint kind, int row, int column);
    void nearestRoadCorner(int row, int column, int& targetRow, int& targetColumn) const;
    bool routeRoad(int row, int column, int targetRow, int targetColumn, int previousRow, int previousColumn,
                   bool rowDone, bool columnDone);

    void paintWater();
    void paintSideRoads();
    void paintMainRoads();
    void paintBuildings();
    void paintBackWall();
    void paintFrontWall();
    void paintFixed(int slot);
    void paintRuinOf(int slot);
    void paintPlot(int row, int column, int code);
    void add(PictureSet set, int index, Point at, DrawMode mode, int hit = -1, bool isRequired = false);

    enum class WallStyle { None, Town, Old };
    WallStyle wallStyle() const;

    CityFacts m_facts;
    int m_waterCode;
    bool m_riverInWorkArea;
    bool m_floodPlainCoast;
    GridSize m_gridSize = GridSize::Small;
    Corners m_corners{};
    /// The corners that the present search for a street has entered.
    std::array<std::array<bool, kCornerColumns>, kCornerRows> m_searched{};
    std::vector<Stroke> m_strokes;
    int m_tallPainted = 0;
    int m_skyPainted = 0;
};

/// The seed of the plot that a house or the streets of a plot are chosen from.
std::uint32_t plotSeed(int row, int column, int x, int y);

} // namespace screens::city_view
