#pragma once

#include "base/rect.h"
#include "interface/style/sheet_cells.h"

#include <array>
#include <string_view>

// Where the negotiation screen puts everything, on a 1024 x 768 screen that stands in the top left corner of a larger
// one. The asset builder paints the pictures by the same places.
namespace screens::negotiation_layout {

using base::Point;
using base::Rect;

inline constexpr base::Size kScreen{1024, 768};

// The three backgrounds: while the leaders talk, while the other leader's proposal is considered, and while the local
// player puts one together.
inline constexpr std::string_view kTalkFile = "Art\\Diplomacy\\talk_offer.pcx";
inline constexpr std::string_view kConsiderFile = "Art\\Diplomacy\\consider.pcx";
inline constexpr std::string_view kCounterFile = "Art\\Diplomacy\\counter.pcx";
inline constexpr std::string_view kUpArrowFile = "Art\\Diplomacy\\uparrow.pcx";
inline constexpr std::string_view kDownArrowFile = "Art\\Diplomacy\\downarrow.pcx";
/// Under the table, in a meeting of two humans.
inline constexpr std::string_view kDealsFile = "Art\\Diplomacy\\deals.pcx";
inline constexpr std::string_view kAdviceBoxFile = "Art\\Advisors\\diplowinbox.pcx";

inline constexpr base::Size kArrowSize{26, 24};
inline constexpr base::Size kDealsSize{218, 160};
inline constexpr base::Size kAdviceBoxSize{210, 100};

/// By kind of item: a large icon for an open heading, a small one for a closed one.
inline constexpr interface::SheetCells kLargeIcons {
    "Art\\Diplomacy\\diplo_icons.pcx", Rect::at(0, 0, 37, 37), 11, { 0, 39 }
};
inline constexpr interface::SheetCells kSmallIcons {
    "Art\\Diplomacy\\diplo_icons.pcx", Rect::at(230, 0, 18, 18), 11, { 0, 19 }
};
inline constexpr base::Size kIconSheetSize{248, 430};

/// The clickable places, by their numbers.
enum class Spot {
    ClearTable,
    ProposalTab,
    AgreementsTab,
    RightPanelUp,
    RightPanelDown,
    LeftPanelUp,
    LeftPanelDown,
    Table,
    TableLeftUp,
    TableLeftDown,
    TableRightUp,
    TableRightDown,
    AdvisorPortrait,
    AdviceBox,
    Count
};

inline constexpr std::array<Rect, static_cast<int>(Spot::Count)> kSpots{
    Rect::at(366, 721, 97, 24), Rect::at(463, 721, 97, 24),  Rect::at(560, 721, 97, 24), Rect::at(743, 566, 26, 24),
    Rect::at(743, 590, 26, 24), Rect::at(261, 566, 26, 24),  Rect::at(261, 590, 26, 24), Rect::at(316, 460, 402, 80),
    Rect::at(281, 476, 26, 24), Rect::at(281, 500, 26, 24),  Rect::at(726, 476, 26, 24), Rect::at(726, 500, 26, 24),
    Rect::at(850, 0, 182, 107), Rect::at(815, 108, 193, 92),
};

constexpr Rect spot(Spot which)
{
    return kSpots[static_cast<std::size_t>(which)];
}

inline constexpr Point kHead{411, 59};
inline constexpr base::Size kHeadSize{200, 240};
inline constexpr Point kAdvisorPortrait{850, 0};
inline constexpr Point kAdviceBox{807, 99};
inline constexpr Rect kAdviceText = Rect::at(815, 108, 193, 92);
inline constexpr Point kMoreAt{993, 184};

/// The title above the spoken line, centred in the width of the head.
inline constexpr Point kTitle{413, 333};
inline constexpr int kTitleWidth = 200;
inline constexpr Point kSpeech{304, 350};
inline constexpr int kSpeechWidth = 424;
/// Lines that the replies may fill, at the bottom of twelve under the speech.
inline constexpr int kReplyLines = 9;
inline constexpr int kReplyArea = 12;
/// How much lower the replies stand when the table is shown.
inline constexpr int kReplyDrop = 138;

/// The two panels of what each side could give: the other's on the left.
inline constexpr Rect kLeftPanel = Rect::at(44, 228, 197, 386);
inline constexpr Rect kRightPanel = Rect::at(793, 228, 197, 386);
inline constexpr int kRowIndent = 10;
/// The paper of a panel reaches this far left of where its lines begin, for a margin.
inline constexpr int kListMargin = 16;

/// The table: what the other gives on the left, what the local player gives on the right.
inline constexpr Rect kTable = Rect::at(316, 460, 402, 80);
inline constexpr int kTableMiddle = 517;
inline constexpr int kHeadingY = 442;
inline constexpr int kDurationY = 562;
inline constexpr int kButtonTextY = 730;
/// The plate of a table button. Its name is written at a fixed height below the middle of the clickable place, so
/// the plate reaches lower than the place and the name stands in the middle of its face.
constexpr Rect buttonPlate(const Rect& spot)
{
    return {spot.left + 1, spot.top + 1, spot.right - 1, spot.bottom + 5};
}
/// The face of a plate, inside its rim: what an idle button greys.
constexpr Rect buttonFace(const Rect& spot)
{
    return buttonPlate(spot).inflated(-4, -4);
}

} // namespace screens::negotiation_layout
