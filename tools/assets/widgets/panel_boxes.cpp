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

/// Where the screen buttons stand in the groove, one below the other, before the game has opened up what they lead to.
constexpr Vec2 kFirstButtonSeat{270, 30};
constexpr float kButtonSeatStep = 17;
constexpr float kButtonSeatSize = 15;
constexpr int kButtonSeats = 5;

/// A bezel sunk in the groove, so that a button not yet shown leaves a fitted seat rather than a bare trough.
void buttonSeat(Drawing& drawing, Vec2 corner)
{
    const Box seat{corner.x, corner.y, corner.x + kButtonSeatSize, corner.y + kButtonSeatSize};
    const Path bezel = rounded(seat, 3);
    drawing.fill(bezel, downward({kSlate.dark.darker(0.5F), kSlate.middle()}));
    drawing.stroke(rounded(seat.inset(0.5F), 2.5F), kGold.dark.faded(0.7F));
    drawing.innerShadow(bezel, kBlack.faded(0.7F), 1.5F, {0, 1});
    rivet(drawing, {corner.x + kButtonSeatSize / 2, corner.y + kButtonSeatSize / 2}, 1.6F, kGold);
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
    well(drawing, {268, 27, 287, 116});
    for (int seat = 0; seat < kButtonSeats; ++seat)
        buttonSeat(drawing, kFirstButtonSeat + Vec2{0, kButtonSeatStep * static_cast<float>(seat)});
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
