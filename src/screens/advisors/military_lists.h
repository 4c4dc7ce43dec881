#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace rules {
class GameState;
class Leader;
class Unit;
} // namespace rules

// What the military advisor lists of two nations' forces, worked out once for each showing, so that drawing, scroll
// bars and the pointer all see the same rows.
namespace screens::military {

enum Side { Local, Compared, kSides };

/// A row of a side's list: a city and the units on its tile, or a unit type and its units.
struct Row {
    std::string name;
    int city = -1;     ///< The city's id, for a city row.
    int unitType = -1; ///< For a type row.
    /// The ids of the units that the row shows, in order.
    std::vector<int> units;
    /// For a type row: how many of its units are of their owner's own people.
    int count = 0;
    /// For a city row: the unit type that the city is building, when that shows.
    std::optional<int> build;
};

struct SideLists {
    std::vector<Row> cities;
    std::vector<Row> types;
};

/// The boxes of the units that serve a nation not their own.
enum Box { OursAbroad, OurPeopleAbroad, TheirsAbroad, TheirPeopleAbroad, kBoxes };

struct Lists {
    std::array<SideLists, kSides> sides;
    /// Unit ids, by `Box`.
    std::array<std::vector<int>, kBoxes> boxes;
    /// The viewer's great leaders.
    std::vector<int> leaders;
};

/// Whether the viewer may see all of that player's forces.
bool revealsAll(const rules::GameState& state, const rules::Leader& viewer, int player);
/// A unit of the compared side shows when the viewer may see all of its owner's forces, or sees its tile.
bool showsUnit(const rules::GameState& state, const rules::Leader& viewer, const rules::Unit& unit);
/// The unit serves a nation other than the one it was raised from.
bool isOfForeignPeople(const rules::GameState& state, const rules::Unit& unit);

/// `compared` may be -1.
Lists gatherLists(const rules::GameState& state, int viewer, int compared);

} // namespace screens::military
