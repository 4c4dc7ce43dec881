#pragma once

#include "core/scenario/tech_chart.h"
#include "interface/style/sheet_cells.h"

#include <array>

// The pictures of the technology chart, and where on them a box has its parts.
namespace screens::science {

using base::Rect;

inline constexpr int kEras = 4;

/// A chart for each era. Under the default rules each shows the lines from every box to its prerequisites.
inline constexpr std::array<std::string_view, kEras> kEraBackgroundFiles{
    "Art\\Advisors\\science_ancient.pcx", "Art\\Advisors\\science_middle.pcx", "Art\\Advisors\\science_industrial.pcx",
    "Art\\Advisors\\science_modern.pcx"};

using core::TechBox;
/// The columns of the box picture.
enum class BoxStatus { Known, OnPath, Researchable, Unreachable };
inline constexpr int kBoxVariants = 4;
inline constexpr int kBoxStatuses = 4;

inline constexpr std::string_view kBoxFile = "Art\\Advisors\\techboxes.pcx";
inline constexpr int kBoxCellWidth = 189;
inline constexpr int kEraBandHeight = 356;

/// A picture of the box file, whose bands are those of `TechBox`, or an empty one: the first era has no narrow box.
constexpr Rect boxCell(TechBox variant, BoxStatus status, int era)
{
    const int left = 1 + kBoxCellWidth * static_cast<int>(status);
    const int band = 1 + kEraBandHeight * era;
    switch (variant) {
    case TechBox::Standard: return Rect::at(left, band, kBoxCellWidth, 83);
    case TechBox::Tall: return Rect::at(left, band + 83, kBoxCellWidth, 107);
    case TechBox::Wide: return Rect::at(left, band + 190, kBoxCellWidth, 83);
    case TechBox::Narrow: break;
    }
    // It sits at the foot of the band of the era before.
    return era == 0 ? Rect{} : Rect::at(left, band - kEraBandHeight + 274, kBoxCellWidth, 82);
}

/// The widest text that a box holds.
constexpr int textLimit(TechBox variant)
{
    constexpr std::array kLimits{88, 138, 140, 174};
    return kLimits[static_cast<std::size_t>(variant)];
}

// Within a box.
inline constexpr base::Point kTextOffset{15, 18};
inline constexpr base::Point kTechIconOffset{12, 32};
inline constexpr base::Point kFirstSlotOffset{50, 32};
inline constexpr int kIconSize = 32;
/// Where the mark of an optional technology stands.
constexpr base::Point optionalMarkOffset(TechBox variant)
{
    switch (variant) {
    case TechBox::Narrow: return {88, 0};
    case TechBox::Wide: return {172, -4};
    default: return {145, -4};
    }
}

/// Under rules of another's making the boxes take clicks and lines at these sizes, by whether they enable more than
/// three things.
inline constexpr base::Size kSmallCustomBox{146, 62};
inline constexpr base::Size kLargeCustomBox{146, 92};

/// The era buttons at rest, under the pointer and pressed; then the arrows beside them.
inline constexpr interface::SheetCells kEraButtonCells {
    "Art\\tech chooser\\scienceNAV.pcx", Rect::at(1, 1, 128, 24), 3, { 0, 25 }
};
inline constexpr interface::SheetCells kArrowCells {
    kEraButtonCells.file, Rect::at(1, 76, 44, 9), 2, { 45, 0 }
};
inline constexpr base::Point kPreviousButton{229, 728};
inline constexpr base::Point kNextButton{672, 728};
inline constexpr int kArrowY = 735;

inline constexpr interface::SheetCells kOptionalMarkCells {
    "Art\\Advisors\\non_required.pcx", Rect::at(1, 1, 26, 26)
};
/// Cut from (1, 1), one less wide and high than the picture.
inline constexpr std::string_view kOptionalShadowFile = "Art\\Advisors\\non_required_shadow.pcx";

inline constexpr base::Point kTitle{280, 25};
inline constexpr int kEraNameY = 728;

} // namespace screens::science
