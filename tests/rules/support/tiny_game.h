#pragma once

#include "base/path_resolver.h"
#include "tests/rules/support/passive.h"
#include "tests/rules/support/recording_ports.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace rules {

/// A new game on the default rules, without the nations' traits or any victory, on a 40 x 40 map of plain grassland
/// (x and y 4..35) inside coastal water. Player 1 is the local human; 2 and 3 are passive computer players. Each has
/// its starting units in a corner, at (6, 6), (32, 6) and (32, 32); the middle, around `kCentre`, is empty.
///
/// Tests may change `state.scenario` freely, and should set whatever rules value their expectation depends on.
class TinyGame : public testing::Test {
protected:
    static constexpr int kHuman = 1;
    static constexpr int kRival = 2;
    static constexpr int kThird = 3;
    static constexpr core::TilePos kCentre{20, 20};

    explicit TinyGame(std::unique_ptr<Strategist> strategist = std::make_unique<PassiveStrategist>());

    /// An empty state with the same rules and ports, as a load needs.
    std::unique_ptr<GameState> freshState();

    // Records by name. An unknown name fails the test.
    int unitType(std::string_view name) const;
    int improvement(std::string_view name) const;
    int tech(std::string_view name) const;
    int government(std::string_view name) const;
    int good(std::string_view name) const;

    Leader& player(int slot) { return state.leader(slot); }
    /// Only with the passive strategist.
    PassiveLeader& passive(int slot) { return dynamic_cast<PassiveLeader&>(player(slot)); }
    GameTile& tile(core::TilePos pos) { return state.world.tileAt(pos); }

    City& addCity(int owner, core::TilePos pos, int size = 1);
    Unit& addUnit(int owner, int type, core::TilePos pos);
    Unit& addUnit(int owner, std::string_view type, core::TilePos pos) { return addUnit(owner, unitType(type), pos); }
    /// Seeds the game's generator so that its next draws, of these ranges, give these values.
    void arrangeDraws(std::initializer_list<std::pair<int, int>> rangesAndValues);

    test::TempFolder userFolder;
    base::PathResolver files;
    RecordingPorts ports;
    GameState state;
};

} // namespace rules
