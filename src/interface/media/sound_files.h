#pragma once

#include "core/scenario/fixed_orders.h"
#include "rules/ports/sound.h"

#include <array>
#include <string>
#include <string_view>

/// The files of the game's sounds, music and movies. The game and the asset builder both go by these tables.
namespace interface {

/// In the order of `rules::Sound`.
inline constexpr std::array<std::string_view, rules::kSoundCount> kSoundNames{
    "Button OK",
    "ButtonCancelX ",
    "MiniMap",
    "Hut",
    "Test Go To2",
    "Green Button",
    "WhatToBuild",
    "BagOMoney",
    "City View",
    "Window Dwn",
    "Window Up",
    "resources",
    "Arrows",
    "Button1",
    "Check",
    "EnterTurn",
    "Grid",
    "LoveTheKing",
    "City Fortress",
    "MorphBuilding",
    "MorphText",
    "Mouseover1",
    "PaperTurn",
    "PopupAdvisor",
    "PopupConsole",
    "PopupInfo",
    "Ring2",
    "Select",
    "Select2",
    "SelectCulture",
    "SelectImprovement",
    "SelectText",
    "SliderDown",
    "SliderUp",
    "SpaceFadeIn",
    "SpaceFadeOut",
    "SpaceLaunch",
    "SpaceSelect",
    "Buzzer",
    "Barbarian Raid",
    "Unrest 1",
    "Unrest 2",
    "Unrest 3",
    "military mix",
    "Cool",
    "Wonder",
    "QualeLight",
    "QualeLight2",
    "QualeWarriorScratch",
    "QualeWarriorSmash",
    "QualeWarriorVictory",
    "QualeWarriorDeath",
    "Ambience Sfx\\Cricket",
    "Ambience Sfx\\wolf1",
    "Ambience Sfx\\Hawk",
    "Ambience Sfx\\Meadowlark",
    "Ambience Sfx\\Oriole",
    "Ambience Sfx\\Skylark",
    "Ambience Sfx\\Eagle",
    "Ambience Sfx\\Woodlark",
};

inline std::string soundFile(rules::Sound sound)
{
    return "Sounds\\" + std::string(kSoundNames.at(static_cast<int>(sound))) + ".wav";
}

inline constexpr std::string_view kTitleMusicFile = "Sounds\\menu\\menu1.mp3";
/// A soft loop under the credits, which goes with the title's theme.
inline constexpr std::string_view kCreditsSoundFile = "fx\\opening menu.wav";

/// A piece of era music: a full track, and perhaps short parts that build up to it.
struct EraPiece {
    std::string_view stem;
    int buildUpParts = 0;

    std::string fullTrackFile() const { return "Sounds\\build\\" + std::string(stem) + "Full.mp3"; }
    std::string partFile(int part) const
    {
        return "Sounds\\build\\" + std::string(stem) + static_cast<char>('a' + part) + ".wav";
    }
};

template <typename T>
using PerCultureGroup = std::array<T, core::kCultureGroupCount>;

struct EraMusic {
    PerCultureGroup<EraPiece> pieces;
    /// The groups, in the order in which their full tracks follow each other.
    PerCultureGroup<int> playOrder;
};

inline constexpr std::array<EraMusic, 4> kEraMusic{{
    {{{{"Ancient\\AncNA", 7},
       {"Ancient\\AncEC", 9},
       {"Ancient\\AncGR", 9},
       {"Ancient\\AncME", 10},
       {"Ancient\\AncOR", 5}}},
     {3, 2, 4, 0, 1}},
    {{{{"Middle Ages\\MidNA"},
       {"Middle Ages\\MidEC"},
       {"Middle Ages\\MidGR"},
       {"Middle Ages\\MidME"},
       {"Middle Ages\\MidOR"}}},
     {3, 1, 4, 2, 0}},
    {{{{"IndModern\\IndME"}, {"IndModern\\IndEC"}, {"IndModern\\IndGR"}, {"IndModern\\IndME"}, {"IndModern\\IndOR"}}},
     {3, 2, 4, 0, 1}},
    {{{{"IndModern\\Techno Mix"},
       {"IndModern\\IndEC"},
       {"IndModern\\Stars"},
       {"IndModern\\IndME"},
       {"IndModern\\Smash"}}},
     {3, 2, 0, 1, 4}},
}};

/// The music of a meeting, for a culture group that exists. It is `late` from the industrial era on.
inline std::string diplomacyMusicFile(int group, bool late, bool atWar)
{
    constexpr PerCultureGroup<std::array<std::string_view, 4>> kNames{{
        {"NAEarlyWar", "NAEarlyPeace", "NALateWar", "NALatePeace"},
        {"ECEarlyWar", "ECEarlyPeace", "EuLateWar", "EuLatePeace"},
        {"GREarlyWar", "GREarlyPeace", "GRLateWar", "GRLatePeace"},
        {"MEEarlyWar", "MEEarlyPeace", "MELateWar", "MELatePeace"},
        {"ASEarlyWar", "ASEarlyPeace", "ASLateWar", "ASLatePeace-2"},
    }};
    return "Sounds\\Diplomusic\\Dip" + std::string(kNames.at(group)[(late ? 2 : 0) + (atWar ? 0 : 1)]) + ".mp3";
}

inline constexpr std::string_view kIntroMovieFile = "Art\\Movies\\intro.bik";
inline constexpr std::string_view kRaceMovieFile = "Art\\Movies\\race.bik";
inline constexpr int kMovieWidth = 640;
inline constexpr int kMovieHeight = 360;

} // namespace interface
