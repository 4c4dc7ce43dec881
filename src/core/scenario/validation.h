#pragma once

#include <string>

/// The checks that let the rest of the game index with whatever a file held. Each gives the first problem that it
/// finds, in words, or an empty text when there is none.

namespace core {

class Map;
struct RuleSet;

/// Too few or too many records, references to none that exists, zero divisors, endless chains.
std::string findProblemInRules(const RuleSet& rules);

/// For the map of a scenario, on which nobody has settled yet. The rules must be sound.
std::string findProblemInMap(const Map& map, const RuleSet& rules);
/// The same for the map of a saved game. Its ids of cities and colonies are not looked at.
std::string findProblemInSettledMap(const Map& map, const RuleSet& rules);

} // namespace core
