#pragma once

#include <cstddef>

/// The sizes of the text fields of a scenario file. A field holds one character fewer than its size.

namespace core {

inline constexpr std::size_t kKeySize = 32;
inline constexpr std::size_t kNameSize = 32;
/// Goods, cities and leaders' titles.
inline constexpr std::size_t kShortNameSize = 24;
/// A nation's name, noun and adjective.
inline constexpr std::size_t kNationNameSize = 40;
/// Eras, governments, missions, the three kinds of level, a building's description and the scenario's title.
inline constexpr std::size_t kLongNameSize = 64;
inline constexpr std::size_t kMissionDescriptionSize = 128;
inline constexpr std::size_t kPathSize = 260;
inline constexpr std::size_t kScenarioDescriptionSize = 640;

} // namespace core
