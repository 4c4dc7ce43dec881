#include "assets/kit/noise.h"
#include "assets/widgets/jobs.h"
#include "interface/style/widget_sheets.h"

#include <cmath>
#include <numbers>

namespace widgets {
namespace {

using namespace ui;
using namespace interface;

constexpr Ink kPaper = kParchment.light.toward(kParchment.dark, 0.22F);
constexpr Ink kCaptionTint{0xd4a84c, 0.6F};
constexpr float kCaptionHeight = 35;

/// Paper that is even enough to be cut and repeated anywhere without a seam.
void paintPaper(Drawing& drawing)
{
    const kit::Colour paper = kit::rgb(kPaper.rgb);
    drawing.draw(kit::paint(drawing.size(), 1, [&](Vec2 point) {
        const float grain = 0.03F * kit::noise(point / Vec2{5, 1.7F}, 1) + 0.02F * kit::noise(point / 9.0F, 2);
        return kit::Pixel{paper * (1.0F + grain * kit::Colour{0.8F, 1, 1.4F}), 1};
    }));
}

/// A window shows only the outer three pixels of its sides, so all of the moulding lies within them. Its top shows
/// more when it has a caption.
void paintBorder(Drawing& drawing)
{
    paintPaper(drawing);
    const Box box = drawing.bounds();
    const Box caption{0, 0, box.right, kCaptionHeight};
    drawing.fill(rectangle(caption), downward({kCaptionTint, kCaptionTint.faded(0.6F), kCaptionTint.faded(0)}));
    // Only the upper corners show far enough for ornament.
    cornerScrolls(drawing, {5, 5, box.right - 5, 2 * box.bottom}, 28, kSepia);
    const auto ring = [&](float inset, Ink lit, Ink shaded) {
        const Box edge = box.inset(inset + 0.5F);
        drawing.stroke(rectangle(edge), shaded);
        drawing.stroke(line({edge.point(0, 1), edge.point(0, 0), edge.point(1, 0)}), lit);
    };
    ring(0, kOutline, kOutline);
    ring(1, kGold.light, kGold.middle());
    ring(2, kGold.light.toward(kGold.dark, 0.65F), kGold.dark);
}

/// A double rule a few pixels inside the popup's edge, with a gilt stud in each corner. It lies over the paper, so
/// all but the rule is clear, and it stays out of the margin in which the popup writes.
void paintInlay(Drawing& drawing)
{
    constexpr float kOuter = 3.5F;
    constexpr float kInner = 5.5F;
    constexpr float kNotch = 6;
    const Box box = drawing.bounds();
    drawing.stroke(rectangle(box.inset(kOuter)), kSepia);

    // Drawn at the upper left corner, then mirrored into the others.
    const float reach = kOuter + std::sqrt(kNotch * kNotch - (kInner - kOuter) * (kInner - kOuter));
    const float bend = std::asin((kInner - kOuter) / kNotch) * 180 / std::numbers::pi_v<float>;
    const Path hollow = Path().arc(Box::around({kOuter, kOuter}, 2 * kNotch, 2 * kNotch), bend, 90 - bend);
    const Path stud = diamond(Box::around({kOuter, kOuter}, 7, 7));
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const auto place = [&](Vec2 point) {
            return Vec2{corner.x == 0 ? point.x : box.right - point.x, corner.y == 0 ? point.y : box.bottom - point.y};
        };
        drawing.stroke(hollow.mapped(place), kGold.dark);
        drawing.fill(stud.mapped(place), kBrightGold.dark);
        drawing.stroke(stud.mapped(place), kGold.dark.toward(kInk, 0.4F));
    }
    const Box inner = box.inset(kInner);
    for (const float y : {inner.top, inner.bottom})
        drawing.stroke(line({{reach, y}, {box.right - reach, y}}), kGold.dark);
    for (const float x : {inner.left, inner.right})
        drawing.stroke(line({{x, reach}, {x, box.bottom - reach}}), kGold.dark);
}

/// The popup's OK and Cancel: enamel plates in a gilt rim like every other button of the game, told apart by a bold
/// tick in pale green on blue and a bold cream cross on red, so that neither looks the weaker or switched off.
void paintMarkButton(Drawing& drawing, Look look, Path (*mark)(const Box&), Ink sign, const Tones& plate)
{
    const Box face = button(drawing, drawing.bounds(), look, {plate, 3});
    const Path shape = mark(face.square(0.62F));
    const float width = std::max(2.2F, face.shorterSide() / 5.5F);
    drawing.stroke(shape.moved({0, 1}), kOutline.faded(0.5F), width);
    drawing.stroke(shape, look == Look::Disabled ? kGrey.light : sign, width);
}

/// One clear shape each at list size: a gilt folder with its front flap, the same with a bold up arrow for the way
/// back, and a written page with a folded corner and a red seal for a saved game.
void paintFileIcon(Drawing& drawing, int index)
{
    enum { kParentFolder, kFolder, kFile };
    const Ink edge = kInk.lighter(0.1F);
    if (index == kFile) {
        const Path page = polygon({{2.5F, 0.5F}, {10, 0.5F}, {13.5F, 4}, {13.5F, 13.5F}, {2.5F, 13.5F}});
        drawing.fill(page, downward({kIvory.light, kIvory.dark}));
        drawing.stroke(page, edge);
        const Path fold = polygon({{10, 0.5F}, {13.5F, 4}, {10, 4}});
        drawing.fill(fold, kParchment.dark);
        drawing.stroke(fold, edge);
        for (const float y : {4.5F, 6.5F, 8.5F})
            drawing.stroke(line({{4.5F, y}, {y < 8 ? 9.0F : 7.0F, y}}), kSepia);
        drawing.fill(circle({10, 10}, 2.6F), kRed.dark);
        drawing.fill(circle({9.7F, 9.7F}, 1.8F), kRed.light);
        return;
    }
    const Path back = polygon({{0.5F, 1.5F}, {6, 1.5F}, {7.5F, 3.5F}, {15.5F, 3.5F}, {15.5F, 12.5F}, {0.5F, 12.5F}});
    drawing.fill(back, kGold.dark.toward(kBrightGold.dark, 0.5F));
    drawing.stroke(back, edge);
    const Path flap = polygon({{0.5F, 5.5F}, {15.5F, 5.5F}, {15.5F, 12.5F}, {0.5F, 12.5F}});
    drawing.fill(flap, downward({kBrightGold.light, kBrightGold.dark}));
    drawing.stroke(flap, edge);
    if (index == kParentFolder) {
        const Path arrow =
            polygon({{8, 5}, {12.5F, 9.5F}, {9.5F, 9.5F}, {9.5F, 12.5F}, {6.5F, 12.5F}, {6.5F, 9.5F}, {3.5F, 9.5F}});
        drawing.fill(arrow, downward({kRed.light.lighter(0.25F), kRed.light}));
        drawing.stroke(arrow, kRed.dark);
    }
}

void paintTileInfo(Drawing& drawing)
{
    constexpr Box kTile = Box::around({98, 55}, 128, 64);
    const Box box = drawing.bounds();
    slate(drawing, rectangle(box));
    drawing.fill(rectangle({0, 0, box.right, 102}), outward({kBlue.light.faded(0.8F), kBlue.light.faded(0)}, 0.55F));
    parchment(drawing, rectangle({0, 102, box.right, box.bottom}));
    drawing.fill(rectangle({0, 100, box.right, 103}), sheen());
    divider(drawing, {98, 161}, 120);
    frame(drawing, box, {.radius = 0});

    const Path setting = diamond(kTile.inset(-8, -4));
    drawing.shadow(setting, kBlack.faded(0.8F), 3, {0, 4});
    drawing.stroke(setting, kOutline, 2);
    drawing.fill(setting, sheen());
    drawing.emboss(setting, 2);
    const Path well = diamond(kTile.inset(2, 1));
    // A shaded lip inside the setting, so that the picture, or the dark of a tile nobody has seen, lies sunk in it.
    drawing.fill(well, kBlue.dark);
    drawing.innerShadow(well, kBlack.faded(0.85F), 2.5F, {0, 1.5F});
    drawing.stroke(well, kOutline, 2);
    drawing.erase(diamond(kTile.inset(8, 4)));
}

} // namespace

void makePopups(const kit::Workshop& workshop)
{
    writePicture(workshop, kPopupBackgroundFile, {1024, 768}, paintPaper);
    Sheet().paintFrame(kPopupBorderCells, paintBorder).write(workshop, kPopupBorderCells.file);
    Sheet().paintFrame(kPopupInlayCells, paintInlay).write(workshop, kPopupInlayCells.file, kPaper);
    Sheet()
        .paintLooks(kConfirmCells,
                    [](Drawing& drawing, Look look) { paintMarkButton(drawing, look, tick, 0xd2f2a2, kBlue); })
        .paintLooks(kCancelCells,
                    [](Drawing& drawing, Look look) { paintMarkButton(drawing, look, cross, 0xfff2dc, kRed); })
        .write(workshop, kConfirmCells.file, kGold.dark);
    Sheet().paint(kFileIconCells, paintFileIcon).write(workshop, kFileIconCells.file);
    writePicture(workshop, kTileInfoCells.file, kTileInfoCells.size(), paintTileInfo, kOutline);
}

} // namespace widgets
