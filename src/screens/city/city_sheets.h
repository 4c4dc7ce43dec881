#pragma once

#include "interface/style/sheet_cells.h"

// The pictures of the city screen and the governor.
namespace screens {

/// The small symbols, by their place in the icon sheet. Each stands in the middle of a cell that is larger than it.
enum class CityIcon {
    NoYield = 0,
    Science = 1,
    Coin = 2,
    Corruption = 3,
    Shield = 4,
    Waste = 5,
    Food = 6,
    EatenFood = 7,
    EmptyShield = 8,
    EmptyFood = 9,
    LostFood = 10,
    Pollution = 11,
    Luxury = 12, ///< A happy face.
    TileFood = 13,
    TileShield = 14,
    TileCommerce = 15,
    Upkeep = 17,
    Culture = 18,
    ContentFace = 19,
    SmallLuxury = 20,
    SmallScience = 21,
    SmallTax = 22,
    Gold = 24,
    // For the tile under the pointer; they have a sheet of their own.
    LitFood = 25,
    LitShield = 26,
    LitCommerce = 27,
    LitNoYield = 28,
};

} // namespace screens

namespace screens::city_sheets {

using base::Rect;
using interface::buttonCells;
using interface::SheetCells;

inline constexpr int kIconCount = 25;

/// The icons share the width of their file, whatever that is.
constexpr SheetCells iconCells(base::Size sheet)
{
    const int step = (sheet.width - 1) / kIconCount;
    return {"Art\\city screen\\CityIcons.pcx", Rect::at(1, 1, step - 1, sheet.height - 2), kIconCount, {step, 0}};
}

inline constexpr base::Size kIconSheetSize{1 + 23 * kIconCount, 32};
inline constexpr SheetCells kIcons = iconCells(kIconSheetSize);
inline constexpr SheetCells kLitIcons{"Art\\city screen\\CityIcons42x42.pcx", Rect::at(1, 1, 42, 42), 4, {43, 0}};
/// From the first luxury good on.
inline constexpr SheetCells kLuxuryIcons{"Art\\city screen\\luxuryicons_small.pcx", Rect::at(0, 0, 22, 22), 8, {22, 0}};

inline constexpr SheetCells kPreviousButton{
    "Art\\city screen\\cityMgmtButtons.pcx", Rect::at(1, 1, 43, 48), interface::kButtonCellCount, {0, 48}};
inline constexpr SheetCells kNextButton{
    kPreviousButton.file, Rect::at(45, 1, 43, 48), interface::kButtonCellCount, {0, 48}};
inline constexpr SheetCells kViewButton = buttonCells("Art\\city screen\\xandview.pcx", Rect::at(0, 1, 72, 42), 72);
inline constexpr SheetCells kExitButton = buttonCells(kViewButton.file, Rect::at(1, 45, 37, 45), 37);
inline constexpr SheetCells kHurryButton = buttonCells("Art\\city screen\\HurryButton.pcx", Rect::at(1, 0, 28, 28), 29);
inline constexpr SheetCells kDraftButton = buttonCells("Art\\city screen\\DraftButton.pcx", Rect::at(1, 1, 20, 21), 20);
inline constexpr SheetCells kProductionButton =
    buttonCells("Art\\city screen\\ProdButton.pcx", Rect::at(0, 0, 115, 95), 116);

/// A picture and its alpha, in which 0 is opaque.
struct FadeFiles {
    std::string_view colour;
    std::string_view alpha;
};

// Each of these is one picture.
inline constexpr std::string_view kBackgroundFile = "Art\\city screen\\background.pcx";
inline constexpr std::string_view kListPanelFile = "Art\\city screen\\ProductionQueueBox.pcx";
inline constexpr std::string_view kListPanelBarFile = "Art\\city screen\\ProductionQueueBar.pcx";
inline constexpr std::string_view kCitizenHighlightFile = "Art\\city screen\\PopheadHilite.pcx";
inline constexpr FadeFiles kUpperFade{"Art\\city screen\\TopFadeBar.pcx", "Art\\city screen\\TopFadeBarAlpha.pcx"};
inline constexpr FadeFiles kLowerFade{"Art\\city screen\\BottomFadeBar.pcx",
                                      "Art\\city screen\\BottomFadeBarAlpha.pcx"};
/// The governor's seal, solid; the governor lays it faintly on the paper below its few citizen rows.
inline constexpr std::string_view kGovernorSealFile = "Art\\city screen\\GovernorSeal.pcx";
inline constexpr base::Size kGovernorSealSize{210, 210};

} // namespace screens::city_sheets
