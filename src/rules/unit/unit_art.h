#pragma once

#include <string>
#include <string_view>

namespace rules {

/// The file that describes the animations of a unit type, for an owner in that era. Leaders, armies, settlers and
/// workers change their looks with the times. Empty for a name that could not be a folder's.
std::string unitArtPath(std::string_view typeName, int era);

} // namespace rules
