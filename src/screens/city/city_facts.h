#pragma once

#include "screens/city/city_sheets.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rules {
class City;
}

/// The figures that the city screen works out for itself.
namespace screens {

/// With commas, such as "80,000".
std::string populationText(const rules::City& city);
/// For a city with a food surplus. 9999 when its box is full and it needs an improvement to grow.
int turnsToGrow(const rules::City& city);
/// The smallest power of ten above that much culture, and at least 10.
std::int64_t nextCultureMark(int culture);

/// Whether half of the food box is shown apart, as what the city keeps when it grows.
bool showsKeptFood(const rules::City& city);
/// What stands at a place of a food box that is filled so far.
CityIcon foodIconAt(int place, int filled, int surplus);

/// Of the `nth` luxury good that the city has, counted from 1.
int happyFacesOfLuxury(const rules::City& city, int nth);
int happyFacesOfImprovement(const rules::City& city, int improvement);
/// In the order of the rules.
std::vector<int> luxuryGoodsOf(const rules::City& city);

enum class CityStep { Previous = -1, Next = 1 };
/// The owner's city with the nearest id in that direction, going round at the ends; null when it has no other.
rules::City* neighbouringCity(const rules::City& city, CityStep step);

} // namespace screens
