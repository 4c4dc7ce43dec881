#pragma once

#include "base/flags.h"

#include <cstdint>

namespace rules {

/// The player's preferences. They are kept in the settings file and travel with a saved game.
enum class Preference : std::uint32_t {
    WaitAtEndOfTurn = 0x1,
    Autosave = 0x2,
    SoundEffects = 0x4,
    Music = 0x8,
    AnimateOwnMoves = 0x10,
    AnimateOwnAutomaticMoves = 0x20,
    AnimateFriendlyMoves = 0x40,
    AnimateEnemyMoves = 0x100,
    AnimateBattles = 0x400,
    ShowTeamColourDisc = 0x800,
    ShowYieldMarks = 0x1000, ///< Food and shields are marked on flat land.
    ShowUnitsOverCities = 0x2000,
    CancelOrdersForFriends = 0x4000, ///< A unit under way stops when armed units of a nation at peace are near.
    CancelOrdersForEnemies = 0x8000,
    ArtCursor = 0x10000,           ///< The screens show a hand over whatever can be clicked.
    CopyCapitalGovernor = 0x20000, ///< New cities take the governor settings of the capital.
};

inline constexpr auto kDefaultPreferences = base::Flags<Preference>::fromBits(0x1A7FE);

/// The options chosen for a game.
enum class RuleOption : std::uint32_t {
    DominationVictory = 0x1,
    SpaceRaceVictory = 0x2,
    DiplomaticVictory = 0x4,
    ConquestVictory = 0x8,
    CulturalVictory = 0x10,
    RaceAbilities = 0x20, ///< The nations' traits, free technologies and own units are in force.
};

inline constexpr auto kDefaultRuleOptions = base::Flags<RuleOption>::fromBits(0x3F);

enum class GameFlag : std::uint32_t {
    ReducedView = 0x1, ///< The map leaves out everything that people have made.
    EndOfTurn = 0x2,   ///< The local player has been through their units, and has only to end the turn.
    Debug = 0x8,
    RevealMap = 0x10, ///< The displays show the whole map and every unit.
};

/// The conditions that `Game::hasOption` tests.
enum class GameOption : std::uint32_t {
    ManyPlayers = 0x1, ///< The world is set up for more than eight.
    CustomRules = 0x2, ///< The game does not run on the default rules.
};

} // namespace rules
