/*
 * Names the lines of the labels file that code asks for through Host::label(), so that callers
 * need no bare numbers. The values are positions in that file and leave gaps, so an entry cannot
 * be renumbered or given an implicit value.
 */
#pragma once

namespace rules {

/// The interface's short texts, by their line in the labels file.
enum class Label {
    OwnEspionageIcon = 38,
    OwnDiplomacyIcon = 39,
    ForeignEspionageIcon = 40,
    ForeignDiplomacyIcon = 41,
    FutureTech = 44,
    FreeRoom = 47,
    NewCityPrefix = 61,
    Turn = 69,
    Turns = 70,
    He = 81,
    She = 82,
    His = 83,
    Her = 84,
    BeforeYearZero = 147,
    AfterYearZero = 148,
    TileFood = 163,
    TileShields = 164,
    TileCommerce = 165,
    UnexploredTile = 171,
    GoldUnit = 184,
    NoVote = 186,
    Abstains = 187,
    VotesFor = 188,
    DominationVictory = 368,
    SpaceRaceVictory = 369,
    DiplomaticVictory = 370,
    ConquestVictory = 371,
    CulturalVictory = 372,
    DefeatVerdict1 = 376,
    DefeatVerdict2 = 377,
};

inline constexpr int kLabelCount = 463;

} // namespace rules
