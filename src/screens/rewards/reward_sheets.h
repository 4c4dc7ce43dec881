#pragma once

#include "interface/style/sheet_cells.h"

#include <array>
#include <cstddef>

// The files of the palace, the spaceship and the two splashes, which their art families write and the screens read.
namespace screens {

// The palace

inline constexpr std::string_view kPalaceTextFile = "text\\PalaceView.txt";
/// The folder of every picture that the palace's text file names.
inline constexpr std::string_view kPalaceArtFolder = "art\\PalaceView\\";
inline constexpr std::string_view kPalaceBackgroundName = "bkgr.pcx";
/// By culture group; each names the sections of its style.
inline constexpr std::array<std::string_view, 5> kPalaceStyleNames{"AMERICAN", "EUROPEAN", "MEDITERRANEAN", "MIDEAST",
                                                                   "ASIAN"};
inline constexpr int kMostPalaceParts = 32;
inline constexpr base::Size kPalaceBackgroundSize{1024, 768};
/// A style's button: at rest, under the pointer, and chosen.
inline constexpr base::Size kPalaceIconSize{100, 56};

// The spaceship

inline constexpr base::Size kSpaceshipSize{1024, 768};
inline constexpr std::string_view kSpaceshipBackgroundFile = "art\\Spaceship\\SHIPbackground.pcx";
inline constexpr std::string_view kSpaceshipBarFile = "art\\Spaceship\\progressbar.pcx";
inline constexpr base::Size kSpaceshipBarSize{140, 6};
inline constexpr int kSpaceshipPartKinds = 10;

/// A picture of the ship, and the part kinds that it shows: it appears once they are all built.
struct ShipPicture {
    std::string_view file;
    std::uint32_t kinds;
};

constexpr std::uint32_t shipKind(int kind)
{
    return 1U << kind;
}

/// In the order in which they are drawn, from the back. Each covers the whole picture of the ship.
inline constexpr std::array<ShipPicture, 17> kShipPictures{{
    {"art\\Spaceship\\fuelcells_bottom.pcx", shipKind(4)},
    {"art\\Spaceship\\thrusters_bottom.pcx", shipKind(0)},
    {"art\\Spaceship\\cap_bottom.pcx", shipKind(4)},
    {"art\\Spaceship\\casing_back_bottom", shipKind(9)},
    {"art\\Spaceship\\engine.pcx", shipKind(1)},
    {"art\\Spaceship\\lifesupport.pcx", shipKind(5)},
    {"art\\Spaceship\\stasis.pcx", shipKind(6)},
    {"art\\Spaceship\\dockingbay.pcx", shipKind(2)},
    {"art\\Spaceship\\storage.pcx", shipKind(7)},
    {"art\\Spaceship\\partylounge.pcx", shipKind(8)},
    {"art\\Spaceship\\cockpit.pcx", shipKind(3)},
    {"art\\Spaceship\\casing_back_topA.pcx", shipKind(9)},
    {"art\\Spaceship\\casing_back_topB.pcx", shipKind(9)},
    {"art\\Spaceship\\casing_all.pcx",
     shipKind(1) | shipKind(2) | shipKind(3) | shipKind(5) | shipKind(6) | shipKind(7) | shipKind(8) | shipKind(9)},
    {"art\\Spaceship\\fuelcells_top.pcx", shipKind(4)},
    {"art\\Spaceship\\thruster_top.pcx", shipKind(0)},
    {"art\\Spaceship\\cap_top.pcx", shipKind(4)},
}};
/// The pictures that `kShipPictures` numbers 12 and 13 lie between take no clicks.
inline constexpr int kFirstUnclickedShipPicture = 12;
inline constexpr int kLastUnclickedShipPicture = 13;

/// Rows at rest, under the pointer and pressed (which nothing shows), each of a complete ship's button and another's.
inline constexpr interface::SheetCells kLaunchButtonCells {
    "art\\Spaceship\\launchbutton.pcx", base::Rect::at(1, 1, 151, 67), 6, {152, 0}, 2, 68
};

/// The number of the cell of `kLaunchButtonCells` that the button shows.
constexpr int launchButtonCell(bool complete, bool hovered)
{
    return (hovered ? 2 : 0) + (complete ? 0 : 1);
}

inline constexpr std::string_view kShipStatusFile = "art\\spaceship\\bigbrother.pcx";
/// At rest, under the pointer, and one that nothing shows.
inline constexpr std::array<base::Rect, 3> kShipStatusCells{
    {base::Rect::at(1, 1, 32, 32), base::Rect::at(33, 1, 32, 32), base::Rect::at(64, 1, 32, 32)}};

// The splashes

/// A name in the list of pictures is cut to this many characters; the rest of a longer line is dropped.
inline constexpr std::size_t kLongestPictureName = 259;

inline constexpr base::Size kWonderSplashSize{1024, 768};
inline constexpr std::string_view kWonderBackgroundFile = "art\\wonder splash\\wonderBackground.pcx";
inline constexpr base::Size kWonderPictureSize{320, 320};
inline constexpr interface::SheetCells kWonderEyeCells {
    "art\\interface\\wondersEye.pcx", base::Rect::at(1, 1, 66, 48), 3, { 0, 48 }
};
/// Before the index of the improvement.
inline constexpr std::string_view kWonderPictureSection = "WON_SPLASH_";

inline constexpr base::Size kEraSplashSize{670, 640};
inline constexpr base::Size kEraPictureSize{640, 480};
/// Before the number of the era that is left.
inline constexpr std::string_view kEraPictureSection = "ERA_SPLASH_ERA_";

} // namespace screens
