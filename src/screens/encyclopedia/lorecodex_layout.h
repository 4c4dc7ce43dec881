/*
 * Holds the fixed positions, sizes, colours, sheet cells and picture files with which the
 * encyclopedia is drawn, all as compile-time constants. Small lookups lead from a page's category
 * to its pictures: barOf picks a colour, categoryBarFile uses that as an index into kBarFiles, and
 * backgroundOf answers an index into kBackgroundFiles. Nothing checks these tables against the
 * values that index them, so their order is a rule to keep by hand.
 */
#pragma once

#include "engine/types.h"
#include "interface/style/sheet_cells.h"
#include "screens/encyclopedia/lorecodex_page.h"

#include <array>
#include <string_view>

// Where the encyclopedia puts things, and the files of its pictures. Positions are in the window, which is the
// middle part of a 1024 x 768 screen.
namespace screens {

struct LorecodexLayout {
    // With its corner at 172, 11 the window ends at 849, 745, inside the 1024 x 768 screen.
    // kBackgroundPart repeats these four numbers to take the same area out of a whole-screen
    // background, so the two must change together.
    static constexpr engine::Size kWindow{677, 734};
    /// Where the window lies in the screen.
    static constexpr engine::Point kWindowCorner{172, 11};

    static constexpr engine::Point kScreenTitleEnd{208, 23};
    static constexpr engine::Point kEmptyBar{26, 59};
    static constexpr engine::Point kPageBar{26, 60};
    static constexpr engine::Point kLargePicture{522, 48};
    static constexpr engine::Point kTitle{51, 67};
    static constexpr engine::Point kLowTitle{51, 65};
    static constexpr int kTitleSize = 18;
    static constexpr int kScreenTitleSize = 24;
    static constexpr int kHeadingSize = 14;
    static constexpr int kBodySize = 12;

    static constexpr int kCloseCentreX = 588;
    static constexpr int kCloseY = 684;
    static constexpr int kUpCentreX = 588;
    static constexpr int kUpY = 331;
    static constexpr int kPreviousRight = 579;
    static constexpr int kNextLeft = 598;
    static constexpr int kStepY = 347;
    static constexpr engine::Point kForward{268, 23};
    static constexpr engine::Point kBack{240, 23};
    static constexpr engine::Rect kDescriptionButton = engine::Rect::at(535, 222, 102, 17);

    // The alphabet, four letters a row.
    static constexpr engine::Point kFirstLetterCentre{558, 384};
    // Four cells of 20 make the grid 80 wide, and its height of 224 holds seven rows of 32: 28
    // cells for 26 letters. The first centre, 558, is the grid's left edge plus half a cell, while
    // its y is the grid's top.
    static constexpr engine::Size kLetterCell{20, 32};
    static constexpr int kLettersPerRow = 4;
    static constexpr engine::Rect kLetterGrid{548, 384, 628, 608};

    // Left, top, right and bottom, unlike Rect::at, which takes a corner and a size. The height,
    // 689 - 119 = 570, is exactly kMenuRows rows of kMenuRowHeight, 15 x 38. Left, top and width
    // are those of a page's paragraphs.
    static constexpr engine::Rect kMenuList{54, 119, 473, 689};
    static constexpr int kMenuRowHeight = 38;
    static constexpr int kMenuRows = 15;

    static constexpr engine::Rect kRowBar = engine::Rect::at(31, 552, 15, 150);
    static constexpr engine::Rect kColumnBar = engine::Rect::at(148, 525, 300, 15);

    // The same side as the square that drawSmallSquare fills from a constant of its own; a menu
    // row of 38 leaves two pixels over.
    static constexpr int kEntrySide = 36;
};

// Colours, in the 5-5-5 format of the screen.
inline constexpr auto kLinkBlue = engine::Colour::raw(0x001F);
// Five bits each for red, green and blue from the top: 0x5960 is red 22, green 11, blue 0.
inline constexpr auto kHoverLetter = engine::Colour::raw(0x5960);
inline constexpr auto kInitialLetter = engine::Colour::raw(0x01D7);
inline constexpr auto kConceptTitle = engine::Colour::raw(0x4000);
inline constexpr auto kRedFrame = engine::Colour::raw(0x7C00);
inline constexpr auto kGreenFrame = engine::Colour::raw(0x03E0);

inline constexpr std::string_view kLorecodexIcons = "Art\\lorecodex\\Icons\\";

/// Plain, then A to G.
inline constexpr std::array<std::string_view, 8> kBackgroundFiles{
    "Art\\lorecodex\\lorecodexbackground.pcx", "Art\\lorecodex\\lorecodexA.pcx", "Art\\lorecodex\\lorecodexB.pcx",
    "Art\\lorecodex\\lorecodexC.pcx",          "Art\\lorecodex\\lorecodexD.pcx", "Art\\lorecodex\\lorecodexE.pcx",
    "Art\\lorecodex\\lorecodexF.pcx",          "Art\\lorecodex\\lorecodexG.pcx",
};
/// The part of each background that the window shows.
inline constexpr engine::Rect kBackgroundPart = engine::Rect::at(172, 11, 677, 734);

/// By `Cover`. Whole screens, drawn so that they line up with the backgrounds.
inline constexpr std::array<std::string_view, 8> kCoverFiles{
    "Art\\lorecodex\\lorecodexA-bottom-coverUp.pcx",
    "Art\\lorecodex\\lorecodexA-top-coverUp.pcx",
    "Art\\lorecodex\\lorecodexC-coverUp.pcx",
    "Art\\lorecodex\\lorecodexD-coverUp.pcx",
    "Art\\lorecodex\\lorecodexE-coverUp.pcx",
    "Art\\lorecodex\\F-lower.pcx",
    "Art\\lorecodex\\B-cover.pcx",
    "Art\\lorecodex\\F-upper.pcx",
};

/// The technology pages' connectors: even pieces lead in from one to four boxes, odd ones out to them.
inline constexpr interface::SheetCells kConnectorCells {
    "Art\\lorecodex\\advances.pcx", base::Rect::at(1, 1, 133, 202), 8, {134, 0}, 2, 203
};

// Forward and back cells alternate in one row of the file. Each set steps by 32, two cell widths,
// to pass over the other's: forward cells start at x 53, 85 and 117, back cells at 37, 69 and 101.
inline constexpr auto kForwardCells = interface::SheetCells {
    "Art\\lorecodex\\fwdbackarrows.pcx", base::Rect::at(53, 1, 16, 24), 3, { 32, 0 }
};
inline constexpr auto kBackCells = interface::SheetCells {
    "Art\\lorecodex\\fwdbackarrows.pcx", base::Rect::at(37, 1, 16, 24), 3, { 32, 0 }
};
inline constexpr std::string_view kStepArrowsFile = "Art\\lorecodex\\Loreco_Up_Next_Back_ARROWS.pcx";
inline constexpr auto kPreviousCells = interface::SheetCells {
    kStepArrowsFile, base::Rect::at(1, 1, 16, 24), 3, { 32, 0 }
};
inline constexpr auto kNextCells = interface::SheetCells {
    kStepArrowsFile, base::Rect::at(17, 1, 16, 24), 3, { 32, 0 }
};
// These lie under the previous and next cells of the same file, which fill y 1 to 24; one line is
// left between, so they begin at 26. The step of 25 is the width of 24 plus one such pixel.
inline constexpr auto kUpCells = interface::SheetCells {
    kStepArrowsFile, base::Rect::at(1, 26, 24, 16), 3, { 25, 0 }
};

/// By the colour of a category.
enum class Bar { Red, Orange, Purple, Yellow, Grey, Green, Blue, Count };
// In the order of Bar, whose values index it: Bar::Green is 5, which is bar-green.pcx. A new
// colour needs its file at the matching place and the size raised by hand.
inline constexpr std::array<std::string_view, 7> kBarFiles{
    "Art\\lorecodex\\bar-red.pcx",   "Art\\lorecodex\\bar-orange.pcx", "Art\\lorecodex\\bar-purple.pcx",
    "Art\\lorecodex\\bar-yello.pcx", "Art\\lorecodex\\bar-grey.pcx",   "Art\\lorecodex\\bar-green.pcx",
    "Art\\lorecodex\\bar-blue.pcx",
};

constexpr Bar barOf(Category category)
{
    switch (category) {
    case Category::BonusGood:
    case Category::LuxuryGood:
    case Category::StrategicGood:
    case Category::GoodsMenu: return Bar::Orange;
    case Category::Government: return Bar::Purple;
    case Category::Improvement:
    case Category::Wonder:
    case Category::SmallWonder: return Bar::Yellow;
    case Category::Technology: return Bar::Grey;
    case Category::WorkerAction:
    case Category::Terrain: return Bar::Green;
    case Category::UnitType: return Bar::Blue;
    // Concepts, races, the category and main menus and placeholders end here, and so would a
    // category added without a case of its own.
    default: return Bar::Red;
    }
}

constexpr std::string_view categoryBarFile(Category category)
{
    return kBarFiles[static_cast<int>(barOf(category))];
}

/// The background of a page's overview: 0 is the plain one.
constexpr int backgroundOf(Category category)
{
    // The answers follow the letters of kBackgroundFiles: 1 is A and 7 is G, so a government, 6,
    // gets F. Menus get the plain one, even the goods menu, whose bar does have the goods' colour.
    switch (category) {
    case Category::BonusGood:
    case Category::LuxuryGood:
    case Category::StrategicGood: return 4;
    case Category::Government: return 6;
    case Category::Improvement:
    case Category::Wonder:
    case Category::SmallWonder: return 7;
    case Category::Technology: return 1;
    case Category::WorkerAction: return 5;
    case Category::Terrain: return 3;
    case Category::UnitType: return 2;
    default: return 0;
    }
}

// Entry 11 of kMenuPictures refers to this pair, so both must stay declared above that table.
inline constexpr std::string_view kConceptsLarge = "Art\\lorecodex\\Icons\\concepts large.pcx";
inline constexpr std::string_view kConceptsSmall = "Art\\lorecodex\\Icons\\concepts small.pcx";

struct MenuPictures {
    std::string_view large;
    std::string_view small;
};

/// By menu number.
inline constexpr std::array<MenuPictures, 17> kMenuPictures{{
    {"Art\\lorecodex\\Icons\\menu_red large.pcx", "Art\\lorecodex\\Icons\\menu_red small.pcx"},
    {"Art\\lorecodex\\Icons\\races\\menularge.pcx", "Art\\lorecodex\\Icons\\races\\menusmall.pcx"},
    {"Art\\lorecodex\\Icons\\techlarge.pcx", "Art\\lorecodex\\Icons\\techsmall.pcx"},
    {"Art\\lorecodex\\Icons\\wonderslarge.pcx", "Art\\lorecodex\\Icons\\wonderssmall.pcx"},
    {"Art\\lorecodex\\Icons\\swonderlarge.pcx", "Art\\lorecodex\\Icons\\swondersmall.pcx"},
    {"Art\\lorecodex\\Icons\\cityimpslarge.pcx", "Art\\lorecodex\\Icons\\cityimpssmall.pcx"},
    {"Art\\lorecodex\\Icons\\govtlarge.pcx", "Art\\lorecodex\\Icons\\govtsmall.pcx"},
    {"Art\\lorecodex\\Icons\\unitlarge.pcx", "Art\\lorecodex\\Icons\\unitsmall.pcx"},
    {"Art\\lorecodex\\Icons\\workeractionslarge.pcx", "Art\\lorecodex\\Icons\\workeractionssmall.pcx"},
    {"Art\\lorecodex\\Icons\\terrainlarge.pcx", "Art\\lorecodex\\Icons\\terrainsmall.pcx"},
    {"Art\\lorecodex\\Icons\\resourceslarge.pcx", "Art\\lorecodex\\Icons\\resourcessmall.pcx"},
    {kConceptsLarge, kConceptsSmall},
    {"Art\\lorecodex\\Icons\\menu_red large.pcx", "Art\\lorecodex\\Icons\\menu_red small.pcx"},
    {"Art\\lorecodex\\Icons\\bonuslarge.pcx", "Art\\lorecodex\\Icons\\bonussmall.pcx"},
    {"Art\\lorecodex\\Icons\\luxlarge.pcx", "Art\\lorecodex\\Icons\\luxsmall.pcx"},
    {"Art\\lorecodex\\Icons\\resourceslarge.pcx", "Art\\lorecodex\\Icons\\resourcessmall.pcx"},
    {"Art\\lorecodex\\Icons\\resourceslarge.pcx", "Art\\lorecodex\\Icons\\resourcessmall.pcx"},
}};

} // namespace screens
