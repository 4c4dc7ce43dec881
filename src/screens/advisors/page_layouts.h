/*
 * Holds fixed screen coordinates and picture cells, all known at compile time. A `RowLayout` turns
 * a row number into a rectangle and a point back into a row, so that drawing and clicking can
 * share one table; the structs after it gather such tables, single boxes and sheet cells for one
 * page each. Nothing here keeps state.
 */
#pragma once

#include "screens/advisors/advisor_sheets.h"

// The pictures of the domestic, trade and culture pages and of the wonders' window, and the places that their
// backgrounds are painted for.
namespace screens {

/// Equal rows, one under another.
struct RowLayout {
    // Must stay declared before `step`, whose default reads its height. Rows without a step of
    // their own therefore touch.
    base::Rect first;
    int count = 0;
    int step = first.height();

    constexpr base::Rect operator[](int row) const { return first.moved({0, row * step}); }

    /// -1 for none.
    constexpr int rowAt(base::Point at) const
    {
        // Division rounds toward zero, so a point just above the first row also gives row 0; the
        // `contains` test turns it away. It also refuses the gaps: with rows 37 high and a step of
        // 45 from 305, y = 345 gives row 0, which ends at 342, so the answer is -1.
        const int row = (at.y - first.top) / step;
        return row >= 0 && row < count && (*this)[row].contains(at) ? row : -1;
    }
};

struct DomesticLayout {
    using Rect = base::Rect;

    static constexpr RowLayout kRows{{96, 305, 950, 342}, 8, 45};
    // A column of `kRows`: it borrows the count and step, so the two cannot drift apart.
    static constexpr RowLayout kNames{{96, 305, 241, 342}, kRows.count, kRows.step};
    static constexpr RowLayout kCitizens{{600, 305, 870, 342}, kRows.count, kRows.step};
    static constexpr Rect kScrollBar = Rect::at(960, 316, 12, 340);

    static constexpr Rect kScienceTrack{571, 87, 745, 110};
    // A full rate of ten tenths moves the marker 160 of the track's 174 pixels.
    static constexpr Rect kLuxuryTrack{571, 134, 745, 157};
    /// How far a rate's marker moves for each tenth.
    static constexpr int kRateStep = 16;
    static constexpr Rect kGovernmentBox{650, 183, 796, 209};
    static constexpr Rect kMobilizationBox{650, 209, 796, 231};

    static constexpr interface::SheetCells kBoxCells {
        "Art\\Advisors\\domesticBUTTON.pcx", Rect::at(0, 0, 146, 26), interface::kButtonCellCount, { 0, 26 }
    };
    static constexpr auto kPlusCells =
        interface::buttonCells("Art\\Advisors\\domestic_plusminus.pcx", Rect::at(1, 9, 12, 12), 12);
    static constexpr auto kMinusCells = interface::buttonCells(kPlusCells.file, Rect::at(1, 2, 12, 6), 12);
    static constexpr interface::SheetCells kDisorderCells {
        "Art\\Advisors\\disorder.pcx", Rect::at(0, 0, 18, 20)
    };
};

struct TradeLayout {
    using Rect = base::Rect;

    /// The player's own goods, its exports and its imports.
    static constexpr RowLayout kGoods{{84, 108, 789, 172}, 3};
    static constexpr RowLayout kConnected{{96, 367, 256, 383}, 19};
    // Seven rows of 44 end at 671, as do the 19 rows of 16 beside them and the eight partners.
    static constexpr RowLayout kUnconnected{{270, 363, 532, 407}, 7};
    static constexpr RowLayout kPartners{{579, 319, 951, 363}, 8};

    static constexpr Rect kConnectedBar = Rect::at(244, 343, 12, 322);
    static constexpr Rect kUnconnectedBar = Rect::at(534, 343, 12, 322);
    static constexpr Rect kPartnerBar = Rect::at(960, 343, 12, 322);
};

struct CultureLayout {
    using Rect = base::Rect;

    static constexpr Rect kTerritory = Rect::at({80, 90}, kTerritorySize);
    static constexpr Rect kTotal{493, 99, 668, 163};
    static constexpr RowLayout kCities{{114, 314, 670, 359}, 8};
    static constexpr RowLayout kBuildings{{724, 310, 1009, 365}, 7};
    static constexpr Rect kCityBar = Rect::at(94, 322, 12, 352);
    static constexpr Rect kBuildingBar = Rect::at(965, 305, 12, 397);

    static constexpr interface::SheetCells kArrowCells {
        "Art\\Advisors\\arrowdot.pcx", Rect::at(0, 0, 50, 13)
    };
    static constexpr interface::SheetCells kMeterCells {
        "Art\\Advisors\\cultureometer.pcx", Rect::at(1, 1, 73, 13)
    };
    static constexpr auto kCityViewCells =
        interface::buttonCells("Art\\Advisors\\advisor_cityviewICON.pcx", Rect::at(1, 1, 36, 26), 37);
};

struct WondersLayout {
    using Rect = base::Rect;

    static constexpr int kColumns = 2;
    static constexpr int kRows = 3;
    // A sheet's cell grid used for places on the screen: two boxes across, 402 apart, and three
    // down, 202 apart. Box 3, counted from 0, stands at (506, 302).
    static constexpr interface::SheetCells kBoxes {
        {}, Rect::at(104, 100, 370, 200), kColumns* kRows, {402, 0}, kColumns, 202
    };
    // Runs from the top of the first row of boxes to the foot of the third, at 704.
    static constexpr Rect kScrollBar = Rect::at(908, 100, 18, 604);

    // Within a box.
    static constexpr Rect kPlayerColour{20, 11, 354, 180};
    static constexpr Rect kPicture = Rect::at(27, 48, 128, 128);
    static constexpr Rect kLeader = Rect::at(290, 17, 57, 57);

    static constexpr std::string_view kBackgroundFile = "Art\\Advisors\\wonders_background.pcx";
    static constexpr std::string_view kFrameFile = "Art\\Advisors\\WondersBox.pcx";
    static constexpr std::string_view kOverlayFile = "Art\\Advisors\\WondersBoxOverlay.pcx";
};

} // namespace screens
