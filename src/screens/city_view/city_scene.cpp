/*
 * Turns the facts about a city into a list of picture strokes, ordered from back to front. The
 * constructor settles which grid of plots is used; paint then lays the background and water, plans
 * the streets, and adds roads and buildings. Planning and painting share the corner map: plan
 * marks corners as street, and paintSideRoads chooses pictures from those marks. Random choices
 * are seeded from the city's position and the plot, so the same facts give the same picture again.
 */
#include "screens/city_view/city_scene.h"

#include "base/random.h"
#include "core/map/map.h"
#include "screens/city_view/view_sheets.h"

#include <cstdlib>

namespace screens::city_view {
namespace {

using base::RandomGenerator;
using core::TerrainType;

constexpr int kCentreRow = 9;
constexpr int kCentreColumn = 7;
// Marks a plot that must be filled. It lies above the fractions that are drawn, and as it is
// assigned and not computed, fillTest can compare it exactly.
constexpr float kCertain = 2.0F;
constexpr std::uint32_t kLayoutSeedFactor = 90210;
constexpr std::uint32_t kPlotSeedFactor = 319656058;
// Larger than a squared distance on this grid, so the first road corner considered replaces it.
constexpr int kNoDistance = 268435455;
/// Of the twelve houses, those up to here open onto a street.
constexpr int kHousesOnStreets = 8;

constexpr int kIndustrialEra = 2;
constexpr int kModernEra = 3;

/// The tall building counts by grid size, in industrial and in modern times, and the sky buildings of modern times.
constexpr std::array<int, kGridSizeCount> kIndustrialTall{1, 2, 4};
constexpr std::array<int, kGridSizeCount> kModernTall{2, 3, 6};
constexpr std::array<int, kGridSizeCount> kModernSky{1, 2, 4};

bool isWaterTerrain(TerrainType terrain)
{
    // Relies on the order of TerrainType: Coast and whatever follows it count as water.
    return static_cast<int>(terrain) >= static_cast<int>(TerrainType::Coast);
}

bool isMainRoad(int code)
{
    return code == kRoadEnd || code == kRoadCross || code == kRoad;
}

bool isTowerPlot(int code)
{
    return code == kSkyPlot || code == kTallPlot;
}

// The seed comes by value, so the caller's own is untouched; the stepped copy is returned.
std::uint32_t seeded(std::uint32_t seed)
{
    // The first two numbers of a seed are never used.
    RandomGenerator::nextBelow(seed, 1);
    RandomGenerator::nextBelow(seed, 1);
    return seed;
}

float nextFraction(std::uint32_t& seed)
{
    return static_cast<float>(RandomGenerator::nextFraction(seed));
}

/// The rows and columns of a footprint's block of corners, beyond its anchor.
constexpr PlotStep cornerSpanOf(Footprint kind)
{
    switch (kind) {
    case Footprint::Pair: return {1, 2};
    case Footprint::Triple: return {1, 3};
    case Footprint::Deep: return {2, 1};
    case Footprint::Square: return {2, 2};
    case Footprint::DeepTriple: return {3, 1};
    // One plot has four corners, the anchor and one step each way. A Square, by contrast, spans
    // three rows and three columns of corners.
    default: return {1, 1};
    }
}

} // namespace

std::uint32_t plotSeed(int row, int column, int x, int y)
{
    // The plots are numbered from 1, so that the first does not turn the product into 0. The
    // factors are unsigned because the product may overflow, and unsigned numbers wrap in a
    // defined way.
    return static_cast<std::uint32_t>(row * kColumns + column + 1) * static_cast<std::uint32_t>(y) *
           static_cast<std::uint32_t>(x) * kPlotSeedFactor;
}

int terrainClassOf(int baseTerrain)
{
    switch (static_cast<TerrainType>(baseTerrain)) {
    case TerrainType::Desert: return 1;
    case TerrainType::Plains: return 3;
    case TerrainType::Tundra: return 2;
    default: return 0;
    }
}

Surroundings surveySurroundings(const core::Map& map, core::TilePos city)
{
    Surroundings found;
    const core::Tile& home = map.tileAt(city);
    found.terrainClass = terrainClassOf(static_cast<int>(home.baseTerrain()));
    // This count must be complete before the second loop, which looks for distant water only when
    // there is none close by.
    for (const core::TilePos pos : map.spiral(city, core::kNeighbourhood))
        found.waterTiles += isWaterTerrain(map.tileAt(pos).terrain()) ? 1 : 0;

    const bool homeFloods = home.terrain() == TerrainType::Desert || home.terrain() == TerrainType::FloodPlain;
    for (const core::TilePos pos : map.spiral(city, core::kWorkArea)) {
        const core::Tile& tile = map.tileAt(pos);
        if (tile.hasRiver()) {
            found.riverInWorkArea = true;
            // Needs a river tile that is flood plain, and also a city that itself stands on desert
            // or flood plain.
            found.floodPlain = found.floodPlain || (tile.terrain() == TerrainType::FloodPlain && homeFloods);
        }
        found.distantWater = found.distantWater || (found.waterTiles == 0 && isWaterTerrain(tile.terrain()));
    }
    return found;
}

int waterCodeOf(const Surroundings& surroundings, bool hasWaterTrade)
{
    const int water = surroundings.waterTiles;
    // The tests below run by priority: flood plain hides the count of water tiles, and a river
    // matters otherwise only when that count is 0. Four water tiles without flood plain give kBay.
    int code = kNoWater;
    if (surroundings.riverInWorkArea && surroundings.floodPlain)
        code = kFloodPlain;
    else if (water >= 5)
        code = kSea;
    else if (water >= 3)
        code = kBay;
    else if (water >= 1)
        code = kShore;
    else if (surroundings.riverInWorkArea)
        code = surroundings.distantWater ? kLake : kRiver;
    // Trade by water moves the code up by one. paintWater recognises kShore + 1, kBay + 1, kSea +
    // 1 and kFloodPlain + 1 and adds the harbour piece for them.
    return code + (hasWaterTrade ? 1 : 0);
}

bool isFloodPlainCoast(const Surroundings& surroundings)
{
    // The flood plain code no longer tells whether there is water nearby, so this is kept apart
    // for paintWater, which then adds the right-hand coast.
    return surroundings.riverInWorkArea && surroundings.floodPlain && surroundings.waterTiles >= 1;
}

CityScene::CityScene(const CityFacts& facts, int waterCode, bool riverInWorkArea, bool floodPlainCoast)
    : m_facts(facts), m_waterCode(waterCode), m_riverInWorkArea(riverInWorkArea), m_floodPlainCoast(floodPlainCoast)
{
    // Starts at the city's own size and moves up until a grid has room for what the city shows. A
    // small city with a building that the first grid lacks thus gets a larger grid.
    for (int size = m_facts.sizeClass; size < kGridSizeCount; ++size) {
        // Set before the test because grid() depends on it. The size at which the loop stops is
        // the one that stays.
        m_gridSize = static_cast<GridSize>(size);
        const auto holds = [&](int slot) {
            for (const auto& row : grid()) {
                if (std::find(row.begin(), row.end(), slot) != row.end())
                    return true;
            }
            return false;
        };
        // A slot stands in the way only if it is shown, is absent here and is present in the third
        // grid. Slots that the third grid lacks as well cannot be helped by a larger size.
        const auto hasRoomFor = [&](int slot) {
            return !shows(slot) || holds(slot) ||
                   !std::any_of(kGrids[2].begin(), kGrids[2].end(),
                                [&](const auto& row) { return std::find(row.begin(), row.end(), slot) != row.end(); });
        };
        bool fits = true;
        for (int slot = 0; slot < kSlotCount && fits; ++slot)
            fits = hasRoomFor(slot);
        if (fits)
            break;
    }
}

bool CityScene::shows(int slot) const
{
    // The range test lets callers pass a grid code that is not a building.
    if (slot < 0 || slot >= kSlotCount)
        return false;
    // A building that needs water is hidden when the city has none, even if the city has it. The
    // palace wing is exempt.
    if (slot != kPalaceWing && m_facts.needsWater[slot] && m_waterCode == kNoWater)
        return false;
    return m_facts.has[slot];
}

int CityScene::tallCount() const
{
    const int size = static_cast<int>(m_gridSize);
    // Eras before the industrial one have no tall buildings. On the middle grid the industrial era
    // gives 2 and the modern one 3.
    return m_facts.era == kModernEra ? kModernTall[size] : m_facts.era == kIndustrialEra ? kIndustrialTall[size] : 0;
}

int CityScene::skyCount() const
{
    return m_facts.era == kModernEra ? kModernSky[static_cast<int>(m_gridSize)] : 0;
}

// Neighbour searches may step over the edge, so this answers kOutside there instead of reading
// past the grid.
int CityScene::codeAt(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return kOutside;
    return grid()[row][column];
}

bool CityScene::fillTest(int row, int column, float r) const
{
    if (r == kCertain)
        return true;
    const float step = m_gridSize == GridSize::Small ? 0.33F : 0.12F;
    // f falls with the steps from the centre, counted along rows and columns, and r must exceed
    // nine tenths of it. On the larger grids two steps give f = 0.76, so r must be above 0.684.
    // From nine steps on f is negative and nothing is filled; on the small grid that happens from
    // four steps.
    const float f = 1 - step * static_cast<float>(std::abs(column - kCentreColumn) + std::abs(row - kCentreRow));
    // The sign is tested first, which also keeps the division from meaning anything for f at or
    // below 0.
    return f > 0 && r * 10 / f > 9;
}

void CityScene::rebuildCorners()
{
    // Start from blocked, so that streets can run only where the two passes below open a corner.
    for (auto& row : m_corners)
        row.fill(kBlocked);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int code = grid()[row][column];
            if (code != kTallPlot && code != kSkyPlot && code != kCovered && code != kFiller)
                continue;
            // Three corners open; which one stays as it was alternates from plot to plot.
            const int keptRow = row + (row % 2 == 0 ? 1 : 0);
            const int keptColumn = column + (column % 2 == 0 ? 1 : 0);
            // Plots (4, 6), (4, 7), (5, 6) and (5, 7) all spare corner (5, 7), the one in their
            // middle. This pass therefore opens no corner whose row and column are both odd, and
            // streets go around blocks of two by two plots.
            for (int cornerRow = row; cornerRow <= row + 1; ++cornerRow) {
                for (int cornerColumn = column; cornerColumn <= column + 1; ++cornerColumn) {
                    if (cornerRow != keptRow || cornerColumn != keptColumn)
                        m_corners[cornerRow][cornerColumn] = kOpen;
                }
            }
        }
    }
    // The main road comes second because it overrides what the plots beside it have opened.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int code = grid()[row][column];
            if (code != kRoad && code != kRoadCross)
                continue;
            // On an odd row a plot in an even column has its right corner at an odd row and
            // column. That corner is blocked, and the left one is merely open.
            if (row % 2 == 0 || column % 2 == 1) {
                m_corners[row][column] = kStreet;
                m_corners[row][column + 1] = kStreet;
            } else {
                m_corners[row][column] = kOpen;
                m_corners[row][column + 1] = kBlocked;
            }
        }
    }
}

/// Back to front: along the 29 diagonals from the top right corner to the bottom left, each from left to right.
void CityScene::visitDiagonals(const auto& visit) const
{
    for (int diagonal = 0; diagonal < kRows + kColumns - 1; ++diagonal) {
        // The first diagonal is the top right plot alone; the second has two, (0, kColumns - 2)
        // and then (1, kColumns - 1). Once the diagonals reach the left edge, they start further
        // down at column 0.
        const int steps = std::min(diagonal, kColumns - 1);
        for (int row = diagonal - steps, column = kColumns - 1 - steps, left = steps; row < kRows && left >= 0;
             ++row, ++column, --left) {
            if (row >= 0)
                visit(row, column);
        }
    }
}

void CityScene::plan()
{
    // The corners are made anew first: routes are searched on them, and streets from an earlier
    // run must not remain.
    rebuildCorners();
    std::uint32_t seed =
        seeded(static_cast<std::uint32_t>(m_facts.y) * static_cast<std::uint32_t>(m_facts.x) * kLayoutSeedFactor);
    visitDiagonals([&](int row, int column) {
        // Drawn before the plot's code is looked at, so each plot uses up one number and a new
        // building does not shift the numbers of the plots after it.
        const float r = nextFraction(seed);
        const int code = grid()[row][column];
        // Fillers and tower plots are handled first, so that the test for negative codes below
        // cannot drop them.
        if (code == kFiller || isTowerPlot(code))
            fillFootprint(row, column, Footprint::Single, r, /*planning=*/true);
        else if (code == kAqueductSlot || code == kHarbourSlot || code < 0)
            return;
        else if (shows(code))
            connectFootprint(footprintOf(code), row, column);
        else
            fillFootprint(row, column, footprintOf(code), r, /*planning=*/true);
    });
}

// Fills the plots of a building that is not there with houses. While planning, it lays streets to
// them instead of painting them. The caller supplies the fraction for the anchor plot; the further
// plots draw their own.
void CityScene::fillFootprint(int row, int column, Footprint kind, float r, bool planning)
{
    const int code = grid()[row][column];
    if (isMainRoad(code))
        return;
    if (m_facts.era >= kIndustrialEra) {
        if (isTowerPlot(code)) {
            if (planning)
                connectFootprint(Footprint::Single, row, column);
        } else {
            // From the industrial era on, a plot is filled for certain if a tower plot lies in the
            // block of three by three that starts at it. Plot (4, 5) looks at rows 4 to 6 and
            // columns 5 to 7, and codeAt covers the part beyond the edge.
            for (int near = row; near <= row + 2; ++near) {
                for (int across = column; across <= column + 2; ++across) {
                    if ((near != row || across != column) && isTowerPlot(codeAt(near, across)))
                        r = kCertain;
                }
            }
        }
    }
    fillPlot(row, column, r, planning);

    const FootprintPlots further = furtherPlotsOf(kind);
    if (further.count == 0)
        return;
    // Seeded from the anchor's place and not from the running seed, so planning and painting come
    // to the same result for the further plots.
    std::uint32_t seed = seeded(plotSeed(row, column, m_facts.x, m_facts.y));
    for (int index = 0; index < further.count; ++index) {
        const PlotStep step = further.steps[index];
        fillPlot(row + step.rows, column + step.columns, nextFraction(seed), planning);
    }
}

void CityScene::fillPlot(int row, int column, float r, bool planning)
{
    if (!fillTest(row, column, r))
        return;
    if (!planning) {
        // The code -1 stands for a house in paintPlot.
        paintPlot(row, column, -1);
        return;
    }
    std::uint32_t seed = seeded(plotSeed(row, column, m_facts.x, m_facts.y));
    // This must remain the same draw from the same seed as in paintPlot, so that the street is
    // laid for the house that would stand here. Houses 0 to 7 get one, the rest do not.
    if (RandomGenerator::nextBelow(seed, kHouseCount) < kHousesOnStreets)
        connectFootprint(Footprint::Single, row, column);
}

// Lays a street from each usable corner of a footprint to the nearest corner of the main road. A
// corner from which no route is found simply gets no street, as the search's result is not used.
void CityScene::connectFootprint(Footprint kind, int row, int column)
{
    const PlotStep span = cornerSpanOf(kind);
    for (int cornerRow = row; cornerRow <= row + span.rows; ++cornerRow) {
        for (int cornerColumn = column; cornerColumn <= column + span.columns; ++cornerColumn) {
            // The middle corner of a square lies under the building.
            if (kind == Footprint::Square && cornerRow == row + 1 && cornerColumn == column + 1)
                continue;
            // The bounds come first, since they guard the array access. The last test also drops
            // corners on the lower and right rim, where no plot starts.
            if (cornerRow >= kCornerRows || cornerColumn >= kCornerColumns ||
                m_corners[cornerRow][cornerColumn] == kBlocked || codeAt(cornerRow, cornerColumn) == kOutside)
                continue;
            int targetRow = 0;
            int targetColumn = 0;
            nearestRoadCorner(cornerRow, cornerColumn, targetRow, targetColumn);
            // The marks of the previous search would close corners to this one.
            for (auto& searched : m_searched)
                searched.fill(false);
            // The previous corner is given as (-1, -1), which matches neither a corner nor the
            // target.
            routeRoad(cornerRow, cornerColumn, targetRow, targetColumn, -1, -1, false, false);
        }
    }
}

void CityScene::nearestRoadCorner(int row, int column, int& targetRow, int& targetColumn) const
{
    int best = kNoDistance;
    const auto consider = [&](int cornerRow, int cornerColumn) {
        const int distance = (row - cornerRow) * (row - cornerRow) + (column - cornerColumn) * (column - cornerColumn);
        // Squared distances are enough for comparing. Of equally near corners the first found
        // stays, and without a road the targets keep what the caller put in them.
        if (distance < best) {
            best = distance;
            targetRow = cornerRow;
            targetColumn = cornerColumn;
        }
    };
    for (int plotRow = 0; plotRow < kRows; ++plotRow) {
        for (int plotColumn = 0; plotColumn < kColumns; ++plotColumn) {
            const int code = grid()[plotRow][plotColumn];
            if (code != kRoad && code != kRoadCross)
                continue;
            // On even rows both corners of a road plot are candidates. On odd rows it is the one
            // in the even column: plot (5, 7) offers (5, 8), and plot (5, 6) offers (5, 6). So the
            // corners that rebuildCorners blocks beside the road are not chosen.
            if (plotRow % 2 == 0 || plotColumn % 2 == 1)
                consider(plotRow, plotColumn + 1);
            if (plotRow % 2 == 0 || plotColumn % 2 == 0)
                consider(plotRow, plotColumn);
        }
    }
}

/// A search that enters each corner once at most, so that it ends.
bool CityScene::routeRoad(int row, int column, int targetRow, int targetColumn, int previousRow, int previousColumn,
                          bool rowDone, bool columnDone)
{
    if (row < 0 || row >= kCornerRows || column < 0 || column >= kCornerColumns || m_corners[row][column] == kBlocked ||
        m_searched[row][column])
        return false;
    // Marked before going on and not unmarked after a failure, so a dead end is not tried again
    // from another side.
    m_searched[row][column] = true;
    if (row == targetRow && column == targetColumn) {
        // Streets are laid from the target backwards as the calls return, so a failed branch
        // leaves no street behind.
        m_corners[row][column] = kStreet;
        return true;
    }

    const int rowStep = targetRow < row ? -1 : 1;
    const int columnStep = targetColumn < column ? -1 : 1;
    // Once the path has come from a corner on the target's row, it may not change rows until it
    // reaches the target's column; the same holds with rows and columns swapped. With target (4,
    // 7), a path going from (4, 2) to (4, 3) must stay on row 4 until column 7.
    rowDone = rowDone || targetRow == previousRow;
    columnDone = columnDone || targetColumn == previousColumn;
    const bool mayMoveRow = column == targetColumn || !rowDone;
    const bool mayMoveColumn = row == targetRow || !columnDone;

    const int rowsLeft = std::abs(targetRow - row);
    const int columnsLeft = std::abs(targetColumn - column);
    // The shorter distance that is not 0 goes first: with 2 rows and 5 columns left the path moves
    // by row, with 5 and 2 by column. A tie goes to the column.
    const bool rowsFirst = (rowsLeft < columnsLeft && rowsLeft != 0) || columnsLeft == 0;
    struct Move {
        int rows;
        int columns;
    };
    // The two moves towards the target come before the two away from it, so detours are tried
    // last.
    const std::array<Move, 4> moves =
        rowsFirst ? std::array<Move, 4>{{{rowStep, 0}, {0, columnStep}, {-rowStep, 0}, {0, -columnStep}}}
                  : std::array<Move, 4>{{{0, columnStep}, {rowStep, 0}, {0, -columnStep}, {-rowStep, 0}}};
    for (const Move move : moves) {
        if ((move.rows != 0 && !mayMoveRow) || (move.columns != 0 && !mayMoveColumn))
            continue;
        const int nextRow = row + move.rows;
        const int nextColumn = column + move.columns;
        if (nextRow == previousRow && nextColumn == previousColumn)
            continue;
        if (routeRoad(nextRow, nextColumn, targetRow, targetColumn, row, column, rowDone, columnDone)) {
            m_corners[row][column] = kStreet;
            return true;
        }
    }
    return false;
}

// The order of the calls is the order of depth: later strokes lie over earlier ones. plan adds no
// strokes but must run before paintSideRoads, which reads the streets it has marked.
std::vector<Stroke> CityScene::paint()
{
    // The last call moved the strokes out, and a vector that was moved from may hold anything
    // until it is cleared.
    m_strokes.clear();
    add(PictureSet::Background, 0, {0, 0}, DrawMode::Solid);
    paintWater();
    plan();
    paintSideRoads();
    paintMainRoads();
    paintBuildings();
    return std::move(m_strokes);
}

void CityScene::add(PictureSet set, int index, Point at, DrawMode mode, int hit, bool isRequired)
{
    m_strokes.push_back({set, index, at, mode, hit, isRequired});
}

void CityScene::paintWater()
{
    const int code = m_waterCode;
    const auto piece = [&](WaterPiece which) {
        add(PictureSet::Water, static_cast<int>(which), kWaterPlaces[static_cast<int>(which)], DrawMode::Solid);
    };
    if (code == kNoWater)
        return;
    piece(WaterPiece::RiverFront);
    if (code == kRiver || code == kLake) {
        piece(WaterPiece::RiverBack);
        if (code == kLake)
            piece(WaterPiece::IslandLeft);
        return;
    }
    if (code >= kFloodPlain) {
        piece(WaterPiece::RiverBack);
        // Added a second time so that it lies over the back piece just painted.
        piece(WaterPiece::RiverFront);
        if (m_floodPlainCoast)
            piece(WaterPiece::CoastRight);
    } else {
        piece(WaterPiece::CoastRight);
        if (!m_riverInWorkArea)
            piece(WaterPiece::Bank);
    }
    // This and the next test compare ranges, so they depend on the numerical order of the water
    // codes.
    if (code >= kBay && code <= kLake)
        piece(WaterPiece::CoastBack);
    if (code >= kSea && code <= kLake)
        piece(WaterPiece::IslandLeft);
    if (code == kShore + 1 || code == kBay + 1 || code == kSea + 1 || code == kFloodPlain + 1)
        piece(WaterPiece::Harbour);
}

void CityScene::paintSideRoads()
{
    const auto isStreet = [&](int row, int column) {
        return row >= 0 && row < kCornerRows && column >= 0 && column < kCornerColumns &&
               m_corners[row][column] == kStreet;
    };
    // Each direction is one bit, and the sum picks the picture. Streets to the right and below
    // give 1 + 2 = 3, hence entry kStreetBase + 3.
    enum Towards { kRight = 1, kDown = 2, kLeft = 4, kUp = 8 };
    for (int row = 0; row < kCornerRows; ++row) {
        for (int column = 0; column < kCornerColumns; ++column) {
            if (m_corners[row][column] != kStreet)
                continue;
            int mask = (isStreet(row, column + 1) ? kRight : 0) | (isStreet(row + 1, column) ? kDown : 0) |
                       (isStreet(row, column - 1) ? kLeft : 0) | (isStreet(row - 1, column) ? kUp : 0);
            // The main road's own picture covers the edges along it.
            for (const int code : {codeAt(row, column), column >= 1 ? codeAt(row, column - 1) : kOutside}) {
                if (code == kRoad || code == kRoadEnd)
                    mask &= ~(kDown | kUp);
                else if (code == kRoadCross)
                    mask &= ~kDown;
            }
            if (column == kCornerColumns - 1)
                mask &= ~(kDown | kUp);
            // A corner whose streets are all covered, or that has no street beside it, needs no
            // picture.
            if (mask > 0)
                add(PictureSet::Table, kStreetBase + mask, plotPosition(row, column) - Point{0, kStreetLift},
                    DrawMode::Ordinary);
        }
    }
}

void CityScene::paintMainRoads()
{
    for (int row = 0; row < kRows; ++row) {
        // From right to left, so that where two pictures of a row overlap, the left one lies on
        // top.
        for (int column = kColumns - 1; column >= 0; --column) {
            const int code = grid()[row][column];
            const int entry = code == kRoad        ? kMainRoad
                              : code == kRoadCross ? kMainRoadCross
                              : code == kRoadEnd   ? kMainRoadEnd
                                                   : -1;
            if (entry >= 0)
                add(PictureSet::Table, entry, plotPosition(row, column), DrawMode::Ordinary);
        }
    }
}

void CityScene::paintFixed(int slot)
{
    if (!shows(slot))
        return;
    const Point at = fixedPlaceOf(slot);
    // The table holds the shadow of a slot kShadowOffset entries after its picture. The silhouette
    // carries the slot as its hit value, which the other two strokes do not.
    add(PictureSet::Table, slot + kShadowOffset, at, DrawMode::Darkness);
    add(PictureSet::Table, slot, at, DrawMode::Solid);
    add(PictureSet::Table, slot, at, DrawMode::Silhouette, slot);
}

void CityScene::paintRuinOf(int slot)
{
    // Ruins appear only for a building that the city once had and that is not shown now.
    if (!m_facts.hadOnce[slot] || shows(slot))
        return;
    for (const RuinPlace& ruin : kRuinPlaces) {
        if (ruin.slot == slot) {
            add(PictureSet::RuinShadow, ruin.piece, ruin.at, DrawMode::Darkness);
            add(PictureSet::Ruin, ruin.piece, ruin.at, DrawMode::Ordinary);
        }
    }
}

CityScene::WallStyle CityScene::wallStyle() const
{
    // The grid is tested besides the size class, because the constructor may have given a small
    // city a larger grid. Such a city falls through to the old walls, if it has them.
    if (m_facts.sizeClass == 0 && m_facts.isDefended && m_gridSize == GridSize::Small)
        return WallStyle::Town;
    if (m_facts.hasOldWalls)
        return WallStyle::Old;
    return WallStyle::None;
}

void CityScene::paintBackWall()
{
    const WallStyle style = wallStyle();
    if (style == WallStyle::None)
        return;
    // The shadows of the fort and harbour walls belong to the front wall, but go down here so that
    // buildings painted between the two walls lie over them.
    add(PictureSet::Table, kFortWallShadow, kFortWall, DrawMode::Darkness);
    add(PictureSet::Table, shows(kHarbourSlot) ? kHarbourWallShadow : kOpenHarbourWallShadow, kHarbourWall,
        DrawMode::Darkness);
    const bool isTown = style == WallStyle::Town;
    add(PictureSet::Table, isTown ? kTownBackWallShadow : kOldBackWallShadow, kBackWallShadow, DrawMode::Darkness);
    add(PictureSet::Table, isTown ? kTownBackWall : kOldBackWall, kBackWall, DrawMode::Solid);
}

void CityScene::paintFrontWall()
{
    const WallStyle style = wallStyle();
    if (style == WallStyle::None)
        return;
    // If the fort is shown, paintBuildings has already added its wall piece just before this call.
    if (!shows(kFortSlot))
        add(PictureSet::Table, kOpenFortWallPiece, kFortWall, DrawMode::Solid);
    add(PictureSet::Table, shows(kHarbourSlot) ? kHarbourWallPiece : kOpenHarbourWallPiece, kHarbourWall,
        DrawMode::Solid);
    add(PictureSet::Table, style == WallStyle::Town ? kTownFrontWall : kOldFrontWall, kFrontWall, DrawMode::Solid);
    add(PictureSet::Table, kWallTreeShadow, kWallTree, DrawMode::Darkness);
    add(PictureSet::Table, kWallTreePicture, kWallTree, DrawMode::Solid);
}

void CityScene::paintBuildings()
{
    std::uint32_t seed =
        seeded(static_cast<std::uint32_t>(m_facts.y) * static_cast<std::uint32_t>(m_facts.x) * kLayoutSeedFactor);
    // What is painted before the passes lies behind the whole grid, and what follows them lies in
    // front. Within these lists the order of the slots is again that of depth.
    for (const int slot : {36, 53, 30, kAirportSlot})
        paintFixed(slot);
    paintRuinOf(kAirportSlot);
    for (const int slot : {40, 58, 60, 24})
        paintFixed(slot);
    paintRuinOf(24);
    for (const int slot : {33, 18})
        paintFixed(slot);
    paintRuinOf(18);

    // The counters also choose the tower pictures, so they must start at 0 for each painting.
    m_tallPainted = 0;
    m_skyPainted = 0;
    // Pass 0 paints what lies behind the back wall, pass 1 what lies between the walls, and pass 2
    // what lies before the front wall.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 1)
            paintBackWall();
        if (pass == 2) {
            if (shows(kFortSlot)) {
                add(PictureSet::Table, kFortWallShadow, kFortWall, DrawMode::Darkness);
                add(PictureSet::Table, kFortWallPiece, kFortWall, DrawMode::Solid);
                add(PictureSet::Table, kFortWallPiece, kFortWall, DrawMode::Silhouette, kFortSlot);
            }
            paintFrontWall();
        }
        visitDiagonals([&](int row, int column) {
            const int code = grid()[row][column];
            const int plotPass = kPasses[row][column];
            // Plots marked kPassIfShown join pass 1 when their building is shown. Otherwise they
            // are skipped in all passes and get no houses.
            if (plotPass != pass && !(plotPass == kPassIfShown && pass == 1 && code >= 0 && shows(code)))
                return;
            const float r = nextFraction(seed);
            constexpr int kStatue = 52;
            if (code == kRoadCross && shows(kStatue))
                paintPlot(row, column, kStatue);
            if (isTowerPlot(code)) {
                paintPlot(row, column, code);
            } else if (code == kCovered) {
                // The lower half of this one is painted again, over what lies behind it.
                constexpr int kRepainted = 59;
                if (row >= 2 && grid()[row - 1][column] == kRepainted && shows(kRepainted))
                    paintPlot(row - 1, column, kRepainted);
            } else if (code == kFiller) {
                fillFootprint(row, column, Footprint::Single, r, /*planning=*/false);
            } else if (code == kAqueductSlot) {
                paintFixed(kAqueductSlot);
                paintRuinOf(kAqueductSlot);
            } else if (code == kHarbourSlot) {
                paintFixed(kHarbourSlot);
            } else if (code >= 0) {
                constexpr int kBeforeHarbour = 49;
                if (shows(code)) {
                    paintPlot(row, column, code);
                    // Painted straight after slot 49, so that the harbour lies over it.
                    if (code == kBeforeHarbour && shows(kHarbourSlot))
                        paintFixed(kHarbourSlot);
                } else if (m_facts.hadOnce[code]) {
                    // The code -11 stands for ruins in paintPlot.
                    paintPlot(row, column, -11);
                } else {
                    fillFootprint(row, column, footprintOf(code), r, /*planning=*/false);
                }
            }
        });
    }

    paintFixed(26);
    paintRuinOf(26);
    for (const int slot : {32, 31, 45, 17})
        paintFixed(slot);
    paintRuinOf(17);
    for (const int slot : {47, 35, 61})
        paintFixed(slot);
}

// A code from 0 up is a building's slot, -1 a house and -11 the ruins of the building that the
// grid has here. The two tower codes are tested before these.
void CityScene::paintPlot(int row, int column, int code)
{
    std::uint32_t seed = seeded(plotSeed(row, column, m_facts.x, m_facts.y));
    const Point at = plotPosition(row, column);
    // The counter is both the limit and the picture's index, so each tower looks different. In an
    // industrial city on the small grid the first sky plot reached gets tall picture 0 and the
    // others stay empty.
    const auto tower = [&](PictureSet picture, PictureSet shadow, int& painted, int count, int lift) {
        if (painted >= count)
            return;
        add(shadow, painted, at - Point{0, lift}, DrawMode::Darkness);
        add(picture, painted, at - Point{0, lift}, DrawMode::Ordinary);
        ++painted;
    };
    constexpr int kHouse = -1;
    constexpr int kRuins = -11;
    if (code == kTallPlot) {
        if (m_facts.era == kModernEra)
            tower(PictureSet::Tall, PictureSet::TallShadow, m_tallPainted, tallCount(), kTallLift);
    } else if (code == kSkyPlot) {
        // In the industrial era tall buildings stand on the sky plots and the tall plots stay
        // empty. In modern times they move to the tall plots and make way for sky buildings.
        if (m_facts.era == kIndustrialEra)
            tower(PictureSet::Tall, PictureSet::TallShadow, m_tallPainted, tallCount(), kTallLift);
        else if (m_facts.era == kModernEra)
            tower(PictureSet::Sky, PictureSet::SkyShadow, m_skyPainted, skyCount(), kSkyLift);
    } else if (code == kHouse) {
        // The first draw from this seed, as in fillPlot, which lays a street according to the same
        // number.
        const int house = RandomGenerator::nextBelow(seed, kHouseCount);
        add(PictureSet::Table, kFirstHouseShadow + house, at, DrawMode::Darkness);
        add(PictureSet::Table, kFirstHouse + house, at, DrawMode::Ordinary);
    } else if (code == kRuins) {
        // The footprint's number doubles as the index of its ruin picture, and a negative one has
        // no picture.
        const int piece = static_cast<int>(footprintOf(grid()[row][column]));
        if (piece >= 0) {
            add(PictureSet::RuinShadow, piece, at, DrawMode::Darkness);
            add(PictureSet::Ruin, piece, at, DrawMode::Ordinary);
        }
    } else if (code >= 0) {
        add(PictureSet::Table, code + kShadowOffset, at, DrawMode::Darkness);
        add(PictureSet::Table, code, at, DrawMode::Ordinary, -1, /*isRequired=*/true);
        // Slots above kLastHintedSlot get no silhouette here, and so no stroke that carries their
        // slot.
        if (code <= kLastHintedSlot)
            add(PictureSet::Table, code, at, DrawMode::Silhouette, code);
    }
}

} // namespace screens::city_view
