/*
 * Turns a turn number into a calendar year by using up the turns pace by pace, and formats years
 * as text.
 */
#include "core/io/calendar.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace core {
namespace {

struct Pace {
    int turns;
    int yearsPerTurn;
};

constexpr Pace kPaces[] = {
    {25, 50}, {25, 40}, {40, 25}, {50, 20}, {100, 10}, {100, 5}, {100, 2}, {std::numeric_limits<int>::max(), 1},
};

} // namespace

int yearOfTurn(int turn, int startYear)
{
    int year = startYear;
    for (const Pace pace : kPaces) {
        // Turn 30 takes 25 turns of 50 years and 5 of 40, so a start at -4000 gives -2550.
        const int turns = std::min(turn, pace.turns);
        year += turns * pace.yearsPerTurn;
        turn -= turns;
    }
    return year == 0 ? 1 : year;
}

void appendYearText(std::string& text, int year, std::string_view beforeYearZero, std::string_view afterYearZero)
{
    // llabs() widens first, so even the lowest int has a magnitude.
    text += std::to_string(std::llabs(year));
    text += ' ';
    text += year < 0 ? beforeYearZero : afterYearZero;
}

} // namespace core
