/*
 * Turns a unit type's name and its owner's era into the relative path of an .ini file, rejecting
 * unusable names before the table of era looks is consulted.
 */
#include "rules/unit/unit_art.h"

#include "core/scenario/fixed_orders.h"

#include <algorithm>
#include <array>

namespace rules {

namespace {

struct ArtByEra {
    std::string_view typeName;
    std::array<std::string_view, core::kEraCount> names;
};

constexpr ArtByEra kArtByEra[] = {
    {"Leader", {"Leader Ancient", "Leader Middle Ages", "Leader Industrial", "Leader Modern"}},
    {"Army", {"Army Ancient", "Army Middle", "Army Industrial", "Army Modern"}},
    {"Settler", {"Settler", "Settler", "Settler Modern", "Settler Modern"}},
    {"Worker", {"Worker", "Worker", "Worker Modern", "Worker Modern"}},
};

std::string_view artName(std::string_view typeName, int era)
{
    for (const ArtByEra& art : kArtByEra) {
        // Clamping keeps the index inside the row, so an era beyond the modern one gets the last
        // look.
        if (art.typeName == typeName)
            return art.names[std::clamp(era, core::kAncientEra, core::kModernEra)];
    }
    return typeName;
}

} // namespace

std::string unitArtPath(std::string_view typeName, int era)
{
    // The name comes from a scenario file, and must not lead out of the art folder.
    if (typeName.empty() || typeName.find_first_of("/\\") != typeName.npos || typeName.find("..") != typeName.npos)
        return {};
    const std::string name(artName(typeName, era));
    return ".\\art\\units\\" + name + "\\" + name + ".ini";
}

} // namespace rules
