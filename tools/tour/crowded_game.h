#pragma once

#include <string>

namespace base {
class PathResolver;
}

namespace tour {

/// For `startSavedGame`: sixteen nations, as the computer has played them for two hundred turns. Takes a few seconds.
std::string crowdedGame(const base::PathResolver& files);

} // namespace tour
