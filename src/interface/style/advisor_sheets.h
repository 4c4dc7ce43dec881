#pragma once

#include "interface/style/sheet_cells.h"

// The advisors' heads.

namespace interface {

/// A row for each era, and in it a cell for each mood: happy, angry, sad and surprised.
constexpr SheetCells advisorHeadCells(std::string_view file)
{
    return {file, base::Rect::at(1, 41, 149, 109), 16, {150, 0}, 4, 150};
}

/// By `Advisor`.
inline constexpr std::array<SheetCells, 6> kAdvisorHeadCells{
    advisorHeadCells("Art\\SmallHeads\\popupDomestic.pcx"), advisorHeadCells("Art\\SmallHeads\\popupTrade.pcx"),
    advisorHeadCells("Art\\SmallHeads\\popupMilitary.pcx"), advisorHeadCells("Art\\SmallHeads\\popupForeign.pcx"),
    advisorHeadCells("Art\\SmallHeads\\popupCulture.pcx"),  advisorHeadCells("Art\\SmallHeads\\popupScience.pcx"),
};

} // namespace interface
