#pragma once

#include "rules/city/build.h"

#include <string>
#include <vector>

namespace rules {
class City;
}

/// What the city screen offers to build, and what the player's choices do to the build and the queue.
namespace screens {

/// The unit types that are not out of date, then the improvements.
std::vector<rules::Build> offeredBuilds(const rules::City& city);
/// An improvement that is being built or is queued: it cannot be chosen again.
bool isPlanned(const rules::City& city, rules::Build build);
/// An improvement that is planned, or that the city may not switch to now.
bool isDimmed(const rules::City& city, rules::Build build);
/// Its name and, for a unit type, its strengths: "Catapult  4(2).3.1".
std::string buildTitle(const rules::City& city, rules::Build build);

/// The queue's entries and, unless it is full, a free row.
int queueRowCount(const rules::City& city);
/// The selected one of those rows.
int queueCursor(const rules::City& city);
/// Puts a build at the cursor, and moves that on. False for one that is planned already.
bool queueAtCursor(rules::City& city, rules::Build build);

/// The owner keeps one queue, for copying to other cities.
void saveQueueTemplate(rules::City& city);
/// Replaces the queue by those of its entries that the city can build.
void loadQueueTemplate(rules::City& city);

} // namespace screens
