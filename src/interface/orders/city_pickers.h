#pragma once

#include <string>
#include <vector>

namespace rules {
class City;
class Unit;
} // namespace rules

/// The two popups in which the player picks a city from a list.
namespace interface {

class Context;

/// Its owner's cities that lie on the unit's continent or by its waters; all of them for an aircraft.
std::vector<const rules::City*> citiesInReach(const rules::Unit& unit);
/// Sends the selected unit to one of them.
void goToCity(Context& context);

/// The city's line in the list, where markup sets capitals and foreign cities apart.
std::string cityListText(const rules::City& city);
/// Centres the map on any city that the local player has seen.
void showCityList(Context& context);

} // namespace interface
