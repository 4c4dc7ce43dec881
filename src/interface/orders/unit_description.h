#pragma once

#include <string>

namespace rules {
class Unit;
}

/// A unit in words, as the local player knows it.
namespace interface {

class Context;

/// Its line in the tile menu, such as "Wake Veteran (4/4) Spearman (1.2.1/1)".
std::string describeUnit(const Context& context, const rules::Unit& unit);

/// Attack, any bombard strength, defence, and whole moves left and in all: "0(4).0.1/1".
std::string formatUnitStats(const rules::Unit& unit);

/// The adjective of its people; empty while they are its owner's.
std::string foreignNationality(const rules::Unit& unit);

} // namespace interface
