/*
 * Holds the fixed pixel positions that both the drawing and the pointer tests of the page read, so
 * that what is drawn and what is hit stay together. Rows are derived from one rectangle for each
 * side by stepping down, and `iconLeft` cuts a row into a name cell and an icon cell. The tables
 * are indexed by the enums `Side`, `SpotId` and `Box`, so their entries must keep the order of
 * those enums.
 */
#pragma once

#include "base/rect.h"
#include "screens/advisors/military_lists.h"

#include <array>

// Where the military advisor puts its lists, boxes and controls, which its background is painted for.
namespace screens::military::layout {

using base::Point;
using base::Rect;

inline constexpr int kIcon = 32;
inline constexpr int kRowStep = 45;
inline constexpr int kFirstRowTop = 357;
inline constexpr int kTextDrop = 19;

struct SideLayout {
    Rect row;     ///< The first, edges included.
    int nameLeft; ///< Of the name cell.
    int iconLeft; ///< Of the icon cell, which ends with the row.
    Rect listBar;
    Point rowBar; ///< Under the first row.
    int rowBarLength;
    Point listHeader;
};

inline constexpr std::array<SideLayout, kSides> kSideLayouts{{
    {{103, kFirstRowTop, 529, kFirstRowTop + kRowStep},
     103,
     183,
     Rect::at(74, 354, 12, 286),
     {188, 400},
     300,
     {107, 323}},
    {{549, kFirstRowTop, 944, kFirstRowTop + kRowStep},
     556,
     636,
     Rect::at(972, 354, 12, 286),
     {639, 400},
     312,
     {552, 323}},
}};

// Row 2 of either side starts at 357 + 2 * 45 = 447. The step equals the distance between top and
// bottom, so the bottom edge of a row is also the top edge of the next.
constexpr Rect rowRect(Side side, int row)
{
    return kSideLayouts[side].row.moved({0, kRowStep * row});
}

constexpr Rect iconCell(Side side, int row)
{
    const Rect whole = rowRect(side, row);
    return {kSideLayouts[side].iconLeft, whole.top, whole.right, whole.bottom};
}

constexpr Rect nameCell(Side side, int row)
{
    const Rect whole = rowRect(side, row);
    return {kSideLayouts[side].nameLeft, whole.top, kSideLayouts[side].iconLeft, whole.bottom};
}

// The page finds a toggle as `side * 2 + (cities ? 0 : 1)` and splits it again by division, so the
// first four stay paired by side, cities before types.
enum SpotId {
    LocalCities,
    LocalTypes,
    ComparedCities,
    ComparedTypes,
    CompareHeader,
    Statistics,
    GovernmentArea,
    LeadersBox
};
inline constexpr std::array<Rect, 8> kSpots{{{157, 321, 181, 333},
                                             {194, 321, 218, 333},
                                             {602, 321, 626, 333},
                                             {639, 321, 663, 333},
                                             {560, 249, 955, 289},
                                             {388, 92, 538, 138},
                                             {388, 142, 538, 188},
                                             {548, 110, 800, 208}}};
inline constexpr Rect kLocalHeader{79, 249, 529, 289};
inline constexpr Point kWarWord{854, 298};
inline constexpr Point kTerritory{80, 90};
inline constexpr Point kLeadersCaption{616, 114};
inline constexpr Rect kLeaderStrip{622, 144, 802, 197};
inline constexpr Point kFirstLeader{656, 145};
inline constexpr int kLeaderStripWidth = 180;
inline constexpr Rect kLeaderName{587, 186, 753, 206};
inline constexpr Point kCompareMenu{608, 260};

struct BoxLayout {
    int captionLeft;
    int captionWidth;
    int entriesLeft;
    // How many entries show at once; the furthest scroll is the number of entries less this.
    int page;
    Rect hitArea;
    Point bar;
    int barLength;
};
// Within the type, `kBoxes` is still the count from `Box`; after this declaration the name means
// the table in this namespace.
inline constexpr std::array<BoxLayout, kBoxes> kBoxes{{
    {134, 184, 149, 3, {156, 681, 310, 713}, {148, 730}, 158},
    {318, 168, 333, 2, {340, 681, 428, 713}, {332, 730}, 140},
    {588, 184, 603, 3, {610, 681, 764, 713}, {602, 730}, 158},
    {772, 168, 787, 2, {794, 681, 882, 713}, {786, 730}, 140},
}};
inline constexpr int kBoxCaptionY = 660;
inline constexpr int kBoxIconY = 680;
inline constexpr int kBoxNameY = 718;
inline constexpr int kBoxStep = 62;
inline constexpr int kBoxNameWidth = 58;
inline constexpr int kBoxHitWidth = 18;
inline constexpr int kBoxHitStep = 60;
inline constexpr int kNameWidth = 60;

} // namespace screens::military::layout
