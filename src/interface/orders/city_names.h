#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rules {
class City;
class GameState;
} // namespace rules

namespace interface {

class Context;

/// Not empty, and not exactly the name of any city but `except`.
bool isCityNameFree(const rules::GameState& state, std::string_view name, const rules::City* except = nullptr);

/// Both ask until the name is free. None, or no change, when the player cancels.
std::optional<std::string> askNewCityName(Context& context);
void renameCity(Context& context, rules::City& city);

} // namespace interface
