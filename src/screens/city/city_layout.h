#pragma once

#include "base/rect.h"

#include <algorithm>

/// Where things lie on the city screen, from the corner of its background.
namespace screens::city_layout {

using base::Point;
using base::Rect;

inline constexpr base::Size kSize{1024, 768};

// Above the map.
inline constexpr Rect kStrategicGoods{0, 0, 302, 87};
inline constexpr Rect kCulturePanel{710, 1, 838, 88};
/// Of a full bar, which is a pixel long for each per cent.
inline constexpr Rect kCultureBar = Rect::at(720, 38, 100, 14);

// The map.
inline constexpr Rect kMapArea{0, 92, 1023, 508};
inline constexpr Rect kUpperFade{0, 92, 1024, 116};
inline constexpr Rect kLowerFade{0, 488, 1024, 508};
inline constexpr Rect kListPanel{814, 128, 1017, 488};

constexpr Rect citizenRow(int citySize)
{
    const int reach = 25 * (std::min(citySize, 15) + 1);
    return {512 - reach, 433, 612 + reach, 483};
}

// Below the map.
inline constexpr Rect kImprovements{2, 512, 152, 772};
inline constexpr Rect kLuxuryGoods{156, 510, 281, 714};
/// The faces beside the luxury goods.
inline constexpr Rect kLuxuryFaces{215, 510, 270, 714};
inline constexpr Rect kPollutionPanel{155, 715, 280, 767};
inline constexpr Rect kPollutionRow{162, 738, 280, 768};

inline constexpr Rect kShieldPanel{282, 510, 910, 556};
inline constexpr Rect kShieldRow{282, 510, 839, 570};
/// On the last shield of the row, whose shields stand at its right end: where a guide line to them ends.
inline constexpr Point kShieldsPoint{kShieldRow.right - 10, kShieldRow.top + 20};
inline constexpr Rect kProductionBox{903, 621, 1024, 768};

inline constexpr Rect kFoodPanel{282, 558, 899, 604};
inline constexpr Rect kFoodEaten{288, 570, 504, 590};
inline constexpr Rect kFoodSurplus{535, 570, 771, 590};
inline constexpr Rect kFoodBox{771, 579, 900, 760};

inline constexpr Rect kCommercePanel{282, 606, 768, 715};
inline constexpr Rect kCorruptionRow{298, 653, 446, 681};
inline constexpr Rect kGoldRow{484, 621, 674, 641};
inline constexpr Rect kScienceRow{484, 652, 674, 672};
inline constexpr Rect kLuxuryRow{484, 685, 674, 705};

/// Of the symbol that ends one of those three rows.
constexpr Point symbolAfter(const Rect& row)
{
    return {689, row.top};
}

inline constexpr Rect kGarrison{295, 715, 768, 768};
inline constexpr Rect kGarrisonScrollBar = Rect::at(374, 718, 388, 10);

// The buttons.
inline constexpr Rect kProductionButton = Rect::at(905, 516, 115, 95);
inline constexpr Rect kViewButton = Rect::at(871, 22, 72, 42);
inline constexpr Rect kExitButton = Rect::at(956, 22, 37, 45);
inline constexpr Rect kNextButton = Rect::at(609, 35, 40, 40);
inline constexpr Rect kPreviousButton = Rect::at(368, 35, 40, 40);
inline constexpr Rect kHurryButton = Rect::at(860, 520, 28, 28);
inline constexpr Rect kDraftButton = Rect::at(843, 524, 20, 21);

} // namespace screens::city_layout
