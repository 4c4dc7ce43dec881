// The window of the wonders.
#include "assets/advisors/backdrop.h"
#include "assets/advisors/jobs.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "screens/advisors/page_layouts.h"

namespace advisors {
namespace {

using namespace ui;
using Layout = screens::WondersLayout;

constexpr Livery kWonders{kAmber, "great-pyramid"};

/// A fluted column of the hall in which the wonders hang.
void column(Drawing& drawing, float middle)
{
    constexpr int kFlutes = 6;
    const Box shaft{middle - 18, 104, middle + 18, 690};
    const Paint marble = rightward({kParchment.dark, kIvory.light, kParchment.dark, kSepia});
    drawing.shadow(rectangle(shaft), kBlack.faded(0.6F), 3, {3, 2});
    drawing.fill(rectangle(shaft), marble);
    for (int flute = 1; flute < kFlutes; ++flute) {
        const float x = shaft.left + shaft.width() * flute / kFlutes;
        drawing.fill(rectangle({x - 0.7F, shaft.top, x + 0.7F, shaft.bottom}), kSepia.faded(0.45F));
    }
    for (const auto& [y, outward] : {std::pair{shaft.top, -1.0F}, {shaft.bottom, 1.0F}}) {
        relief(drawing, rounded(Box::around({middle, y + 4 * outward}, 44, 9), 4), kGold);
        relief(drawing, rounded(Box::around({middle, y + 14 * outward}, 54, 11), 1.5F), kIvory);
    }
}

/// The niches stay bare: a wonder's box is laid over one only when someone holds it or builds it.
void paintHall(Drawing& drawing)
{
    slateBackdrop(drawing);
    column(drawing, 52);
    column(drawing, 972);
    slatePanel(drawing, {92, 82, 936, 716});
    for (int index = 0; index < Layout::kBoxes.count; ++index) {
        const Box niche = Box(Layout::kBoxes[index]).inset(18, 12).moved({2, -4});
        well(drawing, niche, 8);
    }
    titleCartouche(drawing, kWonders);
    divider(drawing, {512, 740}, 600, kGold.middle());
}

/// The player's colour is laid over the middle of it.
void paintFrame(Drawing& drawing)
{
    const Box face = Layout::kPlayerColour;
    parchment(drawing, rectangle(face));
    frame(drawing, face.inset(-6), {.width = 6, .radius = 7});
}

void paintOverlay(Drawing& drawing)
{
    const Box picture = Layout::kPicture;
    const Box leader = Layout::kLeader;
    for (const Box& plate : {Box{picture.left, 17, leader.left + 4, 43},
                             Box{picture.right + 10, 78, leader.right + 4, picture.bottom - 14}}) {
        drawing.fill(rounded(plate, 4), kIvory.paint());
        drawing.stroke(rounded(plate.inset(0.5F), 4), kSepia);
    }
    well(drawing, picture, 0);
    well(drawing, leader, 0);
    frame(drawing, leader.inset(-3), {.width = 3, .radius = 2});
}

} // namespace

void makeWondersWindow(const kit::Workshop& workshop)
{
    writePicture(workshop, Layout::kBackgroundFile, kScreen, paintHall);
    writePicture(workshop, Layout::kFrameFile, Layout::kBoxes.size(), paintFrame, kSlate.dark);
    writePicture(workshop, Layout::kOverlayFile, Layout::kBoxes.size(), paintOverlay, kSepia);
}

} // namespace advisors
