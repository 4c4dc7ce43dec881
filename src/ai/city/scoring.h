#pragma once

#include "rules/city/build.h"

// How a city ranks all that it could build. A value is what a build would do for the city; its score adds a small
// random spread and weighs the cost, the city's situation and the governor's wishes.

namespace rules {
class City;
}

namespace ai {

class PerStrategy;
class Survey;
class SurveyMemo;

/// The build with the best score, the later of equals; nothing when the city can build nothing. Draws from the game's
/// generator for every candidate that has a value. `memo`, if any, is shared with the owner's other cities that choose
/// in the same round.
rules::Build chooseProductionByScore(const rules::City& city, SurveyMemo* memo = nullptr);

/// What the effects of the improvement are worth in the surveyed city.
int improvementValue(const Survey& survey, int improvement);
/// How well the unit type meets the needs.
int unitValue(const Survey& survey, const PerStrategy& needs, int unitType);

} // namespace ai
