#pragma once

#include "interface/style/sheet_cells.h"

// The pictures of popups, widgets and cursors, and the small ones that several screens share.

namespace interface {

inline constexpr std::string_view kInterfacePaletteFile = "Art\\PALETTE.PCX";
inline constexpr std::string_view kExplosionPaletteFile = "Art\\ExplosionPalette.pcx";
inline constexpr std::string_view kTitleFile = "Art\\title.pcx";
inline constexpr SheetCells kLargeWindowIconCells{"Art\\WindowIcons.pcx", base::Rect::at(0, 0, 32, 32)};
inline constexpr SheetCells kSmallWindowIconCells{kLargeWindowIconCells.file, base::Rect::at(32, 0, 16, 16)};

// Popups

inline constexpr std::string_view kPopupBackgroundFile = "Art\\PopUpAndMenuBackground.pcx";
inline constexpr FrameCells kPopupBorderCells{"Art\\popupborders.pcx", {251, 1}, {61, 44}, {61, 44}};
/// The gilt rule inside a popup's edge, clear elsewhere. It keeps within the popup's narrowest margin.
inline constexpr FrameCells kPopupInlayCells{"Art\\popupinlay.pcx", {1, 1}, {16, 16}, {16, 16}};
inline constexpr auto kConfirmCells = buttonCells("Art\\X-o_ALLstates-sprite.pcx", base::Rect::at(1, 1, 20, 20), 36);
inline constexpr auto kCancelCells = buttonCells(kConfirmCells.file, base::Rect::at(21, 1, 16, 20), 36);
/// The parent folder, a folder and a file.
inline constexpr SheetCells kFileIconCells{"Art\\file.pcx", base::Rect::at(1, 1, 16, 14), 3, {16, 0}};
/// Clear where the tile shows through.
inline constexpr SheetCells kTileInfoCells{"Art\\TileInfo.pcx", base::Rect::at(0, 0, 196, 173)};

// Widgets

inline constexpr std::string_view kButtonFacesFile = "Art\\oldinterface.pcx";
/// Push buttons: normal, hovered and pressed.
inline constexpr std::array<FrameCells, kButtonCellCount> kButtonFrameCells{{
    {kButtonFacesFile, {1, 1}, {6, 6}, {32, 32}},
    {kButtonFacesFile, {48, 1}, {6, 6}, {32, 32}},
    {kButtonFacesFile, {95, 1}, {6, 6}, {32, 32}},
}};
/// The left cap, middle and right cap of a dialog's buttons: at rest, then pressed.
inline constexpr std::array<SheetCells, 3> kButtonBarCells{{
    {kButtonFacesFile, base::Rect::at(95, 127, 3, 20), 2, {0, 42}},
    {kButtonFacesFile, base::Rect::at(99, 127, 67, 20), 2, {0, 42}},
    {kButtonFacesFile, base::Rect::at(167, 127, 3, 20), 2, {0, 42}},
}};
inline constexpr FrameCells kProgressBarCells{"Art\\ProgressBar.pcx", {1, 1}, {6, 6}, {6, 6}};

/// Of check lists and menus.
inline constexpr auto kListCheckBoxCells = buttonCells("Art\\3checkboxes-USE.pcx", base::Rect::at(1, 1, 16, 16), 16);
inline constexpr std::string_view kOptionButtonsFile = "Art\\buttonsFINAL.pcx";
inline constexpr auto kCheckBoxCells = buttonCells(kOptionButtonsFile, base::Rect::at(1, 1, 20, 20), 21);
inline constexpr auto kSmallRadioCells = buttonCells(kOptionButtonsFile, base::Rect::at(1, 22, 12, 12), 13);
/// Also the knob of a row of levels.
inline constexpr auto kRadioCells = buttonCells(kOptionButtonsFile, base::Rect::at(1, 35, 20, 20), 21);
/// The same radio buttons, cut with a margin for the choices of a popup.
inline constexpr auto kPopupRadioCells = buttonCells(kOptionButtonsFile, base::Rect::at(0, 36, 22, 22), 21);

/// The left end, middle and right end of a drop-down field. They are as high as their file.
inline constexpr SheetCells kComboFieldCells{
    "Art\\interface\\comboTopbar.pcx", base::Rect::at(1, 0, 84, 21), 3, {85, 0}};
inline constexpr auto kComboButtonCells =
    buttonCells("Art\\interface\\comboButtons.pcx", base::Rect::at(1, 1, 19, 19), 20);

inline constexpr SheetCells kMenuUpArrowCells{"Art\\pulldownArrows.pcx", base::Rect::at(1, 1, 20, 20)};
inline constexpr SheetCells kMenuDownArrowCells{kMenuUpArrowCells.file, base::Rect::at(1, 21, 20, 20)};

struct ScrollBarCells {
    SheetCells left;
    SheetCells right;
    SheetCells up;
    SheetCells down;
    SheetCells thumb;
    SheetCells track;
};

inline constexpr std::string_view kScrollBarFile = "Art\\Scroll.PCX";
inline constexpr ScrollBarCells kLargeScrollBarCells{
    .left = buttonCells(kScrollBarFile, base::Rect::at(2, 25, 20, 20), 23),
    .right = buttonCells(kScrollBarFile, base::Rect::at(2, 2, 20, 20), 23),
    .up = {kScrollBarFile, base::Rect::at(94, 2, 20, 20), kButtonCellCount, {0, 23}},
    .down = {kScrollBarFile, base::Rect::at(71, 2, 20, 20), kButtonCellCount, {0, 23}},
    .thumb = {kScrollBarFile, base::Rect::at(46, 139, 20, 20)},
    .track = {kScrollBarFile, base::Rect::at(10, 139, 20, 20)},
};
inline constexpr ScrollBarCells kSmallScrollBarCells{
    .left = buttonCells(kScrollBarFile, base::Rect::at(117, 15, 9, 9), 12),
    .right = buttonCells(kScrollBarFile, base::Rect::at(117, 2, 9, 9), 12),
    .up = {kScrollBarFile, base::Rect::at(169, 2, 10, 10), kButtonCellCount, {0, 12}},
    .down = {kScrollBarFile, base::Rect::at(156, 2, 10, 10), kButtonCellCount, {0, 12}},
    .thumb = {kScrollBarFile, base::Rect::at(51, 254, 10, 10)},
    .track = {kScrollBarFile, base::Rect::at(14, 249, 10, 20)},
};

// Cursors

/// One for each pointer mode, and the hand that is shown over links.
inline constexpr SheetCells kCursorCells{"Art\\CURSOR.PCX", base::Rect::at(1, 1, 32, 32), 15, {33, 0}};
inline constexpr int kLinkCursor = 13;
/// Marks a cursor's hot spot, in the row above its cell and in the column to its left.
inline constexpr int kHotSpotIndex = 251;
/// In the player's shades, to go under a unit: for the full view, then half as large about the same centre.
inline constexpr SheetCells kUnitMarkerCells{kCursorCells.file, base::Rect::at(259, 90, 128, 64), 2, {0, 65}};
inline constexpr SheetCells kTileHighlightCells{kCursorCells.file, base::Rect::at(1, 220, 128, 64)};

// Marks on the map

inline constexpr SheetCells kAirTradeCells{"Art\\Cities\\airAndHarb.pcx", base::Rect::at(1, 1, 25, 17)};
inline constexpr SheetCells kWaterTradeCells{kAirTradeCells.file, base::Rect::at(27, 1, 25, 17)};
/// Espionage, capital and embassy.
inline constexpr SheetCells kCityStatusCells{"Art\\Cities\\city icons.pcx", base::Rect::at(1, 1, 18, 18), 3, {19, 0}};
/// All moves left, some, and none.
inline constexpr SheetCells kMovementLightCells{
    "Art\\interface\\MovementLED.pcx", base::Rect::at(1, 1, 6, 6), 3, {14, 0}};

// Units

/// In the player's shades. There are as many as the rules need.
inline constexpr SheetCells kUnitIconCells{
    "Art\\Units\\units_32.pcx", base::Rect::at(1, 1, 32, 32), 0, {33, 0}, 14, 33};

// Aircraft as the city screen shows them

inline constexpr int kFirstPlaneType = 41;
/// In the player's shades.
inline constexpr SheetCells kPlaneCells{"Art\\Units\\planes.pcx", base::Rect::at(1, 1, 77, 71), 6, {78, 0}};
/// Darkness maps.
inline constexpr SheetCells kPlaneShadowCells = kPlaneCells.in("Art\\Units\\s_planes.pcx");

// Shared by the screens

inline constexpr auto kCloseButtonCells =
    buttonCells("Art\\city view\\city interface\\ExitX.pcx", base::Rect::at(1, 1, 36, 38), 37);
inline constexpr std::string_view kExitBoxBackgroundFile = "Art\\exitBox-background.pcx";
inline constexpr auto kExitBoxCells =
    buttonCells("Art\\exitBox-backgroundStates.pcx", base::Rect::at(0, 0, 71, 48), 72);
/// The cross that a screen without a button of its own draws on the exit-box background, 29 and 15 pixels into it:
/// small enough to stay inside the screen's corner.
inline constexpr auto kExitBoxCrossCells = buttonCells("Art\\exitBox-cross.pcx", base::Rect::at(1, 1, 32, 30), 33);
inline constexpr SheetCells kUpkeepIconCells{"Art\\Advisors\\domestic_icons_aux.pcx", base::Rect::at(0, 0, 19, 34)};
/// The foreign advisor's legends: agreements, then trade.
inline constexpr SheetCells kForeignTabCells{
    "Art\\Advisors\\foreignTAB.pcx", base::Rect::at(0, 0, 224, 237), 2, {224, 0}};

} // namespace interface
