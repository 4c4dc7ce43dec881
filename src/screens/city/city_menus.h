#pragma once

#include "base/rect.h"

namespace interface {
class Context;
}
namespace rules {
class City;
class Unit;
} // namespace rules

/// The city screen's pop-up menus. Each opens at a point of the screen, and carries out what is chosen.
namespace screens {

struct CityTexts;

/// Activate, fortify, disband and upgrade. A member of an army has no menu.
void showUnitMenu(interface::Context& context, const CityTexts& texts, rules::Unit& unit, base::Point at);
/// Selling, and the encyclopedia's pages on it.
void showImprovementMenu(interface::Context& context, rules::City& city, int improvement, base::Point at);

} // namespace screens
