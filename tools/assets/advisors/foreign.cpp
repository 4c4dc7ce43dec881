// The foreign advisor's page: a ring of portraits, and the pictures that it puts on them.
#include "assets/advisors/backdrop.h"
#include "assets/advisors/jobs.h"
#include "assets/kit/palette.h"
#include "assets/kit/player_colours.h"
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "interface/ports/screens.h"
#include "screens/advisors/advisor_sheets.h"
#include "screens/advisors/foreign_relations.h"

namespace advisors {
namespace {

using namespace ui;
using namespace screens::foreign;

constexpr std::string_view kMysteryFile = "Art\\Advisors\\foreignMYSTERY.pcx";
constexpr std::string_view kHighlightFile = "Art\\Advisors\\leader_highlight.pcx";
constexpr base::Size kHighlightSheet{255, 128};
constexpr base::Rect kHoverCell = base::Rect::at(1, 1, 126, 126);
constexpr base::Rect kSelectionCell = base::Rect::at(128, 1, 126, 126);
/// The selection frame: a gilt rim outside and a gilt fillet inside, with the player's colour between them.
constexpr float kGiltRim = 2;
constexpr float kFrameWidth = 10;
/// The legend's body, below its two tabs: the tabs' picture leaves the rest of their band to the parchment.
constexpr Box kLegend{733, 313, 961, 529};

Box portraitBox(int slot)
{
    return Box::at(kPortraitCorners[slot].x, kPortraitCorners[slot].y, kPortraitSide, kPortraitSide);
}

void paintForeign(Drawing& drawing)
{
    advisorBackdrop(drawing, kForeign);
    // The ring through the portraits' middles, and a rose at its heart.
    const base::Point top = portraitCentre(0);
    const base::Point bottom = portraitCentre(kSlots - 1);
    const base::Point left = portraitCentre(3);
    const base::Point right = portraitCentre(4);
    const Box ring{static_cast<float>(left.x), static_cast<float>(top.y), static_cast<float>(right.x),
                   static_cast<float>(bottom.y)};
    drawing.stroke(ellipse(ring), kSepia.faded(0.35F), 10);
    drawing.stroke(ellipse(ring.inset(9)), kSepia.faded(0.25F), 1.5F);
    drawing.stroke(ellipse(ring.inset(-9)), kSepia.faded(0.25F), 1.5F);
    compassRose(drawing, ring.centre(), 70, kSepia.faded(0.4F));

    for (int slot = 0; slot < kSlots; ++slot) {
        // A met leader's name gets its plate from the page, sized to the name.
        // A vacant seat, which a leader's portrait covers: a shallow recess in the parchment with a wreath pressed
        // into it, quiet beside the seats of the leaders.
        const Box seat = portraitBox(slot);
        pictureFrame(drawing, seat);
        drawing.fill(rectangle(seat), downward({kParchment.dark, kParchment.dark.darker(0.08F)}));
        drawing.innerShadow(rectangle(seat), kInk.faded(0.35F), 5, {0, 2});
        drawing.fill(Emblem("laurels", seat.square(0.55F)), kSepia.faded(0.22F));
    }
    drawing.shadow(rounded(kLegend, 8), kBlack.faded(0.5F), 3, {0, 2});
    frame(drawing, kLegend.inset(-3), {.width = 4, .radius = 8});
}

void paintMystery(Drawing& drawing)
{
    // The seat of an empty place, with a crowned figure drawn faintly in sepia on the parchment: a leader we have not
    // met yet, left light so that the leaders we know carry the ring.
    const Box box = drawing.bounds();
    const float middle = box.centre().x;
    drawing.fill(rectangle(box), downward({kParchment.light, kParchment.dark}));
    drawing.innerShadow(rectangle(box), kInk.faded(0.3F), 5, {0, 2});
    const auto shoulders = ellipse(Box{14, 82, box.right - 14, box.bottom + 46});
    const auto head = ellipse(Box::around({middle, 56}, 38, 46));
    const auto shade = downward({kSepia.faded(0.18F), kSepia.faded(0.3F)});
    drawing.fill(shoulders, shade);
    drawing.fill(head, shade);
    drawing.stroke(shoulders, kSepia.faded(0.45F), 1.5F);
    drawing.stroke(head, kSepia.faded(0.45F), 1.5F);
    drawing.fill(Emblem("laurel-crown", Box::around({middle, 30}, 44)), kGold.dark.faded(0.6F));
}

/// A frame of the player's colour, lit from above: palette entries that the game fills with the player's shades.
kit::Indices selectionFrame()
{
    const base::Size size = kSelectionCell.size();
    return kit::Indices::from(size, [&](int x, int y) {
        const float fromEdge = static_cast<float>(std::min({x, y, size.width - 1 - x, size.height - 1 - y}));
        if (fromEdge < kGiltRim || fromEdge >= kFrameWidth - kGiltRim)
            return kit::kClearIndex;
        const float band = fromEdge - kGiltRim;
        const float bevel = band < 1.5F ? 1.25F : band > kFrameWidth - 2 * kGiltRim - 1.5F ? 0.55F : 1.0F;
        return kit::playerShadeIndex(bevel * (1.15F - 0.5F * static_cast<float>(y) / size.height));
    });
}

void writeHighlights(const kit::Workshop& workshop)
{
    Sheet sheet;
    sheet.include(base::Rect::at({}, kHighlightSheet));
    sheet.paint(kHoverCell, [](Drawing& drawing) {
        const Box box = drawing.bounds();
        drawing.stroke(rounded(box.inset(3), 6), kBrightGold.light.faded(0.9F), 5);
        drawing.stroke(rounded(box.inset(0.5F), 7), kGold.dark, 1.5F);
    });
    // The selection's gilt, round the band of the player's colour that is laid over it below.
    sheet.paint(kSelectionCell, [](Drawing& drawing) {
        const Box box = drawing.bounds();
        drawing.stroke(rectangle(box.inset(kGiltRim / 2)), kBrightGold.dark, kGiltRim);
        drawing.stroke(rectangle(box.inset(0.5F)), kGold.dark, 1);
        drawing.stroke(rectangle(box.inset(kFrameWidth - kGiltRim / 2)), kBrightGold.middle(), kGiltRim);
        drawing.stroke(rectangle(box.inset(kFrameWidth - 0.5F)), kGold.dark, 1);
    });
    base::IndexedImage picture =
        kit::quantised(kit::hardened(sheet.image(), kit::rgb(kGold.dark.rgb)), kit::Dither::None, kit::kUnitColours);
    kit::applyPlayerColour(picture.palette, kit::playerColour(1));
    kit::Indices indices = kit::indicesOf(picture);
    indices.merge(selectionFrame(), kSelectionCell.topLeft(),
                  [](std::uint8_t band, std::uint8_t gilt) { return band == kit::kClearIndex ? gilt : band; });
    workshop.writePcx(kHighlightFile, kit::withPalette(indices, picture.palette));
}

} // namespace

void makeForeignPage(const kit::Workshop& workshop)
{
    writePicture(workshop, screens::kAdvisorBackgroundFiles[static_cast<int>(interface::Advisor::Foreign)], kScreen,
                 paintForeign);
    writePicture(workshop, kMysteryFile, {kPortraitSide, kPortraitSide}, paintMystery);
    writeHighlights(workshop);
}

} // namespace advisors
