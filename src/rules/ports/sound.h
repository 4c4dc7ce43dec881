/*
 * Numbers the interface's sounds from 0 to 59 without a gap, so that a value can index a set of
 * kSoundCount entries. The city event sounds are an enumeration of their own that starts again at
 * 0, so the two kinds of value overlap and must not be mixed.
 */
#pragma once

namespace rules {

/// The interface's sounds, by their place in the sound set.
enum class Sound {
    // The values are positions, so a sound inserted in the middle would shift those after it.
    Ok = 0,
    Cancel = 1,
    MiniMap = 2,
    GoodyHut = 3,
    GoTo = 4,
    ActionButton = 5,
    WhatToBuild = 6,
    Money = 7,
    CityView = 8,
    WindowDown = 9,
    WindowUp = 10,
    Resources = 11,
    Arrows = 12,
    Button = 13,
    Check = 14,
    EndTurn = 15,
    Grid = 16,
    Celebration = 17,
    CityFortress = 18,
    MorphBuilding = 19,
    MorphText = 20,
    MouseOver = 21,
    PageTurn = 22,
    AdvisorPopup = 23,
    MapMessage = 24,
    InfoPopup = 25,
    Ring = 26,
    Select = 27,
    SelectOption = 28,
    SelectCulture = 29,
    SelectImprovement = 30,
    SelectText = 31,
    SliderDown = 32,
    SliderUp = 33,
    SpaceFadeIn = 34,
    SpaceFadeOut = 35,
    SpaceLaunch = 36,
    SpaceSelect = 37,
    Buzzer = 38,
    BarbarianRaid = 39,
    Unrest1 = 40,
    Unrest2 = 41,
    Unrest3 = 42,
    Military = 43,
    DropDown = 44,
    Wonder = 45,
    QualeLight = 46,
    QualeLight2 = 47,
    QualeWarriorScratch = 48,
    QualeWarriorSmash = 49,
    QualeWarriorVictory = 50,
    QualeWarriorDeath = 51,
    Cricket = 52,
    Wolf = 53,
    Hawk = 54,
    Meadowlark = 55,
    Oriole = 56,
    Skylark = 57,
    Eagle = 58,
    Woodlark = 59,
};

// One more than the last value, Woodlark = 59. Nothing ties it to the enumeration, so it must be
// raised by hand when a sound is appended.
inline constexpr int kSoundCount = 60;

/// The sounds of what befalls a city, which have a set of their own.
enum class CityEventSound { Destruction, Riot1, Riot2, Riot3 };

} // namespace rules
