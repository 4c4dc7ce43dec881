#pragma once

#include "base/rect.h"

#include <string>

namespace engine {
class Canvas;
}
namespace interface {
class Context;
}
namespace rules {
class Citizen;
class City;
} // namespace rules

/// A city's people as a row of portraits. They stand grouped by mood, with an empty place after each group.
namespace screens {

/// From one place of the row to the next.
int citizenSpacing(int citySize, int rowWidth);
/// The citizen's place in the row; -1 for one of another city.
int citizenSlot(const rules::City& city, const rules::Citizen& citizen);
/// Null outside the row, and on an empty place.
rules::Citizen* citizenIconAt(const rules::City& city, base::Point at, const base::Rect& row);

/// Unless `plain`, the specialists show what they yield.
void drawCitizens(interface::Context& context, engine::Canvas& canvas, const rules::City& city, const base::Rect& row,
                  bool plain);

/// Such as "Happy Roman Labourer".
std::string describeCitizen(interface::Context& context, rules::Citizen& citizen);
/// A popup with the causes of the city's discontent, the greatest first.
void showUnhappinessReasons(interface::Context& context, const rules::City& city);
/// Offers, at a point of the screen, to draft the citizen or to change its trade. True when something was done.
bool showCitizenMenu(interface::Context& context, rules::City& city, base::Point at, rules::Citizen& citizen,
                     bool allowSpecialistChange);

} // namespace screens
