// The military advisor's page.
#include "assets/advisors/backdrop.h"
#include "assets/advisors/jobs.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "interface/ports/screens.h"
#include "screens/advisors/advisor_sheets.h"
#include "screens/advisors/military_layout.h"

#include <algorithm>

namespace advisors {
namespace {

using namespace ui;
namespace layout = screens::military::layout;

constexpr int kRows = 6;
constexpr int kLeaderIcon = 32;
/// As many medallions as leaders fit side by side in the strip.
constexpr int kLeaderPlaces = 4;

void paintMilitary(Drawing& drawing)
{
    advisorBackdrop(drawing, kMilitary);
    pictureFrame(drawing, Box::at(layout::kTerritory.x, layout::kTerritory.y, screens::kTerritorySize.width,
                                  screens::kTerritorySize.height));
    field(drawing, {390, 88, 536, 236});
    const Box leaders = Box(layout::kSpots[layout::LeadersBox]).inset(-2);
    headedField(drawing, leaders, 136, kMilitary);
    // One well holds the leaders' icons and the name line under them, which reaches further left; it keeps the same
    // margin to the box on both sides.
    const Box strip(layout::kLeaderStrip);
    const Box name(layout::kLeaderName);
    field(drawing, {leaders.left + 8, strip.top - 2, leaders.right - 8, name.bottom + 1});
    // The leaders stand to the right of the well; a laurel pressed into its left end heads the gallery.
    const Emblem laurel("laurels", Box::around({(leaders.left + layout::kFirstLeader.x) / 2 + 4, strip.top + 17}, 38));
    drawing.fill(laurel, kSepia.faded(0.4F));
    drawing.emboss(laurel, 1, -0.6F);
    // Medallions where the first leaders stand: a leader's icon covers one, an empty row still reads as a gallery.
    const base::Point first = layout::kFirstLeader;
    for (int place = 0; place < kLeaderPlaces; ++place) {
        const Box seat = Box::at(static_cast<float>(first.x + place * kLeaderIcon), static_cast<float>(first.y),
                                 kLeaderIcon, kLeaderIcon);
        drawing.fill(ellipse(seat.inset(2)), downward({kParchment.dark.faded(0.8F), kParchment.light.faded(0.4F)}));
        drawing.stroke(ellipse(seat.inset(2)), kGold.dark.faded(0.7F), 1.5F);
        drawing.fill(Emblem("laurel-crown", seat.inset(7)), kSepia.faded(0.35F));
    }

    for (const screens::military::Side side : {screens::military::Local, screens::military::Compared}) {
        const layout::SideLayout& place = layout::kSideLayouts[side];
        const Box header =
            side == screens::military::Local ? Box(layout::kLocalHeader) : Box(layout::kSpots[layout::CompareHeader]);
        parchmentPanel(drawing, header.inset(-2));
        const Box first = layout::rowRect(side, 0);
        // The list's scroll bar stands apart from the rows, outside them; the table reaches out to hold it.
        const Box bar(place.listBar);
        // A type row's count is written left of its name cell: the compared table reaches into the gap between the
        // two to hold it.
        const float countRoom = side == screens::military::Compared ? 12 : 8;
        const float gapSide = side == screens::military::Local ? 4 : 8;
        const Box table{std::min(first.left - countRoom, bar.left - 3), 314,
                        std::max(first.right + gapSide, bar.right + 3), first.top + layout::kRowStep * kRows + 8};
        headedField(drawing, table, first.top - 3, kMilitary);
        // The stripes run the table's whole width, as its header does, under the scroll bar too.
        stripes(drawing, {table.left + 3, first.top, table.right - 3, first.bottom}, kRows, kMilitary);
        drawing.fill(rectangle({static_cast<float>(place.iconLeft) - 1, first.top, static_cast<float>(place.iconLeft),
                                first.top + layout::kRowStep * kRows}),
                     kSepia.faded(0.25F));
        for (const int toggle : {side * 2, side * 2 + 1})
            drawing.fill(rounded(Box(layout::kSpots[toggle]).inset(-4, -1), 3), kMilitary.enamel.light.faded(0.15F));
    }
    for (const layout::BoxLayout& box : layout::kBoxes) {
        const Box area{static_cast<float>(box.captionLeft) + 2, 650,
                       static_cast<float>(box.captionLeft + box.captionWidth) - 2, 742};
        headedField(drawing, area, 674, kMilitary);
        // A shallow seat for each unit the box can show, as in the leaders' strip.
        for (int entry = 0; entry < box.page; ++entry) {
            const Box seat = Box::at(static_cast<float>(box.entriesLeft + layout::kBoxStep * entry),
                                     static_cast<float>(layout::kBoxIconY), kLeaderIcon, kLeaderIcon);
            // Faint, so that an empty box reads as room to spare rather than as missing pictures.
            drawing.fill(ellipse(seat.inset(3)),
                         downward({kParchment.dark.faded(0.25F), kParchment.light.faded(0.1F)}));
            drawing.stroke(ellipse(seat.inset(3)), kGold.dark.faded(0.2F), 1.0F);
        }
    }
}

} // namespace

void makeMilitaryPage(const kit::Workshop& workshop)
{
    writePicture(workshop, screens::kAdvisorBackgroundFiles[static_cast<int>(interface::Advisor::Military)], kScreen,
                 paintMilitary);
}

} // namespace advisors
