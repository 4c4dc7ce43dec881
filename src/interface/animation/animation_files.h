#pragma once

#include <array>
#include <string_view>

// What the game and the asset builder must agree on about the map's animations.

namespace interface {

/// What a unit or an effect can be shown doing.
enum class Action {
    Blank,
    Default,
    Run,
    Attack1,
    Attack2,
    Attack3,
    Death,
    Fortify,
    Fidget,
    Victory,
    Capture,
    Fortress,
    Build,
    Road,
    Mine,
    Irrigate,
    Jungle,
    Forest,
    Plant,
};

inline constexpr int kActionCount = 19;

/// The actions' keys in a description file.
inline constexpr std::array<std::string_view, kActionCount> kActionNames = {
    "BLANK",   "DEFAULT",  "RUN",   "ATTACK1", "ATTACK2", "ATTACK3",  "DEATH",  "FORTIFY", "FIDGET", "VICTORY",
    "CAPTURE", "FORTRESS", "BUILD", "ROAD",    "MINE",    "IRRIGATE", "JUNGLE", "FOREST",  "PLANT"};

// The effects' description files. Having no backslash, they name their own files from the data folder.

inline constexpr std::string_view kCursorAnimation = "./Art/Animations/Cursor/Cursor.ini";
inline constexpr std::string_view kDisorderAnimation = "./Art/Animations/Disorder/Disorder.ini";
inline constexpr std::string_view kFireworksAnimation = "./Art/Animations/Fireworks/Fireworks.ini";
inline constexpr std::string_view kMissileDefenceAnimation = "./Art/Animations/SDI/SDI.ini";
inline constexpr std::string_view kAntiAirAnimation = "./Art/Animations/SAM/SAM.ini";

/// An army's picture is given only so many of its owner's shades.
inline constexpr int kArmyShadeCount = 12;

} // namespace interface
