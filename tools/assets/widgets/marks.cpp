#include "assets/widgets/jobs.h"
#include "interface/style/widget_sheets.h"

namespace widgets {
namespace {

using namespace ui;
using namespace interface;

auto tradeMark(std::string_view emblem, const Tones& face)
{
    return [=](Drawing& drawing) {
        button(drawing, drawing.bounds(), Look::Normal, {face, kRound});
        drawing.fill(Emblem(emblem, drawing.bounds().square(0.76F)), kIvory.light);
    };
}

void paintCityStatus(Drawing& drawing, int kind)
{
    enum { kEspionage, kCapital };
    if (kind == kCapital) {
        const Path capital = star({9, 9.7F}, 5, 8.3F, 3.7F);
        drawing.stroke(capital, kOutline, 2);
        drawing.fill(capital, kBrightGold.paint());
        drawing.emboss(capital, 2, 0.5F);
        return;
    }
    const bool isEspionage = kind == kEspionage;
    button(drawing, drawing.bounds(), Look::Normal, {isEspionage ? kViolet : kBlue, kRound});
    drawing.fill(Emblem(isEspionage ? "domino-mask" : "peace-dove", drawing.bounds().inset(3)), kWhite);
}

void paintMovementLight(Drawing& drawing, int state)
{
    constexpr std::array<Ink, 3> kLights{0x30e040, 0xffd820, 0xf02818};
    drawing.fill(rounded(drawing.bounds(), 2), kOutline);
    drawing.fill(
        rounded(drawing.bounds().inset(1), 1),
        outward({kLights[state].lighter(0.7F), kLights[state], kLights[state].darker(0.25F)}, 0.9F, {0.3F, 0.3F}));
}

/// A compass rose in a gold ring.
void paintWindowIcon(Drawing& drawing, int)
{
    const Box box = drawing.bounds();
    const Box face = button(drawing, box, Look::Normal, {kBlue, kRound, kBrightGold});
    const Path rose = star(face.centre(), 4, face.width() * 0.56F, face.width() * 0.15F);
    drawing.fill(star(face.centre(), 4, face.width() * 0.38F, face.width() * 0.12F).turned(45, face.centre()),
                 kRed.light.lighter(0.15F));
    relief(drawing, rose, kBrightGold);
    drawing.emboss(rose, 2);
}

} // namespace

void makeMarks(const kit::Workshop& workshop)
{
    Sheet()
        .paint(kAirTradeCells[0], tradeMark("airplane", kBlue))
        .paint(kWaterTradeCells[0], tradeMark("anchor", kTeal))
        .write(workshop, kAirTradeCells.file, kOutline);
    Sheet().paint(kCityStatusCells, paintCityStatus).write(workshop, kCityStatusCells.file, kOutline);
    Sheet().paint(kMovementLightCells, paintMovementLight).write(workshop, kMovementLightCells.file, kOutline);
    Sheet()
        .paint(kLargeWindowIconCells, paintWindowIcon)
        .paint(kSmallWindowIconCells, paintWindowIcon)
        .write(workshop, kLargeWindowIconCells.file, kOutline);
}

} // namespace widgets
