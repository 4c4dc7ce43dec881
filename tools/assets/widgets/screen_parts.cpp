#include "assets/widgets/jobs.h"
#include "interface/style/widget_sheets.h"

namespace widgets {
namespace {

using namespace ui;
using namespace interface;

/// A small framed plate that stands clear of the screen's edges in its lower right corner. Its button is centred
/// where the screens that draw the plate alone put their cross, 29 and 15 pixels into it, so every screen shows
/// the same plate, and one drawn over the other matches it.
constexpr Box kExitPlate{22, 13, 68, 47};
constexpr Vec2 kExitButtonSize{28, 22};

void paintExitPlate(Drawing& drawing)
{
    slatePanel(drawing, kExitPlate, {.width = 3, .radius = 7});
}

void exitButton(Drawing& drawing, Vec2 centre, Look look)
{
    cancelButton(drawing, Box::around(centre, kExitButtonSize.x, kExitButtonSize.y), look, 5);
}

void paintExitBox(Drawing& drawing, Look look)
{
    paintExitPlate(drawing);
    exitButton(drawing, kExitPlate.centre(), look);
}

void paintUpkeepIcon(Drawing& drawing)
{
    const Emblem building("house", Box::at(0, 1, 19, 19));
    drawing.fill(building, kInk);
    for (const float y : {29.0F, 26.0F, 23.0F}) {
        const Path coin = ellipse(Box::around({9.5F, y}, 13, 6));
        drawing.stroke(coin, kGold.dark.darker(0.4F), 2);
        drawing.fill(coin, kBrightGold.paint());
    }
}

/// A legend under two tabs, of which its own is joined to it.
void paintForeignTab(Drawing& drawing, int page)
{
    constexpr std::array<Box, 2> kTabs{Box{0, 0, 89, 40}, Box{90, 0, 179, 40}};
    constexpr Framing kFraming{.width = 3, .radius = 6};
    const Box body{0, 25, drawing.bounds().right, drawing.bounds().bottom};

    const Box behind = kTabs[1 - page].moved({0, 1});
    drawing.fill(rounded(behind, kFraming.radius), downward({kParchment.dark, kParchment.dark.toward(kSepia, 0.6F)}));
    frame(drawing, behind, kFraming);
    parchment(drawing, rounded(body, kFraming.radius));
    frame(drawing, body, kFraming);

    const Box front = kTabs[page];
    drawing.within(rectangle({front.left, 0, front.right, body.top + 3}), [&] {
        drawing.fill(rounded(front, kFraming.radius), downward({kIvory.light, kParchment.middle()}));
        frame(drawing, front, kFraming);
    });
    drawing.fill(rectangle({front.left + 4, body.top, front.right - 4, body.top + 5}),
                 kParchment.middle().lighter(0.2F));
}

} // namespace

void makeScreenParts(const kit::Workshop& workshop)
{
    Sheet()
        .paintLooks(kCloseButtonCells,
                    [](Drawing& drawing, Look look) { cancelButton(drawing, drawing.bounds().square(), look, 7); })
        .write(workshop, kCloseButtonCells.file, kOutline);
    writePicture(workshop, kExitBoxBackgroundFile, {72, 50}, paintExitPlate, kOutline);
    Sheet().paintLooks(kExitBoxCells, paintExitBox).write(workshop, kExitBoxCells.file, kOutline);
    Sheet()
        .paintLooks(kExitBoxCrossCells,
                    [](Drawing& drawing, Look look) { exitButton(drawing, drawing.bounds().centre(), look); })
        .write(workshop, kExitBoxCrossCells.file, kOutline);
    writePicture(workshop, kUpkeepIconCells.file, kUpkeepIconCells.size(), paintUpkeepIcon);
    Sheet().paint(kForeignTabCells, paintForeignTab).write(workshop, kForeignTabCells.file, kOutline);
}

} // namespace widgets
