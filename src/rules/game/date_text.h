#pragma once

#include <string>

namespace rules {

class Host;

/// A year as the player reads it: "4000 BC".
std::string yearText(const Host& host, int year);

} // namespace rules
