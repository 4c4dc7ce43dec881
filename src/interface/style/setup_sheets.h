#pragma once

#include "interface/style/sheet_cells.h"

// The pictures of the two screens on which a new game is set up.

namespace interface {

/// The choices for one characteristic of a world: a large picture of each, and its button in three looks.
struct WorldChoiceCells {
    SheetCells large;
    SheetCells normal;
    SheetCells hovered;
    SheetCells selected;
};

inline constexpr std::string_view kWorldSetupBackgroundFile = "Art\\worldsetup\\background.pcx";

constexpr SheetCells worldButtonCells(std::string_view file, int y, int count)
{
    return {file, base::Rect::at(1, y, 75, 50), count, {76, 0}};
}

/// Three for each ocean coverage from the widest on: one land mass, continents, islands.
inline constexpr WorldChoiceCells kLandCells{
    {"Art\\worldsetup\\landmassWaterlarge.pcx", base::Rect::at(1, 1, 300, 200), 9, {301, 0}, 3, 275},
    worldButtonCells("Art\\worldsetup\\landmassWatersmall.pcx", 1, 9),
    worldButtonCells("Art\\worldsetup\\landmassWatersmalldepress.pcx", 1, 9),
    worldButtonCells("Art\\worldsetup\\landmassWatersmallrollovers.pcx", 1, 9),
};

/// `sharedY` is the row of the hovered and selected buttons, whose files the three characteristics share.
constexpr WorldChoiceCells landscapeCells(std::string_view file, int sharedY)
{
    return {{file, base::Rect::at(1, 1, 300, 200), 3, {301, 0}},
            worldButtonCells(file, 339, 3),
            worldButtonCells("Art\\worldsetup\\climtempagedepress.pcx", sharedY, 3),
            worldButtonCells("Art\\worldsetup\\climtempagerollovers.pcx", sharedY, 3)};
}

/// Arid, normal, wet.
inline constexpr WorldChoiceCells kClimateCells = landscapeCells("Art\\worldsetup\\climate.pcx", 1);
/// Warm, temperate, cool.
inline constexpr WorldChoiceCells kTemperatureCells = landscapeCells("Art\\worldsetup\\temperature.pcx", 124);
/// From the youngest on.
inline constexpr WorldChoiceCells kAgeCells = landscapeCells("Art\\worldsetup\\age.pcx", 281);

inline constexpr std::string_view kPlayerSetupBackgroundFile = "Art\\playersetup\\playerSetup.pcx";
inline constexpr SheetCells kUnknownLeaderCells{"Art\\playersetup\\wholeader.pcx", base::Rect::at(0, 0, 200, 240)};
inline constexpr auto kCustomLeaderCells =
    buttonCells("Art\\playersetup\\customleadbutton.pcx", base::Rect::at(1, 1, 196, 90), 197);
inline constexpr auto kDescriptionButtonCells =
    buttonCells("Art\\lorecodex\\descbox.pcx", base::Rect::at(1, 1, 102, 17), 103);

} // namespace interface
