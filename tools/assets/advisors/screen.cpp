// What all pages of the advisor screen share.
#include "assets/advisors/backdrop.h"
#include "assets/advisors/jobs.h"
#include "assets/ui/buttons.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "screens/advisors/advisor_sheets.h"

namespace advisors {

using namespace ui;
using namespace screens;

// Paints every tab in each of its looks into one sheet; the cell's number alone decides which
// advisor and which look it gets.
void makeTabs(const kit::Workshop& workshop)
{
    // The order is that of the tabs in the sheet: each livery takes kButtonCellCount cells in a
    // row, so cell 0 is the domestic tab's first look and cell kButtonCellCount the trade tab's.
    // Being static, the array can be used in the lambda without a capture.
    static constexpr std::array kLiveries{kDomestic, kTrade, kMilitary, kForeign, kCulture, kScience};
    const auto paintTab = [](Drawing& drawing, int cell) {
        const Livery& livery = kLiveries[cell / interface::kButtonCellCount];
        const auto look = static_cast<Look>(cell % interface::kButtonCellCount);
        const Box box = drawing.bounds().inset(1).moved({1, 0});
        if (look != Look::Pressed)
            return emblemButton(drawing, box.inset(2), look, livery.emblem, {livery.enamel, 9, kBronze});
        // The pressed tab is painted apart: it fills the box without the further inset of 2 and
        // has an ivory face, a brighter rim and a coloured emblem.
        const Box face = button(drawing, box, Look::Hovered, {kIvory, 9, kBrightGold});
        relief(drawing, Emblem(livery.emblem, face.square(0.82F)), livery.enamel);
    };
    Sheet().paint(kAdvisorTabCells, paintTab).write(workshop, kAdvisorTabCells.file, kSlate.middle());
}

void makeDialogBox(const kit::Workshop& workshop)
{
    writePicture(workshop, kDialogBoxCells.file, kDialogBoxCells.size(), [](Drawing& drawing) {
        // Parchment like the pages it stands on, so that the advice reads black on it and its fade
        // towards white still shows.
        drawing.fill(rounded(drawing.bounds().inset(1), 7),
                     downward({kParchment.light, kParchment.light.toward(kParchment.dark, 0.3F)}));
        drawing.mottle(rounded(drawing.bounds().inset(1), 7), 0.25F);
        drawing.stroke(rounded(drawing.bounds().inset(6.5F), 4), kGold.middle().faded(0.45F));
        // The frame comes last, over the parchment's edge, which was filled only to a pixel short
        // of the bounds.
        frame(drawing, drawing.bounds(), {.width = 4, .radius = 8});
    });
}

void makePlainPage(const kit::Workshop& workshop)
{
    writePicture(workshop, kPlainBackgroundFile, kScreen, [](Drawing& drawing) { pageBackdrop(drawing, kPage); });
}

} // namespace advisors
