#pragma once

#include "base/rect.h"

#include <array>
#include <string_view>

// The portraits of the nations' leaders.

namespace interface {

/// By race, from race 1.
inline constexpr auto kLeaderPortraitFiles = std::to_array<std::string_view>({
    "Art\\Advisors\\CE_all.pcx",
    "Art\\Advisors\\CL_all.pcx",
    "Art\\Advisors\\AL_all.pcx",
    "Art\\Advisors\\HA_all.pcx",
    "Art\\Advisors\\BS_all.pcx",
    "Art\\Advisors\\CA_all.pcx",
    "Art\\Advisors\\MO_all.pcx",
    "Art\\Advisors\\AB_all.pcx",
    "Art\\Advisors\\TO_all.pcx",
    "Art\\Advisors\\JO_all.pcx",
    "Art\\Advisors\\GH_all.pcx",
    "Art\\Advisors\\XE_all.pcx",
    "Art\\Advisors\\MN_all.pcx",
    "Art\\Advisors\\ZU_all.pcx",
    "Art\\Advisors\\HI_all.pcx",
    "Art\\Advisors\\LZ_all.pcx",
});

/// From friendly to hostile.
inline constexpr int kLeaderExpressions = 3;

/// A file has a column for each era and a row for each expression.
constexpr base::Rect leaderPortraitCell(int era, int expression)
{
    return base::Rect::at(115 * era, 115 * expression, 114, 114);
}

/// The animated heads, whose files the races name.
inline constexpr base::Size kLeaderHeadSize{200, 240};
inline constexpr int kLeaderHeadPoses = 110;

/// The pictures of the closing screen and of the encyclopedia, whose files the icon list names.
inline constexpr base::Size kClosingPortraitSize{120, 144};
inline constexpr base::Size kLargeNationIconSize{128, 128};
inline constexpr base::Size kSmallNationIconSize{32, 32};

} // namespace interface
