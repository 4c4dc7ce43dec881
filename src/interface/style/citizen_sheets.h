#pragma once

#include "base/rect.h"

#include <array>
#include <string_view>

// The heads of a city's people. Their clothes take the player's colour: palette entries 0 to 63.

namespace interface {

inline constexpr std::string_view kCitizenHeadFile = "Art\\SmallHeads\\popHeads.pcx";
inline constexpr base::Size kCitizenHeadSize{49, 49};
inline constexpr int kCitizenGenders = 2;
/// Happy, content, unhappy and resisting.
inline constexpr int kCitizenMoods = 4;
inline constexpr int kSpecialistTypes = 3;

constexpr base::Rect citizenGridCell(int column, int row)
{
    return base::Rect::at({1 + 50 * column, 1 + 50 * row}, kCitizenHeadSize);
}

/// `group` is the culture group, and gender 0 the man.
constexpr base::Rect citizenHeadCell(int era, int mood, int group, int gender)
{
    constexpr std::array<int, kCitizenMoods> kMoodRows{1, 0, 3, 2};
    return citizenGridCell(group + 5 * gender, kCitizenMoods * era + kMoodRows[mood]);
}

/// For citizen types 1 to 3.
constexpr base::Rect specialistHeadCell(int era, int type, int gender)
{
    return citizenGridCell(era + 5 * gender, 15 + type);
}

} // namespace interface
