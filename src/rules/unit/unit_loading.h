#pragma once

namespace core {
class Archive;
}

namespace rules {

class GameState;

/// Reads the `count` units of a saved game into a state that has its rules, players and world already, and puts each
/// in the table and in its tile's chain. Fails the archive on a unit that makes no sense there.
bool loadUnits(GameState& state, core::Archive& archive, int count);

} // namespace rules
