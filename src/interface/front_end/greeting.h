#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {
struct Race;
}

namespace interface {

class Context;

/// The popup that opens a new game.
void showDawnOfMan(Context& context);

std::vector<std::string> traitNames(const Context& context, const core::Race& race);
/// "A", "A and B", "A, B and C".
std::string listInWords(std::span<const std::string> items, std::string_view wordForAnd);

} // namespace interface
