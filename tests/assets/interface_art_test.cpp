/*
 * Reads picture files from the default data folder and holds them against the cell rectangles,
 * layouts and palette entries that the interface code declares. Tests of appearance decode a file
 * with shown() into pixels with colour and alpha, while tests of exact entries work on the raw
 * palette indices. A Gallery remembers the pictures hung in it, so the scope in which one is
 * declared decides which pictures are compared with each other.
 */
#include "assets/kit/default_rules.h"
#include "assets/kit/palette.h"
#include "assets/kit/tints.h"
#include "base/path_resolver.h"
#include "base/text.h"
#include "engine/engine_sheet.h"
#include "interface/panel/panel_layout.h"
#include "interface/style/icon_sheets.h"
#include "interface/style/panel_sheets.h"
#include "interface/style/setup_sheets.h"
#include "interface/style/widget_sheets.h"
#include "screens/encyclopedia/lorecodex_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

// The finished files, checked against what the game cuts from them and writes on them.

namespace interface {
namespace {

using base::Rect;

const kit::Workshop& data()
{
    static const kit::Workshop workshop{.dataFolder = base::PathResolver::defaultDataFolder()};
    return workshop;
}

/// Pictures of which no two may be alike, and none blank.
class Gallery {
public:
    void hang(const kit::Image& sheet, const Rect& cell)
    {
        EXPECT_TRUE(sheet.bounds().contains(cell));
        const kit::Image picture = sheet.cropped(cell);
        EXPECT_FALSE(kit::visibleBounds(picture).empty());
        // Coarse, so that copies count as alike however they were dithered.
        const auto coarse = [](kit::Pixel pixel) { return std::lround(40 * kit::luminance(pixel.colour)); };
        // The key holds only brightness, on a picture shrunk by three each way and rounded to
        // steps of a fortieth: 0.50 and 0.51 both become 20, 0.52 becomes 21. Cells that differ in
        // hue alone therefore count as alike, and so do cells whose small differences vanish in
        // the rounding. A failed insertion means that an equal picture already hangs here.
        EXPECT_TRUE(m_seen.insert(kit::shrunk(picture, 3).map(coarse).cells()).second);
    }

private:
    std::set<std::vector<long>> m_seen;
};

kit::Image shown(std::string_view file)
{
    return kit::shown(data().readPcx(file));
}

TEST(InterfaceArt, EveryCellHoldsAPictureOfItsOwn)
{
    std::vector<SheetCells> all{
        kConfirmCells,        kCancelCells,        kFileIconCells,     kTileInfoCells,          kListCheckBoxCells,
        kCheckBoxCells,       kSmallRadioCells,    kRadioCells,        kPopupRadioCells,        kComboButtonCells,
        kMenuUpArrowCells,    kMenuDownArrowCells, kCursorCells,       kUnitMarkerCells,        kTileHighlightCells,
        kAirTradeCells,       kWaterTradeCells,    kCityStatusCells,   kMovementLightCells,     kCloseButtonCells,
        kExitBoxCells,        kUpkeepIconCells,    kForeignTabCells,   kEndTurnCells,           kGlobalWarmingCells,
        kConsoleButtonCells,  kUnknownLeaderCells, kCustomLeaderCells, kDescriptionButtonCells, kLargeWindowIconCells,
        kSmallWindowIconCells};
    all.insert(all.end(), kActionCells.begin(), kActionCells.end());
    all.insert(all.end(), kMenuButtonCells.begin(), kMenuButtonCells.end());
    for (const ScrollBarCells& bar : {kLargeScrollBarCells, kSmallScrollBarCells})
        all.insert(all.end(), {bar.left, bar.right, bar.up, bar.down, bar.thumb, bar.track});
    for (const WorldChoiceCells& choice : {kLandCells, kClimateCells, kTemperatureCells, kAgeCells})
        all.insert(all.end(), {choice.large, choice.normal, choice.hovered, choice.selected});

    for (const SheetCells& cells : all) {
        const kit::Image sheet = shown(cells.file);
        // A new gallery for each set of cells, so two sets may share a picture but the cells of
        // one set may not.
        Gallery gallery;
        for (int index = 0; index < cells.count; ++index) {
            SCOPED_TRACE(testing::Message() << cells.file << " cell " << index);
            gallery.hang(sheet, cells[index]);
        }
    }
}

TEST(InterfaceArt, EveryImprovementAndTechnologyHasIconsOfItsOwn)
{
    const core::RuleSet rules = kit::defaultRules(data());
    for (const IconSize size : {IconSize::Small, IconSize::Large}) {
        // Buildings and technologies of one size hang together, so a technology may not reuse a
        // building's icon either. The two sizes are not compared with each other.
        Gallery gallery;
        // Loaded once, from the file named for building 0; the cells of the other buildings are
        // cut from this same sheet.
        const kit::Image buildings = shown(buildingIconCells(0, size).file);
        for (int index = 0; index < rules.buildingCount(); ++index) {
            SCOPED_TRACE(rules.buildings[index].name);
            // A building has several variants of its icon, and the index modulo their number picks
            // the one that is compared.
            gallery.hang(buildings, buildingIconCells(index, size)[index % kBuildingIconVariants]);
        }
        for (int icon = 0; icon < core::Tech::kIconCount; ++icon) {
            SCOPED_TRACE(techIconFile(icon, size));
            gallery.hang(shown(techIconFile(icon, size)), techIconCell(size));
        }
    }
}

TEST(InterfaceArt, FilesThatTheGameMeasuresHaveTheSizeOfTheirCells)
{
    // The mask is held to the same 248 by 155 pixels as the three action sheets, so that a cell's
    // rectangle fits both.
    for (const std::string_view file :
         {kActionCells[0].file, kActionCells[1].file, kActionCells[2].file, kActionMaskCells.file})
        EXPECT_EQ(data().readPcx(file).size, (base::Size{8 * 31, 5 * 31})) << file;
    for (const std::string_view file : {kEndTurnCells.file, kEndTurnMaskCells.file})
        EXPECT_EQ(data().readPcx(file).size, (base::Size{3 * 47, 28})) << file;
    // Only the height is fixed here; the width of this file is left open.
    EXPECT_EQ(data().readPcx(kComboFieldCells.file).size.height, kComboFieldCells.size().height);
}

TEST(InterfaceArt, TheEncyclopediasSmallPicturesLeaveTheirFrameColourOnlyAsABorder)
{
    // A list row fills a square two pixels wider each way in the page's frame colour and draws the picture over it.
    for (const screens::MenuPictures& menu : screens::kMenuPictures) {
        const kit::Image picture = shown(menu.small);
        ASSERT_EQ(picture.bounds(), Rect::at({}, {32, 32})) << menu.small;
        // One clear pixel inside the picture would let the frame colour filled beneath it show
        // through, so even partly clear pixels pass but wholly clear ones do not.
        EXPECT_TRUE(std::ranges::all_of(picture.cells(), [](kit::Pixel pixel) { return pixel.alpha > 0; }))
            << menu.small;
    }
}

TEST(InterfaceArt, APopupsInlayStaysInTheMarginWhereNothingIsWritten)
{
    // A popup writes no nearer its edge than its narrowest margin, and the paper must show in the middle.
    constexpr int kNarrowestMargin = 10;
    const kit::Image sheet = shown(kPopupInlayCells.file);
    for (int piece = 0; piece < FrameCells::kPieceCount; ++piece) {
        const int column = piece % 3;
        const int row = piece / 3;
        Rect inside = kPopupInlayCells[piece];
        // The nine pieces are numbered row by row, and only sides on the popup's outer edge give
        // up the margin. Piece 0 loses ten pixels at the left and top, piece 5 only at the right.
        // Piece 4, in the centre, loses nothing, so its whole cell has to be empty.
        inside.left += column == 0 ? kNarrowestMargin : 0;
        inside.right -= column == 2 ? kNarrowestMargin : 0;
        inside.top += row == 0 ? kNarrowestMargin : 0;
        inside.bottom -= row == 2 ? kNarrowestMargin : 0;
        EXPECT_TRUE(kit::visibleBounds(sheet.cropped(inside)).empty()) << "piece " << piece;
        // Without this, a sheet with nothing drawn on it would pass the check above.
        EXPECT_FALSE(piece != FrameCells::Fill && kit::visibleBounds(sheet.cropped(kPopupInlayCells[piece])).empty())
            << "piece " << piece << " is blank";
    }
}

TEST(InterfaceArt, TheMiniMapsBoxCoversNoneOfThePicture)
{
    // The view's frame runs along the picture's edge rows and columns when it reaches a pole or the seam.
    const PanelLayout layout = computeLayout({1024, 768});
    // Moved from window coordinates to those of the box, because the mask is indexed from the
    // box's own corner.
    const Rect picture = layout.miniMap().moved({-layout.miniMapBox.left, -layout.miniMapBox.top});
    const base::IndexedImage mask = data().readPcx(kMiniMapBoxFiles.mask);
    // White lets the picture through whole.
    const auto isClear = [&](int x, int y) {
        const base::Rgb colour = mask.palette[mask.pixels[static_cast<std::size_t>(y * mask.size.width + x)]];
        return colour.red == 255 && colour.green == 255 && colour.blue == 255;
    };
    for (int y = picture.top; y < picture.bottom; ++y) {
        for (int x = picture.left; x < picture.right; ++x)
            ASSERT_TRUE(isClear(x, y)) << x << ", " << y;
    }
    // The right and bottom of a rectangle lie just outside it, so these two probes touch the first
    // pixel beyond the picture at the left and below. They fail if the opening runs on there,
    // which the loop above would not notice.
    EXPECT_FALSE(isClear(picture.left - 1, picture.top));
    EXPECT_FALSE(isClear(picture.left, picture.bottom));
}

TEST(InterfaceArt, WritingFallsOnGroundThatItShowsAgainst)
{
    struct Place {
        std::string_view file;
        Rect area;
        bool isWritingDark = true;
    };
    // Areas are left, top, right and bottom in the file's own pixels. The second entry, rows 715
    // to 767 across the full 1024 columns, is the one place with light writing.
    const Place places[] = {
        {kTitleFile, {838, 149, 1004, 529}},
        {kTitleFile, {0, 715, 1024, 768}, false},
        {kUnitBoxFiles.colour, {32, 20, 257, 138}},
        {kTileInfoCells.file, {30, 110, 186, 152}},
        {kWorldSetupBackgroundFile, {112, 107, 278, 288}},
        {kWorldSetupBackgroundFile, {85, 646, 935, 693}},
        {kClimateCells.large.file, {1, 184, 301, 201}},
        {kPlayerSetupBackgroundFile, {94, 32, 367, 388}},
        {kPlayerSetupBackgroundFile, {84, 426, 942, 690}},
        {kCustomLeaderCells.file, {9, 7, 189, 85}},
    };
    for (const auto& [file, area, isWritingDark] : places) {
        // Each patch averages 8 by 8 pixels, so a lone dark speck does not count but a dark area
        // about the size of a letter does.
        for (const kit::Pixel& patch : kit::shrunk(shown(file).cropped(area), 8)) {
            const float light = kit::luminance(patch.colour);
            // The limits leave a gap on purpose between the two kinds of ground: a patch of 0.25
            // is too dark for dark writing and too light for light writing, and fails as either.
            ASSERT_TRUE(isWritingDark ? light > 0.3F : light < 0.2F) << file << " below " << area.top;
        }
    }
}

TEST(InterfaceArt, EachCursorsHotSpotIsMarkedOnceEachWay)
{
    // Read as indices, since a mark is known by its palette entry and not by its colour.
    const kit::Indices sheet = kit::indicesOf(data().readPcx(kCursorCells.file));
    const auto marksIn = [&](const Rect& area) {
        const kit::Indices strip = sheet.cropped(area);
        return std::count(strip.begin(), strip.end(), kHotSpotIndex);
    };
    for (int mode = 0; mode < kCursorCells.count; ++mode) {
        const Rect cell = kCursorCells[mode];
        // The sheet's top row carries the mark for the column, and the line of pixels just left of
        // the cell the one for the row. A cell therefore needs that line to itself, outside its
        // own picture.
        EXPECT_EQ(marksIn({cell.left, 0, cell.right, 1}), 1) << mode;
        EXPECT_EQ(marksIn({cell.left - 1, cell.top, cell.left, cell.bottom}), 1) << mode;
    }
}

TEST(InterfaceArt, TheEnginesPointerIsClearWhereItIsReadTenEntriesUp)
{
    // The pointer is read shifted into the engine's ramp; the file icons beside it are read as they stand.
    constexpr int kShift = 10;
    const kit::Indices sheet = kit::indicesOf(data().readPcx("zindle.pcx"));
    const kit::Indices pointer = sheet.cropped(engine::sheet::kCursor);
    // Adding the shift wraps at 256, so a stored 250 is read as 4. A pixel meant to be clear must
    // be stored ten entries below kClearIndex, and one stored as kClearIndex itself would be
    // drawn.
    EXPECT_NE((pointer(0, 0) + kShift) % 256, kit::kClearIndex) << "the tip";
    EXPECT_EQ((pointer(15, 0) + kShift) % 256, kit::kClearIndex);
    EXPECT_EQ((pointer(0, 15) + kShift) % 256, kit::kClearIndex);
    EXPECT_EQ(sheet.cropped(engine::sheet::kFolderIcon)(0, 0), kit::kClearIndex);
}

TEST(InterfaceArt, TheExplosionPaletteListsTheTintsInTheOrderOfTheirIndices)
{
    const base::RgbPalette palette = data().readPcx(kExplosionPaletteFile).palette;
    std::vector<int> used;
    for (int entry = 0; entry < std::ssize(palette); ++entry) {
        // Pure blue fills the entries that hold no tint. The others are gathered in rising order,
        // so a position in this list can be matched with a tint's index.
        if (palette[entry] != base::Rgb{0, 0, 255})
            used.push_back(entry);
    }
    // Has to stop the test on failure, because the next line indexes the list by a tint's distance
    // from 224.
    ASSERT_EQ(used.size(), 16U);
    const int fire = used[kit::tintIndex(kit::Tint::Fire, 3) - 224];
    EXPECT_EQ(palette[fire], kit::toRgb(kit::tintColour(kit::Tint::Fire)));
    // The division is in integers and gives 153, so entries 148 to 158 are accepted.
    EXPECT_NEAR(fire, 256 * 3 / 5, 5);
}

// The game would find only one of the two.
TEST(InterfaceArt, NoTwoNamesDifferOnlyInCase)
{
    namespace fs = std::filesystem;
    std::set<std::string> names;
    // Whole paths are compared, so equal names in different folders do not clash. Folders are
    // entries too and are held to the same rule.
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(data().dataFolder, fs::directory_options::follow_directory_symlink))
        EXPECT_TRUE(names.insert(base::toUpper(entry.path().string())).second) << entry.path();
}

} // namespace
} // namespace interface
