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

enum class ScenarioResult {
    Ok = 0,
    Cancelled = 1, ///< The player chose no file.
    TooShort = 2,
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
    SectionMask loadedSections; ///< The sections that the last read() found.

    /// Replaces the wanted sections that the bytes hold and leaves the others. Sections may come in any order and items
    /// may be shorter or longer than ours; a file cut short is read as far as it goes. What was read before a failure
    /// stays, and nothing is checked against anything else: see validation.h.
    ScenarioResult read(base::ByteSpan bytes, SectionMask wanted = kAllSections);
    base::Bytes write(SectionMask wanted = kAllSections) const;

    /// The number of items of a section; -1 for an unknown tag.
    int lookup(Tag section) const;
};

} // namespace core
