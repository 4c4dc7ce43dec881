#pragma once

#include "interface/style/sheet_cells.h"

// The pictures of the control panel.

namespace interface {

/// The lower half of the unit box.
inline constexpr MaskedFiles kUnitBoxFiles{"Art\\interface\\box right color.pcx",
                                           "Art\\interface\\box right alpha.pcx"};
/// Its upper half, behind the units that are carried.
inline constexpr MaskedFiles kCargoBoxFiles{"Art\\interface\\box trans color.pcx",
                                            "Art\\interface\\box trans alpha.pcx"};
/// Clear where the mini-map shows through.
inline constexpr MaskedFiles kMiniMapBoxFiles{"Art\\interface\\box left color.pcx",
                                              "Art\\interface\\box left alpha.pcx"};

/// At rest, dark and lit; a third of the file each.
inline constexpr auto kEndTurnCells =
    buttonCells("Art\\interface\\nextturn states color.pcx", base::Rect::at(0, 0, 47, 28), 47);
inline constexpr SheetCells kEndTurnMaskCells = kEndTurnCells.in("Art\\interface\\nextturn states alpha.pcx");

/// The game menu, the encyclopedia and the advisors.
inline constexpr std::string_view kMenuButtonsFile = "Art\\interface\\menuButtons.pcx";
inline constexpr std::array<SheetCells, 3> kMenuButtonCells{{
    {kMenuButtonsFile, base::Rect::at(1, 1, 36, 30), kButtonCellCount, {0, 60}},
    {kMenuButtonsFile, base::Rect::at(37, 1, 36, 30), kButtonCellCount, {0, 60}},
    {kMenuButtonsFile, base::Rect::at(74, 1, 34, 30), kButtonCellCount, {0, 60}},
}};
/// Holds a button's one mask where the buttons' file has its first look.
inline constexpr std::string_view kMenuButtonMasksFile = "Art\\interface\\menuButtonsAlpha.pcx";

/// A file of action buttons is this many cells across and down, whatever its size.
inline constexpr base::Size kActionGrid{8, 5};
inline constexpr int kActionButtonCount = 32;
/// A cell for each bit of the order word, then one for each air mission.
inline constexpr SheetCells kNormalActionCells{"Art\\interface\\NormButtons.pcx",
                                               base::Rect::at(0, 0, 31, 31),
                                               kActionButtonCount,
                                               {31, 0},
                                               kActionGrid.width,
                                               31};
/// Normal, hovered and pressed.
inline constexpr std::array<SheetCells, kButtonCellCount> kActionCells{
    kNormalActionCells,
    kNormalActionCells.in("Art\\interface\\RollOverButtons.pcx"),
    kNormalActionCells.in("Art\\interface\\HighlightedButtons.pcx"),
};
inline constexpr SheetCells kActionMaskCells{"Art\\interface\\ButtonAlpha.pcx", kNormalActionCells.first};

/// The warming icon of the unit box, a cell for each level of global warming from 1; at level 0 none is shown.
inline constexpr SheetCells kGlobalWarmingCells{
    "Art\\interface\\GlobalWarming.pcx", base::Rect::at(1, 1, 36, 36), 3, {37, 0}};
/// Light, for a black letter.
inline constexpr auto kConsoleButtonCells =
    buttonCells("Art\\interface\\consoleButtons.pcx", base::Rect::at(1, 1, 15, 15), 16);

} // namespace interface
