#pragma once

#include <string>

namespace core {
struct Race;
}

namespace rules {
struct CustomNames;
}

/// The names that a player may give their leader and nation. No race stands for a random one.
namespace interface {

class Context;

/// Such as "Queen Ada of the Danes (commercial, religious)".
std::string describeLeader(const Context& context, const core::Race* race, const rules::CustomNames& names);

/// Runs the popup of the five names. One that is left as the race has it stays empty.
void askCustomNames(Context& context, const core::Race* race, rules::CustomNames& names);

} // namespace interface
