#include "assets/widgets/jobs.h"
#include "interface/style/panel_sheets.h"

namespace widgets {
namespace {

using namespace ui;
using namespace interface;

constexpr base::Rect kUnitBox{0, 0, 294, 138};
constexpr base::Rect kCargoBox{0, 0, 294, 129};
constexpr base::Rect kMiniMapBox{0, 0, 281, 131};
constexpr Framing kThinFraming{.width = 3, .radius = 4};

/// Framed slate that runs on past the edges of the screen.
void paintCasing(Drawing& drawing, const Box& box)
{
    constexpr Framing kFraming{.width = 4, .radius = 14};
    slate(drawing, rounded(box, kFraming.radius));
    frame(drawing, box, kFraming);
}

/// The groove in which the screen buttons stand, one below the other, once the game has opened up what they lead to.
/// Until then it is a plain channel with a gilt inlay down its middle, an ornament rather than a row of empty seats.
constexpr Box kButtonGroove{268, 27, 287, 116};

void buttonGroove(Drawing& drawing)
{
    well(drawing, kButtonGroove);
    const float middle = kButtonGroove.centre().x;
    drawing.fill(rectangle({middle - 1, kButtonGroove.top + 6, middle + 1, kButtonGroove.bottom - 6}),
                 downward({kGold.dark.faded(0.4F), kGold.middle().faded(0.8F), kGold.dark.faded(0.4F)}));
    for (const float y : {kButtonGroove.top + 6, kButtonGroove.bottom - 6})
        drawing.fill(diamond(Box::around({middle, y}, 6, 8)), kGold.middle().faded(0.85F));
}

/// The unit stands in the middle of the parchment, the lines about it to its right and those about the nation below.
/// The screen buttons have a groove on the right, and the end-of-turn button covers the upper left corner.
void paintUnitBox(Drawing& drawing)
{
    constexpr Box kSheet{19, 11, 267, 150};
    paintCasing(drawing, {8, 0, 320, 160});
    parchment(drawing, rounded(kSheet, 4));
    compassRose(drawing, {52, 54}, 22, kSepia.faded(0.22F));
    const Ink shade = kSepia.faded(0.16F);
    drawing.fill(rectangle({kSheet.left, 76, kSheet.right, kSheet.bottom}),
                 downward({shade.faded(0), shade, shade, shade, shade, shade}));
    frame(drawing, kSheet, kThinFraming);
    buttonGroove(drawing);
    for (const float y : {16.0F, 127.0F})
        rivet(drawing, {277.5F, y}, 3);
}

/// A framed tray of its own, above the unit box.
void paintCargoBox(Drawing& drawing)
{
    constexpr Box kTray{32, 37, 262, 83};
    parchment(drawing, rounded(kTray, 8));
    frame(drawing, kTray, {.radius = 8});
}

void paintMiniMapBox(Drawing& drawing)
{
    // The picture's own edge rows carry the view's frame, so the moulding stays clear of them.
    constexpr Box kMap{26, 12, 255, 120};
    paintCasing(drawing, {-20, 0, 274, 160});
    drawing.erase(rectangle(kMap));
    frame(drawing, kMap.inset(-4), {.width = 3, .radius = 0});
    well(drawing, {5, 56, 23, 75});
    for (const float y : {22.0F, 109.0F}) {
        rivet(drawing, {13, y}, 3);
        rivet(drawing, {264, y}, 2);
    }
}

} // namespace

void makePanelBoxes(const kit::Workshop& workshop)
{
    Sheet().paint(kUnitBox, paintUnitBox).writeMasked(workshop, kUnitBoxFiles);
    Sheet().paint(kCargoBox, paintCargoBox).writeMasked(workshop, kCargoBoxFiles);
    Sheet().paint(kMiniMapBox, paintMiniMapBox).writeMasked(workshop, kMiniMapBoxFiles);
}

} // namespace widgets
