#pragma once

#include "base/rect.h"
#include "rules/city/build.h"

#include <optional>

namespace rules {
class City;
}

namespace interface {

class Context;

/// Runs the menu of the city's `productionChoices` at a point of the screen. None when it is dismissed.
std::optional<rules::Build> chooseFromProductionMenu(Context& context, const rules::City& city, base::Point at);
/// The same, and has the city build what is chosen.
void showProductionMenu(Context& context, rules::City& city, base::Point at);

} // namespace interface
