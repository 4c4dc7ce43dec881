#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {
struct RuleSet;
}

namespace engine {
class Engine;
}

namespace interface {

inline constexpr std::string_view kIconListFile = "text\\PediaIcons.txt";

/// The names of an improvement's pictures.
struct IconEntry {
    enum class Kind { Unknown = -1, Single, ByEra, ByCultureGroup };

    Kind kind = Kind::Single;
    std::vector<std::string> largeNames;
    std::vector<std::string> smallNames;
};

/// An entry for each improvement of the rules.
std::vector<IconEntry> buildIconTable(engine::Engine& engine, const core::RuleSet& rules);

/// The picture that a player of this era and culture group sees; empty when there is none.
std::string_view eraArtLookup(const IconEntry& entry, int era, int cultureGroup, bool large);

/// After those of the unit types: leaders and armies of the later eras, modern settlers and workers, and a spare.
inline constexpr int kExtraUnitIcons = 9;

/// Which of the unit icons shows the type to a player of this era. It may lie beyond them.
int unitIconIndex(const core::RuleSet& rules, int unitType, int era);

} // namespace interface
