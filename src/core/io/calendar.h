#pragma once

#include <string>
#include <string_view>

namespace core {

inline constexpr int kDefaultStartYear = -4000;
inline constexpr int kDefaultEndYear = 2050;

/// The calendar year of a turn. Turns cover fewer years as the game goes on, and there is no year 0.
int yearOfTurn(int turn, int startYear = kDefaultStartYear);

/// Appends the year's magnitude, a blank and the name of its epoch: "4000 BC".
void appendYearText(std::string& text, int year, std::string_view beforeYearZero, std::string_view afterYearZero);

} // namespace core
