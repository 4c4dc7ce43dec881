/*
 * Examines the map's finished sheets cell by cell, mostly as palette indices in which kClearIndex
 * means that nothing is drawn. sheet() decodes a file once and keeps it, cellOf() finds the cut
 * that holds an art piece and crops it out, and drawnIn() counts the drawn pixels of an area. On
 * these rest the checks that ground covers its diamond and joins its neighbours, that lines reach
 * the right edges, and that goods and cities are drawn as the map needs them. Colours are looked
 * up only for seams, the colour key and the players' palettes.
 */
#include "assets/kit/default_rules.h"
#include "assets/kit/palette.h"
#include "base/path_resolver.h"
#include "core/map/spiral.h"
#include "core/mapdraw/city_sheets.h"
#include "core/mapdraw/corners.h"
#include "core/mapdraw/player_palettes.h"
#include "core/mapdraw/sheets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

// The finished files, checked for what the eye would miss among some two thousand cells.

namespace core {
namespace {

using base::Point;
using kit::Indices;
using kit::kClearIndex;
using kit::Vec3;

const kit::Workshop& data()
{
    static const kit::Workshop workshop{.dataFolder = base::PathResolver::defaultDataFolder()};
    return workshop;
}

struct Sheet {
    Indices indices;
    base::RgbPalette palette;
};

const Sheet& sheet(std::string_view file)
{
    // The keys are views, so a name passed in must point at characters that last as long as this
    // map. Entries of a std::map do not move when others are added, so the references handed out
    // stay good.
    static std::map<std::string_view, Sheet> sheets;
    if (!sheets.contains(file)) {
        const base::IndexedImage picture = data().readPcx(file);
        sheets[file] = {kit::indicesOf(picture), picture.palette};
    }
    return sheets[file];
}

Sheet cellOf(ArtPiece piece)
{
    const SheetCut& cut = kSheetCuts[cutIndexOf(piece).value()];
    return {sheet(cut.file).indices.cropped(cut.cellRect(piece.cell)), sheet(cut.file).palette};
}

int drawnIn(const Indices& cell, base::Rect area)
{
    // Whatever part of the area lies outside the cell is filled as clear and so not counted, which
    // lets callers probe across a cell's edge.
    const Indices part = cell.cropped(area, kClearIndex);
    return static_cast<int>(std::count_if(part.begin(), part.end(), [](int index) { return index != kClearIndex; }));
}

Vec3 componentsOf(base::Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

bool isInDiamond(int x, int y)
{
    // Coordinates are doubled to measure from pixel centres in the 128 by 64 box. Row 0 holds only
    // x = 63 and 64, while row 31 runs from 1 to 126: at x = 1 the sum is 125 + 2 = 127, at x = 0
    // it is 129.
    return std::abs(2 * x - 127) + 2 * std::abs(2 * y - 63) < 128;
}

TEST(MapArt, EveryCellIsDrawnAndNoneInTheColourKey)
{
    const std::set<ArtSet> mayBeBlank{ArtSet::Resources, ArtSet::ResourceShadows};
    for (const SheetCut& cut : kSheetCuts) {
        const auto& [indices, palette] = sheet(cut.file);
        ASSERT_EQ(indices.size(), sheetSizeOf(cut.file)) << cut.file;
        for (int cell = 0; cell < cut.count && !mayBeBlank.contains(cut.set); ++cell)
            EXPECT_GT(drawnIn(indices, cut.cellRect(cell)), 40) << cut.file << ' ' << cell;
        // The search leaves out the last entry and returns its position when no earlier one is the
        // colour key, so only the last may hold it.
        EXPECT_EQ(std::find(palette.begin(), palette.end() - 1, base::Rgb{255, 0, 255}), palette.end() - 1) << cut.file;
    }
}

TEST(MapArt, GroundLeavesNoHoleAndFogNoOverlap)
{
    for (int cell = 0; cell < 81; ++cell) {
        const Indices fog = cellOf({ArtSet::Fog, 0, cell}).indices;
        const Indices diamond = Indices::from(kTileBox, isInDiamond);
        // Equality, not mere cover: fog drawn outside the diamond fails as much as a gap inside
        // it.
        ASSERT_TRUE(fog.map([](int index) -> std::uint8_t { return index != kClearIndex; }) == diamond) << cell;
        for (int kind = 0; kind < 9; ++kind) {
            Indices holes = diamond;
            // Marks the pixels inside the diamond where the ground has index 254 or 255. Ground
            // that spills over the diamond is not held against it.
            holes.merge(cellOf({ArtSet::BaseTerrain, kind, cell}).indices, {},
                        [](int index, int inside) -> std::uint8_t { return inside != 0 && index >= 254; });
            ASSERT_TRUE(holes == Indices(kTileBox)) << kind << ' ' << cell;
        }
    }
    for (const int index : cellOf({ArtSet::Fog, 0, 0}).indices)
        ASSERT_TRUE(index == 0 || index == kClearIndex);
    for (const int index : cellOf({ArtSet::Fog, 0, kClearFogCell}).indices)
        ASSERT_GE(index, 16);
}

/// The mean difference in colour between two cells where both are drawn, the second lying at `offset`.
float mismatch(const Sheet& first, const Sheet& second, Point offset)
{
    float sum = 0;
    int count = 0;
    // Works on a copy merely to walk the overlap, and returns the copy's own index so that nothing
    // changes.
    Indices(first.indices).merge(second.indices, offset, [&](std::uint8_t other, std::uint8_t own) {
        if (other != kClearIndex && own != kClearIndex) {
            sum += distance(componentsOf(first.palette[own]), componentsOf(second.palette[other]));
            ++count;
        }
        return own;
    });
    // Cells that share no drawn pixel give 0 / 0, and the resulting NaN fails the caller's
    // comparison instead of passing as a perfect match.
    return sum / static_cast<float>(count);
}

TEST(MapArt, GroundMeetsWithoutASeamWhicheverSheetsItComesFrom)
{
    // The soils that each sheet's digits stand for, by initial; W is coast.
    constexpr std::array<std::string_view, 9> kSoils{"TGW", "PGW", "DGW", "DPW", "DGP", "GGW", "WSO", "SSS", "OOO"};
    // A cell's east and south tiles are the north and west ones of the cell to its south-east, and so on.
    const struct {
        Point offset;
        std::array<int, 2> own;
        std::array<int, 2> other;
    } edges[] = {{{64, 32}, {9, 27}, {1, 3}}, {{-64, 32}, {3, 27}, {1, 9}}};

    for (const auto& edge : edges) {
        // A piece is a sheet times 81 plus a cell, and the cell's four base-three digits, worth 1,
        // 3, 9 and 27, choose the soils of its four tiles. Piece 100 is sheet 1, "PGW", cell 19:
        // its digit worth 9 is 2 and the one worth 27 is 0, which gives W and P.
        const auto soilsAt = [&](int piece, std::array<int, 2> digits) {
            return std::pair{kSoils[piece / 81][piece % 81 / digits[0] % 3],
                             kSoils[piece / 81][piece % 81 / digits[1] % 3]};
        };
        for (int piece = 0; piece < 729; ++piece) {
            // Starts far from the piece so that partners often come from another sheet, then steps
            // on until the two shared tiles agree. Piece 0 needs T twice, which only sheet 0
            // offers, so its search runs from 400 round to 0. It always ends, since the piece's
            // own sheet has a cell for any pair of its soils.
            int next = (piece * 31 + 400) % 729;
            while (soilsAt(next, edge.other) != soilsAt(piece, edge.own))
                next = (next + 1) % 729;
            EXPECT_LT(mismatch(cellOf({ArtSet::BaseTerrain, piece / 81, piece % 81}),
                               cellOf({ArtSet::BaseTerrain, next / 81, next % 81}), edge.offset),
                      16)
                << piece << " beside " << next;
        }
    }
}

/// Whether a cell has something where it meets its neighbour in a direction.
bool reaches(const Indices& cell, int direction)
{
    // Half way from the tile's centre to the neighbour's: an offset of (1, 1) gives (96, 48), on
    // the lower right edge. The patch around it is 2 by 2 pixels and may stick out of the cell.
    const Point meeting{64 + 32 * tileSpiral[direction].x, 32 + 16 * tileSpiral[direction].y};
    return drawnIn(cell, base::Rect::at(meeting, {}).inflated(1, 1)) > 0;
}

TEST(MapArt, RiversRoadsAndRailsReachExactlyTheirNeighbours)
{
    constexpr std::array kDirectionOfBit{kNorthWest, kNorthEast, kSouthWest, kSouthEast};
    for (int piece = 0; piece < 32; ++piece) {
        const Indices river = cellOf({ArtSet::Rivers, piece / 16, piece % 16}).indices;
        // The low four bits name the ways, so piece 5 must reach north-west and south-west and no
        // other side. Piece 21 is the same course in the second set of sixteen.
        for (int bit = 0; bit < 4; ++bit)
            EXPECT_EQ(reaches(river, kDirectionOfBit[bit]), (piece >> bit & 1) != 0) << "river " << piece;
    }
    for (int cell = 0; cell < 272; ++cell) {
        // Rail cells beyond the last combination are further pictures of the crossing that leads
        // all ways, and are compared with the road of that crossing.
        const int ways = std::min(cell, kAllWays);
        const Indices road = cellOf({ArtSet::Roads, 0, ways}).indices;
        const Indices rail = cellOf({ArtSet::Railroads, 0, cell}).indices;
        // Directions count from 1, so direction 1 is held in bit 0.
        const auto leads = [&](int direction) { return (ways >> (direction - 1) & 1) != 0; };
        for (int way = 1; way <= kDirectionCount; ++way) {
            // Rails do not cut a corner that they can go round.
            const bool goesRound =
                !isEdgeDirection(way) && (leads(previousDirection(way)) || leads(nextDirection(way)));
            EXPECT_EQ(reaches(road, way), leads(way)) << "road " << cell << " to " << way;
            EXPECT_EQ(reaches(rail, way), leads(way) && !goesRound) << "rail " << cell << " to " << way;
        }
        // A line that bowed round the middle would link up with its neighbours' into rings.
        if (ways != 0) {
            EXPECT_GT(drawnIn(rail, base::Rect::at({64, 32}, {}).inflated(6, 2)), 0) << "rail " << cell;
        }
    }
}

TEST(MapArt, EveryGoodHasAnIconAndAShadowOfFourLevels)
{
    for (const Good& good : kit::defaultRules(data()).goods) {
        const Indices icon = cellOf({ArtSet::Resources, 0, good.icon}).indices;
        EXPECT_GT(drawnIn(icon, icon.bounds()), 200) << good.name;
        const Indices shadow = cellOf({ArtSet::ResourceShadows, 0, good.icon}).indices;
        EXPECT_GT(drawnIn(shadow, shadow.bounds()), 200) << good.name;
        // The four levels are the entries 248 to 251, and a shadow may use nothing else.
        for (const int index : shadow)
            ASSERT_TRUE(index == kClearIndex || (index >= 248 && index <= 251)) << good.name;
    }
}

TEST(MapArt, CitiesGrowWithTheirSizeAndFitTheirCells)
{
    for (const CitySheets& files : kCitySheets) {
        for (int era = 0; era < kEraCount; ++era) {
            const auto areaOf = [&](CityLook look) {
                const Indices& indices = sheet(files.fileOf(look)).indices;
                const base::Rect cell = cityCellRect(look, era, indices.size());
                // Leaving out a border one pixel wide must not change the count, or the city
                // touches its cell's edge and may be cut off.
                EXPECT_EQ(drawnIn(indices, cell), drawnIn(indices, cell.inflated(-1, -1))) << files.sizes << era;
                return drawnIn(indices, cell);
            };
            EXPECT_GT(areaOf(CityLook::Town), 2000);
            // Walls are compared only with the open town, so a walled town may cover more or less
            // than a city.
            EXPECT_GT(areaOf(CityLook::WalledTown), areaOf(CityLook::Town));
            EXPECT_GT(areaOf(CityLook::City), areaOf(CityLook::Town));
            EXPECT_GT(areaOf(CityLook::Metropolis), areaOf(CityLook::City));
        }
    }
}

TEST(MapArt, NoTwoPlayersColoursAreClose)
{
    std::vector<Vec3> colours;
    for (int number = 0; number < kColourCount; ++number) {
        const base::RgbPalette palette = data().readPcx(playerPaletteFile(number)).palette;
        EXPECT_EQ(data().readPcx(playerPaletteFile(number, PaletteSeries::Other)).palette, palette);
        EXPECT_EQ(palette[kSwatchEntry], palette[kPrimaryColourEntry]);
        const Vec3 colour = componentsOf(palette[kPrimaryColourEntry]);
        // Compares with the players before this one, so each pair is tried once.
        for (std::size_t other = 0; other < colours.size(); ++other)
            EXPECT_GT(distance(colour, colours[other]), 50) << number << " and " << other;
        colours.push_back(colour);
    }
}

} // namespace
} // namespace core
