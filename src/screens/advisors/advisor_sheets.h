#pragma once

#include "interface/style/sheet_cells.h"

#include <array>

// The pictures of the advisor screen, and the places of what all its pages have in common.
namespace screens {

inline constexpr int kAdvisorCount = 6;

/// By `Advisor`. The science page has one for each era, and takes the last for rules whose tree those do not fit.
inline constexpr std::array<std::string_view, kAdvisorCount> kAdvisorBackgroundFiles{
    "Art\\Advisors\\domestic.pcx", "Art\\Advisors\\trade.pcx",   "Art\\Advisors\\military.pcx",
    "Art\\Advisors\\foreign.pcx",  "Art\\Advisors\\culture.pcx", "Art\\Advisors\\plain.pcx",
};
inline constexpr std::string_view kPlainBackgroundFile = kAdvisorBackgroundFiles.back();

/// A row for each advisor: normal, hovered and selected.
inline constexpr interface::SheetCells kAdvisorTabCells {
    "Art\\SmallHeads\\advisor_tab.pcx", base::Rect::at(0, 0, 56, 56), 3 * kAdvisorCount, {56, 0}, 3, 56
};
inline constexpr interface::SheetCells kDialogBoxCells {
    "Art\\Advisors\\dialogbox.pcx", base::Rect::at(0, 0, 207, 132)
};

inline constexpr base::Rect kAdvisorHead = base::Rect::at(850, 0, 149, 109);
inline constexpr base::Rect kDialogBox = base::Rect::at({804, 108}, kDialogBoxCells.size());
inline constexpr base::Size kTerritorySize{300, 145};

/// Where a tab takes the pointer, edges included. Its picture stands in the top left corner.
constexpr base::Rect advisorTab(int tab)
{
    return base::Rect::at(4, 242 + 62 * tab, 64, 62);
}

} // namespace screens
