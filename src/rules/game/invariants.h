#pragma once

#include <string>
#include <vector>

/// Checks that a game's records agree with each other. Each gives one line for every fault that it finds.
namespace rules {

class GameState;

/// What play relies on without looking: ids that lead somewhere, and counts that match the tables.
/// A saved game that fails this is refused.
std::vector<std::string> findBrokenReferences(const GameState& state);

/// The same, and all else that holds between turns: tile chains, worked tiles, tallies, two-sided relations.
/// For tests and tools.
std::vector<std::string> findBrokenInvariants(const GameState& state);

} // namespace rules
