/*
 * Checks how numbered pieces of art map to files and rectangles, and how cities, fog and player
 * palettes are numbered. A piece goes through `cutIndexOf`, which finds its entry in a table of
 * cuts or nothing, and the cut then places the cell. All input is literal and no image is opened.
 */
#include "core/mapdraw/city_sheets.h"
#include "core/mapdraw/corners.h"
#include "core/mapdraw/player_palettes.h"
#include "core/mapdraw/sheets.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using base::Rect;

TEST(MapSheets, PiecesLieWhereTheFilesHaveThem)
{
    const struct {
        ArtPiece piece;
        std::string_view file;
        Rect cell;
        base::Size sheet;
    } cases[] = {
        {{ArtSet::BaseTerrain, 6, 80}, "Art\\Terrain\\wCSO.pcx", Rect::at(1024, 512, 128, 64), {1152, 576}},
        {{ArtSet::Mountains, 3, 5}, "Art\\Terrain\\Mountains-snow.pcx", Rect::at(128, 88, 128, 88), {512, 352}},
        {{ArtSet::Rivers, 0, 3}, "Art\\Terrain\\deltaRivers.pcx", Rect::at(384, 0, 128, 64), {512, 256}},
        {{ArtSet::Railroads, 0, 271}, "Art\\Terrain\\railroads.pcx", Rect::at(1920, 1024, 128, 64), {2048, 1088}},
        {{ArtSet::JoinedForest, 1, 5}, "Art\\Terrain\\plains forests.pcx", Rect::at(0, 616, 128, 88), {768, 880}},
        {{ArtSet::GoodyHuts, 0, 7}, "Art\\Terrain\\goodyhuts.pcx", Rect::at(128, 128, 128, 64), {384, 192}},
        {{ArtSet::Colony, 0, 3}, "Art\\Terrain\\TerrainBuildings.PCX", Rect::at(128, 192, 128, 64), {384, 256}},
        {{ArtSet::Resources, 0, 23}, "Art\\resources.pcx", Rect::at(251, 151, 49, 49), {301, 201}},
    };
    for (const auto& [piece, file, cell, sheet] : cases) {
        const SheetCut& cut = kSheetCuts[cutIndexOf(piece).value()];
        EXPECT_EQ(cut.file, file);
        EXPECT_EQ(cut.cellRect(piece.cell), cell) << file;
        EXPECT_EQ(sheetSizeOf(file), sheet) << file;
    }
}

TEST(MapSheets, NumbersFromADamagedFileNameNoPiece)
{
    // Kind and cell are both checked, below zero and just past the end: 80 is the last ground cell
    // and 23 the last icon. Callers must handle the empty result.
    for (const ArtPiece piece : {ArtPiece{ArtSet::BaseTerrain, 9, 0},
                                 {ArtSet::BaseTerrain, -1, 0},
                                 {ArtSet::BaseTerrain, 0, 81},
                                 {ArtSet::Irrigation, 9, 0},
                                 {ArtSet::Resources, 0, -1},
                                 {ArtSet::ResourceShadows, 0, 24}})
        EXPECT_FALSE(cutIndexOf(piece));
}

TEST(MapSheets, CitiesFogAndPalettesAreNumbered)
{
    // Both numbers fit 20 to a look, 5 to the second argument and 1 to the third: 2 * 20 + 5 + 3 =
    // 48.
    EXPECT_EQ(citySpriteIndex(CityLook::Metropolis, 1, 3), 48);
    EXPECT_EQ(citySpriteIndex(CityLook::WalledTown, 3, 4), 79);
    // The cell size follows from the sheet: three columns of 100 and four rows of 50. Walled towns
    // have a sheet of one column, so the full 90 is used.
    EXPECT_EQ(cityCellRect(CityLook::City, 2, {300, 200}), Rect::at(100, 100, 100, 50));
    EXPECT_EQ(cityCellRect(CityLook::WalledTown, 3, {90, 200}), Rect::at(0, 150, 90, 50));
    // Four base-3 digits, lowest first, with unseen 0, seen 1 and visible 2: 1 + 2 * 3 + 0 * 9 + 1
    // * 27 = 34.
    EXPECT_EQ(fogCell({Sight::Seen, Sight::Visible, Sight::Unseen, Sight::Seen}), 1 + 6 + 27);
    EXPECT_EQ(playerPaletteFile(7), "Art\\Units\\Palettes\\ntp07.pcx");
    EXPECT_EQ(playerPaletteFile(31, PaletteSeries::Other), "Art\\Units\\Palettes\\otp31.pcx");
}

} // namespace
} // namespace core
