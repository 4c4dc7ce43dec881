#pragma once

#include "screens/city_view/view_plan.h"
#include "screens/city_view/view_sheets.h"

#include <algorithm>
#include <array>

namespace kit {
struct Workshop;
}

namespace city_view {

/// The improvements, by their place in the rules (which is their slot in the view), whose large picture in the
/// encyclopedia is traced from the panorama's own model. The others keep the emblem that the icons draw.
inline constexpr std::array kTracedImprovements{0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34,
                                                35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                                                51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};

constexpr bool isTraced(int slot)
{
    return std::ranges::find(kTracedImprovements, slot) != kTracedImprovements.end();
}

/// An improvement drawn in the style of each culture group has a picture for each of them.
constexpr bool looksByCulture(int slot)
{
    namespace plan = screens::city_view;
    if (slot == plan::kPalace)
        return true;
    return std::ranges::any_of(plan::kCultureSheets, [&](const plan::ImprovementSheet& sheet) {
        return std::ranges::any_of(sheet.slots, [&](const plan::SheetSlot& place) { return place.slot == slot; });
    });
}

/// Traces the encyclopedia's large pictures of the improvements above, each on a plot of its own ground.
void makeLorecodexPictures(const kit::Workshop& workshop);

} // namespace city_view
