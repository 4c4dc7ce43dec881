#pragma once

#include "base/bytes.h"
#include "base/flags.h"
#include "core/io/tag.h"
#include "core/map/map.h"
#include "core/scenario/rule_set.h"

/// The BIC format of scenario and rules files, as the game and the editor read and write it.

namespace core {

enum class Section : std::uint32_t {
    Buildings = 0x1,
    CitizenTypes = 0x2,
    CultureLevels = 0x4,
    DifficultyLevels = 0x8,
    Eras = 0x10,
    EspionageMissions = 0x20,
    ExperienceLevels = 0x40,
    Goods = 0x80,
    Governments = 0x100,
    GeneralRules = 0x200,
    UnitTypes = 0x400,
    Races = 0x800,
    Techs = 0x1000,
    Terrains = 0x2000,
    WorkerJobs = 0x4000,
    WorldSizes = 0x8000,

    Continents = 0x10000,
    Tiles = 0x20000,
    WorldCharacteristics = 0x40000,
    MapHeader = 0x80000,

    Version = 0x100000, ///< Read and written whatever a mask says.
};
using SectionMask = base::Flags<Section>;

inline constexpr SectionMask kRulesSections = SectionMask::fromBits(0xFFFF);
inline constexpr SectionMask kMapSections = SectionMask::fromBits(0xF0000);
inline constexpr SectionMask kAllSections = kRulesSections | kMapSections;

/// The sections that share a word of the file's five-word mask with a wanted one: all the rules sections, all the map
/// sections, the version record. A load clears these in loadedSections before it reads.
constexpr SectionMask wordsOf(SectionMask wanted)
{
    SectionMask words;
    if (wanted.hasAny(kRulesSections))
        words |= kRulesSections;
    if (wanted.hasAny(kMapSections))
        words |= kMapSections;
    if (wanted.has(Section::Version))
        words.set(Section::Version);
    return words;
}

enum class ScenarioResult {
    Ok = 0,
    Cancelled = 1, ///< The player chose no file.
    TooShort = 2,  ///< Shorter than the magic, or ending inside a section.
    TooLarge = 3,
    InvalidFormat = 4, ///< Not a scenario file, or one whose contents make no sense.
    NoDefaultRules = 5,
    CannotOpen = 6, ///< Or cannot be written.
    WrongVersion = 7,
};

/// Everything that a BIC file can hold.
struct BicFile : RuleSet {
    VersionRecord version;
    Map map;
    /// The sections that reads have found. read() adds to it; its caller clears what it asks for (see wordsOf()).
    SectionMask loadedSections;

    /// Replaces the wanted sections that the bytes hold and leaves the others. Sections may come in any order and items
    /// may be shorter or longer than ours. A file that ends inside a section or an item gives TooShort. What was read
    /// before a failure stays, and nothing is checked against anything else: see validation.h.
    ScenarioResult read(base::ByteSpan bytes, SectionMask wanted = kAllSections);
    base::Bytes write(SectionMask wanted = kAllSections) const;

    /// The number of items of a section; -1 for an unknown tag.
    int lookup(Tag section) const;
};

} // namespace core
